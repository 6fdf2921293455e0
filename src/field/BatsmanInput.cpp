/*
 * Polls touches and the accelerometer each frame and passes them to the batsman on the same object
 * as taps, swipes and shakes. Awake must give the object its switches before anything toggles or
 * reads them, and Start fills in the receiver and the filter's first value.
 */
#include "field/BatsmanInput.h"

#include "core/IBatsman.h"
#include "core/ITutorialHooks.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"

void BatsmanInput::Awake() {
    // The first input to wake finds no switches and makes them; a later one adopts that set, so
    // toggling either affects both.
    for (const auto& object : scene().objects()) {
        if (object->destroyed() || object.get() == &gameObject()) continue;
        if (auto* other = object->GetComponent<BatsmanInput>(); other != nullptr && other->switches_) {
            switches_ = other->switches_;
            break;
        }
    }
    if (!switches_) switches_ = std::make_shared<Switches>();
    lowPassFilterFactor = accelerometerUpdateInterval / lowPassKernelWidthInSeconds;
    // Squared once, 2 to 4, to compare with SqrMagnitude without a square root.
    shakeDetectionThreshold *= shakeDetectionThreshold;
}

void BatsmanInput::Start() {
    match_.Find(scene());
    batsman_ = gameObject().GetComponent<IBatsman>();
    lowPassValue = scene().input().acceleration();
}

void BatsmanInput::ToggleTouch(bool em, bool tap, bool swipe) {
    switches_->acceptTouch = em;
    switches_->acceptTap = tap;
    switches_->acceptSwipe = swipe;
}

void BatsmanInput::Update() {
    if (batsman_ == nullptr) return;
    const Switches& sw = *switches_;
    const Input& input = scene().input();
    const bool paused = TutorialHooks(scene()).isGamePaused();
    if (!match_.GameWon() && sw.acceptTouch && !paused) {
        const Vector2 screen = scene().screenSize();
        for (const TouchEvent& t : input.touches()) {
            if (t.phase == TouchEvent::Phase::Down) {
                inputPos = t.position;
                continue;
            }
            if (t.position.x > PAUSE_CORNER_X * screen.x && t.position.y < PAUSE_CORNER_Y * screen.y)
                continue;
            // On a screen 1000 high, a release over 100 from inputPos is a drag; with swipes off
            // it does nothing rather than count as a tap.
            if (Vector2::Distance(t.position, inputPos) > SWIPE_FRACTION * screen.y) {
                if (sw.acceptSwipe && sw.GlobalSwipe) batsman_->OnSwipe();
            } else if (sw.acceptTap) {
                batsman_->OnTap();
            }
            inputPos = t.position;
        }
    }
    if (sw.acceptShake && sw.GlobalShake) {
        const Vector3 a = input.acceleration();
        // The filtered value follows steady gravity slowly, so the difference is the sudden jolt.
        lowPassValue = Vector3::Lerp(lowPassValue, a, lowPassFilterFactor);
        if ((a - lowPassValue).SqrMagnitude() >= shakeDetectionThreshold) batsman_->OnShake();
    }
}
