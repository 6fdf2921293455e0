#pragma once

#include <cstdint>
#include <optional>

#include "platform/services/LocalTime.h"

class Scene;

// How the run was started; the assembly is the same for headless and windowed runs.
struct SceneOptions {
    bool headless = true;
    bool autoplay = false;
    float autoplaySkill = 0.8f;
    // No advert is ever ready (--no-adverts): every video button stays dim, no interstitial shows.
    bool noAdverts = false;
    // The guided tutorial starts at once, as after the settings' reset (--tutorial).
    bool tutorial = false;
    // Built again in the same launch after a kept run was watched: the intro and the title card were
    // seen, and the game opens on its level screen.
    bool introSeen = false;
    // When set, the scene's local clock starts at this moment and runs with the scene's real time
    // (stepped frames headless) instead of the services' clock.
    std::optional<LocalTime> clockStart;
};

// Builds every object of the match scene, with its tags, components and data, then begins it.
void AssembleScene(Scene& scene, const SceneOptions& options);
