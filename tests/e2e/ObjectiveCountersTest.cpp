#include <gtest/gtest.h>

#include <string>

#include "MatchHarness.h"
#include "core/GST.h"
#include "core/Keys.h"
#include "field/BallControl.h"
#include "field/Batsman.h"
#include "field/Bowl.h"
#include "levels/LevelGenerator.h"
#include "platform/ui/UIButton.h"
#include "ui/HUDControl.h"

namespace {

// The match played by hand, with objectives running and a set whose three slots watch the counters
// this test drives: sixes today, short runs today and runs today.
struct CountedMatch : MatchHarness {
    CountedMatch()
        : MatchHarness(5, 0, [](MemoryKeyValueStore& p) {
              p.SetInt("Objective_GameOn", 1);
              p.SetInt("tempObjectiveDone", 1);
              p.SetInt("Objective_starts", 1);
              p.SetString("nextDayInString", "2999-01-01T11:00:00");
              const int kinds[] = {2, 20, 0};
              for (int n = 1; n <= 3; ++n) {
                  p.SetInt(Keys::ObjectiveSlot(n, "Number"), kinds[n - 1]);
                  p.SetInt(Keys::ObjectiveSlot(n, "Details"), 1);
              }
          }) {}
    int Int(const std::string& key) const { return prefs.GetInt(key, 0); }
};

TEST(ObjectiveCounters, ASixFromTheSixButtonCountsForTheDayTheGameAndTheStrikersHand) {
    CountedMatch f;
    f.StartOver(2);
    ASSERT_TRUE(f.WaitForShot());
    f.FirstTap();
    ASSERT_TRUE(f.WaitForWindow());
    f.Tap();  // a perfect run earns the power shot
    ASSERT_TRUE(f.RunUntil([&] { return Bowl::instance->willBowl; }, 20));
    ASSERT_TRUE(f.RunUntil([&] { return f.b1->shared().canBat && Bowl::instance->ball->IsShown(); }, 20));
    EXPECT_EQ(f.Int("sixPerDay"), 0);
    const bool rightHanded = f.levels->GetBatsmenSide() == 1;
    UIButton* six = HUDControl::instance->sixButton->GetComponent<UIButton>();
    ASSERT_TRUE(six != nullptr && six->onClick);
    six->onClick();
    ASSERT_TRUE(f.RunUntil([&] { return f.Int("sixPerDay") == 1; }, 10)) << "the six was never counted";
    f.Run(1);
    EXPECT_EQ(f.Int("sixPerDay"), 1) << "one six, counted once";
    EXPECT_EQ(f.Int("sixPerGame"), 1);
    EXPECT_EQ(f.Int("rightHandBatsmanSixesPerDay"), rightHanded ? 1 : 0);
    EXPECT_EQ(f.Int("leftHandBatsmanSixesPerDay"), rightHanded ? 0 : 1);
    EXPECT_EQ(f.Int(Keys::ObjectiveSlot(1, "Data")), 1) << "the sixes slot follows its counter";
    EXPECT_GE(f.Int("perfectPerDay"), 1);
    EXPECT_GE(f.Int("scorePerDay"), 1);
    EXPECT_EQ(f.Int(Keys::ObjectiveSlot(3, "Data")), f.Int("scorePerDay"));
}

TEST(ObjectiveCounters, AShortRunCountsForTheDayAndTheGame) {
    CountedMatch f;
    ASSERT_TRUE(f.ToASecondRunShortOfTheCrease());
    EXPECT_EQ(f.Int("shortRunsPerDay"), 0);
    f.Tap();
    f.Run(0.1);
    EXPECT_EQ(f.Int("shortRunsPerDay"), 1);
    EXPECT_EQ(f.Int("shortRunsPerGame"), 1);
    EXPECT_EQ(f.Int(Keys::ObjectiveSlot(2, "Data")), 1) << "the short-run slot follows its counter";
}

}  // namespace
