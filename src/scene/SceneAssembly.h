#pragma once

#include <cstdint>

class Scene;

// How the run was started; the assembly is the same for headless and windowed runs.
struct SceneOptions {
    bool headless = true;
    bool autoplay = false;
    float autoplaySkill = 0.8f;
};

// Builds every object of the match scene, with its tags, components and data, then begins it.
void AssembleScene(Scene& scene, const SceneOptions& options);
