#pragma once

class Scene;

// The rate prompt that the game-over screen opens, over the game-over menu.
void AssembleRatePrompt(Scene& scene);
