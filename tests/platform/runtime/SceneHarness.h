#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/runtime/Scene.h"

// Frames at the game's own rate, and a component that reports what happens to it.
inline constexpr float FRAME = 1.0f / FRAME_RATE;

inline void RunFrames(Scene& scene, int frames, float delta = FRAME) {
    for (int i = 0; i < frames; ++i) scene.Step(delta);
}

// Writes each lifecycle call into a shared log as "<name>.<call>".
struct Probe : Component {
    std::vector<std::string>* log = nullptr;
    std::string name;
    int updates = 0, fixedUpdates = 0;

    Probe(std::vector<std::string>* log_, std::string name_) : log(log_), name(std::move(name_)) {}
    void Note(const char* what) {
        if (log != nullptr) log->push_back(name + "." + what);
    }
    void Awake() override { Note("Awake"); }
    void Start() override { Note("Start"); }
    void OnEnable() override { Note("OnEnable"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void Update() override {
        if (updates++ == 0) Note("Update");
    }
    void FixedUpdate() override { ++fixedUpdates; }
};
