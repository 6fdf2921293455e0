#include <gtest/gtest.h>

#include "platform/ui/UIText.h"
#include "ui/ThirdUmpireHarness.h"

namespace {

// The game-over screen in the real match flow: each game is lost at its first over after scoring
// what the case says, with the career keys as they stand.
class GameOverTest : public ::testing::Test {
protected:
    ReviewHarness h;

    void SetUp() override { h.Build(); }

    // Loses the current game with `score` runs (as the HUD stores them) and plays the reveal out.
    GameOverGUIControl::FollowUp LoseWith(int score, int oldScore, int highScore) {
        EXPECT_TRUE(h.RunUntilState(GST::GAME_LEVEL, 60));
        h.Run(1);
        h.gst->SetState(GST::GAME_PLAY);
        h.Frame();
        h.gst->totalScore = score;
        h.prefs.SetInt("GetScore", score);
        h.prefs.SetInt("oldScore", oldScore);
        h.prefs.SetInt("highscore", highScore);
        h.LoseOver();
        EXPECT_TRUE(RunUntilRevealed());
        return h.over->lastFollowUp();
    }
    bool RunUntilRevealed() {
        const double until = h.Now() + 20;
        while (!h.Shown(h.over->Streak) && h.Now() < until) h.Frame();
        h.Run(0.7);
        return h.Shown(h.over->Streak);
    }
    // Back to a new game, as the back key does from the game-over menu.
    void NewGame() {
        if (h.Shown(h.over->ShareScreen)) h.Tap(h.over->ShareScreen->FindDescendant("CloseButton"));
        h.back->SetCurrentState(IAndroidBackButton::GAME_OVER);
        h.PressBack();
    }
};

using FollowUp = GameOverGUIControl::FollowUp;

TEST_F(GameOverTest, RevealShowsThePiecesInTurnWithTheScores) {
    h.prefs.SetInt("GetScore", 12);
    h.prefs.SetInt("highscore", 40);
    ASSERT_TRUE(h.RunUntilState(GST::GAME_LEVEL, 60));
    h.gst->SetState(GST::GAME_PLAY);
    h.gst->totalScore = 12;
    h.gst->NumOfWins = 3;
    h.LoseOver();
    const double until = h.Now() + 20;
    while (!h.Shown(h.over->YouLose) && h.Now() < until) h.Frame();
    ASSERT_TRUE(h.Shown(h.over->YouLose));
    EXPECT_FALSE(h.Shown(h.over->Over1));
    EXPECT_EQ(h.over->ActualScore->text, "12");
    EXPECT_EQ(h.over->WinStreak->text, "3");
    h.Run(h.over->youLoseTime + 0.05);
    EXPECT_FALSE(h.Shown(h.over->YouLose));
    EXPECT_TRUE(h.Shown(h.over->Over1));
    EXPECT_FALSE(h.Shown(h.over->Over2));
    EXPECT_EQ(h.over->DownText->text, "12 RUNS!");
    h.Run(0.2);
    EXPECT_TRUE(h.Shown(h.over->Score));
    EXPECT_EQ(h.over->TopScore->text, "TOP 40");
    h.Run(0.2);
    EXPECT_TRUE(h.Shown(h.over->Over2));
    EXPECT_FLOAT_EQ(h.over->Over1->transform.localScale.x, 1.0f);
    h.Run(0.2);
    EXPECT_TRUE(h.Shown(h.over->Streak));
}

TEST_F(GameOverTest, FirstGameOverArmsTheRatePromptWhichWaitsForFourLaunches) {
    EXPECT_EQ(h.Key(Keys::ratekro), 1);
    EXPECT_FALSE(h.prefs.HasKey("GlobalRate"));
    EXPECT_EQ(LoseWith(5, 0, 5), FollowUp::None);
    EXPECT_EQ(h.Key(Keys::GlobalRate), 1);
    EXPECT_EQ(h.Key(Keys::LoseCount), 1);

    // Three more launches bring "ratekro" to 4: the next game over asks for a rating.
    std::unique_ptr<ReviewHarness> launch = Relaunch(h);
    EXPECT_EQ(launch->Key(Keys::ratekro), 2);
    launch = Relaunch(*launch);
    launch = Relaunch(*launch);
    EXPECT_EQ(launch->Key(Keys::ratekro), 4);
    ASSERT_TRUE(launch->RunUntilState(GST::GAME_LEVEL, 60));
    launch->gst->SetState(GST::GAME_PLAY);
    launch->LoseOver();
    const double until = launch->Now() + 20;
    while (launch->over->lastFollowUp() == FollowUp::None && launch->Now() < until) launch->Frame();
    EXPECT_EQ(launch->over->lastFollowUp(), FollowUp::RatePrompt);
    EXPECT_EQ(launch->back->GetCurrentState(), IAndroidBackButton::FEEDBACK);
    EXPECT_EQ(launch->Key(Keys::ratekro), 0);
}

TEST_F(GameOverTest, FirstBigScoreScreenComesOnceEver) {
    EXPECT_EQ(LoseWith(51, 0, 51), FollowUp::FirstBigScore);
    EXPECT_TRUE(h.Shown(h.over->ShareScreen));
    EXPECT_EQ(h.over->UpText->text, "TOP SCORE");
    EXPECT_EQ(h.over->DownText->text, "51 RUNS!");
    EXPECT_EQ(h.back->GetCurrentState(), IAndroidBackButton::SHARE_SCORE);
    EXPECT_EQ(h.Key(Keys::plus30), 1);

    // A later launch with a bigger first score does not show it again.
    h.prefs.SetInt("GlobalRate", 0);
    std::unique_ptr<ReviewHarness> later = Relaunch(h);
    ASSERT_TRUE(later->RunUntilState(GST::GAME_LEVEL, 60));
    later->gst->SetState(GST::GAME_PLAY);
    later->gst->totalScore = 60;
    later->prefs.SetInt("oldScore", 60);
    later->prefs.SetInt("highscore", 60);
    later->LoseOver();
    later->Run(15);
    EXPECT_TRUE(later->Shown(later->over->Streak));
    EXPECT_NE(later->over->lastFollowUp(), FollowUp::FirstBigScore);
    EXPECT_FALSE(later->Shown(later->over->ShareScreen));
}

TEST_F(GameOverTest, GreatScoreOncePerLaunchNearTheRecord) {
    h.prefs.SetInt("plus30", 1);
    h.prefs.SetInt("GlobalRate", 0);
    struct Case {
        int score;
        FollowUp expected;
    };
    // 140 is not above 160 - 20; 150 is; the second 150 of the launch gets nothing.
    for (const Case c :
         {Case{140, FollowUp::None}, Case{150, FollowUp::NearRecord}, Case{150, FollowUp::None}}) {
        EXPECT_EQ(LoseWith(c.score, 160, 160), c.expected) << c.score;
        if (c.expected == FollowUp::NearRecord) {
            EXPECT_EQ(h.over->UpText->text, "GREAT SCORE");
        }
        NewGame();
    }
    EXPECT_EQ(h.Key(Keys::Session), 1);
}

TEST_F(GameOverTest, NewRecordShowsTheNewScore) {
    h.prefs.SetInt("plus30", 1);
    h.prefs.SetInt("GlobalRate", 0);
    EXPECT_EQ(LoseWith(90, 70, 90), FollowUp::NewRecord);
    EXPECT_EQ(h.over->UpText->text, "TOP SCORE");
    EXPECT_EQ(h.over->DownText->text, "90 RUNS!");
}

TEST_F(GameOverTest, StoreOfferNeedsSixReturnsAnEvenCountAndTheLossInterval) {
    h.prefs.SetInt("GlobalRate", 0);
    struct Case {
        int sessions;
        int countPush;
        FollowUp expected;
    };
    // "LoseCount" runs 1, 2, 3, ... over the cases; "Scram" starts at 2.
    const Case cases[] = {
        {6, 0, FollowUp::None},        // loss 1: not a multiple of 2
        {5, 0, FollowUp::None},        // loss 2: odd count
        {4, 0, FollowUp::None},        // loss 3: fewer than six
        {6, 1, FollowUp::None},        // loss 4: already offered
        {6, 0, FollowUp::None},        // loss 5
        {6, 0, FollowUp::StoreOffer},  // loss 6: "Scram" becomes 4
    };
    for (const Case& c : cases) {
        h.prefs.SetInt("SessionCount", c.sessions);
        h.prefs.SetInt("CountPush", c.countPush);
        EXPECT_EQ(LoseWith(3, 10, 10), c.expected) << "loss " << h.Key(Keys::LoseCount);
        NewGame();
    }
    EXPECT_EQ(h.Key(Keys::Scram), 4);
    EXPECT_EQ(h.Key(Keys::CountPush), 1);
}

TEST_F(GameOverTest, DamagedLossIntervalDoesNotStopTheGame) {
    h.prefs.SetInt("GlobalRate", 0);
    h.prefs.SetInt("SessionCount", 6);
    h.prefs.SetInt("Scram", 0);
    h.prefs.SetInt("LoseCount", 1);
    EXPECT_EQ(LoseWith(3, 10, 10), FollowUp::StoreOffer);
    EXPECT_EQ(h.back->GetCurrentState(), IAndroidBackButton::STORE_PUSH);
}

}  // namespace
