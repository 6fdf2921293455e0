/*
 * Declares the step that builds the playing field's objects.
 */
#pragma once

#include "scene/SceneAssembly.h"

class Scene;

void AssembleField(Scene& scene, const SceneOptions& options);
