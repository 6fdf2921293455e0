#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "FramingProbe.h"
#include "SceneHarness.h"
#include "core/GST.h"
#include "platform/render/TextMesh.h"
#include "ui/CallOutBand.h"

namespace {

struct Seen {
    int frames = 0;
    int saidTogether = 0;      // frames with two call-outs on the screen at once
    int outsideScreen = 0;     // frames with the band's line not wholly on the screen
    int runOutOverUmpire = 0;  // frames with "RUN OUT" over the umpire's figure
    int overPlay = 0;        // frames in play with a call-out over a runner, a crease, the ball or the umpire
    int offBand = 0;         // frames with the line at none of its heights
    int moves = 0;           // times a call-out moved to another height or side while up
    int lineOverRunner = 0;  // frames after play with a call-out over a runner (measured, not a fault)
    std::vector<float> lengths;  // how long each call-out was up, seconds of real time
    std::vector<std::string> said;
};

bool OnScreen(const ScreenBox& b, float w, float h) {
    return b.right > 0 && b.left < w && b.bottom > 0 && b.top < h;
}

// Plays a seeded match headless and watches, frame by frame, every call-out the player is shown.
Seen Watch(uint64_t seed, float skill, double seconds) {
    SceneHarness h(seed, true, skill);
    const FramingProbe probe{h.scene};
    const auto* band = h.scene.FindComponent<CallOutBand>();
    Seen seen;
    if (band == nullptr) return seen;
    const float w = probe.width(), hh = probe.height();
    bool was = false;
    float upFor = 0;
    int place = 0;
    h.RunUntil(
        [&] {
            ++seen.frames;
            const float dt = h.scene.time().unscaledDeltaTime;
            int saying = 0;
            ScreenBox line{};
            bool lineShown = false, bannerShown = false;
            for (const FramingProbe::HudPiece& piece : probe.HudPieces()) {
                if (piece.name == "CallOut/Line") {
                    line = piece.box;
                    lineShown = true;
                } else if (piece.name == "HUD/NT" && OnScreen(piece.box, w, hh)) {
                    bannerShown = true;
                }
            }
            saying += lineShown ? 1 : 0;
            saying += bannerShown ? 1 : 0;
            // A sign drawn where it stands is a second voice.
            for (const GameObject* sign : band->signs) {
                const auto* mesh = sign->GetComponent<TextMesh>();
                if (mesh != nullptr && mesh->ShouldDraw()) ++saying;
            }
            if (saying > 1) ++seen.saidTogether;
            if (lineShown != band->Showing()) ++seen.saidTogether;
            if (lineShown) {
                if (!line.Inside(w, hh)) ++seen.outsideScreen;
                ScreenBox umpire;
                const bool overUmpire = probe.UmpireBox(umpire) && line.Overlaps(umpire);
                if (band->Text().starts_with("RUN OUT") && overUmpire) ++seen.runOutOverUmpire;
                bool overRunner = false;
                for (const Batsman* b : probe.Runners()) {
                    ScreenBox r;
                    overRunner = overRunner || (probe.FigureBox(b->gameObject(), r) && r.Overlaps(line));
                }
                ScreenBox ball;
                const bool overBall = probe.BallBox(ball) && line.Overlaps(ball);
                const bool overCrease = probe.CreaseBox(1.6f, 0.42f).Overlaps(line) ||
                                        probe.CreaseBox(-1.6f, 0.42f).Overlaps(line);
                const bool inPlay =
                    GST::instance != nullptr && GST::instance->CurrentState() == GST::GAME_PLAY;
                if (inPlay && (overRunner || overUmpire || overBall || overCrease)) ++seen.overPlay;
                if (!inPlay && overRunner) ++seen.lineOverRunner;
                const float middle = hh - (line.top + line.bottom) / 2;
                bool atBand = false;
                for (const float at : band->heights) atBand = atBand || std::fabs(middle - at * hh) < 1.0f;
                seen.offBand += atBand ? 0 : 1;
            }
            const bool now = band->Showing();
            if (now && was && band->ShownFor() >= upFor && band->Band() != place) ++seen.moves;
            place = band->Band();
            if (now && (!was || band->ShownFor() < upFor)) {
                if (was) seen.lengths.push_back(upFor + dt);
                seen.said.push_back(band->Text());
                upFor = 0;
            }
            if (now) upFor = band->ShownFor();
            if (!now && was) seen.lengths.push_back(upFor + dt);
            was = now;
            return false;
        },
        seconds);
    return seen;
}

// One call-out at a time, in one line on the screen at one of its heights, each up long enough to be
// read; during play it never lies over a runner, a crease, the ball or the umpire, and "RUN OUT" never
// hides the umpire who gives it.
TEST(CallOutBand, OneCallOutAtATimeOnScreenEachReadableAndRunOutClearOfTheUmpire) {
    int total = 0, runOuts = 0, perfects = 0;
    // A weaker player is run out and taps early; a stronger one runs perfect runs.
    for (const float skill : {0.2f, 0.8f}) {
        for (const uint64_t seed : {3ull, 7ull, 11ull, 19ull, 23ull, 31ull}) {
            SCOPED_TRACE(seed);
            const Seen s = Watch(seed, skill, 180);
            ASSERT_GT(s.frames, 1000);
            EXPECT_EQ(s.saidTogether, 0) << "frames with two call-outs at once";
            EXPECT_EQ(s.outsideScreen, 0);
            EXPECT_EQ(s.runOutOverUmpire, 0);
            EXPECT_EQ(s.overPlay, 0) << "frames of play with a call-out over what the player watches";
            EXPECT_EQ(s.offBand, 0);
            float shortest = 1e9f;
            for (const float up : s.lengths) shortest = std::min(shortest, up);
            for (const float up : s.lengths) EXPECT_GE(up, 0.6f - 1e-3f);
            std::printf(
                "seed %llu: %zu call-outs, shortest %.2f s, %d moves while up; over play in %d frames, "
                "over a runner after play in %d of %d frames\n",
                static_cast<unsigned long long>(seed), s.said.size(), s.lengths.empty() ? 0.f : shortest,
                s.moves, s.overPlay, s.lineOverRunner, s.frames);
            total += static_cast<int>(s.said.size());
            for (const std::string& t : s.said) {
                // A run out ends the over short of its target, and says by how much.
                if (t.starts_with("RUN OUT")) {
                    ++runOuts;
                    EXPECT_TRUE(t.ends_with(" RUN SHORT") || t.ends_with(" RUNS SHORT")) << t;
                }
                perfects += t == "PERFECT!" ? 1 : 0;
                std::printf(" [%s]", t.c_str());
            }
            std::printf("\n");
        }
    }
    // The runs must have called out for the test to judge anything.
    EXPECT_GT(total, 20);
    EXPECT_GT(perfects, 5);
    EXPECT_GT(runOuts, 0);
}

}  // namespace

namespace {

// The line takes the first of its places that leaves play clear, stays there while it is clear (it
// does not flicker back), moves when play comes under it, and steps aside only when every height in
// the middle is taken.
TEST(CallOutBand, TheLineKeepsItsPlaceWhileClearAndMovesWhenPlayComesUnderIt) {
    SceneHarness h(5);
    h.Run(0.5);
    auto* band = h.scene.FindComponent<CallOutBand>();
    ASSERT_TRUE(band != nullptr && !band->signs.empty());
    ASSERT_EQ(band->heights.size(), 3u);
    ASSERT_EQ(band->across.size(), 3u);
    const float w = h.scene.screenSize().x, hh = h.scene.screenSize().y;
    // Play lies under the places named here, by height and side (0 middle, 1 right, 2 left).
    std::vector<std::pair<int, int>> taken;
    band->covers = [&](const ScreenRect& r, float) -> int {
        const Vector2 c = r.center();
        const int side = c.x > 0.6f * w ? 1 : c.x < 0.4f * w ? 2 : 0;
        for (const auto& [height, across] : taken) {
            if (across == side && std::fabs(c.y - band->heights[static_cast<size_t>(height)] * hh) < 1.0f)
                return 1;
        }
        return 0;
    };
    const auto place = [&] { return std::pair{band->Band() % 3, band->Band() / 3}; };
    taken = {{0, 0}};
    band->signs.front()->SetActive(true);
    h.Frame();
    ASSERT_TRUE(band->Showing());
    EXPECT_EQ(place(), (std::pair{1, 0})) << "the first clear height";
    taken = {};
    h.Frame();
    EXPECT_EQ(place(), (std::pair{1, 0})) << "stays while clear";
    taken = {{1, 0}};
    h.Frame();
    EXPECT_EQ(place(), (std::pair{0, 0})) << "moves when play comes under it";
    taken = {{0, 0}, {1, 0}, {2, 0}};
    h.Frame();
    EXPECT_EQ(place(), (std::pair{0, 1})) << "aside, at the first height, when the middle is taken";
    EXPECT_TRUE(band->Showing());
}

}  // namespace

namespace {

// PERFECT! grows in with a short pop from a readable size, as its sign over the runner did; with
// REDUCE MOTION it is said at its full size at once.
TEST(CallOutBand, PerfectPopsInUnlessMotionIsReduced) {
    for (const bool reduced : {false, true}) {
        SCOPED_TRACE(reduced ? "reduce motion on" : "reduce motion off");
        SceneHarness h(5, false, 0.8f,
                       [&](MemoryKeyValueStore& p) { p.SetInt("ReduceMotion", reduced ? 1 : 0); });
        h.Run(0.5);
        auto* band = h.scene.FindComponent<CallOutBand>();
        ASSERT_TRUE(band != nullptr && !band->popping.empty() && band->line != nullptr);
        const_cast<GameObject*>(band->popping.front())->SetActive(true);
        float first = 0, low = 1e9f, high = 0, last = 0;
        for (int f = 0; f < 30; ++f) {
            h.Frame();
            ASSERT_EQ(band->Text(), "PERFECT!");
            const float k = band->line->transform().localScale.x;
            if (f == 0) first = k;
            low = std::min(low, k);
            high = std::max(high, k);
            last = k;
        }
        EXPECT_FLOAT_EQ(last, 1.0f);
        if (reduced) {
            EXPECT_FLOAT_EQ(low, 1.0f);
            EXPECT_FLOAT_EQ(high, 1.0f);
        } else {
            EXPECT_GE(first, 0.4f) << "readable from its first frame";
            EXPECT_LT(first, 0.6f) << "it grows in";
            EXPECT_GT(high, 1.02f) << "with a pop past its size";
        }
    }
}

}  // namespace
