/*
 * Plays the match controller through its states in a scene built by the harness and checks which
 * GUI calls, analytics events and stored keys each change leaves behind. Game time moves only when
 * a test steps it, in frames of 1/60 s, so most waits are checked twice, just before and just
 * after they should end. Waits add up: each Run goes on from where the last one stopped, and each
 * camera turn adds the fake camera's 1 s. Last returns a pointer into the fake GUI's list, so it
 * must be read before more frames can record calls and move that list.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/Keys.h"
#include "core/MatchHarness.h"

namespace {

class GSTFlowTest : public ::testing::Test {
protected:
    // Runs before each test, so every test gets its own store, recorder and scene, with the first
    // frame already stepped.
    void SetUp() override { h.Build(); }
    MatchHarness h;
};

TEST_F(GSTFlowTest, FirstStartShowsTheLevelScreenAfterFiveSeconds) {
    EXPECT_EQ(h.gst->CurrentState(), GST::GAME_START);
    const FakeGUI::Call* intro = h.gui->Last("ShowStartAnimation");
    ASSERT_NE(intro, nullptr);
    EXPECT_EQ(intro->a, 5);

    // With the one frame from Build this is about 4.92 s, still inside the 5 s intro; the next 0.2
    // s carry it past the end.
    h.Run(4.9);
    EXPECT_EQ(h.gst->CurrentState(), GST::GAME_START);
    h.Run(0.2);
    EXPECT_EQ(h.gst->CurrentState(), GST::GAME_LEVEL);
    // The over is planned at once and waits for the player.
    EXPECT_GT(h.levels->totalBalls, 0);
    EXPECT_EQ(h.levels->currentBall, 0);
    // The level screen comes when the camera's turn to the score view ends: first of the game.
    h.Run(1.1);
    const FakeGUI::Call* level = h.gui->Last("ToggleLevel");
    ASSERT_NE(level, nullptr);
    // FakeGUI keeps the st argument in a and the score argument in b.
    EXPECT_EQ(level->a, 1);
    EXPECT_EQ(level->b, -1);
    // Ten idle seconds show that no timer leaves this state; the test itself has to call SetState
    // to start play.
    h.Run(10);
    EXPECT_EQ(h.gst->CurrentState(), GST::GAME_LEVEL);
}

TEST_F(GSTFlowTest, StartLevelPlayWonLevelPlayOverStart) {
    ASSERT_TRUE(h.RunUntilState(GST::GAME_LEVEL));
    h.Run(1.5);

    h.gst->SetState(GST::GAME_PLAY);
    h.Frame();
    h.Frame();
    EXPECT_EQ(h.cam->calls.back(), "StartZoomingToPitch");
    EXPECT_EQ(h.analytics.Count("Match Started:0"), 1);
    // The first game is counted under its own name only. The second game, at the end of this test,
    // raises "Game Started" and leaves "First Game Started" at 1.
    EXPECT_EQ(h.analytics.Count("Game Started"), 0);
    EXPECT_EQ(h.analytics.Count("First Game Started"), 1);

    h.WinOver();
    EXPECT_EQ(h.gst->CurrentState(), GST::GAME_WON);
    EXPECT_EQ(h.gst->GetStreak(), 1);
    // This is the first over of the game, so the score holds nothing but its runs.
    EXPECT_EQ(h.gst->GetScore(), h.levels->currentRuns);
    EXPECT_EQ(h.analytics.Count("First Game Won"), 1);
    EXPECT_EQ(h.prefs.GetInt("FirstEverWon"), 1);

    // 3 s, the turn to the score view (1 s), then the celebration (2.5 s) to the next level.
    const double wonAt = h.Now();
    h.Run(2.9);
    EXPECT_EQ(h.gst->CurrentState(), GST::GAME_WON);
    h.Run(1.0 + 0.1);
    const FakeGUI::Call* afterWin = h.gui->Last("ToggleLevel");
    ASSERT_NE(afterWin, nullptr);
    EXPECT_EQ(afterWin->a, 3);
    // The level screen comes at 3 + 1 = 4 s after the win. The tolerance of 0.05 s is three
    // frames, because every wait ends on a whole frame.
    EXPECT_NEAR(afterWin->time, wonAt + 4.0, 0.05);
    EXPECT_EQ(h.gst->CurrentState(), GST::GAME_WON);
    // 2.9 + 1.1 + 2.4 = 6.4 s, just short of the 3 + 1 + 2.5 = 6.5 s at which the next level is
    // due.
    h.Run(2.4);
    EXPECT_EQ(h.gst->CurrentState(), GST::GAME_WON) << "the celebration is still up";
    h.Run(0.1);
    EXPECT_EQ(h.gst->CurrentState(), GST::GAME_LEVEL);
    EXPECT_FLOAT_EQ(h.gst->currentLevel, 1.0f);

    // LoseOver bowls only while the state is GAME_PLAY, so without this call it would return
    // without bowling a ball.
    h.gst->SetState(GST::GAME_PLAY);
    EXPECT_EQ(h.analytics.Count("Match Started After Win"), 1);
    h.LoseOver();
    EXPECT_EQ(h.gst->CurrentState(), GST::GAME_OVER);
    EXPECT_EQ(h.analytics.Count("Lost Game:1"), 1);
    ASSERT_EQ(h.analytics.Count("First Game Lost"), 1);
    // Count gives only the number of events, so the value is looked up in the list. The ASSERT
    // above makes sure that the loop finds one to check.
    for (const auto& e : h.analytics.events()) {
        if (e.name == "First Game Lost") {
            EXPECT_EQ(e.value, 0.0f);
        }
    }
    EXPECT_EQ(h.prefs.GetInt("DrsCount"), 1);
    EXPECT_EQ(h.prefs.GetInt("FirstOver"), 1);
    EXPECT_EQ(h.prefs.GetInt("FirstEverLost"), 1);

    // "GameOverAfterZoomingIn" after 2 s, the game-over screen when the camera arrives, the side panel 5 s
    // later.
    const double lostAt = h.Now();
    h.Run(1.9);
    EXPECT_EQ(h.gui->Count("ToggleGameOver"), 0);
    // 1.9 + 1.2 = 3.1 s, past the 2 s wait and the 1 s camera turn.
    h.Run(1.2);
    const FakeGUI::Call* over = h.gui->Last("ToggleGameOver");
    ASSERT_NE(over, nullptr);
    EXPECT_NEAR(over->time, lostAt + 3.0, 0.05);
    EXPECT_EQ(over->b, h.gst->GetScore());
    h.Run(4.5);
    const FakeGUI::Call* panel = h.gui->Last("TogglePanel");
    ASSERT_NE(panel, nullptr);
    // The 5 s of the panel run from the start of the zoom at 2 s, not from the screen at 3 s, so
    // it comes at 2 + 5 = 7 s.
    EXPECT_NEAR(panel->time, lostAt + 7.0, 0.05);
    // A loss puts the level back to -1, and the step made for the next over brings it to 0, as
    // checked below.
    EXPECT_FLOAT_EQ(h.gst->currentLevel, -1.0f);

    // Leaving the game-over screen: back to the start, this time a 2 s intro.
    h.gst->SetState(GST::GAME_START);
    EXPECT_EQ(h.gst->GetScore(), 0);
    EXPECT_EQ(h.gst->GetStreak(), 0);
    // Score and streak are cleared inside SetState, but the intro call is looked for only after a
    // frame has run.
    h.Frame();
    EXPECT_EQ(h.gui->Last("ShowStartAnimation")->a, 2);
    h.Run(2.1);
    EXPECT_EQ(h.gst->CurrentState(), GST::GAME_LEVEL);
    EXPECT_FLOAT_EQ(h.gst->currentLevel, 0.0f);
    h.gst->SetState(GST::GAME_PLAY);
    EXPECT_EQ(h.analytics.Count("Game Started"), 1);
    EXPECT_EQ(h.analytics.Count("Match Started:0"), 2);
    EXPECT_EQ(h.analytics.Count("First Game Started"), 1);
}

TEST_F(GSTFlowTest, NotOutReviewResumesPlayWithoutANewMatch) {
    ASSERT_TRUE(h.RunUntilState(GST::GAME_LEVEL));
    h.gst->SetState(GST::GAME_PLAY);
    h.levels->ThrowBall();
    // Taken before the review, so that the comparison at the end shows that resuming play reported
    // no new match.
    const int started = h.analytics.Count("Match Started:0");
    h.levels->ThirdUmpireNotOut();
    EXPECT_EQ(h.gst->CurrentState(), GST::GAME_THIRD_UMPIRE_NOT_OUT);
    // 2 s, two camera turns of 1 s, then 5 s: play again.
    h.Run(3.9);
    EXPECT_EQ(h.gui->Count("ToggleThirdUmpire"), 0);
    h.Run(0.2);
    ASSERT_EQ(h.gui->Count("ToggleThirdUmpire"), 1);
    EXPECT_EQ(h.gui->Last("ToggleThirdUmpire")->a, 0);
    h.Run(4.8);
    EXPECT_EQ(h.gst->CurrentState(), GST::GAME_THIRD_UMPIRE_NOT_OUT);
    h.Run(0.2);
    EXPECT_EQ(h.gst->CurrentState(), GST::GAME_PLAY);
    EXPECT_EQ(h.analytics.Count("Match Started:0"), started);
    // The ball thrown before the review still counts, so the over goes on instead of starting
    // again at ball 0.
    EXPECT_EQ(h.levels->currentBall, 1);
}

TEST_F(GSTFlowTest, OutReviewShowsTheDecisionAndAnUpheldOutEndsTheGame) {
    ASSERT_TRUE(h.RunUntilState(GST::GAME_LEVEL));
    h.gst->SetState(GST::GAME_PLAY);
    h.levels->ThrowBall();
    h.levels->ThirdUmpireOut();
    EXPECT_EQ(h.gst->CurrentState(), GST::GAME_THIRD_UMPIRE_OUT);
    h.Run(4.1);
    ASSERT_EQ(h.gui->Count("ToggleThirdUmpire"), 1);
    EXPECT_EQ(h.gui->Last("ToggleThirdUmpire")->a, 1);
    // A not-out review would be back in play 9 s after it began. This one is still waiting after
    // 14.1 s and ends only through GoToGameOver.
    h.Run(10);
    EXPECT_EQ(h.gst->CurrentState(), GST::GAME_THIRD_UMPIRE_OUT);
    h.gst->GoToGameOver();
    EXPECT_EQ(h.gst->CurrentState(), GST::GAME_OVER);
    // The fallback of 9 makes a missing key fail, where a fallback of 0 would pass unnoticed.
    EXPECT_EQ(h.prefs.GetInt("drsOneTime", 9), 0);
    EXPECT_EQ(h.prefs.GetInt("drsDecision", 9), 0);
}

TEST_F(GSTFlowTest, AReviewDuringTheStartAnimationStopsIt) {
    // Called one frame into the 5 s intro. The 30 s that follow outlast both the intro and the 9 s
    // of the review.
    h.gst->GoToThirdUmpire(false);
    h.Run(30);
    // The start animation's routine was stopped: no level screen came in between.
    EXPECT_EQ(h.gst->CurrentState(), GST::GAME_PLAY);
    EXPECT_EQ(h.gui->Count("ToggleLevel"), 0);
}

TEST_F(GSTFlowTest, TheOverLogRecordsEachOverAsItEnds) {
    ASSERT_TRUE(h.RunUntilState(GST::GAME_LEVEL));
    h.gst->SetState(GST::GAME_PLAY);
    // Copied before the first ball, so the record is compared with the plan the over began with,
    // whatever redrawOver does during play.
    const std::vector<float> plan = h.levels->runs;
    h.WinOver();
    std::vector<OverRecord> ended = h.overLog->Drain();
    ASSERT_EQ(ended.size(), 1u);
    const OverRecord& r = ended[0];
    EXPECT_EQ(r.over, 1);
    EXPECT_EQ(r.game, 1);
    EXPECT_FLOAT_EQ(r.level, 0.0f);
    EXPECT_EQ(r.levelRow, 0);
    EXPECT_EQ(r.target, h.levels->totalRunsRequired);
    EXPECT_EQ(r.balls, h.levels->totalBalls);
    EXPECT_EQ(std::vector<float>(r.plan.begin(), r.plan.end()), plan);
    EXPECT_TRUE(r.won);
    EXPECT_EQ(r.streak, 1);
    EXPECT_EQ(r.runs, h.levels->currentRuns);
    EXPECT_EQ(r.totalScore, h.gst->GetScore());
    // Drain hands the records over and empties the log, so a second call returns nothing.
    EXPECT_TRUE(h.overLog->Drain().empty());

    ASSERT_TRUE(h.RunUntilState(GST::GAME_LEVEL));
    h.gst->SetState(GST::GAME_PLAY);
    h.LoseOver();
    ended = h.overLog->Drain();
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0].over, 2);
    EXPECT_FALSE(ended[0].won);
    // No ball scores in LoseOver, so the over is lost only once all its balls are bowled.
    EXPECT_EQ(ended[0].ballsBowled, ended[0].balls);
    const nlohmann::json line = nlohmann::json::parse(ended[0].ToJson());
    EXPECT_EQ(line["result"], "lost");
    EXPECT_EQ(line["over"], 2);
    for (const char* key : {"over", "game", "level", "level_row", "stars", "target", "balls", "plan",
                            "replans", "balls_bowled", "runs", "result", "streak", "total_score"}) {
        EXPECT_TRUE(line.contains(key)) << key;
    }
    // The totals survive draining: both overs were already taken out, yet the summary still counts
    // them.
    const OverSummary s = h.overLog->Summary();
    EXPECT_EQ(s.overs, 2);
    EXPECT_EQ(s.won, 1);
    EXPECT_EQ(s.lost, 1);
    EXPECT_EQ(s.games, 1);
    EXPECT_EQ(s.totalScore, h.gst->GetScore());
    EXPECT_GE(s.highScore, s.totalScore);
}

}  // namespace
