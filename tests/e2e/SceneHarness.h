#pragma once

#include <functional>

#include "SceneStepper.h"
#include "field/Batsman.h"
#include "platform/runtime/Scene.h"
#include "platform/save/EconomyStore.h"
#include "platform/save/MemoryKeyValueStore.h"
#include "platform/services/AnalyticsRecorder.h"
#include "scene/SceneAssembly.h"

// The whole match scene, headless, at the game's frame rate, with a fresh in-memory save; taps and
// swipes go in through the input as the window would send them. The save has seen the one-off hints of
// the first perfect and slow runs (they stop the match until the player taps on), unless `savedBefore`
// says otherwise.
struct SceneHarness : SceneStepper {
    MemoryKeyValueStore prefs;
    EconomyStore economy;
    AnalyticsRecorder analytics;
    Scene scene;

    // With `assemble` false the scene is built by a later Assemble, once the test has handed it other
    // services (a sound device, a picture cache).
    explicit SceneHarness(uint64_t seed, bool autoplay = false, float skill = 0.8f,
                          const std::function<void(MemoryKeyValueStore&)>& savedBefore = nullptr,
                          bool assemble = true)
        : SceneStepper(scene, Clock::GameUntilStill), scene(seed) {
        prefs.SetInt("shownPerfectRuns", 1);
        prefs.SetInt("shownSlowRuns", 1);
        if (savedBefore) savedBefore(prefs);
        scene.services().prefs = &prefs;
        scene.services().economy = &economy;
        scene.services().analytics = &analytics;
        if (!assemble) return;
        SceneOptions o;
        o.autoplay = autoplay;
        o.autoplaySkill = skill;
        Assemble(o);
    }
    void Assemble(const SceneOptions& options) { AssembleScene(scene, options); }

    void Tap() {
        const Vector2 at{scene.screenSize().x * 0.5f, scene.screenSize().y * 0.5f};
        scene.input().AddTouch({TouchEvent::Phase::Down, at, 0});
        scene.input().AddTouch({TouchEvent::Phase::Up, at, 0});
    }
    void Swipe() {
        const Vector2 from{scene.screenSize().x * 0.5f, scene.screenSize().y * 0.3f};
        scene.input().AddTouch({TouchEvent::Phase::Down, from, 0});
        scene.input().AddTouch({TouchEvent::Phase::Up, {from.x, from.y + scene.screenSize().y * 0.25f}, 0});
    }
};
