#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "FramingProbe.h"
#include "SceneHarness.h"
#include "core/GST.h"
#include "field/CameraScript.h"
#include "field/ContactHold.h"
#include "field/ImpactFlash.h"
#include "platform/render/Camera.h"
#include "ui/ChaserMarker.h"

namespace {

// What a frame of running looked like, worst case over a run.
struct FramingStats {
    int frames = 0;
    int runnerOff = 0, creaseOff = 0, ballOff = 0, chaserOff = 0, chaserUnmarked = 0;
    float smallestRunner = 1e9f, smallestBall = 1e9f;
};

FramingStats WatchRuns(uint64_t seed, double seconds) {
    SceneHarness h(seed, true, 0.8f);
    const FramingProbe probe{h.scene};
    FramingStats s;
    const float w = probe.width(), hgt = probe.height();
    const auto* marker = h.scene.FindComponent<ChaserMarker>();
    h.RunUntil(
        [&] {
            if (GST::instance == nullptr || GST::instance->CurrentState() != GST::GAME_PLAY) return false;
            if (!probe.AnyRunning()) return false;
            ++s.frames;
            bool runnerOff = false;
            for (const Batsman* b : probe.Runners()) {
                ScreenBox box;
                if (!probe.FigureBox(b->gameObject(), box)) continue;
                s.smallestRunner = std::min(s.smallestRunner, box.Height());
                runnerOff = runnerOff || !box.Inside(w, hgt);
            }
            s.runnerOff += runnerOff;
            const bool creaseOff =
                !probe.CreaseBox(1.6f, 0.42f).Inside(w, hgt) || !probe.CreaseBox(-1.6f, 0.42f).Inside(w, hgt);
            s.creaseOff += creaseOff;
            ScreenBox ball;
            if (probe.BallBox(ball)) {
                s.smallestBall = std::min(s.smallestBall, ball.Height());
                s.ballOff += !ball.Inside(w, hgt);
            }
            if (const FielderControl* f = probe.Chaser()) {
                ScreenBox box;
                // His feet (where he meets the ball) out of view: the edge mark points at him.
                float x = 0, y = 0;
                const bool seen =
                    probe.ToScreen(f->transform().position(), x, y) && x >= 0 && x <= w && y >= 0 && y <= hgt;
                if (!seen) {
                    ++s.chaserOff;
                    s.chaserUnmarked += marker == nullptr || !marker->showing();
                }
            }
            return false;
        },
        seconds);
    std::printf(
        "seed %llu: %d running frames; runner off %d, crease off %d, ball off %d, chaser off %d (unmarked "
        "%d); "
        "smallest runner %.1f px, ball %.1f px\n",
        static_cast<unsigned long long>(seed), s.frames, s.runnerOff, s.creaseOff, s.ballOff, s.chaserOff,
        s.chaserUnmarked, s.smallestRunner, s.smallestBall);
    return s;
}

// While the batsmen run, the player sees both of them, both creases and the ball, large enough to
// judge the run at phone size; a fielder chasing out of view is pointed at from the screen's edge.
TEST(MatchFraming, RunnersCreasesAndBallStayOnScreenAndReadable) {
    for (const uint64_t seed : {3ull, 7ull, 11ull, 19ull, 23ull, 31ull}) {
        SCOPED_TRACE(seed);
        const FramingStats s = WatchRuns(seed, 240);
        ASSERT_GT(s.frames, 600) << "too little running to judge";
        EXPECT_EQ(s.runnerOff, 0);
        EXPECT_EQ(s.creaseOff, 0);
        EXPECT_GE(s.smallestRunner, 90.0f);
        EXPECT_GE(s.smallestBall, 10.0f);
        EXPECT_EQ(s.chaserUnmarked, 0);
    }
}

// Where the bat meets the ball a burst shows for a moment, at the bat, and the view holds still for
// its frames before it follows the ball: every shot.
TEST(MatchFraming, EveryShotFlashesAtTheBatAndTheViewHolds) {
    SceneHarness h(7, true, 0.8f);
    const auto* camera = h.scene.FindComponent<CameraScript>();
    const auto* flash = h.scene.FindComponent<ImpactFlash>();
    const auto* hold = h.scene.FindComponent<ContactHold>();
    ASSERT_TRUE(camera != nullptr && flash != nullptr && hold != nullptr);
    ASSERT_GE(hold->frames, 2);
    Vector3 heldFrom{};
    int heldLeft = 0;
    int shots = 0;
    bool wasFollowing = false;
    h.RunUntil(
        [&] {
            const bool following = camera->state == "follow";
            // (An overthrow sends the camera after the ball again: no shot there.)
            if (following && !wasFollowing && !camera->overthrowfollow) {
                // The camera takes off after the ball the frame the shot is played.
                ++shots;
                EXPECT_TRUE(flash->flashing()) << "shot " << shots;
                const Vector3 at = flash->transform().position();
                EXPECT_GT(at.z, 1.0f) << "at the striker's end";
                EXPECT_TRUE(hold->holding()) << "the view holds at the contact";
                heldFrom = Camera::Main(h.scene)->Projection().position;
                heldLeft = hold->frames;
                EXPECT_GT((heldFrom - camera->transform().position()).Magnitude(), 0.5f)
                    << "the camera itself has jumped after the ball";
            } else if (heldLeft > 0) {
                // The drawn view stays where it was for the hold's frames, then follows.
                --heldLeft;
                const Vector3 drawn = Camera::Main(h.scene)->Projection().position;
                if (heldLeft > 0) {
                    EXPECT_NEAR((drawn - heldFrom).Magnitude(), 0.0f, 1e-4f) << "shot " << shots;
                } else {
                    EXPECT_NEAR((drawn - camera->transform().position()).Magnitude(), 0.0f, 1e-4f);
                }
            }
            wasFollowing = following;
            return shots >= 8;
        },
        400);
    EXPECT_GE(shots, 8);
}

}  // namespace
