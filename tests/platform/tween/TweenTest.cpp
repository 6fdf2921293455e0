/*
 * Pins the behaviour of single tweens: start value, delay, easing, loops, kills, clocks and
 * targets. Float tweens reach plain values through closures and are stepped by a TweenClock, while
 * the transform tests let a Scene step its own tweens. The order inside an update matters to many
 * of them: values are set first, completions run afterwards, and a tween made during an update
 * waits for the next one. A handle may be used after its tween has ended and then does nothing.
 */
#include <gtest/gtest.h>

#include "platform/runtime/Scene.h"
#include "platform/tween/TweenClock.h"

namespace {

// A float the tweens can read and write, with a completion counter.
struct Value {
    float v = 0;
    int completed = 0;
    // The closures hold this, so a Value must not move and must outlive the tweens that use it.
    std::function<float()> Get() {
        return [this] { return v; };
    }
    std::function<void(float)> Set() {
        return [this](float x) { v = x; };
    }
    std::function<void()> Done() {
        return [this] { ++completed; };
    }
};

}  // namespace

TEST(Tween, MovesLinearlyByDefaultAndCompletesOnceAtTheEnd) {
    TweenClock c;
    Value x;
    Tween t = c.tweens.Float(x.Get(), x.Set(), 4, 1).OnComplete(x.Done());
    c.Step(0.25f);
    EXPECT_FLOAT_EQ(x.v, 1);
    EXPECT_EQ(t.Elapsed(), 0.25f);
    c.Run(0.75f);
    EXPECT_FLOAT_EQ(x.v, 4);
    EXPECT_EQ(x.completed, 1);
    EXPECT_FALSE(t.IsActive());
    c.Run(1);
    EXPECT_EQ(x.completed, 1);
    EXPECT_EQ(c.tweens.ActiveCount(), 0);
}

TEST(Tween, ReadsItsStartValueWhenItFirstPlaysAfterItsDelay) {
    TweenClock c;
    Value x{2};
    c.tweens.Float(x.Get(), x.Set(), 12, 1).SetDelay(0.5f);
    c.Step(0.25f);
    EXPECT_FLOAT_EQ(x.v, 2) << "nothing moves during the delay";
    x.v = 10;  // moved by the game before the tween plays
    // The second quarter step uses up the delay, so the start is read as 10. Half a second later x
    // is 10 + (12 - 10) / 2 = 11.
    c.Step(0.25f);
    c.Step(0.5f);
    EXPECT_FLOAT_EQ(x.v, 11) << "halfway from the value found when it started";
}

TEST(Tween, RelativeValuesAreAddedToTheStart) {
    TweenClock c;
    Value x{3};
    c.tweens.Float(x.Get(), x.Set(), 2, 1).SetRelative();
    c.Run(1);
    EXPECT_FLOAT_EQ(x.v, 5);
}

TEST(Tween, EasesWithTheChosenCurve) {
    TweenClock c;
    Value x;
    c.tweens.Float(x.Get(), x.Set(), 1, 1).SetEase(Ease::OutQuad);
    c.Step(0.5f);
    EXPECT_FLOAT_EQ(x.v, 0.75f);
}

TEST(Tween, LoopsRestartOrYoyoAndCompleteOnceAtTheVeryEnd) {
    struct Sample {
        float at, value;
    };
    // Sample times count from the start of the whole run, not of a loop. For "yoyo x2", 1.25 is a
    // quarter into the way back, so the value is 1 - 0.25 = 0.75. An even number of yoyo passes
    // ends at the start value and an odd number at the target.
    struct Case {
        const char* name;
        int loops;
        LoopType type;
        std::vector<Sample> samples;
        float endsAt;
        float endValue;
    } cases[] = {
        {"restart x2", 2, LoopType::Restart, {{0.5f, 0.5f}, {1.25f, 0.25f}, {1.75f, 0.75f}}, 2, 1},
        {"yoyo x2", 2, LoopType::Yoyo, {{0.5f, 0.5f}, {1.25f, 0.75f}, {1.75f, 0.25f}}, 2, 0},
        {"yoyo x3", 3, LoopType::Yoyo, {{1.5f, 0.5f}, {2.25f, 0.25f}}, 3, 1},
        {"once", 1, LoopType::Yoyo, {{0.5f, 0.5f}}, 1, 1},
    };
    for (const Case& k : cases) {
        TweenClock c;
        Value x;
        c.tweens.Float(x.Get(), x.Set(), 1, 1).SetLoops(k.loops, k.type).OnComplete(x.Done());
        float now = 0;
        for (const Sample& s : k.samples) {
            // Run takes a length rather than a point in time, so only the gap since the last
            // sample is played.
            c.Run(s.at - now);
            now = s.at;
            EXPECT_NEAR(x.v, s.value, 1e-5) << k.name << " at " << s.at;
            EXPECT_EQ(x.completed, 0) << k.name;
        }
        c.Run(k.endsAt - now);
        EXPECT_NEAR(x.v, k.endValue, 1e-5) << k.name;
        EXPECT_EQ(x.completed, 1) << k.name;
        c.Run(2);
        EXPECT_EQ(x.completed, 1) << k.name;
    }
}

TEST(Tween, EndlessLoopsNeverComplete) {
    TweenClock c;
    Value x;
    Tween t = c.tweens.Float(x.Get(), x.Set(), 1, 0.5f).SetLoops(-1, LoopType::Yoyo).OnComplete(x.Done());
    // A pass takes 0.5 seconds, so this is 200 whole passes and 0.25 of the next. Elapsed is
    // expected to give the time within that pass, not the total.
    c.Run(100.25f);
    EXPECT_TRUE(t.IsActive());
    EXPECT_EQ(x.completed, 0);
    EXPECT_NEAR(x.v, 0.5f, 1e-4);
    EXPECT_NEAR(t.Elapsed(), 0.25f, 1e-4);
}

TEST(Tween, KillWithoutCompletingLeavesTheValueAndSkipsTheCompletion) {
    TweenClock c;
    Value x;
    Tween t = c.tweens.Float(x.Get(), x.Set(), 1, 1).OnComplete(x.Done());
    c.Step(0.25f);
    t.Kill();
    c.Run(2);
    EXPECT_FLOAT_EQ(x.v, 0.25f);
    EXPECT_EQ(x.completed, 0);
    EXPECT_FALSE(t.IsActive());
    t.Kill(true);
    EXPECT_EQ(x.completed, 0) << "a dead handle does nothing";
}

TEST(Tween, KillCompletingJumpsToTheEndAndCallsTheCompletionAtOnce) {
    TweenClock c;
    Value x;
    Tween t = c.tweens.Float(x.Get(), x.Set(), 1, 1).SetLoops(-1).OnComplete(x.Done());
    c.Step(0.25f);
    // Endless loops have no last pass, yet a completing kill still puts the value on its target.
    // The completion runs inside this call, with no update in between.
    t.Kill(true);
    EXPECT_FLOAT_EQ(x.v, 1);
    EXPECT_EQ(x.completed, 1);
    c.Run(1);
    EXPECT_EQ(x.completed, 1);
}

TEST(Tween, ZeroDurationCompletesOnTheNextUpdateEvenWithTheClockStopped) {
    TweenClock c;
    // Game time stands still here, so the tween has to finish because its duration is zero, not
    // because time has passed.
    c.time.timeScale = 0;
    Value x;
    c.tweens.Float(x.Get(), x.Set(), 3, 0).OnComplete(x.Done());
    EXPECT_EQ(x.completed, 0);
    c.Step(0.125f);
    EXPECT_FLOAT_EQ(x.v, 3);
    EXPECT_EQ(x.completed, 1);
}

TEST(Tween, RealTimeTweensRunWhileTheClockStandsStillAndGameTimeOnesWait) {
    TweenClock c;
    c.time.timeScale = 0;
    Value real, game;
    // SetUpdate(true) puts this tween on unscaled time; the one below keeps the default, scaled
    // time.
    c.tweens.Float(real.Get(), real.Set(), 1, 1).SetUpdate(true).OnComplete(real.Done());
    c.tweens.Float(game.Get(), game.Set(), 1, 1).OnComplete(game.Done());
    c.Run(1);
    EXPECT_FLOAT_EQ(real.v, 1);
    EXPECT_EQ(real.completed, 1);
    EXPECT_FLOAT_EQ(game.v, 0);
    // Eight frames of 0.125 at half scale add up to 0.5 game seconds. The earlier Run added none,
    // so the game tween has only these to go on.
    c.time.timeScale = 0.5f;
    c.Run(1);
    EXPECT_FLOAT_EQ(game.v, 0.5f) << "slow motion halves the pace";
}

TEST(Tween, TimeScaleTweenReachesAStandstillOnRealTimeAndComesBack) {
    TweenClock c;
    int done = 0;
    // No SetUpdate is needed, as this tween runs on real time by itself. On game time it would
    // slow down along with the scale it lowers, and the second tween, which starts from a scale of
    // 0, could not move at all.
    c.tweens.TimeScale(0, 0.5f).OnComplete([&] { ++done; });
    c.Step(0.25f);
    EXPECT_FLOAT_EQ(c.time.timeScale, 0.5f);
    c.Step(0.25f);
    EXPECT_FLOAT_EQ(c.time.timeScale, 0);
    EXPECT_EQ(done, 1);
    c.tweens.TimeScale(1.5f, 0.5f).OnComplete([&] { ++done; });
    c.Run(0.5f);
    EXPECT_FLOAT_EQ(c.time.timeScale, 1.5f);
    EXPECT_EQ(done, 2);
}

TEST(Tween, TimeScaleNeverGoesBelowZeroOnAnOvershootingCurve) {
    TweenClock c;
    float lowest = 1;
    // From 1 to 0 the scale follows 1 - curve, which turns negative wherever the curve exceeds 1.
    // A negative scale would make deltaTime negative too.
    c.tweens.TimeScale(0, 1).SetEase(Ease::OutElastic);
    for (int i = 0; i < 16; ++i) {
        c.Step(0.0625f);
        // The lowest value is tracked because the final one would not reveal a dip along the way.
        lowest = std::min(lowest, c.time.timeScale);
    }
    EXPECT_GE(lowest, 0);
    EXPECT_FLOAT_EQ(c.time.timeScale, 0);
}

TEST(Tween, CompletionsRunAfterEveryValueOfTheFrameIsSet) {
    TweenClock c;
    Value a, b;
    // Starts at a value b does not take, so a callback that failed to run would show. Had a
    // completed before b was set for the frame, it would have seen 0.875.
    float bSeenByA = -1;
    c.tweens.Float(a.Get(), a.Set(), 1, 1).OnComplete([&] { bSeenByA = b.v; });
    c.tweens.Float(b.Get(), b.Set(), 1, 1);
    c.Run(1);
    EXPECT_FLOAT_EQ(bSeenByA, 1);
}

TEST(Tween, KillingAndCreatingInsideCallbacksIsSafe) {
    TweenClock c;
    Value a, b, d;
    Tween tb, self;
    // Kills another tween that completes in the same frame: its completion must not run.
    c.tweens.Float(a.Get(), a.Set(), 1, 1).OnComplete([&] {
        ++a.completed;
        tb.Kill();
        self.Kill(true);  // already ending: no second completion
        c.tweens.Float(d.Get(), d.Set(), 1, 0).OnComplete(d.Done());
    });
    // tb is assigned only now, but the callback above captured it by reference and so finds this
    // handle when it runs.
    tb = c.tweens.Float(b.Get(), b.Set(), 1, 1).OnComplete(b.Done());
    for (int i = 0; i < 40; ++i) c.tweens.Float([] { return 0.0f; }, [](float) {}, 1, 1);  // grow the pool
    c.Run(1);
    EXPECT_EQ(a.completed, 1);
    EXPECT_EQ(b.completed, 0);
    EXPECT_EQ(d.completed, 0) << "made during an update: it plays from the next one";
    c.Step(0.125f);
    EXPECT_EQ(d.completed, 1);
}

TEST(Tween, AKillFromAnotherTweensSetterStopsItThatFrame) {
    TweenClock c;
    Value victim;
    // The killer first exceeds 0.4 on the fourth frame, at 0.5. The victim stops at 0.375 or 0.5,
    // depending on which of the two is updated first, and both are under the limit of 0.75.
    Tween t = c.tweens.Float(victim.Get(), victim.Set(), 1, 1).OnComplete(victim.Done());
    Tween killer = c.tweens.Float([] { return 0.0f; },
                                  [&](float v) {
                                      if (v > 0.4f) t.Kill();
                                  },
                                  1, 1);
    c.Run(2);
    EXPECT_EQ(victim.completed, 0);
    EXPECT_LT(victim.v, 0.75f);
    EXPECT_FALSE(killer.IsActive());
}

TEST(Tween, KillingItselfInsideItsOwnSetterIsSafe) {
    TweenClock c;
    Tween t;
    int calls = 0;
    // The setter ends the tween that is calling it and then adds another, so the update must cope
    // with both changes to its tweens while it is still running. t is captured by reference
    // because it receives its handle only after Float returns.
    t = c.tweens.Float([] { return 0.0f; },
                       [&](float) {
                           ++calls;
                           t.Kill();
                           c.tweens.Float([] { return 0.0f; }, [](float) {}, 1,
                                          1);  // may take the freed slot later
                       },
                       1, 1);
    c.Run(1);
    EXPECT_EQ(calls, 1);
    // The replacement was made in the first frame and plays from the second, so it has had 0.875
    // of its one second and is still active.
    EXPECT_EQ(c.tweens.ActiveCount(), 1);
}

TEST(Tween, TransformTweensMoveScaleAndRotate) {
    Scene scene;
    GameObject& o = scene.CreateObject("Thing");
    o.transform.localPosition = {1, 0, 0};
    scene.tweens().Move(o.transform, {3, 2, 0}, 1);
    scene.tweens().Scale(o.transform, {2, 2, 2}, 1);
    scene.tweens().LocalRotate(o.transform, {0, 0, 720}, 1);  // beyond a full turn, as a spinning coin needs
    // Eight frames of 0.0625 make half a second, so each value is halfway. The angle is expected
    // as 360, not wrapped to 0, which is what allows a tween through several turns.
    for (int i = 0; i < 8; ++i) scene.Step(0.0625f);
    EXPECT_NEAR(o.transform.position().x, 2, 1e-4);
    EXPECT_NEAR(o.transform.localScale.y, 1.5f, 1e-4);
    EXPECT_NEAR(o.transform.localEulerAngles.z, 360, 1e-3);
    for (int i = 0; i < 8; ++i) scene.Step(0.0625f);
    EXPECT_EQ(o.transform.position(), (Vector3{3, 2, 0}));
    EXPECT_NEAR(o.transform.localEulerAngles.z, 720, 1e-3);
}

TEST(Tween, ATweenOnADestroyedObjectStops) {
    Scene scene;
    GameObject& parent = scene.CreateObject("Parent");
    GameObject& child = scene.CreateObject("Child", &parent.transform);
    int done = 0;
    Tween own = scene.tweens().Move(parent.transform, {5, 0, 0}, 1).OnComplete([&] { ++done; });
    Tween onChild = scene.tweens().LocalMove(child.transform, {0, 5, 0}, 1).OnComplete([&] { ++done; });
    int seqDone = 0;
    Sequence seq = scene.tweens().NewSequence();
    seq.Append(scene.tweens().Scale(child.transform, {3, 3, 3}, 1)).OnComplete([&] { ++seqDone; });
    scene.Step(0.0625f);
    // The tweens must be dead as soon as Destroy returns, before the next Step frees the objects
    // they write to.
    scene.Destroy(parent);
    EXPECT_FALSE(own.IsActive());
    EXPECT_FALSE(onChild.IsActive()) << "children go with their parent";
    scene.Step(0.0625f);  // the objects are freed here; nothing may touch them after
    // Takes the total to 22 frames, or 1.375 seconds, past the end of the one-second tweens and of
    // the sequence.
    for (int i = 0; i < 20; ++i) scene.Step(0.0625f);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(seqDone, 1) << "the sequence plays on without the dead tween";
}

TEST(Tween, KillTargetStopsOnlyThatObjectsTweens) {
    TweenClock c;
    Scene scene;
    GameObject& a = scene.CreateObject("A");
    GameObject& b = scene.CreateObject("B");
    Value x, y;
    // The target serves as a tag to find the tween by; the value it writes is x, not anything in
    // the object.
    c.tweens.Float(x.Get(), x.Set(), 1, 1).SetTarget(&a).OnComplete(x.Done());
    c.tweens.Float(y.Get(), y.Set(), 1, 1).SetTarget(&b).OnComplete(y.Done());
    c.tweens.KillTarget(&a, true);
    EXPECT_EQ(x.completed, 1);
    EXPECT_FLOAT_EQ(x.v, 1);
    c.Run(1);
    EXPECT_EQ(y.completed, 1);
    // No tween is left by now, so this shows only that a null target is accepted.
    c.tweens.KillTarget(nullptr);
}

TEST(Tween, HandlesFromNowhereDoNothing) {
    Tween none;
    // The handle belongs to no Tweens, so every setter in the chain has to return something the
    // next one can be called on.
    none.SetEase(Ease::OutBack).SetDelay(1).SetLoops(3).OnComplete([] {}).Kill(true);
    EXPECT_FALSE(none.IsActive());
    EXPECT_EQ(none.Duration(), 0);
    Sequence s;
    s.Append(none).AppendInterval(1).AppendCallback([] {});
    EXPECT_FALSE(s.IsActive());
}
