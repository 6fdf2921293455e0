#pragma once

#include <string>

#include "scene/SceneAssembly.h"

class GameObject;
class Scene;

// The canvas every screen hangs under, created on first use. Make it before the game's objects so
// that touches reach the buttons before the game's Updates read them.
GameObject& ScreensCanvas(Scene& scene);
// A full-screen group under the canvas: its children are placed in screen pixels from the
// bottom-left corner. Later groups are drawn over earlier ones.
GameObject& ScreenRoot(Scene& scene, const std::string& name);

// The match's screens and the GUI controller that switches between them: the HUD, the level
// screen, the review, the game-over screen, the screens' panels, the counter bar and the intro, each
// assembled in its own file.
void AssembleScreens(Scene& scene, const SceneOptions& options);

// The back key's handler, told the review and the share pop-up; with the built-in player, its hand on
// the screens' buttons and the back key.
void AssembleBackKey(Scene& scene, GameObject& canvas, const SceneOptions& options);
