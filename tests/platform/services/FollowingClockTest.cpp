/*
 * Checks a clock that takes its time from a scene's clock, and the pinned clock such a scene may
 * hold. The scene is first given the following clock itself, which then reads the machine's time;
 * pinning replaces it and the following clock switches over. A Lead ties the two together for as
 * long as it lives. The pinned clock moves with scene steps, or with time passed to it directly.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/services/FollowingClock.h"
#include "platform/services/PinnedClock.h"
#include "platform/services/SystemClock.h"

namespace {

// Half a minute before 11:00, so short runs cross the hour.
const LocalTime PINNED = LocalTime::FromCivil(2026, 12, 22, 10, 59, 30);

// A scene whose clock reads `host`, as a run's does before it pins its own.
struct ClockRun {
    // The scene keeps the address of host, so host must outlive this object.
    explicit ClockRun(FollowingClock& host) { scene.services().clock = &host; }
    PinnedClock& Pin() {
        PinnedClock* pinned = scene.CreateObject("PinnedClock").AddComponent<PinnedClock>(PINNED);
        scene.services().clock = pinned;
        return *pinned;
    }
    void StepSeconds(int seconds) {
        // Ten steps of 0.1 s make one second.
        for (int i = 0; i < seconds * 10; ++i) scene.Step(0.1f);
    }
    Scene scene{1};
};

bool WithinAMinuteOfTheMachine(LocalTime t) {
    // The two readings are taken at different moments, so a minute's difference is allowed.
    return std::llabs(t.SecondsSince(SystemClock().Now())) <= 60;
}

}  // namespace

TEST(FollowingClock, ReadsTheClockTheSceneHasPinnedEvenWhenPinnedAfterItWasFollowed) {
    FollowingClock host;
    ClockRun run(host);
    const FollowingClock::Lead lead(host, run.scene);
    EXPECT_TRUE(WithinAMinuteOfTheMachine(host.Now())) << "the scene reads this clock: the machine's time";
    run.Pin();
    run.scene.Begin();
    EXPECT_EQ(host.Now(), PINNED);
    run.StepSeconds(31);
    EXPECT_EQ(host.Now().ToText(), "2026-12-22T11:00:01");
}

TEST(FollowingClock, StandsAtTheSceneClocksLastMomentOnceTheSceneGoes) {
    FollowingClock host;
    {
        ClockRun run(host);
        // Locals go in reverse order: the lead ends while the scene and its clock still exist, so
        // the last moment can still be read. 10:59:30 plus 45 s gives the 11:00:15 expected below.
        const FollowingClock::Lead lead(host, run.scene);
        run.Pin();
        run.scene.Begin();
        run.StepSeconds(45);
    }
    EXPECT_EQ(host.Now().ToText(), "2026-12-22T11:00:15") << "not back to the machine's clock";

    // A scene that never pinned a clock leaves the machine's clock behind.
    FollowingClock unpinned;
    {
        ClockRun run(unpinned);
        const FollowingClock::Lead lead(unpinned, run.scene);
        run.scene.Begin();
        run.StepSeconds(2);
    }
    EXPECT_TRUE(WithinAMinuteOfTheMachine(unpinned.Now()));
}

TEST(PinnedClock, RunsOnThroughTimeAwayWhileTheSceneDoesNotStep) {
    FollowingClock host;
    ClockRun run(host);
    PinnedClock& pinned = run.Pin();
    run.scene.Begin();
    run.StepSeconds(10);
    EXPECT_EQ(pinned.Now().ToText(), "2026-12-22T10:59:40");
    // A minute with the window hidden: the scene does not step, the clock passes 11:00 all the same.
    for (int i = 0; i < 600; ++i) pinned.PassTimeAway(0.1);
    // 600 times 0.1 s is 60 s, which takes 10:59:40 to 11:00:40 without a scene step.
    EXPECT_EQ(pinned.Now().ToText(), "2026-12-22T11:00:40");
    run.StepSeconds(5);
    EXPECT_EQ(pinned.Now().ToText(), "2026-12-22T11:00:45");
}
