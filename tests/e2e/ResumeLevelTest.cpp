#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GST.h"
#include "core/Keys.h"
#include "e2e/RecordedScreensHarness.h"
#include "levels/LevelGenerator.h"
#include "levels/TeamHandler.h"
#include "platform/save/MemoryKeyValueStore.h"
#include "platform/ui/ScreenParts.h"
#include "ui/LevelGUIControl.h"

namespace {

// What the level screen shows of the over to come, and the over's plan behind it.
struct LevelSeen {
    std::string caption;
    TeamID fielding = TeamID::India;
    int target = 0;
    int balls = 0;
    std::vector<float> plan;

    bool operator==(const LevelSeen&) const = default;
};

// The game on its save, from its launch to the level screen's TAP TO PLAY.
LevelSeen ToLevelScreen(uint64_t seed, MemoryKeyValueStore& save, bool keepForReturn) {
    RecordedScreensHarness h(seed, false, nullptr, 0,
                             [&](RecordedScreensHarness& g) { g.scene.services().prefs = &save; });
    EXPECT_TRUE(
        h.RunUntil([] { return RecordedScreensHarness::Shown(LevelGUIControl::instance->TapButton); }, 30));
    h.Run(0.5);
    LevelSeen seen;
    seen.caption = ScreenParts::Text(LevelGUIControl::instance->vs);
    seen.fielding = TeamHandler::instance->currentFieldingTeam;
    seen.target = LevelGenerator::instance->totalRunsRequired;
    seen.balls = LevelGenerator::instance->totalBalls;
    seen.plan = LevelGenerator::instance->runs;
    if (keepForReturn) {
        GST::instance->KeepLevelForReturn();
        h.Frame();
    }
    return seen;
}

}  // namespace

// A game set aside on its level screen (to watch a kept run) and built again from its save, with
// another seed as a new scene has, shows the same match, target and over; without the kept over, or
// with one that does not read, a new one is drawn.
TEST(ResumeLevel, TheGameBuiltAgainFromItsSaveShowsTheSameLevelScreen) {
    int drawnAnew = 0;
    const std::vector<uint64_t> seeds = {1, 2, 3, 4, 5, 6};
    for (const uint64_t seed : seeds) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        MemoryKeyValueStore save;
        save.SetInt("FirstOver", 1);
        const LevelSeen before = ToLevelScreen(seed, save, true);
        ASSERT_FALSE(before.caption.empty());
        ASSERT_FALSE(save.GetString("ResumeLevel").empty()) << "the over is kept in the save";
        const LevelSeen after = ToLevelScreen(seed + 1000, save, false);
        EXPECT_EQ(after, before) << before.caption << " became " << after.caption;
        EXPECT_EQ(save.GetString("ResumeLevel"), "") << "a kept over is shown once";

        // Built once more, nothing kept: a new draw.
        const LevelSeen again = ToLevelScreen(seed + 2000, save, false);
        if (!(again == before)) ++drawnAnew;
    }
    EXPECT_GE(drawnAnew, static_cast<int>(seeds.size()) - 1) << "a new scene draws a new over";

    for (const char* bad : {"garbage", "1 2 3", "1 0 0 0 0 1 0 0 0 0 0 0", "2 1 2 3 4 1 0 0 0 0 0 0 extra"}) {
        SCOPED_TRACE(bad);
        MemoryKeyValueStore save;
        save.SetInt("FirstOver", 1);
        save.SetString("ResumeLevel", bad);
        const LevelSeen seen = ToLevelScreen(7, save, false);
        EXPECT_FALSE(seen.caption.empty()) << "a kept over that does not read draws a new one";
        EXPECT_EQ(save.GetString("ResumeLevel"), "");
    }
}
