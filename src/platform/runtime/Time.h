#pragma once

#include <cstdint>

// The fixed physics step, as the engine default.
inline constexpr float FIXED_STEP = 0.02f;
// The frame rate the game is drawn at and the headless runner steps at.
inline constexpr int FRAME_RATE = 60;
// A frame longer than this (a stall, a debugger) is cut so the game does not jump.
inline constexpr float MAX_FRAME_DELTA = 0.1f;

// The engine's clocks. Game time is scaled by timeScale; real time is not.
struct Time {
    float timeScale = 1.0f;
    double time = 0;          // game seconds since the scene started
    double unscaledTime = 0;  // real seconds since the scene started
    float deltaTime = 0;      // game seconds of this frame
    float unscaledDeltaTime = 0;
    float fixedDeltaTime = FIXED_STEP;
    double fixedTime = 0;  // game time of the last fixed step
    int64_t frameCount = 0;
};
