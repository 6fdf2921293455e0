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

// The HUD, the level screen, the counter bar, the overlay, the store panel shell, the slide panel,
// the intro and the GUI controller that switches between them, laid out from data/screens.json.
void AssembleScreens(Scene& scene, const SceneOptions& options);
