#pragma once

class Scene;

// The Man of the Match gift, the free-team screen (the team toss and the objective reward) and the
// prize toss, each a screen over the game-over block, bound to the GUI controller's actions. Call
// after the screens.
void AssembleGifts(Scene& scene);
