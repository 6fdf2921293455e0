/*
 * Checks the in-game display: the top line and the stored records, the banner and plate before a
 * ball, the power meter, the side buttons and the score counters. Most tests write their stored
 * values through the callback given to ScreensHarness, then call the HUD and read its texts,
 * positions and the values it stored. StoreHighscore ties several of these together, since one
 * call picks the top line, updates the record and may set a milestone. Animated parts are read at
 * chosen times after the call, so the lengths passed to Run belong to the expectations.
 */
#include <gtest/gtest.h>

#include "ScreensHarness.h"
#include "core/Keys.h"
#include "levels/TimeControl.h"

namespace {

struct MilestoneCase {
    int stored;
    const char* flag;  // the milestone set, or nullptr for none
};

// With nobody left to beat and a score below the record, the top line shows the record, and a record
// inside a band re-offers the sign-in once; 25, 50 and 100 lie in no band.
TEST(HUD, TopLineAndMilestonesByStoredHighScore) {
    // Both ends of a band are left out: 26 to 49 gives "above25", 51 to 99 gives "above50", and
    // from 101 on it is "above100".
    const MilestoneCase cases[] = {{26, "above25"}, {49, "above25"},   {25, nullptr},
                                   {50, nullptr},   {51, "above50"},   {99, "above50"},
                                   {100, nullptr},  {101, "above100"}, {0, nullptr}};
    for (const MilestoneCase& c : cases) {
        ScreensHarness h(5, [&](MemoryKeyValueStore& p) {
            p.SetInt("highscore", c.stored);
            p.SetInt("CheckSignIn", 1);
        });
        // The score equals the stored record here, and a tie is not a new record: the line reads
        // "TOP", not "NEW TOP".
        h.hud().StoreHighscore(c.stored);
        EXPECT_EQ(ScreensHarness::TextOf(h.hud().TopScore1), "TOP " + std::to_string(c.stored)) << c.stored;
        EXPECT_EQ(ScreensHarness::TextOf(h.hud().SocialName), "TOP SCORE " + std::to_string(c.stored));
        // All three flags are read each time, so a record of 51 must set "above50" and leave
        // "above25" at 0.
        for (const char* flag : {"above25", "above50", "above100"}) {
            const bool expected = c.flag != nullptr && std::string(c.flag) == flag;
            EXPECT_EQ(h.prefs.GetInt(flag, 0), expected ? 1 : 0) << c.stored << " " << flag;
        }
        // The value was 1 before the call; a milestone turns it to 0, which offers the sign-in
        // again.
        EXPECT_EQ(h.prefs.GetInt("CheckSignIn", -1), c.flag != nullptr ? 0 : 1) << c.stored;
        EXPECT_EQ(h.prefs.GetInt("oldScore", -1), c.stored);
        EXPECT_EQ(h.prefs.GetInt("GetScore", -1), c.stored);
    }
}

TEST(HUD, AMilestoneIsOfferedOnlyOnce) {
    ScreensHarness h(5, [](MemoryKeyValueStore& p) { p.SetInt("highscore", 30); });
    // The score is only 10, yet "above25" is set: the band is judged by the stored record of 30.
    h.hud().StoreHighscore(10);
    EXPECT_EQ(h.prefs.GetInt("above25", 0), 1);
    // Put back to 1 as if the offer had been dealt with. With "above25" already set, the second
    // call must leave it alone.
    h.prefs.SetInt("CheckSignIn", 1);
    h.hud().StoreHighscore(12);
    EXPECT_EQ(h.prefs.GetInt("CheckSignIn", 0), 1);
}

// A new record shows as such, is stored, and is sent as an event from 50 up.
TEST(HUD, NewHighScoreIsStoredAndSentFromFifty) {
    ScreensHarness h(5, [](MemoryKeyValueStore& p) { p.SetInt("highscore", 30); });
    h.hud().StoreHighscore(49);
    EXPECT_EQ(ScreensHarness::TextOf(h.hud().TopScore1), "NEW TOP 49");
    EXPECT_EQ(ScreensHarness::TextOf(h.hud().SocialName), "NEW TOP SCORE 49");
    EXPECT_EQ(h.prefs.GetInt("highscore", 0), 49);
    // "oldScore" keeps the record as it was before the call: 30 after the 49, then 49 after the
    // 50.
    EXPECT_EQ(h.prefs.GetInt("oldScore", 0), 30);
    EXPECT_FALSE(h.hud().PanelActive);
    // 49 is a new record but below 50, so nothing is sent; one run more sends exactly one event.
    EXPECT_EQ(h.analytics.CountStarting("HighScore"), 0);
    h.hud().StoreHighscore(50);
    EXPECT_EQ(h.prefs.GetInt("highscore", 0), 50);
    EXPECT_EQ(h.prefs.GetInt("oldScore", 0), 49);
    EXPECT_EQ(h.analytics.CountStarting("HighScore"), 1);
    EXPECT_EQ(h.analytics.Count("HighScore:50"), 1);
}

TEST(HUD, WithARivalTheTopLineNamesHimAndTheRecordStillMoves) {
    ScreensHarness h(5, [](MemoryKeyValueStore& p) { p.SetInt("highscore", 30); });
    h.social->target = {"Ravi", "45"};
    // 40 beats the record of 30 but not the rival's 45. The rival takes the top line in place of
    // "NEW TOP", and the record is stored all the same.
    h.hud().StoreHighscore(40);
    EXPECT_EQ(ScreensHarness::TextOf(h.hud().TopScore1), "NEXT: Ravi  45");
    EXPECT_EQ(h.prefs.GetInt("highscore", 0), 40);
}

struct BannerCase {
    const char* name;
    int objectivesStarted;
    std::vector<std::string> lines;
    bool rival;
    const char* banner;  // nullptr: no banner
};

// The banner before a ball: objectives first, then the beaten rival, else none (and no extra wait).
TEST(HUD, BannerChoiceBeforeEachBall) {
    // "-" and "abc" are too short to count as objectives. A skipped line does not use up one of
    // the three places: in the third case "abc" is passed over, "THREE 3" becomes the third line
    // and "FOUR 44" is dropped.
    const BannerCase cases[] = {
        {"objectives beat the rival", 1, {"HIT 2 SIXES", "RUN 10"}, true, "HIT 2 SIXES\nRUN 10\n"},
        {"short lines are no objectives", 1, {"-", "abc"}, true, " YOU BEAT RAVI"},
        {"at most three lines",
         1,
         {"ONE ONE", "TWO TWO", "abc", "THREE 3", "FOUR 44"},
         false,
         "ONE ONE\nTWO TWO\nTHREE 3\n"},
        {"objectives not started", 0, {"HIT 2 SIXES"}, true, " YOU BEAT RAVI"},
        {"nothing to show", 0, {}, false, nullptr},
    };
    for (const BannerCase& c : cases) {
        ScreensHarness h(5, [&](MemoryKeyValueStore& p) {
            p.SetInt("Objective_starts", c.objectivesStarted);
            p.SetInt("FirstOver", 1);
        });
        h.objectives->lines = c.lines;
        if (c.rival) {
            // The target carries the score as text, while targetScore is the number. With 12 runs
            // against 10 the rival counts as beaten.
            h.social->target = {"Ravi", "10"};
            h.social->targetScore = 10;
            h.gst().UpdateScore(12);
        }
        h.hud().ShowUPText();
        if (c.banner == nullptr) {
            // The wait is 1 s without a banner and 2.3 s with one, so a banner costs 1.3 s more
            // before the ball.
            EXPECT_FLOAT_EQ(h.hud().ExtraTime(), 1.0f) << c.name;
            EXPECT_FALSE(h.hud().NT->activeSelf()) << c.name;
        } else {
            EXPECT_FLOAT_EQ(h.hud().ExtraTime(), 2.3f) << c.name;
            EXPECT_TRUE(h.hud().NT->activeSelf()) << c.name;
            EXPECT_EQ(ScreensHarness::TextOf(h.hud().NextTgt), c.banner) << c.name;
        }
    }
}

// The banner slides in and out, then the runs-and-balls plate pops and goes.
TEST(HUD, BannerThenPlateTimeline) {
    ScreensHarness h(5, [](MemoryKeyValueStore& p) { p.SetInt("Objective_starts", 1); });
    h.objectives->lines = {"HIT A SIX"};
    h.hud().ShowUPText();
    const float w = h.scene.screenSize().x;
    // The banner starts two screen widths to the right, stands in the middle at 1.2 s and has left
    // by one width to the left at 2.7 s.
    EXPECT_FLOAT_EQ(h.hud().NT->transform.localPosition.x, 2 * w);
    h.Run(1.2);
    EXPECT_NEAR(h.hud().NT->transform.localPosition.x, 0, 1);
    // The plate stays at scale 0 while the banner is up, so the two never share the screen at this
    // point.
    EXPECT_FLOAT_EQ(h.hud().UP2->transform.localScale.x, 0);
    h.Run(1.5);  // 2.7 s: the banner is gone, the plate is up
    EXPECT_NEAR(h.hud().NT->transform.localPosition.x, -w, 1);
    EXPECT_NEAR(h.hud().UP2->transform.localScale.x, 1, 0.01);
    // At 3.7 s the plate has shrunk away again.
    h.Run(1.0);
    EXPECT_FLOAT_EQ(h.hud().UP2->transform.localScale.x, 0);
}

// The meter fills with the perfect runs towards a power shot, and once full ignores more.
TEST(HUD, MeterFillsAndIgnoresPerfectRunsWhenFull) {
    // Two perfect runs make a full meter here, so the first fills it to 1/2 = 0.5 and the second
    // to 1.
    ScreensHarness h(5, [](MemoryKeyValueStore& p) { p.SetInt("ObjectiveRewad_Sixes", 2); });
    h.Frame();
    MeterUIscript& meter = *MeterUIscript::instance;
    meter.MeterON();
    h.gst().IncrementPerfectRuns();
    meter.ChangeCount();
    h.Run(0.5);
    EXPECT_NEAR(meter.ChangeUI->transform.localScale.y, 0.5f, 0.01);
    h.gst().IncrementPerfectRuns();
    meter.ChangeCount();
    h.Run(0.5);
    EXPECT_NEAR(meter.ChangeUI->transform.localScale.y, 1, 0.01);
    EXPECT_FALSE(meter.istweening) << "the full meter's pulse runs";
    EXPECT_TRUE(meter.seq2.IsActive());
    const float before = meter.changeData;
    // The count drops to zero, but ChangeCount leaves a full meter as it is; here it takes
    // ResetChange to empty it.
    h.gst().ResetPerfectRuns();
    meter.ChangeCount();
    h.Run(0.5);
    EXPECT_NEAR(meter.ChangeUI->transform.localScale.y, 1, 0.01) << "full until reset";
    EXPECT_FLOAT_EQ(meter.changeData, before);
    meter.ResetChange();
    // Read without running a frame: the reset puts the scale at 0 and stops the pulse directly,
    // with no animation.
    EXPECT_FLOAT_EQ(meter.ChangeUI->transform.localScale.y, 0);
    EXPECT_TRUE(meter.istweening);
    EXPECT_FALSE(meter.seq2.IsActive());
    meter.MeterOFF();
    EXPECT_FALSE(meter.gameObject().activeSelf());
}

// The side buttons slide from the edge in real time, on the side the settings say.
TEST(HUD, SideButtonsSlideToTheLeftOrRightPositions) {
    for (int side : {0, 1}) {
        ScreensHarness h(5, [&](MemoryKeyValueStore& p) {
            p.SetInt("LeftRight", side);
            // The value 0 lets the dive button appear; with 1, or with no value stored, it would
            // stay hidden.
            p.SetInt("DiveButtonActive", 0);
        });
        h.Frame();
        const float w = h.scene.screenSize().x;
        const float in = side == 1 ? 0.85f * w : 0.15f * w;
        // The hidden position lies a tenth of the width beyond the edge. Side 0 slides from -0.1w
        // to 0.15w, and side 1 from 1.1w to 0.85w.
        const float out = side == 1 ? 1.1f * w : -0.1f * w;
        EXPECT_FLOAT_EQ(h.hud().sixButton->transform.localPosition.x, out);
        // With the time scale at 0, a slide driven by game time would not move at all, so arriving
        // within 0.6 s proves that it uses real time.
        h.scene.time().timeScale = 0;
        h.hud().ToggleSixButton(true);
        h.hud().ToggleDiveButton(true);
        h.Run(0.6);
        EXPECT_TRUE(h.hud().sixButton->activeSelf());
        EXPECT_NEAR(h.hud().sixButton->transform.localPosition.x, in, 0.5) << side;
        EXPECT_NEAR(h.hud().diveButton->transform.localPosition.x, in, 0.5) << side;
        h.hud().ToggleSixButton(false);
        h.Run(0.6);
        // Hiding slides the button back out as well as switching it off, so the next showing
        // starts from beyond the edge.
        EXPECT_FALSE(h.hud().sixButton->activeSelf());
        EXPECT_NEAR(h.hud().sixButton->transform.localPosition.x, out, 0.5);
    }
}

TEST(HUD, ToggleLeftRightMovesTheButtonsToTheOtherEdgeAndStoresIt) {
    ScreensHarness h;
    h.Frame();
    const float w = h.scene.screenSize().x;
    // No side is stored at first, which counts as 0, so one toggle stores 1. The hidden button
    // goes straight to the right-hand outer position, without a slide.
    h.hud().ToggleLeftRight();
    EXPECT_EQ(h.prefs.GetInt("LeftRight", 0), 1);
    EXPECT_FLOAT_EQ(h.hud().sixButton->transform.localPosition.x, 1.1f * w);
    EXPECT_FLOAT_EQ(h.hud().inPosition, 0.85f * w);
}

TEST(HUD, WithoutTheDiveSettingTheDiveButtonStaysHiddenAndOneIsStored) {
    ScreensHarness h;
    h.Frame();
    // The test is about a missing value, so it first makes sure that the harness has not stored
    // one.
    ASSERT_FALSE(h.prefs.HasKey("DiveButtonActive"));
    h.hud().ToggleDiveButton(true);
    h.Run(0.6);
    EXPECT_FALSE(h.hud().diveButton->activeSelf());
    // The fallback given to GetInt is the opposite of the expected value, here and below, so a
    // value that was never written fails the check.
    EXPECT_EQ(h.prefs.GetInt("DiveButtonActive", 0), 1);
    h.hud().OnOffDiveButton();
    EXPECT_EQ(h.prefs.GetInt("DiveButtonActive", 1), 0);
}

// A run bounces the score and counts the runs down; the balls left follow the over.
TEST(HUD, RunsAndBallsThroughTheOver) {
    ScreensHarness h;
    // The first argument is the runs needed and the third the balls in the over, shown as 12 and
    // 6.
    h.hud().SetHUDVariables(12, 0, 6, 0);
    EXPECT_EQ(ScreensHarness::TextOf(h.hud().UpRequiredScore), "12");
    EXPECT_EQ(ScreensHarness::TextOf(h.hud().UpBallLeft), "6");
    h.hud().UpdateBalls(2);
    // 7 is the new total and 3 the runs just made, so the runs needed go from 12 to 9.
    // UpdateBalls(2) takes the balls left from 6 to 4.
    h.hud().UpdateScore(7, 3);
    h.Run(0.3);
    EXPECT_EQ(ScreensHarness::TextOf(h.hud().currentScore), "7");
    EXPECT_EQ(ScreensHarness::TextOf(h.hud().UpRequiredScore), "9");
    EXPECT_EQ(ScreensHarness::TextOf(h.hud().UpBallLeft), "4");
    // The plate is still enlarged 0.3 s after the run, so the bounce is caught while it shows.
    EXPECT_NEAR(h.hud().ScoreTween->transform.localScale.x, 1.1f, 0.01);
    EXPECT_EQ(h.prefs.GetInt("GetScore", 0), 7);
}

}  // namespace

namespace {

// Between overs the streak bonus counts into the score a chunk at a time, and the HUD follows it.
TEST(HUD, TheStreakBonusCountsIntoTheScoreOnScreen) {
    ScreensHarness h;
    h.Frame();
    h.gst().UpdateScore(20);
    h.gst().UpdateStreak(3);
    // The text follows the score on a frame, so one has to run before the starting 20 can be read.
    h.Frame();
    EXPECT_EQ(ScreensHarness::TextOf(h.hud().currentScore), "20");
    TimeControl::instance->SetBounce();
    // After 0.15 s one run of the bonus of 3 has been added, giving 21. A second later all three
    // are in, and 20 + 3 = 23 stands both on screen and in the game state.
    h.Run(0.15);
    EXPECT_EQ(ScreensHarness::TextOf(h.hud().currentScore), "21");
    h.Run(1);
    EXPECT_EQ(ScreensHarness::TextOf(h.hud().currentScore), "23");
    EXPECT_EQ(h.gst().GetScore(), 23);
}

}  // namespace
