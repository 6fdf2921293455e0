#pragma once

#include "scene/SceneAssembly.h"

class Scene;

// The store: the team and dive strips in the store panel, the new-item screen, the store offer after
// a lost game with its celebration, and the control the menus open the store with.
void AssembleStore(Scene& scene, const SceneOptions& options);
