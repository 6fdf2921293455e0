#pragma once

class GameObject;
class Scene;

// The game-over screen with its score, streak and share pop-up, laid out from data/gameover.json,
// under the screens' canvas.
void AssembleGameOver(Scene& scene, GameObject& canvas);
