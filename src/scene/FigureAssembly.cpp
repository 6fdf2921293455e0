#include "scene/FigureAssembly.h"

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"

void DressBatsman(GameObject&, int) {}
void DressBowler(GameObject&) {}
void DressKeeper(GameObject&) {}
void DressFieldList(GameObject&) {}
void DressCoinSpawner(GameObject&) {}
void DressTeamHandler(GameObject&) {}
void RegisterFigureTemplates(Scene&) {}
