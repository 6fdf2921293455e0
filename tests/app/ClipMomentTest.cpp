/*
 * Feeds made-up game events to a ClipMoment and checks the span it picks for the clip. Each table
 * row holds a function that reports the events, the time the run ended and the expected span, and
 * the loop at the end plays every row through the same settings.
 */
#include <gtest/gtest.h>

#include <functional>

#include "app/ClipMoment.h"

namespace {

// The moment of a run's clip, from what the run showed (times in game seconds; the shipped lengths:
// 4 to 8 s, 2.5 s before the highlight, 2 s after it, perfect runs of one over within 5 s of each other
// and two or more of them make a sequence).
TEST(ClipMoment, TheLastSixOrSequenceElseTheLastOver) {
    ClipSettings settings;
    settings.minSeconds = 4;
    settings.maxSeconds = 8;
    settings.leadIn = 2.5;
    settings.leadOut = 2;
    settings.perfectRunGap = 5;
    settings.perfectRunsInASequence = 2;
    const struct {
        const char* what;
        std::function<void(ClipMoment&)> run;
        double runEnd;
        double from, to;
    } cases[] = {
        {"a six",
         [](ClipMoment& m) {
             // The highlight at 100 gets its lead-in and lead-out: 100 - 2.5 = 97.5 and 100 + 2 =
             // 102.
             m.OverBegan(90);
             m.Six(100);
             m.OverEnded(110);
         },
         200, 97.5, 102},
        {"a later sequence of perfect runs beats a six, its end kept when it is long",
         [](ClipMoment& m) {
             m.Six(100);
             m.PerfectRun(110, 4);
             m.PerfectRun(112, 4);
             // With lead-in and lead-out the sequence would span 107.5 to 116, half a second over
             // the maximum, so the start moves to 108.
             m.PerfectRun(114, 4);
         },
         200, 108, 116},
        {"one perfect run is no sequence",
         [](ClipMoment& m) {
             m.Six(100);
             m.PerfectRun(150, 6);
         },
         200, 97.5, 102},
        {"perfect runs of two overs are no sequence",
         [](ClipMoment& m) {
             m.Six(100);
             m.PerfectRun(150, 6);
             m.PerfectRun(152, 7);
         },
         200, 97.5, 102},
        {"perfect runs far apart are no sequence",
         [](ClipMoment& m) {
             m.Six(100);
             m.PerfectRun(150, 6);
             // Six seconds after the previous one, beyond the gap of 5.
             m.PerfectRun(156, 6);
         },
         200, 97.5, 102},
        {"a later six beats an earlier sequence",
         [](ClipMoment& m) {
             m.PerfectRun(50, 2);
             m.PerfectRun(51, 2);
             m.Six(100);
         },
         200, 97.5, 102},
        {"no highlight: the end of the last over",
         [](ClipMoment& m) {
             m.OverBegan(50);
             m.OverEnded(70);
             m.OverBegan(80);
             // The end is 95 + 2 = 97, and the 8-second maximum puts the start at 89.
             m.OverEnded(95);
         },
         200, 89, 97},
        {"a short last over grows to the shortest clip",
         [](ClipMoment& m) {
             m.OverBegan(80);
             // From 80 to 81 + 2 is 3 seconds, so the expected span is half a second wider at each
             // end.
             m.OverEnded(81);
         },
         200, 79.5, 83.5},
        {"at the run's start", [](ClipMoment& m) { m.Six(1); }, 200, 0, 4.5},
        {"at the run's end", [](ClipMoment& m) { m.Six(199); }, 200, 195.5, 200},
        {"a run shorter than a clip",
         [](ClipMoment& m) {
             m.OverBegan(0.5);
             // The run lasts 3 seconds, less than the minimum, so the whole run is expected.
             m.Six(1);
         },
         3, 0, 3},
    };
    for (const auto& c : cases) {
        // A fresh object for each row keeps one row's highlights out of the next.
        ClipMoment moment;
        c.run(moment);
        const std::optional<ClipMoment::Span> span = moment.Choose(settings, c.runEnd);
        ASSERT_TRUE(span.has_value()) << c.what;
        // At a run's edge the span is shifted, not cut: a six at 199 would give 196.5 to 201, and
        // 195.5 to 200 is expected.
        EXPECT_NEAR(span->from, c.from, 1e-9) << c.what;
        EXPECT_NEAR(span->to, c.to, 1e-9) << c.what;
    }
    EXPECT_FALSE(ClipMoment().Choose(settings, 100).has_value()) << "a run that began no over has no clip";
}

}  // namespace
