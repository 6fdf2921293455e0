#pragma once

class Scene;

// What the field shows beyond its figures: the creases' glow, the umpire's picture, the wide,
// overthrow and "Late" signs. Call after the field is assembled.
void AssembleFieldEffects(Scene& scene);
