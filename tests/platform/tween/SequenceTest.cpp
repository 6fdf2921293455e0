/*
 * Exercises how a Sequence places tweens, gaps and callbacks on one timeline and then plays it,
 * with loops, nesting and kills. The timeline is laid out before the first update, because it is
 * fixed from then on; after that a TweenClock is stepped by hand and values are checked at chosen
 * times. Frames last 0.125 seconds, an exact binary fraction, so those times are hit without
 * rounding drift.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/tween/TweenClock.h"

namespace {

struct Values {
    float a = 0, b = 0, c = 0, d = 0;
};

// The getter and setter refer to v itself, so the float must outlive the tween.
Tween To(Tweens& tw, float& v, float to, float duration) {
    return tw.Float([&v] { return v; }, [&v](float x) { v = x; }, to, duration);
}

}  // namespace

TEST(Sequence, JoinsInsertsIntervalsAndCallbacksLandWhereTheyAreMeant) {
    TweenClock c;
    Values v;
    std::vector<std::string> log;
    // The text is captured by copy because the parameter is gone by the time the callback runs.
    auto note = [&](std::string what) { return [&log, what] { log.push_back(what); }; };
    Sequence s = c.tweens.NewSequence();
    // Join starts an item together with the one added just before it, so d goes with the inserted
    // c and not with the end of the timeline. PrependInterval comes last and moves everything
    // placed so far 0.5 later, so the length is 1 + 0.5 + 0.5 = 2.
    s.Append(To(c.tweens, v.a, 1, 1))               // 0.5 .. 1.5 once prepended
        .Join(To(c.tweens, v.b, 1, 0.5f))           // with a
        .AppendInterval(0.5f)                       // 1.5 .. 2
        .AppendCallback(note("end"))                // 2
        .Insert(0.25f, To(c.tweens, v.c, 1, 0.5f))  // 0.75 .. 1.25
        .Join(To(c.tweens, v.d, 1, 0.25f))          // with c
        .InsertCallback(0.5f, note("half"))         // 1
        .PrependInterval(0.5f);
    s.OnComplete(note("done"));
    EXPECT_FLOAT_EQ(s.Duration(), 2);

    c.Run(0.5f);
    EXPECT_FLOAT_EQ(v.a, 0);
    EXPECT_FLOAT_EQ(v.b, 0);
    c.Run(0.25f);  // 0.75
    EXPECT_FLOAT_EQ(v.a, 0.25f);
    EXPECT_FLOAT_EQ(v.b, 0.5f);
    EXPECT_FLOAT_EQ(v.c, 0);
    c.Run(0.25f);  // 1.0
    EXPECT_FLOAT_EQ(v.b, 1);
    EXPECT_FLOAT_EQ(v.c, 0.5f);
    EXPECT_FLOAT_EQ(v.d, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"half"}));
    // Stops one frame short of the end: the values are final, but the callback at 2 must still be
    // waiting.
    c.Run(0.875f);  // 1.875
    EXPECT_FLOAT_EQ(v.a, 1);
    EXPECT_FLOAT_EQ(v.c, 1);
    EXPECT_EQ(log.size(), 1u);
    c.Run(0.125f);  // 2.0
    // The callback placed at the very end runs before the sequence's own completion, though both
    // fall in the same frame.
    EXPECT_EQ(log, (std::vector<std::string>{"half", "end", "done"}));
    EXPECT_FALSE(s.IsActive());
}

TEST(Sequence, NestedTweensAreDrivenByTheSequenceNotOnTheirOwn) {
    TweenClock c;
    float x = 0;
    int done = 0;
    Sequence s = c.tweens.NewSequence();
    s.AppendInterval(1).Append(To(c.tweens, x, 1, 1).OnComplete([&] { ++done; }));
    c.Run(1);
    EXPECT_FLOAT_EQ(x, 0) << "waits for its place on the timeline";
    c.Run(0.5f);
    EXPECT_FLOAT_EQ(x, 0.5f);
    c.Run(0.5f);
    EXPECT_EQ(done, 1);
}

TEST(Sequence, ANestedTweenStartsFromWhereTheOneBeforeLeftOff) {
    TweenClock c;
    float x = 5;
    Sequence s = c.tweens.NewSequence();
    s.Append(To(c.tweens, x, 1, 0.5f)).Append(To(c.tweens, x, 3, 0.5f));
    c.Run(0.75f);
    // The second tween reads its start when its turn comes, so x is 1 + (3 - 1) / 2 = 2. A start
    // read when the tween was built would give 5 + (3 - 5) / 2 = 4.
    EXPECT_FLOAT_EQ(x, 2);
}

TEST(Sequence, RestartLoopsRewindAndCompleteOnceAtTheEnd) {
    // The commentator's wobble: to 1 then to -1, four times over.
    TweenClock c;
    float z = 0;
    int done = 0, ticks = 0;
    Sequence s = c.tweens.NewSequence();
    s.Append(To(c.tweens, z, 1, 0.25f)).Append(To(c.tweens, z, -1, 0.25f)).AppendCallback([&] { ++ticks; });
    s.SetLoops(4).OnComplete([&] { ++done; });
    c.Run(0.25f);
    EXPECT_FLOAT_EQ(z, 1);
    c.Run(0.25f);
    EXPECT_FLOAT_EQ(z, -1);
    c.Run(0.125f);  // second loop: back from the start value, halfway to 1
    EXPECT_FLOAT_EQ(z, 0.5f);
    // With the 0.625 seconds already played this makes 2, the end of the fourth half-second loop.
    c.Run(1.375f);
    EXPECT_FLOAT_EQ(z, -1);
    EXPECT_EQ(ticks, 4) << "a sequence's callbacks fire on every loop";
    EXPECT_EQ(done, 1);
}

TEST(Sequence, YoyoLoopsPlayTheTimelineBackwards) {
    TweenClock c;
    float a = 0, b = 0;
    Sequence s = c.tweens.NewSequence();
    s.Append(To(c.tweens, a, 1, 0.5f)).Append(To(c.tweens, b, 1, 0.5f));
    s.SetLoops(2, LoopType::Yoyo);
    // The timeline is one second long, so 1.25 is 0.25 into the way back, at position 0.75: a is
    // still at its end and b is halfway. At 1.75 the position is 0.25, where b is back at its
    // start and a is halfway.
    c.Run(1.25f);
    EXPECT_FLOAT_EQ(a, 1);
    EXPECT_FLOAT_EQ(b, 0.5f);
    c.Run(0.5f);
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_FLOAT_EQ(b, 0);
    c.Run(0.25f);
    EXPECT_FLOAT_EQ(a, 0);
    EXPECT_FALSE(s.IsActive());
}

TEST(Sequence, EndlessLoopsKeepGoing) {
    TweenClock c;
    float x = 0;
    int done = 0;
    Sequence s = c.tweens.NewSequence();
    s.Append(To(c.tweens, x, 1, 0.5f)).AppendInterval(0.5f).SetLoops(-1).OnComplete([&] { ++done; });
    // Fifty whole one-second loops pass, then 0.25 of the half-second tween, which leaves x at
    // 0.5.
    c.Run(50.25f);
    EXPECT_TRUE(s.IsActive());
    EXPECT_FLOAT_EQ(x, 0.5f);
    EXPECT_EQ(done, 0);
}

TEST(Sequence, AnEmptySequencesCallbackRunsOnTheNextUpdate) {
    TweenClock c;
    // A stopped clock yields no game time, so these zero-length timelines have to finish on the
    // update itself.
    c.time.timeScale = 0;
    int calls = 0;
    c.tweens.NewSequence().AppendInterval(0).OnComplete([&] { ++calls; });
    c.tweens.NewSequence().AppendCallback([&] { ++calls; });
    EXPECT_EQ(calls, 0) << "never inside the call that schedules it";
    c.Step(0.125f);
    EXPECT_EQ(calls, 2);
    c.Step(0.125f);
    EXPECT_EQ(calls, 2);
}

TEST(Sequence, KillStopsItsTweensAndKillCompletingFinishesThem) {
    TweenClock c;
    float a = 0, b = 0;
    std::vector<std::string> log;
    Sequence s = c.tweens.NewSequence();
    Tween first = To(c.tweens, a, 1, 1);
    s.Append(first).AppendCallback([&] { log.push_back("mid"); }).Append(To(c.tweens, b, 1, 1));
    s.OnComplete([&] { log.push_back("done"); });
    c.Run(0.5f);
    // Only a has started by now. Completing must still walk the rest of the timeline in order, so
    // b reaches its end and "mid" is logged before "done".
    s.Kill(true);
    EXPECT_FLOAT_EQ(a, 1);
    EXPECT_FLOAT_EQ(b, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"mid", "done"}));
    EXPECT_FALSE(first.IsActive());

    Sequence t = c.tweens.NewSequence();
    t.Append(To(c.tweens, a, 0, 1)).OnComplete([&] { log.push_back("never"); });
    c.Run(0.5f);
    // A plain kill leaves a where it was, halfway from 1 to 0, and adds nothing to the log.
    t.Kill();
    c.Run(1);
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_EQ(log.size(), 2u);
    EXPECT_EQ(c.tweens.ActiveCount(), 0);
}

TEST(Sequence, ACallbackMayKillItsOwnSequence) {
    TweenClock c;
    float x = 0;
    int done = 0;
    Sequence s = c.tweens.NewSequence();
    // A callback takes up no time, so the tween after it also starts at 0 and gets one frame of
    // 0.125 before the kill stops it.
    s.AppendCallback([&] { s.Kill(); }).Append(To(c.tweens, x, 1, 1)).OnComplete([&] { ++done; });
    c.Step(0.125f);
    EXPECT_FALSE(s.IsActive());
    EXPECT_FLOAT_EQ(x, 0.125f) << "callbacks run once the frame's values are set";
    c.Run(2);
    EXPECT_FLOAT_EQ(x, 0.125f);
    EXPECT_EQ(done, 0);
}

TEST(Sequence, NestedSequencesPlayInsideTheirParent) {
    TweenClock c;
    float x = 0, y = 0;
    Sequence inner = c.tweens.NewSequence();
    inner.AppendInterval(0.5f).Append(To(c.tweens, x, 1, 0.5f));
    Sequence outer = c.tweens.NewSequence();
    outer.Append(To(c.tweens, y, 1, 0.5f)).Append(inner);
    EXPECT_FLOAT_EQ(outer.Duration(), 1.5f);
    // The inner sequence starts at 0.5, so its own time is 0.75 here. That is 0.25 into the
    // half-second tween of x.
    c.Run(1.25f);
    EXPECT_FLOAT_EQ(y, 1);
    EXPECT_FLOAT_EQ(x, 0.5f);
}

TEST(Sequence, ATweenLivesOnOneTimelineAndTimelinesCannotContainThemselves) {
    TweenClock c;
    float x = 0;
    Tween t = To(c.tweens, x, 1, 1);
    Sequence a = c.tweens.NewSequence();
    Sequence b = c.tweens.NewSequence();
    a.Append(t);
    // Both additions are refused without breaking the chain, so b stays empty.
    b.Append(t).Append(b);
    EXPECT_FLOAT_EQ(b.Duration(), 0) << "t already belongs to a; b cannot hold itself";
    a.Append(b);
    b.Append(a);  // b is nested now, so its timeline is fixed: no loop a -> b -> a
    EXPECT_FLOAT_EQ(a.Duration(), 1);
    EXPECT_FLOAT_EQ(b.Duration(), 0);
    c.Run(1.125f);
    EXPECT_FLOAT_EQ(x, 1);
    EXPECT_FALSE(a.IsActive());
}

TEST(Sequence, ItIsFixedOnceItPlays) {
    TweenClock c;
    float x = 0;
    Sequence s = c.tweens.NewSequence();
    s.AppendInterval(1);
    c.Step(0.125f);
    // The update above fixed the timeline at one second; had these been accepted, the length would
    // be 1 + 1 + 5 = 7.
    s.Append(To(c.tweens, x, 1, 1)).AppendInterval(5);
    EXPECT_FLOAT_EQ(s.Duration(), 1);
}
