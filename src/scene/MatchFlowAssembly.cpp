#include "scene/MatchFlowAssembly.h"

#include "platform/runtime/Scene.h"

void AssembleMatchFlow(Scene&, const SceneOptions&) {}
