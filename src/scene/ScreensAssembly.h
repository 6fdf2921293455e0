#pragma once

#include "scene/SceneAssembly.h"

class Scene;

void AssembleScreens(Scene& scene, const SceneOptions& options);
