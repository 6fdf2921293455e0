#pragma once

#include <functional>
#include <string>

#include "core/GST.h"
#include "core/Store.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/InputRecording.h"
#include "platform/runtime/Scene.h"
#include "platform/save/EconomyStore.h"
#include "platform/save/MemoryKeyValueStore.h"
#include "platform/ui/UIRect.h"
#include "scene/SceneAssembly.h"

// The whole match scene with its real screens, headless at the game's frame rate, over an in-memory
// save with an economy; every frame's input can be recorded, and a recording fed back in.
struct ScreensHarness {
    MemoryKeyValueStore prefs;
    EconomyStore economy;
    Scene scene;
    InputRecording recording;
    const InputRecording* replay = nullptr;
    size_t replayCursor = 0;

    // before runs ahead of the scene's assembly: a test fills the save or hands in outside services.
    ScreensHarness(uint64_t seed, bool autoplay, const InputRecording* feed = nullptr, int coins = 0,
                   const std::function<void(ScreensHarness&)>& before = nullptr)
        : scene(seed), replay(feed) {
        scene.services().prefs = &prefs;
        scene.services().economy = &economy;
        Store::InitialiseEconomy(&economy);
        if (coins > 0) economy.Give(Store::GOLD_COIN_ID, coins);
        if (before) before(*this);
        SceneOptions o;
        o.autoplay = autoplay;
        AssembleScene(scene, o);
    }

    void Frame() {
        const int64_t frame = scene.time().frameCount;
        if (replay != nullptr) replay->Feed(scene.input(), frame, replayCursor);
        recording.Capture(scene.input(), frame);
        scene.Step(1.0f / FRAME_RATE);
    }
    bool RunUntil(const std::function<bool()>& done, double seconds) {
        const double end = scene.time().time + seconds;
        while (scene.time().time < end) {
            Frame();
            if (done()) return true;
        }
        return false;
    }
    void Run(double seconds) {
        RunUntil([] { return false; }, seconds);
    }
    int State() const { return GST::instance != nullptr ? GST::instance->CurrentState() : 0; }
    int Key(const char* key, int fallback = 0) const { return prefs.GetInt(key, fallback); }
    int Coins() const { return economy.GetBalance(Store::GOLD_COIN_ID); }
    static bool Shown(const GameObject* o) { return o != nullptr && o->activeInHierarchy(); }
    // A player's tap on the middle of an element.
    void Press(const GameObject* o) {
        const Vector2 at = o->GetComponent<UIRect>()->ScreenPosition();
        scene.input().AddTouch({TouchEvent::Phase::Down, at, 0});
        scene.input().AddTouch({TouchEvent::Phase::Up, at, 0});
        Frame();
    }
};
