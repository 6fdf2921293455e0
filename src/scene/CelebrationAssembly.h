#pragma once

class Scene;

// The two celebrations the reward screens and the won over ask for by name ("winParticle", coloured
// paper; "CoinParticale", falling coins): each a layer over the screens, shown while its world object
// lives. Layout and looks in data/celebrations.json.
void AssembleCelebrations(Scene& scene);
