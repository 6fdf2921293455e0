#pragma once

#include "scene/SceneAssembly.h"

class Scene;

// The main menu of the game-over block (its three offers above the main buttons), the advert
// controller on "AdsControl" and the built-in player's hand on the menu and its screens. Call after
// the screens and the gifts are assembled.
void AssembleMenu(Scene& scene, const SceneOptions& options);
