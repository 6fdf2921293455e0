#pragma once

#include <functional>

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"

// The frame stepping every scene harness shares: a headless scene stepped at the game's frame rate,
// with waits counted on the clock the harness names.
class SceneStepper {
public:
    enum class Clock {
        // Game time, which stands still while the match is paused.
        Game,
        // Game time, but a match that stands still ends the wait too, after as many frames as the game
        // time would have taken four times over.
        GameUntilStill,
        // Real time, which runs on while the match is paused.
        Real,
        // Frames of the game's frame rate, whatever either clock does.
        Frames,
    };

    virtual ~SceneStepper() = default;

    // One frame (a harness may feed or record its input first).
    virtual void Frame() { stepped_.Step(1.0f / FRAME_RATE); }
    // Steps until the condition holds or the time runs out; true when it held.
    bool RunUntil(const std::function<bool()>& done, double seconds) {
        const Time& t = stepped_.time();
        switch (clock) {
            case Clock::Game: {
                const double end = t.time + seconds;
                while (t.time < end) {
                    Frame();
                    if (done()) return true;
                }
                return false;
            }
            case Clock::GameUntilStill: {
                const double end = t.time + seconds;
                const long long lastFrame =
                    t.frameCount + static_cast<long long>(seconds * FRAME_RATE * 4) + 1;
                while (t.time < end && t.frameCount < lastFrame) {
                    Frame();
                    if (done()) return true;
                }
                return false;
            }
            case Clock::Real: {
                const double end = t.unscaledTime + seconds;
                while (t.unscaledTime < end) {
                    Frame();
                    if (done()) return true;
                }
                return false;
            }
            case Clock::Frames:
                for (int i = 0; i < static_cast<int>(seconds * FRAME_RATE); ++i) {
                    Frame();
                    if (done()) return true;
                }
                return false;
        }
        return false;
    }
    void Run(double seconds) {
        RunUntil([] { return false; }, seconds);
    }
    static bool Shown(const GameObject* o) { return o != nullptr && o->activeInHierarchy(); }

    Clock clock;

protected:
    // The harness's own scene, which it constructs after this base and keeps until after it.
    SceneStepper(Scene& scene, Clock waits) : clock(waits), stepped_(scene) {}

private:
    Scene& stepped_;
};
