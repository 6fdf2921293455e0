#pragma once

class Scene;

// The yes-or-no question asked over any screen (quitting, learning to play, replaying the tutorial).
void AssembleAskPanel(Scene& scene);
