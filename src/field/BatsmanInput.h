#pragma once

#include <memory>

#include "core/IInputable.h"
#include "field/MatchLink.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Vector2.h"
#include "platform/runtime/Vector3.h"

class IBatsman;

// A batsman's touch and shake input: a short touch is a tap, a long drag a swipe, a jolt a shake.
class BatsmanInput : public Component, public IInputable {
public:
    // Switches both batsmen's inputs share.
    struct Switches {
        bool acceptTouch = true;
        bool acceptTap = true;
        bool acceptShake = true;
        bool acceptSwipe = true;
        bool GlobalShake = true;
        bool GlobalSwipe = true;
    };
    // A drag longer than this fraction of the screen height is a swipe.
    static constexpr float SWIPE_FRACTION = 0.1f;
    // Releases in this corner (the pause button) are not taps.
    static constexpr float PAUSE_CORNER_X = 0.85f;
    static constexpr float PAUSE_CORNER_Y = 0.1f;

    Vector2 inputPos{};
    float accelerometerUpdateInterval = 1.0f / 60.0f;
    float lowPassKernelWidthInSeconds = 1.0f;
    float shakeDetectionThreshold = 2.0f;
    float lowPassFilterFactor = 0;
    Vector3 lowPassValue{0, -1, 0};

    void Awake() override;
    void Start() override;
    void Update() override;

    void ToggleTouch(bool em, bool tap, bool swipe) override;
    // The settings' switches for the shake and the swipe gestures, for both batsmen.
    void ToggleGlobalShake(bool em) override { switches_->GlobalShake = em; }
    void ToggleGlobalSwipe(bool em) override { switches_->GlobalSwipe = em; }
    void ToggleShake(bool em) { switches_->acceptShake = em; }
    const Switches& switches() const { return *switches_; }

private:
    std::shared_ptr<Switches> switches_;
    IBatsman* batsman_ = nullptr;
    MatchLink match_;
};
