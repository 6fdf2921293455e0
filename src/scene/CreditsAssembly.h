#pragma once

class Scene;

// The credits panel, reached from the settings.
void AssembleCredits(Scene& scene);
