/*
 * Plays close run-outs through the match flow and checks the third-umpire display, the offer to
 * review an out decision, and where the game goes next. A decision stays pending first, then shows
 * out or not out; an out can bring the offer, which coins or a watched video turn into a review
 * ending not out, while refusing it loses the over. Whether the offer comes depends on save values
 * that have to be set before the run-out is decided. Tests on the fixture share its one scene, and
 * those that loop over cases build a harness for each pass instead.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"
#include "ui/ThirdUmpireHarness.h"

namespace {

// GoogleTest makes a new fixture object for each test, so no save, coins or scene carry over from
// one to the next.
class ThirdUmpireTest : public ::testing::Test {
protected:
    ReviewHarness h;

    void SetUp() override { h.Build(); }

    // Asks before stepping, so a condition that already holds costs no frame. The condition is
    // asked once more for the result, so it should only look and change nothing.
    bool RunUntil(const std::function<bool()>& done, double limit = 20) {
        const double until = h.Now() + limit;
        while (!done() && h.Now() < until) h.Frame();
        return done();
    }
    // The display appears once the match flow has waited and zoomed out.
    void OpenReview(bool isOut) {
        h.StartOver();
        h.levels->ThrowBall();
        if (isOut) {
            h.levels->ThirdUmpireOut();
        } else {
            h.levels->ThirdUmpireNotOut();
        }
        ASSERT_TRUE(RunUntil([&] { return h.Shown(h.umpire->DecisionPending); }));
    }
    // A game over has happened, the win streak is 2 and the offer was granted for this run-out.
    void GrantOffer(int coins) {
        // The save and the coins are set before OpenReview because the offer is decided and its
        // buttons are judged on them; with "DrsCount" at 0 no offer comes.
        h.prefs.SetInt("DrsCount", 1);
        h.prefs.SetInt("drsDecision", 1);
        h.SetCoins(coins);
        OpenReview(true);
        ASSERT_TRUE(RunUntil([&] { return h.Shown(h.offer->CoinObject); }));
    }
    float Opacity(const GameObject* o) const { return o->GetComponent<UIRect>()->opacity; }
    Color Backdrop() const { return h.umpire->backdrop->color; }
};

TEST_F(ThirdUmpireTest, CloseRunOutInTheFirstGameIsOutThenGameOver) {
    OpenReview(true);
    const double opened = h.Now();
    EXPECT_TRUE(h.Shown(h.umpire->ThirdUmpire));
    EXPECT_FALSE(h.Shown(h.umpire->Out));

    ASSERT_TRUE(RunUntil([&] { return h.Shown(h.umpire->Out); }));
    // Both moments are noticed only at frame boundaries, hence the small tolerance around the
    // three seconds.
    EXPECT_NEAR(h.Now() - opened, 3.0, 0.05);
    EXPECT_FALSE(h.Shown(h.umpire->DecisionPending));
    EXPECT_TRUE(h.Shown(&h.umpire->backdrop->gameObject()));
    EXPECT_EQ(Backdrop(), ThirdUmpireControl::PENDING_RED);

    // "DrsCount" is still 0: no offer, the over is lost at once.
    EXPECT_EQ(h.gst->CurrentState(), GST::GAME_OVER);
    EXPECT_EQ(h.Key(Keys::drsOneTime), 0);
    EXPECT_EQ(h.Key(Keys::drsDecision), 0);
    // Long enough to show that the offer does not turn up late, after the over is already lost.
    h.Run(4);
    EXPECT_FALSE(h.Shown(h.offer->CoinObject));
    ASSERT_TRUE(RunUntil([&] { return h.Shown(h.over->screen); }));
    EXPECT_FALSE(h.Shown(h.umpire->display));
}

TEST_F(ThirdUmpireTest, CloseNotOutShowsGreenAndPlayGoesOn) {
    OpenReview(false);
    ASSERT_TRUE(RunUntil([&] { return h.Shown(h.umpire->NotOut); }));
    EXPECT_EQ(Backdrop(), ThirdUmpireControl::NOT_OUT_GREEN);
    EXPECT_FALSE(h.Shown(h.umpire->Out));
    EXPECT_TRUE(h.RunUntilState(GST::GAME_PLAY, 10));
    // A not-out decision must not be counted as a loss.
    EXPECT_EQ(h.Key(Keys::LoseCount), 0);
}

// A plain TEST, because the fixture would already hold a scene and the controllers find each other
// through static instances. Each pass destroys its harness before the next one is built.
TEST(ThirdUmpireReplayTest, EndsWithTheBatWhereTheDecisionSaysAndTheStumpsBroken) {
    struct Case {
        bool isOut;
        float batY;
    };
    // Heights are fractions of the screen height. On a screen 960 high the bat starts at 432 and
    // ends at 491.52 for out or 504 for not out, so the 0.5 tolerance tells the two apart clearly.
    for (const Case c : {Case{true, 0.512f}, Case{false, 0.525f}}) {
        ReviewHarness fresh;
        fresh.Build();
        fresh.StartOver();
        fresh.levels->ThrowBall();
        c.isOut ? fresh.levels->ThirdUmpireOut() : fresh.levels->ThirdUmpireNotOut();
        const double until = fresh.Now() + 20;
        while (!fresh.Shown(fresh.umpire->DecisionPending) && fresh.Now() < until) fresh.Frame();
        const float h960 = fresh.scene->screenSize().y;
        EXPECT_NEAR(fresh.umpire->Bat->transform.localPosition.y, 0.45f * h960, 0.5f);
        EXPECT_EQ(fresh.umpire->Stump->GetComponent<UIImage>()->picture, fresh.umpire->NormalStump);
        // Stops short of the three seconds for which the decision is pending, so the replay is
        // still up and can be read in its final pose.
        fresh.Run(2.4);
        EXPECT_TRUE(fresh.Shown(fresh.umpire->ThirdUmpireAnim)) << c.isOut;
        EXPECT_NEAR(fresh.umpire->Bat->transform.localPosition.y, c.batY * h960, 0.5f) << c.isOut;
        EXPECT_NEAR(fresh.umpire->Bowl->transform.localPosition.x, 0.52f * fresh.scene->screenSize().x, 0.5f);
        EXPECT_EQ(fresh.umpire->Stump->GetComponent<UIImage>()->picture, fresh.umpire->brokenStump)
            << c.isOut;
    }
}

TEST_F(ThirdUmpireTest, GrantedOfferComesAfterTheOutWithTheButtonsJudged) {
    GrantOffer(100);
    EXPECT_EQ(h.back->GetCurrentState(), IAndroidBackButton::THIRD_UMPIRE);
    EXPECT_EQ(h.Key(Keys::drsOneTime), 1);
    // The over is not lost yet: the match flow stays in the out state while the offer waits for an
    // answer.
    EXPECT_EQ(h.gst->CurrentState(), GST::GAME_THIRD_UMPIRE_OUT);
    h.Run(0.3);
    // 100 coins are exactly the price, so the boundary counts as enough. The video button is not
    // ready because FakeAdverts starts with ready false.
    EXPECT_TRUE(h.offer->coinReady());
    EXPECT_FALSE(h.offer->adReady());
    EXPECT_FLOAT_EQ(Opacity(h.offer->CoinObject), 1.0f);
    EXPECT_FLOAT_EQ(Opacity(h.offer->AdObject), DRSControl::NOT_READY_OPACITY);
    // The ready button pulses; the other stays at rest.
    float biggest = 0;
    for (int i = 0; i < 40; ++i) {
        h.Frame();
        biggest = std::max(biggest, h.offer->CoinObject->transform.localScale.x);
        EXPECT_FLOAT_EQ(h.offer->AdObject->transform.localScale.x, 0.3f);
    }
    // The largest of 40 frames is used because a single frame could catch the pulse near its
    // resting size.
    EXPECT_GT(biggest, 0.32f);
}

TEST_F(ThirdUmpireTest, BuyingTakesExactlyOneHundredCoinsAndEndsNotOut) {
    GrantOffer(130);
    h.Run(0.5);
    h.Tap(h.offer->CoinObject);
    // The price is taken at the tap, before the review has run: 130 - 100 = 30.
    EXPECT_EQ(h.Coins(), 30);
    EXPECT_FALSE(h.Shown(h.offer->CoinObject));
    EXPECT_TRUE(h.Shown(h.umpire->Review));
    EXPECT_FALSE(h.Shown(h.umpire->Out));

    ASSERT_TRUE(RunUntil([&] { return h.Shown(h.umpire->NotOut); }, 4));
    EXPECT_EQ(Backdrop(), ThirdUmpireControl::NOT_OUT_GREEN);
    EXPECT_TRUE(h.RunUntilState(GST::GAME_PLAY, 2));
    // Read again once play is back, to show that the end of the review does not charge a second
    // time.
    EXPECT_EQ(h.Coins(), 30);
    EXPECT_EQ(h.Key(Keys::LoseCount), 0);
}

TEST_F(ThirdUmpireTest, ThirtySevenCoinsSayHowManyAreMissing) {
    GrantOffer(37);
    h.Run(0.5);
    EXPECT_FALSE(h.offer->coinReady());
    h.Tap(h.offer->CoinObject);
    // The message gives the shortfall, 100 - 37 = 63, and the tap takes nothing.
    EXPECT_EQ(h.offer->UpdownText->text, "63 COINS TO GO");
    EXPECT_EQ(h.Coins(), 37);
    EXPECT_TRUE(h.Shown(h.offer->UpDownTextPanel));
    h.Run(0.5);
    EXPECT_NEAR(h.offer->UpDownTextPanel->transform.localPosition.y, 0.5f * h.scene->screenSize().y, 2);
    h.Run(1.1);
    // About 1.6 seconds after the tap the message has gone, while the offer itself is still up and
    // can be answered.
    EXPECT_FALSE(h.Shown(h.offer->UpDownTextPanel));
    EXPECT_TRUE(h.Shown(h.offer->CoinObject));

    h.Tap(h.offer->AdObject);
    EXPECT_EQ(h.offer->UpdownText->text, "PLEASE TRY AGAIN LATER");
    // With no video ready, the tap only changes the message; the advert service is never asked to
    // show one.
    EXPECT_EQ(h.adverts->shown, 0);
}

TEST(ThirdUmpireRefusalTest, LosesTheOverByButtonOrBackKey) {
    for (const bool byBackKey : {false, true}) {
        ReviewHarness fresh;
        fresh.Build();
        // The same preparation as GrantOffer, repeated here because that helper works on the
        // fixture's harness.
        fresh.prefs.SetInt("DrsCount", 1);
        fresh.prefs.SetInt("drsDecision", 1);
        fresh.SetCoins(100);
        fresh.StartOver();
        fresh.levels->ThrowBall();
        fresh.levels->ThirdUmpireOut();
        const double until = fresh.Now() + 20;
        while (!fresh.Shown(fresh.offer->CoinObject) && fresh.Now() < until) fresh.Frame();
        ASSERT_TRUE(fresh.Shown(fresh.offer->CoinObject));
        fresh.Run(0.5);
        if (byBackKey) {
            fresh.PressBack();
        } else {
            // Tap reads the element's rect without a null check, so the offer's object must have a
            // descendant of this name.
            fresh.Tap(fresh.offer->gameObject().FindDescendant("CloseButton"));
        }
        EXPECT_EQ(fresh.gst->CurrentState(), GST::GAME_OVER) << byBackKey;
        EXPECT_EQ(fresh.back->GetCurrentState(), IAndroidBackButton::TEMP) << byBackKey;
        EXPECT_FALSE(fresh.Shown(fresh.offer->CoinObject));
        EXPECT_EQ(fresh.Coins(), 100);
        // Refusing uses the grant up: drsDecision falls from the seeded 1 to 0, and drsOneTime,
        // which becomes 1 when the offer is granted, is back at 0.
        EXPECT_EQ(fresh.Key(Keys::drsDecision), 0);
        EXPECT_EQ(fresh.Key(Keys::drsOneTime), 0);
    }
}

// While the offer is open the back key refuses it, but once the coins are paid the same key must
// leave the review running to its not-out end.
TEST_F(ThirdUmpireTest, BackKeyDuringABoughtReviewDoesNotThrowItAway) {
    GrantOffer(100);
    h.Run(0.5);
    h.Tap(h.offer->CoinObject);
    h.PressBack();
    EXPECT_TRUE(h.RunUntilState(GST::GAME_PLAY, 6));
    EXPECT_EQ(h.Key(Keys::LoseCount), 0);
}

TEST_F(ThirdUmpireTest, WatchedVideoPaysForTheReviewWithoutCoins) {
    // Set before the offer opens, so that its video button is judged ready.
    h.adverts->ready = true;
    GrantOffer(20);
    h.Run(0.5);
    EXPECT_TRUE(h.offer->adReady());
    h.Tap(h.offer->AdObject);
    // The tap only asks for the video. FakeAdverts counts the request and reports nothing back, so
    // the test has to deliver the reward itself.
    EXPECT_EQ(h.adverts->shown, 1);
    // The video service reports the video watched to the end while the offer is up.
    h.gst->DRS();
    EXPECT_TRUE(h.Shown(h.umpire->Review));
    // 20 coins would not cover the price, and they are untouched, so the video alone paid.
    EXPECT_EQ(h.Coins(), 20);
    EXPECT_TRUE(h.RunUntilState(GST::GAME_PLAY, 6));
}

// A reward that arrives during normal play must neither open a review nor move the match out of
// its state.
TEST_F(ThirdUmpireTest, VideoRewardWithNoOfferUpPaysForNothing) {
    h.StartOver();
    h.gst->DRS();
    h.Frame();
    EXPECT_FALSE(h.Shown(h.umpire->Review));
    EXPECT_EQ(h.gst->CurrentState(), GST::GAME_PLAY);
}

}  // namespace
