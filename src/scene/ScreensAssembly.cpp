#include "scene/ScreensAssembly.h"

#include "platform/runtime/Scene.h"

void AssembleScreens(Scene&, const SceneOptions&) {}
