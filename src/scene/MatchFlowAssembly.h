/*
 * Declares the one call that adds the match flow to a scene.
 */
#pragma once

#include "scene/SceneAssembly.h"

class Scene;

void AssembleMatchFlow(Scene& scene, const SceneOptions& options);
