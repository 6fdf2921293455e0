/*
 * Checks the speed of play, the streak bonus, the gift timer, the pause and resume bookkeeping and
 * the win particles. The first two tests compare static functions with tables; the others drive a
 * built MatchHarness, where a test sets the clock or the prefs, calls a method or steps a frame,
 * then reads the prefs and the public fields back. Time passes for the gift only when a test moves
 * the harness clock. A test that needs saved values at launch fills a harness of its own before
 * calling Build on it.
 */
#include <gtest/gtest.h>

#include "core/MatchHarness.h"

namespace {

TEST(TimeControlSpeed, RisesWithTheStreak) {
    // The pairs stand on both sides of a step, such as 14 and 15 or 60 and 61. The step from 1.2
    // to 1.25 is held less tightly: it may fall anywhere from 37 to 46.
    const std::pair<int, float> cases[] = {{0, 1.0f},   {14, 1.0f}, {15, 1.1f},  {24, 1.1f},  {25, 1.15f},
                                           {35, 1.15f}, {36, 1.2f}, {46, 1.25f}, {60, 1.25f}, {61, 1.3f}};
    for (const auto& [streak, scale] : cases)
        EXPECT_FLOAT_EQ(TimeControl::TimeScaleForStreak(streak), scale) << streak;
}

TEST(TimeControlBonus, ChunksByStreak) {
    // Both ends of each band are listed: 1 to 4, 5 to 8, 9 to 15 and 16 to 20. From 21 the chunk
    // is the whole streak, so the bonus is added in one go.
    const std::pair<int, int> cases[] = {{1, 1},  {4, 1},  {5, 2},  {8, 2},  {9, 3},
                                         {15, 3}, {16, 4}, {20, 4}, {21, 21}};
    for (const auto& [streak, chunk] : cases) EXPECT_EQ(TimeControl::BonusChunk(streak), chunk) << streak;
}

class TimeControlTest : public ::testing::Test {
protected:
    void SetUp() override { h.Build(); }
    MatchHarness h;
};

TEST_F(TimeControlTest, SpeedOfPlayOnlyInPlay) {
    // A streak of 61 is worth 1.3, yet the scale must stay at 1.0 until the state is GAME_PLAY and
    // return to 1.0 when play ends. The scene's own scale follows the state change without a frame
    // being stepped.
    h.gst->UpdateStreak(61);
    EXPECT_FLOAT_EQ(h.time->NewTimeScale(), 1.0f);
    h.gst->SetState(GST::GAME_PLAY);
    EXPECT_FLOAT_EQ(h.time->NewTimeScale(), 1.3f);
    EXPECT_FLOAT_EQ(h.scene->time().timeScale, 1.3f);
    h.gst->SetState(GST::GAME_OVER);
    EXPECT_FLOAT_EQ(h.scene->time().timeScale, 1.0f);
}

TEST_F(TimeControlTest, PrizeLadderFromAFreshInstall) {
    std::vector<int> intervals;
    for (int i = 0; i < 9; ++i) {
        const LocalTime before = h.clock.Now();
        h.time->GetGiftButton();
        const auto due = LocalTime::Parse(h.prefs.GetString("saveTime"));
        ASSERT_TRUE(due.has_value());
        // The wait is a whole number of minutes, so the division by 60 below loses nothing.
        EXPECT_EQ(due->SecondsSince(before) % 60, 0);
        intervals.push_back(static_cast<int>(due->SecondsSince(before) / 60));
        EXPECT_EQ(h.prefs.GetInt("mini"), intervals.back());
        // Jumping exactly to the stored time makes the next claim acceptable, so each pass climbs
        // one step of the ladder.
        h.clock.Set(*due);
    }
    // Each wait is one minute longer than the player really waits (4 for 3, 7 for 6), because the
    // prize turns due a minute before its stored time. The repeated 361 shows that the last step
    // is kept.
    EXPECT_EQ(intervals, (std::vector<int>{4, 7, 16, 31, 61, 121, 181, 361, 361}));
}

TEST_F(TimeControlTest, ClaimingBeforeThePrizeIsDueChangesNothing) {
    h.time->GetGiftButton();
    const std::string saved = h.prefs.GetString("saveTime");
    // Comparing the number of saves also catches a refused claim that writes the same values
    // again.
    const int saves = h.prefs.saveCount();
    h.clock.AdvanceSeconds(60);
    h.time->GetGiftButton();
    EXPECT_EQ(h.prefs.GetString("saveTime"), saved);
    EXPECT_EQ(h.prefs.GetInt("mini"), 4);
    EXPECT_EQ(h.prefs.saveCount(), saves);
}

TEST_F(TimeControlTest, ThePrizeTurnsDueOneMinuteBeforeItsTime) {
    h.time->GetGiftButton();
    h.Frame();
    EXPECT_EQ(h.time->timer, "PRIZE\n00:04");
    EXPECT_EQ(h.time->NextGift, "NEXT GIFT IN 00:04 (H:MM)");
    // Check() is true while the prize is still being waited for and false once it is ready.
    EXPECT_TRUE(h.time->Check());
    // The stored time is 240 seconds ahead. After 179 seconds 61 are left and the prize is not
    // ready; one second more leaves 60 and it is.
    h.clock.AdvanceSeconds(3 * 60 - 1);
    h.Frame();
    EXPECT_EQ(h.time->TimeLeft(), "00:01");
    EXPECT_FALSE(h.time->prizeReady);
    h.clock.AdvanceSeconds(1);
    h.Frame();
    EXPECT_EQ(h.time->timer, "WIN PRIZE");
    EXPECT_TRUE(h.time->prizeReady);
    EXPECT_FALSE(h.time->Check());
}

TEST_F(TimeControlTest, StoredTimeReadsBackAcrossALaunch) {
    h.time->GetGiftButton();
    const std::string saved = h.prefs.GetString("saveTime");
    MatchHarness next;
    // The second harness plays the part of a new launch. Prefs and clock are copied before Build
    // so that start-up code finds them.
    next.prefs = h.prefs;
    next.clock.Set(h.clock.Now());
    next.Build();
    EXPECT_EQ(next.time->NextGiftIn.ToText(), saved);
    EXPECT_EQ(next.time->min, 4);
    EXPECT_TRUE(next.time->Check());
}

TEST_F(TimeControlTest, TimeLeftReadsHoursAndMinutes) {
    MatchHarness later;
    // 65 minutes and 30 seconds read as 01:05: the spare seconds are dropped, not rounded up.
    later.prefs.SetString("saveTime", later.clock.Now().PlusSeconds(65 * 60 + 30).ToText());
    later.Build();
    EXPECT_EQ(later.time->TimeLeft(), "01:05");
    EXPECT_EQ(later.time->timer, "PRIZE\n01:05");
}

TEST_F(TimeControlTest, AnUnreadableSaveTimeMeansDueNow) {
    MatchHarness bad;
    // The day-first text does not parse, so the gift time falls back to the earliest time there
    // is, which any clock has already passed.
    bad.prefs.SetString("saveTime", "22/12/2026 7:05 PM");
    bad.Build();
    EXPECT_EQ(bad.time->NextGiftIn, LocalTime::Earliest());
    bad.Frame();
    EXPECT_EQ(bad.time->timer, "WIN PRIZE");
    EXPECT_TRUE(bad.time->ShowGift());
}

TEST_F(TimeControlTest, PauseSchedulesTheGiftNotificationOnlyWhenWanted) {
    h.time->GetGiftButton();
    h.scene->SendApplicationPause(true);
    ASSERT_EQ(h.notifier.scheduled.size(), 1u);
    EXPECT_EQ(h.notifier.scheduled[0].id, 1);
    // The gift is stored 4 minutes ahead and the notification comes when it turns due, one minute
    // earlier.
    EXPECT_FLOAT_EQ(h.notifier.scheduled[0].delay, 3 * 60);
    EXPECT_EQ(h.notifier.scheduled[0].title, "Zintara");
    EXPECT_EQ(h.notifier.scheduled[0].message, "Collect your Man of the Match award! :)");
    // A value of 1 turns the notification off here, whatever the key's name suggests: the second
    // pause adds nothing to the list.
    h.prefs.SetInt("NeedNotificationForObjectives", 1);
    h.scene->SendApplicationPause(true);
    EXPECT_EQ(h.notifier.scheduled.size(), 1u);
}

TEST_F(TimeControlTest, ResumeBookkeeping) {
    h.prefs.SetInt("LoseCount", 3);
    h.prefs.SetInt("AdCount", 2);
    h.prefs.SetInt("ViewAd", 1);
    h.prefs.SetInt("numHai", 1);
    h.prefs.SetInt("num", 3);
    h.prefs.SetInt("numCheck", 1);
    h.scene->SendApplicationPause(false);
    EXPECT_EQ(h.notifier.cancelled, (std::vector<int>{1}));
    EXPECT_EQ(h.prefs.GetInt("SessionCount"), 1);
    for (const char* key : {"LoseCount", "AdCount", "CountPush", "ViewAd", "numCheck", "JustStarted"}) {
        // The fallback of 9 makes a key that was never written fail. CountPush and JustStarted are
        // not set above, so the resume itself has to write their zeros.
        EXPECT_EQ(h.prefs.GetInt(key, 9), 0) << key;
    }
    EXPECT_EQ(h.prefs.GetInt("num"), 1);
}

TEST_F(TimeControlTest, RateCounterStopsAtFive) {
    std::vector<int> counts;
    for (int i = 0; i < 7; ++i) {
        h.scene->SendApplicationPause(false);
        counts.push_back(h.prefs.GetInt("ratekro"));
    }
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 3, 4, 5, 5, 5}));
}

// The parameter is a streak with the score increases it should produce, in order.
class StreakBonusTest : public TimeControlTest,
                        public ::testing::WithParamInterface<std::pair<int, std::vector<int>>> {};

TEST_P(StreakBonusTest, CountsTheStreakIntoTheScoreInChunks) {
    const auto& [streak, chunks] = GetParam();
    h.gst->UpdateScore(10);
    h.gst->UpdateStreak(streak);
    h.time->SetBounce();
    // The count-up is given 0.2 seconds for each chunk: a streak of 7 makes four chunks, so 0.8.
    EXPECT_FLOAT_EQ(h.time->TimeToGo, 0.2f * static_cast<float>(chunks.size()));
    std::vector<int> seen;
    int last = h.gst->GetScore();
    for (int frame = 0; frame < 120; ++frame) {
        h.Frame();
        // Only a change between two frames is noted, so two chunks added in one frame would show
        // up as one larger step and fail the comparison.
        if (h.gst->GetScore() != last) {
            seen.push_back(h.gst->GetScore() - last);
            last = h.gst->GetScore();
        }
    }
    EXPECT_EQ(seen, chunks);
    EXPECT_EQ(h.gst->GetScore(), 10 + streak);
}

// A streak of 7 goes in twos and ends with the remainder of 1; 20 divides evenly by 4; 21 is the
// first to go in whole.
INSTANTIATE_TEST_SUITE_P(Streaks, StreakBonusTest,
                         ::testing::Values(std::make_pair(7, std::vector<int>{2, 2, 2, 1}),
                                           std::make_pair(20, std::vector<int>{4, 4, 4, 4, 4}),
                                           std::make_pair(21, std::vector<int>{21}),
                                           std::make_pair(3, std::vector<int>{1, 1, 1})));

TEST_F(TimeControlTest, AZeroStreakCountsNothing) {
    h.gst->UpdateScore(10);
    h.time->SetBounce();
    h.Run(1);
    EXPECT_EQ(h.gst->GetScore(), 10);
    EXPECT_FLOAT_EQ(h.time->TimeToGo, 0.0f);
}

TEST_F(TimeControlTest, ParticlesAreMadeOnceAndDestroyed) {
    int made = 0;
    // The template counts its own calls, which shows that the second ParticleToggle(true) reuses
    // the first particle.
    h.scene->RegisterTemplate("winParticle", [&made](Scene& s, Transform* parent) -> GameObject& {
        ++made;
        return s.CreateObject("winParticle", parent);
    });
    h.time->ParticleToggle(true);
    h.time->ParticleToggle(true);
    ASSERT_NE(h.time->CreateParticle, nullptr);
    EXPECT_EQ(made, 1);
    EXPECT_FLOAT_EQ(h.time->CreateParticle->transform.position().z, 15.0f);
    h.time->ParticleToggle(false);
    EXPECT_EQ(h.time->CreateParticle, nullptr);
    // The pointer is cleared at once, but the scene is searched only after a frame has been
    // stepped.
    h.Frame();
    EXPECT_EQ(h.scene->Find("winParticle"), nullptr);
    // Only winParticle is registered by this test; asking for the coin particle leaves its pointer
    // null.
    h.time->CoinParticle(true);
    EXPECT_EQ(h.time->CreateCoinParticle, nullptr);
}

}  // namespace
