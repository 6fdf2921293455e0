#include <gtest/gtest.h>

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
    int saidTogether = 0;        // frames with two call-outs on the screen at once
    int outsideScreen = 0;       // frames with the band's line not wholly on the screen
    int runOutOverUmpire = 0;    // frames with "RUN OUT" over the umpire's figure
    int lineOverRunner = 0;      // frames with a call-out over a runner (measured, not a fault)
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
                if (band->Text().starts_with("RUN OUT") && probe.UmpireBox(umpire) && line.Overlaps(umpire))
                    ++seen.runOutOverUmpire;
                for (const Batsman* b : probe.Runners()) {
                    ScreenBox r;
                    if (probe.FigureBox(b->gameObject(), r) && r.Overlaps(line)) {
                        ++seen.lineOverRunner;
                        break;
                    }
                }
            }
            const bool now = band->Showing();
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

// One call-out at a time, in one line on the screen, each up long enough to be read; "RUN OUT"
// never hides the umpire who gives it.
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
            float shortest = 1e9f;
            for (const float up : s.lengths) shortest = std::min(shortest, up);
            for (const float up : s.lengths) EXPECT_GE(up, 0.6f - 1e-3f);
            std::printf("seed %llu: %zu call-outs, shortest %.2f s, over a runner in %d of %d frames\n",
                        static_cast<unsigned long long>(seed), s.said.size(),
                        s.lengths.empty() ? 0.f : shortest, s.lineOverRunner, s.frames);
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
