#pragma once

#include "scene/SceneAssembly.h"

class GameObject;
class Scene;

// The third-umpire display with its review offer, the game-over screen with its share pop-up, and
// the back key's handler, hung under the screens' canvas; with the built-in player, its hand on
// the screens' buttons and the back key.
void AssembleReviewAndGameOver(Scene& scene, GameObject& canvas, const SceneOptions& options);
