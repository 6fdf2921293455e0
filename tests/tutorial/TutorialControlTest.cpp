/*
 * Runs the tutorial controller in a bare scene, with fakes for its overlay and the two batsmen,
 * and checks what it makes of a match's events. A test calls a hook, such as the bowler's run-up
 * or a run taken. The controller answers through the arguments it changes, the states it sends the
 * overlay, the input it allows the runners, the time scale and the stored preferences. A hint
 * stops the game clock, so the usual order is hook, settle, tap, settle, counted in frames and not
 * in game time.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/GST.h"
#include "core/IBatsman.h"
#include "field/IFielder.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/save/MemoryKeyValueStore.h"
#include "tutorial/ITutGUI.h"
#include "tutorial/TutorialControl.h"

namespace {

// The overlay as the controller sees it: every state asked for, and the pause panel.
class FakeOverlay : public Component, public ITutGUI {
public:
    // The whole history is kept and not just the latest state, so a test can count repeats or show
    // that nothing new came.
    std::vector<int> states;
    bool tapIcon = false;
    bool pausePanel = false;
    void SetState(int n) override { states.push_back(n); }
    void ToggleTapIcon(bool on) override { tapIcon = on; }
    void TogglePause(bool on) override { pausePanel = on; }
    // -100 means that no state was asked for yet. It is none of the states the tests expect, so an
    // empty history cannot pass for 0 or -1.
    int last() const { return states.empty() ? -100 : states.back(); }
};

// A runner that only remembers what input it was given.
class FakeBatsman : public Component, public IBatsman {
public:
    // Input starts fully on, so a test can see the controller take it away.
    bool touch = true, tap = true, swipe = true;
    // Each call replaces all three switches, so they show the latest request and not a sum of
    // several.
    void AcceptInput(bool t, bool tp, bool sw) override { touch = t, tap = tp, swipe = sw; }
    // From here on the interface is only filled in: events do nothing and queries give fixed
    // answers, so no result comes from the runner itself.
    void OnSwipe() override {}
    void OnTap() override {}
    void OnShake() override {}
    bool GetSide() const override { return true; }
    void SetCreaseStatus(bool) override {}
    float GetSpeed() const override { return 1; }
    void ToggleBatting(bool, Vector3, float) override {}
    void Reset(bool) override {}
    bool GetCreaseStatus() const override { return false; }
    float GetPositionZ() const override { return 0; }
    void SetBatXScale(float) override {}
    void SetShadowPosition() override {}
    void SetAnimState(int) override {}
    void StopRunning() override {}
    bool IsStriker() const override { return true; }
    float GetScaleX() const override { return 1; }
    bool DidStartRunning() const override { return false; }
};

// Remembers only the chases: how many there were and the arguments of the latest. Tests pass it to
// the controller by pointer, so it needs no scene object.
class FakeFielder : public IFielder {
public:
    int chases = 0;
    Vector3 target;
    // -1 and the false below differ from what the tests expect of a chase, so a pass proves that
    // the call was made.
    float reaction = -1;
    bool really = false;
    Vector3 getRandomPointAround(bool, bool) override { return {}; }
    void ChaseBall(Vector3 t, float r, bool reallyChase) override {
        ++chases, target = t, reaction = r, really = reallyChase;
    }
    float GetReturnTime(Vector3) const override { return 1; }
    void SetRadius(float) override {}
    void MakeStar() override {}
    void StopChasing() override {}
    void SetPosition(Vector3) override {}
};

// A scene with only the tutorial, its overlay and two runners, stepped at the game's frame rate.
struct TutorialFixture {
    // Declared before the scene, which points to it, and so destroyed after it.
    MemoryKeyValueStore prefs;
    Scene scene;
    TutorialControl* tut = nullptr;
    FakeOverlay* gui = nullptr;
    FakeBatsman* b1 = nullptr;
    FakeBatsman* b2 = nullptr;

    // With guided set, play begins in the first stage; without it the tutorial counts as complete,
    // and a test can pick a stage with SetCurrentState.
    explicit TutorialFixture(bool guided = true) {
        scene.services().prefs = &prefs;
        b1 = scene.CreateObject("B1", nullptr, "Batsman1").AddComponent<FakeBatsman>();
        b2 = scene.CreateObject("B2", nullptr, "Batsman2").AddComponent<FakeBatsman>();
        // The overlay and both runners are made before the tutorial and before Begin, so they
        // exist when the controller starts.
        gui = scene.CreateObject("Overlay").AddComponent<FakeOverlay>();
        tut = scene.CreateObject("Tutorial").AddComponent<TutorialControl>();
        // Has to be set before Begin, or the start would not see it.
        tut->startGuided = guided;
        scene.Begin();
        Frame();
    }
    void Frame() { scene.Step(1.0f / 60); }
    // Frames rather than game time: a hint stops game time.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    // 120 frames are two seconds, well past the half second that a pause or resume takes, so the
    // clock has come to rest at 0 or 1.
    void Settle() { Frames(120); }
    float timeScale() const { return scene.time().timeScale; }
    // -1 means that nothing was stored; the stages' own codes run from 1 to 8.
    int stored() const { return prefs.GetInt("CurrentTutorialState", -1); }
};

TEST(TutorialControlTest, AStartIsAlwaysCompleteWhateverWasStored) {
    // Builds its own scene because the old stage, code 3 for FirstTime, must be stored before the
    // controller starts. There is no overlay and no batsman here, so the start must manage without
    // them.
    MemoryKeyValueStore prefs;
    prefs.SetInt("CurrentTutorialState", 3);
    Scene scene;
    scene.services().prefs = &prefs;
    TutorialControl* tut = scene.CreateObject("Tutorial").AddComponent<TutorialControl>();
    scene.Begin();
    scene.Step(1.0f / 60);
    EXPECT_EQ(tut->GetState(), TutState::AllComplete);
    EXPECT_FALSE(tut->IsTutorial());
    // The stored code of AllComplete.
    EXPECT_EQ(prefs.GetInt("CurrentTutorialState"), 1);
    EXPECT_EQ(TutorialControl::instance, tut);
}

TEST(TutorialControlTest, EachStageIsStoredUnderItsOwnCode) {
    TutorialFixture f(false);
    // The codes are written out and not taken from the enum, so renumbering TutState cannot
    // quietly change what is stored.
    const std::vector<std::pair<TutState, int>> codes = {
        {TutState::FirstTime, 3},  {TutState::SecondTime, 5}, {TutState::ThirdTime, 6},
        {TutState::FourthTime, 7}, {TutState::FifthTime, 8},  {TutState::FirstComplete, 2},
        {TutState::PowerTime, 4},  {TutState::AllComplete, 1}};
    for (const auto& [stage, code] : codes) {
        f.tut->SetCurrentState(stage);
        EXPECT_EQ(f.stored(), code) << static_cast<int>(stage);
        // A stage counts as tutorial when its enum value is at most 5, so the order of TutState
        // matters: a new stage put in the middle would move that limit.
        EXPECT_EQ(f.tut->IsTutorial(), static_cast<int>(stage) <= 5) << static_cast<int>(stage);
    }
}

TEST(TutorialControlTest, TheResetStartsTheFirstStageAndForgetsTheRunHintsButNotTheFavours) {
    TutorialFixture f(false);
    // All five are set to something other than 0 first, so a cleared value can be told from one
    // left alone.
    f.prefs.SetInt("shownPerfectRuns", 1);
    f.prefs.SetInt("shownSlowRuns", 1);
    f.prefs.SetInt("WinningFirstTeam", 1);
    f.prefs.SetInt("FirstMoM", 1);
    f.prefs.SetInt("unlockedFirstTeam", 2);
    f.tut->IsReseting();
    EXPECT_EQ(f.tut->GetState(), TutState::FirstTime);
    EXPECT_EQ(f.stored(), 3);
    EXPECT_EQ(f.prefs.GetInt("shownPerfectRuns"), 0);
    EXPECT_EQ(f.prefs.GetInt("shownSlowRuns"), 0);
    // The favours and the first-team flag stay, so playing the tutorial again does not earn them a
    // second time.
    EXPECT_EQ(f.prefs.GetInt("WinningFirstTeam"), 1);
    EXPECT_EQ(f.prefs.GetInt("FirstMoM"), 1);
    EXPECT_EQ(f.prefs.GetInt("unlockedFirstTeam"), 2);
}

// What each stage makes of the over, the field and the ball.
TEST(TutorialControlTest, EachStageFixesItsOverAndBall) {
    struct Case {
        TutState stage;
        // Mind the order: a row gives balls, extra and then runs, while MakingOver takes balls,
        // runs and then extra. The first row thus means 3 balls, 2 extra and 1 run.
        int balls, extra;
        float runs;
        // Both ends are included, and two equal numbers mean one fixed shot value.
        float shotLow, shotHigh;
        bool reducedField, atFielder, fixedPoint, review, gameOverPanel;
    };
    // 9, 9, 9 and 2.5 are the values passed in below, so the rows that repeat them, PowerTime and
    // AllComplete, say that the stage leaves the over and the shot as they were.
    const Case cases[] = {
        {TutState::FirstTime, 3, 2, 1, 4, 4, true, false, true, false, false},
        {TutState::SecondTime, 4, 14, 2, 3.6f, 4, false, false, false, false, true},
        {TutState::ThirdTime, 6, 6, 4, 3.6f, 4, false, false, false, false, true},
        {TutState::FourthTime, 6, 8, 6, 3.6f, 4, false, false, false, false, true},
        {TutState::FifthTime, 3, 4, 2, 1, 1, false, true, false, false, true},
        {TutState::PowerTime, 9, 9, 9, 2.5f, 2.5f, false, false, false, false, true},
        {TutState::AllComplete, 9, 9, 9, 2.5f, 2.5f, false, false, false, true, true},
    };
    TutorialFixture f(false);
    for (const Case& c : cases) {
        f.tut->SetCurrentState(c.stage);
        int balls = 9, extra = 9;
        float runs = 9;
        f.tut->MakingOver(balls, runs, extra);
        EXPECT_EQ(std::make_tuple(balls, runs, extra), std::make_tuple(c.balls, c.runs, c.extra))
            << static_cast<int>(c.stage);
        // Some stages may give a shot anywhere from 3.6 to 4, so one throw would prove little.
        // Twenty give a value outside the range a chance to show.
        for (int i = 0; i < 20; ++i) {
            float shot = 2.5f;
            f.tut->BallThrown(shot);
            EXPECT_GE(shot, c.shotLow);
            EXPECT_LE(shot, c.shotHigh);
        }
        // The first three go in false and the last two true, the values of ordinary play. A row
        // thus shows what its stage changes: FifthTime, for example, turns atFielder on and the
        // review off.
        bool reduced = false, atFielder = false, fixedPoint = false, review = true, panel = true;
        f.tut->PlacingFielders(reduced);
        f.tut->ShotPositionChosen(atFielder);
        f.tut->ChoosingPosition(fixedPoint);
        f.tut->ShowThirdUmpire(review);
        f.tut->ShouldShowPanel(panel);
        EXPECT_EQ(std::make_tuple(reduced, atFielder, fixedPoint, review, panel),
                  std::make_tuple(c.reducedField, c.atFielder, c.fixedPoint, c.review, c.gameOverPanel))
            << static_cast<int>(c.stage);
    }
}

TEST(TutorialControlTest, TheFirstStageChasesFromAnUpperQuadrantOnlyAfterTheFirstRun) {
    TutorialFixture f;
    // Five places, so a quadrant number from 1 to 4 can be the index directly.
    std::vector<int> seen(5, 0);
    for (int i = 0; i < 200; ++i) {
        // 4 is not an accepted answer, so a hook that left its argument alone would fail.
        int q = 4;
        f.tut->ChooseFielder(q);
        ASSERT_TRUE(q == 1 || q == 2) << q;
        ++seen[q];
    }
    // An even choice gives about 100 of each in 200, so a floor of 50 leaves plenty of room for
    // chance and still catches a one-sided choice.
    EXPECT_GT(seen[1], 50);
    EXPECT_GT(seen[2], 50);

    FakeFielder fielder;
    Vector3 spot{3, 0, 4};
    bool reallyChase = true;
    // The chase is called off, but the controller keeps the fielder and the spot until the batsman
    // reaches the crease.
    f.tut->FielderChosen(&fielder, spot, reallyChase);
    EXPECT_FALSE(reallyChase);
    // The first arrival sends the held fielder to the same spot with no reaction time and a real
    // chase.
    f.tut->BatsmanGotToCrease();
    EXPECT_EQ(fielder.chases, 1);
    EXPECT_EQ(fielder.target, spot);
    EXPECT_EQ(fielder.reaction, 0);
    EXPECT_TRUE(fielder.really);
    f.tut->BatsmanGotToCrease();
    EXPECT_EQ(fielder.chases, 1) << "the held fielder is released once";
}

TEST(TutorialControlTest, TheFirstStageStopsForItsHintsAndMovesOnOnlyOnAWin) {
    TutorialFixture f;
    f.tut->BowlerStartedRunning();
    // The hint waits for the clock to ease to a stop, so neither it nor the time scale can be read
    // right after the hook.
    f.Settle();
    EXPECT_EQ(f.timeScale(), 0);
    EXPECT_EQ(f.gui->last(), 1);
    EXPECT_TRUE(f.tut->IsWaitingForTap());
    // Two taps clear the hint: the first turns the overlay from 1 to 2 and moves the step on, the
    // second clears the overlay to 0 and sets the clock going again.
    f.tut->RegainOnTap();
    EXPECT_EQ(f.gui->last(), 2);
    EXPECT_EQ(f.tut->GetStep(), 1);
    f.tut->RegainOnTap();
    f.Settle();
    EXPECT_EQ(f.gui->last(), 0);
    EXPECT_EQ(f.timeScale(), 1);

    int score = 0;
    f.tut->BatsmanHitBall(score);
    EXPECT_EQ(f.gui->last(), -1) << "the hit shows the tap button and icon";
    f.tut->BatsmanTap(f.b1);
    EXPECT_EQ(f.gui->last(), 0);

    int perfect = 0;
    // A match over without WonMatch() is a lost over. The stage stays, but its step goes back to
    // 0, so the hints can come again.
    f.tut->MatchOver(perfect);
    EXPECT_EQ(f.tut->GetState(), TutState::FirstTime) << "a lost over replays the stage";
    EXPECT_EQ(f.tut->GetStep(), 0) << "from its start";
    // The 9s are overwritten only if the lesson sets its over again; an ordinary over would leave
    // them.
    int balls = 9, extra = 9;
    float runs = 9;
    f.tut->MakingOver(balls, runs, extra);
    EXPECT_EQ(balls, 3) << "after a lost first over the lesson's own over comes again";
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(extra, 2);

    // Each win moves on by one stage and starts it at step 0. The fourth ends in FifthTime, whose
    // stored code is 8.
    for (const TutState next :
         {TutState::SecondTime, TutState::ThirdTime, TutState::FourthTime, TutState::FifthTime}) {
        f.tut->WonMatch();
        EXPECT_EQ(f.tut->GetState(), next);
        EXPECT_EQ(f.tut->GetStep(), 0);
    }
    EXPECT_EQ(f.stored(), 8);
}

TEST(TutorialControlTest, TheDiveLessonEndsInThePowerStageAfterItsThreeTaps) {
    TutorialFixture f;
    f.tut->SetCurrentState(TutState::FifthTime);
    f.tut->BowlerStartedRunning();
    // The step moves on within the call, while the overlay's state 6 needs the clock to stop
    // first.
    EXPECT_EQ(f.tut->GetStep(), 1);
    f.Settle();
    EXPECT_EQ(f.gui->last(), 6);
    f.tut->RegainOnTap();
    f.Settle();
    EXPECT_EQ(f.timeScale(), 1);

    int score = 0;
    f.tut->BatsmanHitBall(score);
    EXPECT_TRUE(f.gui->tapIcon);
    int dive = 0;
    f.tut->ShouldSpawnDive(dive);
    EXPECT_EQ(dive, -1) << "the lesson asks for a dive token at once";
    // Goes in as 2, so the 0 shows that the lesson cuts the delay and does not merely leave it.
    // The place is set by the lesson too.
    float delay = 2;
    Vector3 pos;
    f.tut->SpawningDive(delay, pos);
    EXPECT_EQ(delay, 0);
    EXPECT_EQ(pos, (Vector3{0.1f, 0.5f, 0}));
    f.Settle();
    EXPECT_EQ(f.gui->last(), -1);

    // The running tap: both runners report it, the lesson's dive step comes once.
    f.tut->BatsmanTap(f.b1);
    f.tut->BatsmanTap(f.b2);
    // Four seconds, twice the usual settling, because the swipe hint comes only some time after
    // the tap and then has to stop the clock.
    f.Frames(240);
    EXPECT_EQ(f.gui->last(), -3) << "the swipe icon";
    EXPECT_EQ(f.timeScale(), 0);
    EXPECT_TRUE(f.b1->swipe);
    EXPECT_FALSE(f.b1->tap) << "swipe only";
    // The swipe is what this hint waits for, so here it starts the clock again and no tap is
    // needed.
    f.tut->BatsmanSwipe(f.b1);
    f.Settle();
    EXPECT_EQ(f.timeScale(), 1);

    f.tut->RunTaken(1);
    EXPECT_EQ(f.tut->GetStep(), 2);
    f.Settle();
    EXPECT_EQ(f.gui->last(), 7);
    f.tut->RegainOnTap();
    // The first tap only turns the overlay from 7 to 8; the stage must not change until the
    // second.
    EXPECT_EQ(f.gui->last(), 8);
    EXPECT_EQ(f.tut->GetState(), TutState::FifthTime);
    f.tut->RegainOnTap();
    EXPECT_EQ(f.tut->GetState(), TutState::PowerTime);
    EXPECT_EQ(f.stored(), 4);
    f.Settle();
    EXPECT_EQ(f.timeScale(), 1);
}

TEST(TutorialControlTest, ThePowerStageTeachesTheSixThenTheTutorialIsComplete) {
    TutorialFixture f;
    f.tut->SetCurrentState(TutState::PowerTime);
    f.tut->SixGained();
    f.Settle();
    EXPECT_EQ(f.gui->last(), 9);
    EXPECT_FALSE(f.b1->touch) << "input is off while the hint is up";
    f.tut->RegainOnTap();
    EXPECT_EQ(f.gui->last(), 10);
    f.tut->RegainOnTap();
    // Needed before the last check, as the runners get their input back only when the clock has
    // reached play speed.
    f.Settle();
    EXPECT_EQ(f.tut->GetState(), TutState::AllComplete);
    EXPECT_EQ(f.stored(), 1);
    EXPECT_TRUE(f.b1->touch && f.b2->touch) << "input comes back with the speed of play";
}

// After the tutorial an earned power shot is recalled at the next wicket hit, once, when another
// ball follows; a run-out that ends the game keeps the reminder for a later ball with a power shot.
TEST(TutorialControlTest, ThePowerShotReminderComesOnlyBeforeABallThatFollows) {
    TutorialFixture f(false);
    GST* gst = f.scene.CreateObject("GameState").AddComponent<GST>();
    // The game state is added after the scene has begun, so it gets a frame to start before it is
    // used.
    f.Frame();
    // Counts perfect runs until GST itself says that a power shot is due, so the test need not
    // know how many it takes. If one is already due, nothing is added.
    const auto earnPowerShot = [&] {
        while (!gst->ShouldSpawnPowerUp()) gst->IncrementPerfectRuns();
    };
    // Overlay state -2 is the reminder. The whole history is counted, since the latest state alone
    // could not show a second one.
    const auto reminders = [&] { return std::count(f.gui->states.begin(), f.gui->states.end(), -2); };
    bool safe = false;

    gst->currentState = GST::GAME_PLAY;
    earnPowerShot();
    f.tut->WicketHit(safe);
    f.Settle();
    EXPECT_EQ(reminders(), 1) << "the throw was safe and the next ball comes";
    f.tut->WicketHit(safe);
    f.Settle();
    EXPECT_EQ(reminders(), 1) << "once";
    EXPECT_FALSE(safe);

    // The power shot is played, another is earned, and the throw that follows ends the game.
    gst->ResetPerfectRuns();
    earnPowerShot();
    f.tut->WicketHit(safe);
    // Changed after the hit but before any frame has run: whether to remind has to be decided when
    // the reminder is due and not at the hit.
    gst->currentState = GST::GAME_OVER;
    gst->ResetPerfectRuns();
    f.Settle();
    EXPECT_EQ(reminders(), 1) << "no reminder over the run-out that ends the game";
    // The next game: no reminder without a power shot, then one before the ball after it is earned.
    gst->currentState = GST::GAME_PLAY;
    // No power shot is held at this point, so the hit must not use up the reminder that the next
    // one brings.
    f.tut->WicketHit(safe);
    f.Settle();
    EXPECT_EQ(reminders(), 1);
    earnPowerShot();
    f.tut->WicketHit(safe);
    f.Settle();
    EXPECT_EQ(reminders(), 2);
}

// A pause that cuts a hint's time tween short keeps its follow-up: here the input that comes back
// after the power-shot hint, which used to stay off for the rest of the ball.
TEST(TutorialControlTest, APauseDuringATimeTweenNeverLosesItsFollowUp) {
    TutorialFixture f;
    f.tut->SetCurrentState(TutState::PowerTime);
    f.tut->SixGained();
    f.Settle();
    f.tut->RegainOnTap();
    f.tut->RegainOnTap();
    f.Frames(10);  // the regain to play speed, with "input on" to follow, is under way
    f.tut->TogglePause();
    EXPECT_TRUE(f.gui->pausePanel);
    // Two seconds pass in the pause. The cut tween must not go on in that time and lift the clock
    // from 0.
    f.Settle();
    EXPECT_EQ(f.timeScale(), 0);
    EXPECT_TRUE(f.tut->isGamePaused());
    f.tut->TogglePause();
    f.Settle();
    EXPECT_FALSE(f.gui->pausePanel);
    EXPECT_FALSE(f.tut->isGamePaused());
    EXPECT_EQ(f.timeScale(), 1);
    // Both runners' input was withdrawn when the hint began; had the follow-up been dropped with
    // its tween, it would still be off here.
    EXPECT_TRUE(f.b1->touch && f.b1->tap) << "the follow-up ran after the resume";

    // A hint still on its way to a standstill comes up after the resume.
    TutorialFixture g(false);
    int score = 0;
    // With the tutorial complete, a first perfect run brings hint 4, but only once the clock has
    // stopped. The pause ten frames later falls into that slowing down.
    g.tut->PerfectRun();
    g.Frames(10);
    g.tut->TogglePause();
    g.Settle();
    g.tut->TogglePause();
    g.Settle();
    EXPECT_EQ(g.gui->last(), 4);
    // The pause is over, yet the clock stands still, because now the hint holds it until it is
    // tapped away.
    EXPECT_EQ(g.timeScale(), 0);
    (void)score;
}

TEST(TutorialControlTest, PauseEasesToAStandstillAndInputWaitsForTheResumeToFinish) {
    TutorialFixture f(false);
    f.tut->TogglePause();
    // The game counts as paused from the call on, while the clock still takes half a second to
    // stop.
    EXPECT_TRUE(f.tut->isGamePaused());
    f.Frames(31);  // just past half a second of real time
    EXPECT_EQ(f.timeScale(), 0);
    f.tut->TogglePause();
    // 15 frames are half of the resume; the 20 that follow make 35, just past its end at 30. The
    // paused flag must hold until then and not drop at the call.
    f.Frames(15);
    EXPECT_TRUE(f.tut->isGamePaused()) << "taps are still ignored while the match speeds up";
    f.Frames(20);
    EXPECT_FALSE(f.tut->isGamePaused());
}

TEST(TutorialControlTest, TheRunHintsComeOnceAndTheSlowHintStopsAfterAPerfectRun) {
    TutorialFixture f(false);
    // Reports a slow run and then the camera's return to the pitch. This scene has no game state
    // in play, so the pair must show nothing.
    f.tut->SlowRun();
    f.tut->CameraZoomedToPitch();
    // Outside play a counted slow run is given back instead of a hint.
    EXPECT_TRUE(f.gui->states.empty());
    f.tut->PerfectRun();
    f.Settle();
    EXPECT_EQ(f.gui->last(), 4);
    // This key is how the hint is remembered as shown; the tutorial's reset clears it.
    EXPECT_EQ(f.prefs.GetInt("shownPerfectRuns"), 1);
    EXPECT_FALSE(f.b1->touch);
    f.tut->RegainOnTap();
    f.Settle();
    EXPECT_EQ(f.timeScale(), 1);
    EXPECT_TRUE(f.b1->touch);
    // The length is noted and not the last state, so any further state sent to the overlay is
    // caught, whatever its number.
    const size_t shown = f.gui->states.size();
    f.tut->PerfectRun();
    // After the perfect run's hint a slow run must bring none either, although the slow-run hint
    // itself was never shown.
    f.tut->SlowRun();
    f.tut->CameraZoomedToPitch();
    f.Settle();
    EXPECT_EQ(f.gui->states.size(), shown) << "no hint comes twice";
}

TEST(TutorialControlTest, TheLevelScreenShowsTheTeamHintBeforeTheObjectiveHint) {
    TutorialFixture f(false);
    // In both flags 1 means that the hint is wanted and 2 that it has been shown.
    f.prefs.SetInt("unlockedFirstTeam", 1);
    f.prefs.SetInt("unlockedFirstObjective", 1);
    // One hint for each visit: the team hint goes first and its flag becomes 2, while the
    // objective's stays at 1 and waits for the next call.
    f.tut->ShowingLevelScreen();
    EXPECT_EQ(f.gui->last(), 11);
    EXPECT_EQ(f.prefs.GetInt("unlockedFirstTeam"), 2);
    EXPECT_EQ(f.prefs.GetInt("unlockedFirstObjective"), 1);
    f.tut->ShowingLevelScreen();
    EXPECT_EQ(f.gui->last(), 19);
    EXPECT_EQ(f.prefs.GetInt("unlockedFirstObjective"), 2);
    const size_t shown = f.gui->states.size();
    f.tut->ShowingLevelScreen();
    EXPECT_EQ(f.gui->states.size(), shown);
}

TEST(TutorialControlTest, TheFirstTossAndTheFirstManOfTheMatchAreFavouredOnce) {
    TutorialFixture f(false);
    // Both start as values that the favour has to change: 90 would not win a team, which takes a
    // roll below 50, and 150 coins are brought to 100.
    int roll = 90, coins = 150;
    f.tut->WinningTeam(roll);
    f.tut->ManOfTheMatchCoins(coins);
    EXPECT_EQ(roll, 10) << "below 50 wins a team";
    EXPECT_EQ(coins, 100);
    EXPECT_EQ(f.prefs.GetInt("WinningFirstTeam"), 1);
    EXPECT_EQ(f.prefs.GetInt("FirstMoM"), 1);
    // The same values again now come back untouched, since the two stored keys mark the favours as
    // used. The prize-toss test presets WinningFirstTeam for this very reason.
    roll = 90, coins = 150;
    f.tut->WinningTeam(roll);
    f.tut->ManOfTheMatchCoins(coins);
    EXPECT_EQ(roll, 90);
    EXPECT_EQ(coins, 150);
}

}  // namespace
