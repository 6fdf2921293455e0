/*
 * Declares the one call that builds the scenery into a scene.
 */
#pragma once

#include "scene/SceneAssembly.h"

class Scene;

void AssembleScenery(Scene& scene, const SceneOptions& options);
