#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/Keys.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/Synth.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/save/MemoryKeyValueStore.h"
#include "services/SoundControl.h"

inline constexpr float SOUND_FRAME = 1.0f / FRAME_RATE;

// A scene holding only the sound controller, on a silent device and a store in memory.
struct SoundHarness {
    explicit SoundHarness(uint64_t seed = 7, const int* storedMute = nullptr) : scene(seed) {
        if (storedMute != nullptr) prefs.SetInt(std::string(Keys::MuteCheckPrefs.name), *storedMute);
        scene.services().prefs = &prefs;
        // The controller gives this closed device its clips by name, as in a headless run.
        scene.services().audio = &device;
        sound = scene.CreateObject("SoundControl").AddComponent<SoundControl>();
        sound->data = Data();
        sound->FadeTime = sound->data.FadeTime;
        scene.Begin();
    }

    // The data file is read once for all the tests.
    static const SoundData& Data() {
        static const SoundData data = SoundData::Load();
        return data;
    }

    // Every recipe rendered, once for all the tests.
    static const std::vector<std::pair<std::string, std::vector<float>>>& Clips() {
        static const auto clips = [] {
            std::vector<std::pair<std::string, std::vector<float>>> all;
            for (const auto& [name, recipe] : Data().recipes) all.emplace_back(name, Synth::Render(recipe));
            return all;
        }();
        return clips;
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) scene.Step(SOUND_FRAME);
    }
    void Seconds(float s) { Frames(static_cast<int>(s * FRAME_RATE + 0.5f)); }

    // The clip the data gives a slot.
    static std::string ClipOf(SoundList slot) { return Data().slotClips[static_cast<std::size_t>(slot)]; }
    int StoredMute() const { return prefs.GetInt(std::string(Keys::MuteCheckPrefs.name), -99); }
    float Background() const { return device.volume(AudioChannel::Background); }
    float Effects() const { return device.volume(AudioChannel::Effects); }

    MemoryKeyValueStore prefs;
    AudioDevice device{false};
    Scene scene;
    SoundControl* sound = nullptr;
};
