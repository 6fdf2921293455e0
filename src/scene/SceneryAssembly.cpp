#include "scene/SceneryAssembly.h"

#include "platform/runtime/Scene.h"

void AssembleScenery(Scene&, const SceneOptions&) {}
