#pragma once

class Scene;

// The news ticker along the bottom of the level screen.
void AssembleTicker(Scene& scene);
