#pragma once

#include <functional>
#include <string>

#include "SceneStepper.h"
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
struct RecordedScreensHarness : SceneStepper {
    MemoryKeyValueStore prefs;
    EconomyStore economy;
    Scene scene;
    InputRecording recording;
    const InputRecording* replay = nullptr;
    size_t replayCursor = 0;

    // before runs ahead of the scene's assembly: a test fills the save or hands in outside services.
    RecordedScreensHarness(uint64_t seed, bool autoplay, const InputRecording* feed = nullptr, int coins = 0,
                           const std::function<void(RecordedScreensHarness&)>& before = nullptr)
        : SceneStepper(scene, Clock::Game), scene(seed), replay(feed) {
        scene.services().prefs = &prefs;
        scene.services().economy = &economy;
        Store::InitialiseEconomy(&economy);
        if (coins > 0) economy.Give(Store::GOLD_COIN_ID, coins);
        if (before) before(*this);
        SceneOptions o;
        o.autoplay = autoplay;
        AssembleScene(scene, o);
    }

    void Frame() override {
        const int64_t frame = scene.time().frameCount;
        if (replay != nullptr) replay->Feed(scene.input(), frame, replayCursor);
        recording.Capture(scene.input(), frame);
        scene.Step(1.0f / FRAME_RATE);
    }
    int State() const { return GST::instance != nullptr ? GST::instance->CurrentState() : 0; }
    int Key(const char* key, int fallback = 0) const { return prefs.GetInt(key, fallback); }
    int Coins() const { return economy.GetBalance(Store::GOLD_COIN_ID); }
    // A player's tap on the middle of an element.
    void Press(const GameObject* o) {
        const Vector2 at = o->GetComponent<UIRect>()->ScreenPosition();
        scene.input().AddTouch({TouchEvent::Phase::Down, at, 0});
        scene.input().AddTouch({TouchEvent::Phase::Up, at, 0});
        Frame();
    }
};
