/*
 * Applies player asks to a PlaybackControls and reads back how many frames of the run to play in
 * the next window frame. Speed and pause are kept apart, so pausing gives 0 steps without losing
 * the chosen speed. Going back or reaching the end also gives 0.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/PlaybackControls.h"

namespace {

using Ask = PlaybackControls::Ask;

// Zero steps can mean paused or back, so both flags are checked beside the count.
struct Case {
    const char* name;
    std::vector<Ask> asks;
    int steps;
    bool paused;
    bool back;
};

}  // namespace

// Frames of the run played per window frame after a player's asks.
TEST(PlaybackControls, PauseSpeedAndBackDecideTheFramesPlayed) {
    const std::vector<Case> cases = {
        {"plays at 1x at first", {}, 1, false, false},
        {"2 plays two frames a frame", {Ask::Speed2}, 2, false, false},
        {"4 plays four", {Ask::Speed4}, 4, false, false},
        {"1 after 4 is 1x again", {Ask::Speed4, Ask::Speed1}, 1, false, false},
        {"the speed button cycles 1, 2, 4", {Ask::CycleSpeed, Ask::CycleSpeed}, 4, false, false},
        {"and from 4 back to 1", {Ask::Speed4, Ask::CycleSpeed}, 1, false, false},
        {"pause stops it", {Ask::Speed4, Ask::TogglePause}, 0, true, false},
        {"pause again goes on at its speed",
         {Ask::Speed4, Ask::TogglePause, Ask::TogglePause},
         4,
         false,
         false},
        {"a speed asked while paused stays paused", {Ask::TogglePause, Ask::Speed2}, 0, true, false},
        {"back stops playing", {Ask::Speed2, Ask::Back}, 0, false, true},
    };
    for (const Case& c : cases) {
        // Made anew for each row, so speed or pause cannot carry over.
        PlaybackControls controls;
        for (const Ask a : c.asks) controls.Apply(a);
        EXPECT_EQ(controls.StepsThisFrame(), c.steps) << c.name;
        EXPECT_EQ(controls.paused(), c.paused) << c.name;
        EXPECT_EQ(controls.back(), c.back) << c.name;
    }
}

// A run played to its end stays on its last frame, whatever is asked, until back.
TEST(PlaybackControls, AnEndedRunHoldsItsLastFrameUntilBack) {
    PlaybackControls controls;
    controls.Apply(Ask::Speed4);
    controls.Ended();
    // Two toggles cover pausing and resuming; neither resuming nor a new speed may restart an
    // ended run.
    for (const Ask a : {Ask::TogglePause, Ask::TogglePause, Ask::Speed1, Ask::CycleSpeed}) {
        controls.Apply(a);
        EXPECT_EQ(controls.StepsThisFrame(), 0);
    }
    // Reaching the end is not itself a back; the player must ask for it.
    EXPECT_FALSE(controls.back());
    controls.Apply(Ask::Back);
    EXPECT_TRUE(controls.back());
}
