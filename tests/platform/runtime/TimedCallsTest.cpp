/*
 * Checks delayed calls made on a component: when they fire, in what order, and how they are
 * cancelled or dropped. The fixture holds a scene and one component, and its helper schedules a
 * call that records its name and the game time at which it ran. Time moves only when a test runs
 * frames, so what is pending can be examined between scheduling and firing.
 */
#include <gtest/gtest.h>

#include "platform/runtime/SceneHarness.h"

namespace {

struct TimedCall : testing::Test {
    Scene scene;
    // The initialiser uses scene, so this member must stay declared after it.
    Probe* owner = scene.CreateObject("GST").AddComponent<Probe>(nullptr, "GST");
    std::vector<std::pair<std::string, double>> fired;

    // The callback copies the name but reaches the fixture through this, so the record is written
    // when the call fires, not when it is made.
    void Call(const std::string& name, float delay) {
        owner->Invoke(name, delay, [this, name] { fired.emplace_back(name, scene.time().time); });
    }
};

}  // namespace

TEST_F(TimedCall, CallsFireAtTheirGameTimeInOrder) {
    Call("ShowPanel", 0.5f);
    Call("GameOverAfterZoomingIn", 0.2f);
    Call("Tie", 0.2f);
    RunFrames(scene, 60);
    ASSERT_EQ(fired.size(), 3u);
    EXPECT_EQ(fired[0].first, "GameOverAfterZoomingIn");
    EXPECT_EQ(fired[1].first, "Tie") << "equal times fire in the order they were made";
    EXPECT_EQ(fired[2].first, "ShowPanel");
    // Calls are looked at once a frame, so one may come up to a frame late; the small extra allows
    // for rounding.
    EXPECT_NEAR(fired[0].second, 0.2, FRAME + 1e-6);
    EXPECT_GE(fired[0].second, 0.2 - 1e-6) << "never early";
    EXPECT_NEAR(fired[2].second, 0.5, FRAME + 1e-6);
}

TEST_F(TimedCall, NothingFiresWhileTheClockStandsStill) {
    Call("StartRunning", 0.1f);
    scene.time().timeScale = 0;
    RunFrames(scene, 120);
    EXPECT_TRUE(fired.empty());
    EXPECT_TRUE(owner->IsInvoking("StartRunning"));
    scene.time().timeScale = 0.5f;
    // At 60 frames a second and half speed, 11 frames make about 0.092 s of game time, and the 2
    // below bring it to about 0.108 s, past the 0.1 s delay.
    RunFrames(scene, 11);
    EXPECT_TRUE(fired.empty()) << "slow motion: 11 frames are under 0.1 s of game time";
    RunFrames(scene, 2);
    EXPECT_EQ(fired.size(), 1u);
}

TEST_F(TimedCall, CancelOneOrAllAndAskWhatIsPending) {
    Call("A", 0.1f);
    Call("A", 0.2f);
    Call("B", 0.1f);
    EXPECT_TRUE(owner->IsInvoking());
    EXPECT_TRUE(owner->IsInvoking("A"));
    owner->CancelInvoke("A");
    EXPECT_FALSE(owner->IsInvoking("A")) << "both calls of that name";
    EXPECT_TRUE(owner->IsInvoking("B"));
    RunFrames(scene, 30);
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_EQ(fired[0].first, "B");
    EXPECT_FALSE(owner->IsInvoking());

    Call("C", 0.1f);
    Call("D", 0.1f);
    owner->CancelInvoke();
    RunFrames(scene, 30);
    EXPECT_EQ(fired.size(), 1u);
}

TEST_F(TimedCall, ACallMayScheduleAndCancelOthers) {
    // First and Later are due at the same time, and First was made first, so it runs first and can
    // still cancel Later. It does not record itself, which leaves Again as the single entry.
    owner->Invoke("First", 0.1f, [this] {
        Call("Again", 0);
        owner->CancelInvoke("Later");
    });
    Call("Later", 0.1f);
    RunFrames(scene, 10);
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_EQ(fired[0].first, "Again");
}

TEST_F(TimedCall, CallsOfADestroyedComponentAreDropped) {
    Call("ForceFunction", 0.1f);
    scene.Destroy(owner->gameObject());
    RunFrames(scene, 30);
    EXPECT_TRUE(fired.empty());
}

TEST_F(TimedCall, ACallMadeOnAnAlreadyDestroyedComponentNeverFires) {
    scene.Begin();
    GameObject& other = scene.CreateObject("Other");
    Probe* victim = other.AddComponent<Probe>(nullptr, "Other");
    int calls = 0;
    scene.Destroy(other);
    victim->Invoke("Late", 0.05f, [&] { ++calls; });  // its memory goes at the end of this frame
    // Asked before any frame runs, while victim can still be dereferenced; the call must have been
    // turned away at once, not merely dropped later.
    EXPECT_FALSE(victim->IsInvoking());
    RunFrames(scene, 10);
    EXPECT_EQ(calls, 0);
}
