#pragma once

#include "scene/SceneAssembly.h"

class Scene;

// The settings panel, over the level screen and the game-over menu, laid out from data/panels.json;
// with autoplay, the built-in player's hand on the side panels.
void AssembleSettings(Scene& scene, const SceneOptions& options);
