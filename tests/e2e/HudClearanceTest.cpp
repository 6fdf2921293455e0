#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "FramingProbe.h"
#include "SceneHarness.h"
#include "core/GST.h"
#include "field/BallControl.h"
#include "field/CameraScript.h"

namespace {

// Elements that are not the HUD's layout: the six's flash over the whole view for a moment, and the
// HUD copy of "PERFECT!", whose flight starts where the runner's own pop-up stands (over him, by the
// batting rules) and fades out on its way to the power meter. The call-out line is judged with the
// rest: it moves between its heights to keep off play.
bool IsEffect(const std::string& name) {
    return name.ends_with("/SixFlash") || name.starts_with("PerfectUI/");
}

// HUD pieces that lay over a runner, a crease, the ball or the umpire, frame by frame while the ball
// is live (the camera following it or the batsmen running), counted by "piece over what".
std::map<std::string, int> CoveredFrames(uint64_t seed, double seconds, int& liveFrames) {
    SceneHarness h(seed, true, 0.8f);
    const FramingProbe probe{h.scene};
    const auto* camera = h.scene.FindComponent<CameraScript>();
    const auto* ball = h.scene.FindWithTag("Ball")->GetComponent<BallControl>();
    const auto* striker = h.scene.FindWithTag("Batsman1")->GetComponent<Batsman>();
    std::map<std::string, int> covered;
    liveFrames = 0;
    h.RunUntil(
        [&] {
            if (GST::instance == nullptr || GST::instance->CurrentState() != GST::GAME_PLAY) return false;
            const bool following = camera != nullptr && camera->state == "follow";
            if (!following && !probe.AnyRunning()) return false;
            // A six is out of play once hit: the ball climbs into the camera (passing under the top of
            // the HUD on its way out) and the next delivery is made ready.
            if (striker->shared().canBat || ball->AimedBeyondField()) return false;
            ++liveFrames;
            std::vector<std::pair<const char*, ScreenBox>> play;
            for (const Batsman* b : probe.Runners()) {
                ScreenBox box;
                if (probe.FigureBox(b->gameObject(), box)) play.emplace_back("runner", box);
            }
            play.emplace_back("striker's crease", probe.CreaseBox(1.6f, 0.42f));
            play.emplace_back("non-striker's crease", probe.CreaseBox(-1.6f, 0.42f));
            ScreenBox box;
            if (probe.BallBox(box)) play.emplace_back("ball", box);
            if (probe.UmpireBox(box)) play.emplace_back("umpire", box);
            for (const FramingProbe::HudPiece& piece : probe.HudPieces()) {
                if (IsEffect(piece.name)) continue;
                for (const auto& [what, at] : play) {
                    if (piece.box.Overlaps(at)) ++covered[piece.name + " over the " + what];
                }
            }
            return false;
        },
        seconds);
    return covered;
}

// Nothing of the HUD ever lies over what the player must watch while the ball is live.
TEST(HudClearance, NoHudPieceCoversARunnerACreaseTheBallOrTheUmpire) {
    for (const uint64_t seed : {3ull, 7ull, 11ull, 19ull, 23ull, 31ull}) {
        SCOPED_TRACE(seed);
        int live = 0;
        const std::map<std::string, int> covered = CoveredFrames(seed, 240, live);
        ASSERT_GT(live, 600) << "too little play to judge";
        for (const auto& [what, frames] : covered) {
            std::printf("seed %llu: %s in %d of %d frames\n", static_cast<unsigned long long>(seed),
                        what.c_str(), frames, live);
        }
        EXPECT_TRUE(covered.empty());
    }
}

}  // namespace
