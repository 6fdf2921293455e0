/*
 * Steps the whole game frame by frame and checks its daily objectives from three sides: the stored
 * set, the screens that show it and the rewards it pays. Each scene is built on an in-memory save
 * that is filled in before assembly. The tests then act through screen methods, button handlers,
 * queued keys or the autoplayer, and read the results back from save keys and live components.
 * Game time moves by stepped frames and the calendar by the clock, so the tests step frames
 * between an action and the checks that depend on it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <vector>

#include "ScreenShots.h"
#include "autoplay/ObjectiveAutoPlayer.h"
#include "core/GST.h"
#include "core/Keys.h"
#include "objectives/ObjectiveOverthrow.h"
#include "objectives/ObjectiveScript.h"
#include "objectives/ObjectiveSixes.h"
#include "objectives/UIObjectiveScript.h"
#include "objectives/objectiveFingerMovement.h"
#include "objectives/pauseObjective.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Input.h"
#include "platform/runtime/Scene.h"
#include "platform/save/EconomyStore.h"
#include "platform/save/MemoryKeyValueStore.h"
#include "platform/services/SettableClock.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"
#include "scene/SceneAssembly.h"
#include "ui/LevelGUIControl.h"
#include "ui/PausePanel.h"

namespace {

constexpr float FRAME = 1.0f / 60;

// The whole game headless with an in-memory save, and a local clock the test holds (or, with a
// start, the run's own pinned clock).
struct ObjectivesScene {
    // The scene's services hold plain pointers to these three, so they are declared before the
    // scene. Members are destroyed in reverse order, so the scene goes first and never outlives
    // what it points to.
    MemoryKeyValueStore prefs;
    EconomyStore economy;
    // Noon is an hour past the 11:00 renewal that SetChosenYesterday stores. A test on this clock
    // that wants to keep its set has to move that time on, as TwoDoneOneHalf does.
    SettableClock clock{LocalTime::FromCivil(2026, 12, 24, 12, 0, 0)};
    Scene scene;

    ObjectivesScene(uint64_t seed, bool autoplay,
                    const std::function<void(MemoryKeyValueStore&)>& saved = nullptr,
                    std::optional<LocalTime> pinned = std::nullopt)
        : scene(seed) {
        // The save is filled before AssembleScene, so that whatever reads it while the scene is
        // being built or started finds the test's values.
        if (saved) saved(prefs);
        scene.services().prefs = &prefs;
        scene.services().economy = &economy;
        scene.services().clock = &clock;
        SceneOptions o;
        o.autoplay = autoplay;
        o.clockStart = pinned;
        AssembleScene(scene, o);
    }
    void Frame() { scene.Step(FRAME); }
    // Steps whole frames until at least this many seconds have passed, so it can overshoot by part
    // of a frame. It measures unscaled time, which a changed time scale does not touch, so the
    // loop still ends while the game's own time stands still.
    void Run(double seconds) {
        const double end = scene.time().unscaledTime + seconds;
        while (scene.time().unscaledTime < end) Frame();
    }
    int Int(const std::string& key, int fallback = 0) const { return prefs.GetInt(key, fallback); }
    std::string Slot(int n, const char* field) const { return Keys::ObjectiveSlot(n, field); }
};

// A set chosen yesterday, to be renewed at 11:00 today.
void SetChosenYesterday(MemoryKeyValueStore& p) {
    p.SetInt("Objective_GameOn", 1);
    p.SetInt("Objective_ShowButton", 1);
    p.SetInt("tempObjectiveDone", 1);
    p.SetInt("Objective_starts", 1);
    p.SetString("nextDayInString", "2026-12-24T11:00:00");
    // The three arrays run in parallel and slots count from 1, so slot 2 gets entry 1: "Hit 3
    // sixes today", kind 2, target 3.
    const char* texts[] = {"Score 60 runs today", "Hit 3 sixes today", "Win 3 matches today"};
    const int kinds[] = {0, 2, 7};
    const int targets[] = {60, 3, 3};
    for (int n = 1; n <= 3; ++n) {
        p.SetString(Keys::ObjectiveSlot(n, "String"), texts[n - 1]);
        p.SetInt(Keys::ObjectiveSlot(n, "Number"), kinds[n - 1]);
        p.SetInt(Keys::ObjectiveSlot(n, "Details"), targets[n - 1]);
    }
}

// The run starts 30 s before the renewal. After 25 s it is 10:59:55 and the old set must stand; 10
// s more make it 11:00:05 and the set must have been replaced. The last 120 s would show a renewal
// that fires again because its next time had not moved on a day.
TEST(ObjectivesScene, APinnedClockAMinuteBeforeElevenRenewsOnceWhenItPasses) {
    ObjectivesScene s(11, true, SetChosenYesterday, LocalTime::FromCivil(2026, 12, 24, 10, 59, 30));
    ObjectiveScript* script = ObjectiveScript::instance;
    ASSERT_NE(script, nullptr);
    s.Run(25);
    EXPECT_EQ(script->renewals(), 0);
    EXPECT_EQ(s.prefs.GetString("nextDayInString", ""), "2026-12-24T11:00:00");
    s.Run(10);
    EXPECT_EQ(script->renewals(), 1);
    EXPECT_EQ(s.prefs.GetString("nextDayInString", ""), "2026-12-25T11:00:00");
    EXPECT_EQ(s.Int("Objective_currentLevel", 1), 1) << "an unfinished set is replaced at its level";
    s.Run(120);
    EXPECT_EQ(script->renewals(), 1);
}

TEST(ObjectivesScene, AnAutoplayedCareerCompletesSetsAndMovesUpLevels) {
    // A player who comes back every day: the clock moves to 11:00 the next day once the set is done
    // and its reward claimed, or after about 20 overs on a set it cannot finish.
    ObjectivesScene s(6, true);
    ObjectiveScript* script = ObjectiveScript::instance;
    auto* hand = s.scene.FindComponent<ObjectiveAutoPlayer>();
    ASSERT_NE(script, nullptr);
    ASSERT_NE(hand, nullptr);
    int lastRenewals = 0;
    int levelUps = 0;
    // Printed when one of the final expectations fails: each renewal with its level, and how far
    // every objective had come when the clock was moved.
    std::string history;
    int lastLevel = 1;
    double setStarted = 0;
    bool awaitingRenewal = false;
    // The first full set: noted (1), then its one-off hint shown on the next level screen (2).
    std::vector<int> firstSet{0};
    bool fingerShown = false;
    const LevelGUIControl* levelScreen = s.scene.FindComponent<LevelGUIControl>();
    ASSERT_NE(levelScreen, nullptr);
    // Three hours of game time end the loop if the career gets stuck. The expectations after it
    // then fail and print the history.
    const double limit = 3 * 3600;
    // Until the third level, with at least two rewards claimed (a set left stale moves on unclaimed).
    while (s.scene.time().time < limit && (s.Int("Objective_currentLevel", 1) < 3 || hand->claimed() < 2)) {
        s.Frame();
        // Notes changes, not frames, so {0, 1, 2} at the end shows that each stage came once and
        // in order.
        if (s.Int("unlockedFirstObjective") != firstSet.back())
            firstSet.push_back(s.Int("unlockedFirstObjective"));
        // Latched, so one frame with the finger showing is enough, whatever happens to it later.
        fingerShown = fingerShown || levelScreen->FingerPoint->activeInHierarchy();
        // A renewal is noticed by its counter. It restarts the timer for the new set and allows
        // the clock to be moved again.
        if (script->renewals() != lastRenewals) {
            lastRenewals = script->renewals();
            setStarted = s.scene.time().time;
            awaitingRenewal = false;
            // A set drops duplicates, so a size of 3 means the three objectives are all of
            // different kinds.
            std::set<int> kinds;
            for (int n = 1; n <= 3; ++n) {
                kinds.insert(s.Int(s.Slot(n, "Number")));
                EXPECT_FALSE(s.prefs.GetString(s.Slot(n, "String"), "").empty());
            }
            EXPECT_EQ(kinds.size(), 3u);
            const int level = s.Int("Objective_currentLevel", 1);
            EXPECT_GE(level, lastLevel);
            // The comparison adds 1 or 0, so this counts the renewals that came with a higher
            // level, not the levels gained.
            levelUps += level > lastLevel;
            history +=
                "renewal " + std::to_string(lastRenewals) + " at level " + std::to_string(level) + "\n";
            lastLevel = level;
        }
        bool done = true;
        for (int n = 1; n <= 3; ++n) done = done && s.Int(s.Slot(n, "Complete")) == 1;
        const bool claimed = s.Int("Objective_GiveGift") == 1;
        // 20 overs at 45 s each: after 900 s of game time on one set the player gives up on it.
        const bool stale = s.scene.time().time - setStarted > 20 * 45.0;
        // Before the first renewal there is no set to finish. While a renewal is awaited the
        // conditions can stay true for more frames, and the flag keeps the set from being logged
        // again in each of them.
        if (lastRenewals > 0 && !awaitingRenewal && ((done && claimed) || stale)) {
            for (int n = 1; n <= 3; ++n)
                history += "  " + s.prefs.GetString(s.Slot(n, "String"), "") + ": " +
                           std::to_string(s.Int(s.Slot(n, "Data"))) +
                           (s.Int(s.Slot(n, "Complete")) == 1 ? " done\n" : "\n");
            // One second past the stored time, 11:00:01 for a renewal at 11:00:00, so the due
            // moment has clearly gone by.
            s.clock.Set(LocalTime::Parse(s.prefs.GetString("nextDayInString", ""))
                            .value_or(LocalTime{})
                            .PlusSeconds(1));
            awaitingRenewal = true;
        }
    }
    EXPECT_GE(s.Int("Objective_currentLevel", 1), 3) << "after " << s.scene.time().time << " s\n" << history;
    EXPECT_GE(levelUps, 2);
    EXPECT_GE(hand->opened(), 2) << "the objective screen opened by touches on its button";
    EXPECT_GE(hand->claimed(), 2) << "rewards claimed by touches\n" << history;
    EXPECT_EQ(s.Int("Objective_AllComplete"), 0);
    EXPECT_EQ(firstSet, (std::vector<int>{0, 1, 2}))
        << "the first full set was noted once and its hint shown once";
    EXPECT_TRUE(fingerShown) << "the finger pointed at the objective button";
}

class ObjectiveScreensTest : public ::testing::Test {
protected:
    // Slot 1 is done by its flag alone, slot 2 by its counter (3 of 3 sixes), and slot 3 stands at
    // 1 of 3 wins. The renewal moves to the 25th because the scene's noon clock is already past
    // the time SetChosenYesterday writes, and the set would be due for replacement.
    static void TwoDoneOneHalf(MemoryKeyValueStore& p) {
        SetChosenYesterday(p);
        p.SetString("nextDayInString", "2026-12-25T11:00:00");
        p.SetInt("Objective_currentLevel", 2);
        p.SetString("Objective_GiveGiftName", "REWARD : INCREASE OVERTHROW CHANCES");
        p.SetInt(Keys::ObjectiveSlot(1, "Complete"), 1);
        p.SetInt("sixPerDay", 3);
        p.SetInt("winMatchesPerDay", 1);
    }
    // A fatal assertion in SetUp makes gtest skip the test body, so the tests can use the screen
    // without checking it again.
    void SetUp() override {
        s = std::make_unique<ObjectivesScene>(3, false, TwoDoneOneHalf);
        shots = std::make_unique<ScreenShots>(s->scene);
        s->Frame();
        screen = UIObjectiveScript::instance;
        ASSERT_NE(screen, nullptr);
    }
    // Rows count from 1 here, like the save slots. A bar shows its progress as its x scale, so 1
    // of 3 wins is about 0.333.
    static float ScaleX(const ObjectiveRows& rows, int n) {
        return rows.rows[n - 1].greenBar->transform.localScale.x;
    }
    static std::string Count(const ObjectiveRows& rows, int n) {
        return rows.rows[n - 1].count->GetComponent<UIText>()->text;
    }
    static std::string Badge(const ObjectiveRows& rows, int n) {
        return rows.rows[n - 1].num->GetComponent<UIImage>()->picture;
    }
    bool RewardEnabled() const { return screen->_rewardButton->GetComponent<UIButton>()->interactable(); }

    // The screenshots are built on the scene, so they are declared after it and destroyed before
    // it.
    std::unique_ptr<ObjectivesScene> s;
    std::unique_ptr<ScreenShots> shots;
    UIObjectiveScript* screen = nullptr;
};

TEST_F(ObjectiveScreensTest, TwoTicksAndAHalfBarLeaveTheRewardDim) {
    screen->ObjectiveOpenButton();
    s->Frame();
    EXPECT_TRUE(screen->isOpen());
    EXPECT_FALSE(screen->tapButton->activeSelf()) << "the menu makes way";
    EXPECT_EQ(Badge(screen->rows, 1), "Glyph_Tick");
    EXPECT_EQ(Badge(screen->rows, 2), "Glyph_Tick") << "3 of 3 sixes: completed on opening";
    EXPECT_EQ(s->Int(s->Slot(2, "Complete")), 1);
    EXPECT_NE(Badge(screen->rows, 3), "Glyph_Tick");
    EXPECT_NEAR(ScaleX(screen->rows, 3), 1.0f / 3, 1e-5);
    EXPECT_EQ(Count(screen->rows, 3), "1/3") << "the bar says how far it has come";
    EXPECT_EQ(Count(screen->rows, 2), "3/3");
    EXPECT_EQ(Count(screen->rows, 1), "60/60") << "marked complete: done, whatever its counter";
    EXPECT_FALSE(RewardEnabled());
    EXPECT_EQ(s->Int("Objective_starts"), 1);
    EXPECT_EQ(screen->_rewardText->GetComponent<UIText>()->text, "REWARD : INCREASE OVERTHROW CHANCES");
    // From noon on the 24th to 11:00 on the 25th is 23 hours. The text can be compared exactly
    // because this clock stands still while frames are stepped.
    EXPECT_EQ(screen->_timeLeftText->GetComponent<UIText>()->text, "NEW MISSIONS IN : 23:00");
    s->Run(1);
    shots->Take(s->scene, "objectives-two-done");
    // Called directly instead of through the dimmed button, so the method itself has to refuse the
    // claim.
    screen->ObjectiveRewardButton();
    EXPECT_EQ(s->Int("Objective_GiveGift"), 0) << "nothing to claim yet";
    screen->ObjectiveCloseButton();
    s->Frame();
    EXPECT_FALSE(screen->isOpen());
    EXPECT_TRUE(screen->tapButton->activeSelf());
}

TEST_F(ObjectiveScreensTest, AllThreeDoneLightTheRewardWhichOpensItsScreenOnce) {
    // The wins are kept both in the day's counter and in the slot's own Data, so both are raised
    // to the target of 3.
    s->prefs.SetInt("winMatchesPerDay", 3);
    s->prefs.SetInt(s->Slot(3, "Data"), 3);
    screen->ObjectiveOpenButton();
    s->Frame();
    EXPECT_TRUE(RewardEnabled());
    EXPECT_EQ(s->Int("Objective_starts"), 0) << "the HUD stops its banners";
    s->Run(1);
    shots->Take(s->scene, "objectives-reward-lit");
    screen->ObjectiveRewardButton();
    s->Frame();
    EXPECT_FALSE(screen->isOpen());
    EXPECT_EQ(s->Int("Objective_GiveGift"), 1);
    // The claim stores the new chance, and the reward screen has to quote the same number.
    EXPECT_EQ(s->Int("ObjectiveRewad_Overthrow"), 8);
    auto* overthrow = s->scene.FindComponent<ObjectiveOverthrow>();
    ASSERT_NE(overthrow, nullptr);
    EXPECT_TRUE(overthrow->isOpen());
    EXPECT_EQ(overthrow->line->text, "OVERTHROW CHANCE NOW 8 %");
    s->Run(2);
    shots->Take(s->scene, "objectives-overthrow-reward");
    overthrow->OnBackKey();
    s->Frame();
    EXPECT_FALSE(overthrow->isOpen());
    // All three objectives are still complete here, so it is the claim already made that keeps the
    // button dim.
    screen->ObjectiveOpenButton();
    s->Frame();
    EXPECT_FALSE(RewardEnabled()) << "claimed: dim until the next renewal";
}

TEST_F(ObjectiveScreensTest, TheKeyboardClaimsTheRewardAndGoesBackOrChoosesTheWayOut) {
    // Queues the key and steps about six frames, enough for the press to be handled and for a
    // second, unwanted effect in a later frame to show.
    const auto press = [this](Key k) {
        s->scene.input().QueueKey(k);
        s->Run(0.1);
    };
    screen->ObjectiveOpenButton();
    s->Frame();
    press(Key::Enter);
    EXPECT_FALSE(screen->isOpen()) << "nothing to claim: Enter is the way out";
    EXPECT_EQ(s->Int("Objective_GiveGift"), 0);

    s->prefs.SetInt("winMatchesPerDay", 3);
    s->prefs.SetInt(s->Slot(3, "Data"), 3);
    screen->ObjectiveOpenButton();
    s->Frame();
    // Two Downs take the choice off the lit reward and onto the way out. Without them Enter would
    // claim, as the last part of this test shows.
    press(Key::Down);
    shots->Take(s->scene, "objectives-keyboard");
    press(Key::Down);
    press(Key::Enter);
    EXPECT_FALSE(screen->isOpen()) << "the arrows chose the way out";
    EXPECT_EQ(s->Int("Objective_GiveGift"), 0);

    screen->ObjectiveOpenButton();
    s->Frame();
    press(Key::Enter);
    EXPECT_EQ(s->Int("Objective_GiveGift"), 1) << "Enter claims a lit reward";
    auto* overthrow = s->scene.FindComponent<ObjectiveOverthrow>();
    ASSERT_NE(overthrow, nullptr);
    EXPECT_TRUE(overthrow->isOpen()) << "and the same press does not go back at once";
    press(Key::Enter);
    EXPECT_FALSE(overthrow->isOpen());
    EXPECT_TRUE(screen->tapButton->activeSelf()) << "the menu is back";
}

TEST_F(ObjectiveScreensTest, EnterThatClosesTheScreenOverTheLevelScreenDoesNotAlsoStartTheOver) {
    const LevelGUIControl* level = s->scene.FindComponent<LevelGUIControl>();
    ASSERT_NE(level, nullptr);
    // Waits at most 1800 frames, or 30 s, for the level screen. The assertion after it tells a
    // screen that came up from a wait that ran out.
    for (int i = 0; i < 60 * 30 && !level->TapButton->activeInHierarchy(); ++i) s->Frame();
    ASSERT_TRUE(level->TapButton->activeInHierarchy()) << "the level screen is up";
    screen->ObjectiveOpenButton();
    s->Run(0.5);
    s->scene.input().QueueKey(Key::Enter);
    // About thirty frames pass, so a press handled by both screens would have started the over by
    // now.
    s->Run(0.5);
    EXPECT_FALSE(screen->isOpen());
    EXPECT_EQ(GST::instance->CurrentState(), GST::GAME_LEVEL);
    EXPECT_TRUE(level->TapButton->activeInHierarchy()) << "TAP TO PLAY waits for its own press";
    s->scene.input().QueueKey(Key::Enter);
    s->Run(0.5);
    EXPECT_NE(GST::instance->CurrentState(), GST::GAME_LEVEL) << "which starts the over";
}

TEST_F(ObjectiveScreensTest, PastTheLastLevelTheScreenShowsTheTrophyAndThePauseHasNoObjectives) {
    // Level and flag are written by hand, which gives the save of a finished career without
    // playing one.
    s->prefs.SetInt("Objective_currentLevel", 21);
    s->prefs.SetInt("Objective_AllComplete", 1);
    screen->ObjectiveOpenButton();
    s->Run(1);
    EXPECT_TRUE(screen->_trophy->activeInHierarchy());
    EXPECT_TRUE(screen->_trophyTopText->activeInHierarchy());
    EXPECT_FALSE(screen->_rewardButton->activeInHierarchy()) << "nothing left to claim";
    EXPECT_FALSE(screen->rows.rows[0].text->activeInHierarchy());
    EXPECT_FALSE(screen->_timeLeftText->activeInHierarchy()) << "no new missions to count down to";
    EXPECT_TRUE(screen->closeButton->activeInHierarchy()) << "and the way back out";
    shots->Take(s->scene, "objectives-finished");
    screen->ObjectiveCloseButton();
    s->Frame();
    auto* pause = s->scene.FindComponent<pauseObjective>();
    ASSERT_NE(pause, nullptr);
    PausePanel::instance->TogglePause(true);
    s->Frame();
    EXPECT_FALSE(pause->gameObject().activeInHierarchy());
}

// Slot 2's counter still stands at 3 of 3 and its flag alone is cleared. The pause section must
// therefore work the tick out from the counter, and must not store what it found.
TEST_F(ObjectiveScreensTest, ThePauseSectionTicksAReachedObjectiveWithoutMarkingIt) {
    auto* pause = s->scene.FindComponent<pauseObjective>();
    ASSERT_NE(pause, nullptr);
    ASSERT_NE(PausePanel::instance, nullptr);
    // Reached since the last completion check (the game's start checked the save's counters).
    s->prefs.SetInt(s->Slot(2, "Complete"), 0);
    PausePanel::instance->TogglePause(true);
    s->Frame();
    ASSERT_TRUE(pause->gameObject().activeInHierarchy()) << "shown while objectives run";
    EXPECT_EQ(Badge(pause->rows, 2), "Glyph_Tick");
    EXPECT_EQ(s->Int(s->Slot(2, "Complete")), 0) << "read only";
    EXPECT_NEAR(ScaleX(pause->rows, 3), 1.0f / 3, 1e-5);
    EXPECT_EQ(pause->rows.rows[0].text->GetComponent<UIText>()->text, "SCORE 60 RUNS TODAY")
        << "a line stored in sentence case by an older save is shown in capitals";
    s->Run(1);
    shots->Take(s->scene, "objectives-pause");
}

TEST_F(ObjectiveScreensTest, TheFirstSixMeterRewardAsksAboutNotificationsAfterThreeSeconds) {
    auto* sixes = s->scene.FindComponent<ObjectiveSixes>();
    ASSERT_NE(sixes, nullptr);
    sixes->OnRewarButtonPressed();
    // The checks at 2.5 s and 3.5 s bracket the three-second wait, during which the way back is
    // hidden as well.
    s->Run(2.5);
    EXPECT_FALSE(sixes->NotificationObject->activeSelf());
    EXPECT_FALSE(sixes->backButton->activeSelf());
    s->Run(1.0);
    EXPECT_TRUE(sixes->NotificationObject->activeInHierarchy());
    EXPECT_TRUE(sixes->backButton->activeInHierarchy());
    shots->Take(s->scene, "objectives-sixes-question");
    // The button is found by its object name and its handler is called directly. Choosing it
    // writes 1, not 0, to the key.
    sixes->NotificationObject->FindDescendant("No")->GetComponent<UIButton>()->onClick();
    EXPECT_EQ(s->Int("NeedNotificationForObjectives"), 1);
    sixes->ObjectiveBackButton();
    s->Frame();
    // No frame is stepped before the check: without a question to wait for, the back button has to
    // be up at once.
    sixes->OnRewarButtonPressed();
    EXPECT_TRUE(sixes->backButton->activeInHierarchy()) << "asked once only";
}

TEST_F(ObjectiveScreensTest, TheFingerTapsTowardsTheButtonUntilSentAway) {
    const LevelGUIControl* level = s->scene.FindComponent<LevelGUIControl>();
    ASSERT_NE(level, nullptr);
    GameObject* finger = level->FingerPoint;
    auto* move = finger->GetComponent<objectiveFingerMovement>();
    ASSERT_NE(move, nullptr);
    for (int i = 0; i < 60 * 30 && !level->TapButton->activeInHierarchy(); ++i) s->Frame();
    ASSERT_TRUE(level->TapButton->activeInHierarchy()) << "the level screen is up";
    // Switched on by hand, so the test does not depend on the save that would bring the hint up.
    finger->SetActive(true);
    float lo = 1e9f, hi = -1e9f;
    // 120 frames are two seconds, in which the finger must reach both ends of its path. The limits
    // start far outside any position, so the first frame replaces both.
    for (int i = 0; i < 120; ++i) {
        s->Frame();
        lo = std::min(lo, finger->transform.localPosition.x);
        hi = std::max(hi, finger->transform.localPosition.x);
    }
    shots->Take(s->scene, "objectives-finger");
    EXPECT_NEAR(lo, move->nearX, 0.5f);
    EXPECT_NEAR(hi, move->farX, 0.5f);
    move->DeactivateFinger();
    EXPECT_FALSE(finger->activeSelf());
}

// The shipped career's six-meter upgrades (levels 5, 10 and 15), each claimed from the objective
// screen: every one lowers the perfect runs a power shot needs, down to two, the game's meter takes it
// at once, and the reward screen says what changed. A save that already needs fewer keeps its own.
TEST(SixMeterUpgrade, EachUpgradeLowersThePerfectRunsAPowerShotNeedsAndSaysSo) {
    struct Case {
        int stored;  // 0: a fresh save
        // The threshold expected after the claims at levels 5, 10 and 15, in that order.
        std::vector<int> after;
    };
    for (const Case& c : {Case{0, {4, 3, 2}}, Case{1, {1, 1, 1}}}) {
        SCOPED_TRACE(c.stored);
        // Runs inside the constructor, while the captured case is still alive. For 0 it writes
        // nothing, so the game has to supply its own starting value of 5.
        ObjectivesScene s(3, false, [&c](MemoryKeyValueStore& p) {
            if (c.stored > 0) p.SetInt("ObjectiveRewad_Sixes", c.stored);
        });
        s.Frame();
        int before = s.Int("ObjectiveRewad_Sixes");
        EXPECT_EQ(before, c.stored > 0 ? c.stored : 5) << "the starting threshold";
        auto* sixes = s.scene.FindComponent<ObjectiveSixes>();
        ASSERT_NE(sixes, nullptr);
        const int levels[] = {5, 10, 15};
        for (size_t i = 0; i < 3; ++i) {
            SCOPED_TRACE(levels[i]);
            // Puts the save back to a finished, unclaimed set at this level. The level decides
            // which reward is paid, and the gift flag left by the previous pass would keep the
            // button from claiming again.
            s.prefs.SetInt("Objective_currentLevel", levels[i]);
            s.prefs.SetInt("tempObjectiveDone", 1);
            s.prefs.SetInt("Objective_GiveGift", 0);
            for (int n = 1; n <= 3; ++n) s.prefs.SetInt(Keys::ObjectiveSlot(n, "Complete"), 1);
            UIObjectiveScript::instance->ObjectiveOpenButton();
            s.Frame();
            UIObjectiveScript::instance->_rewardButton->GetComponent<UIButton>()->onClick();
            s.Frame();
            const int now = s.Int("ObjectiveRewad_Sixes");
            EXPECT_EQ(now, c.after[i]);
            ASSERT_TRUE(sixes->isOpen());
            const std::string line = sixes->line->text;
            const std::string told = now == 1
                                         ? "NOW A POWER SHOT FOR EVERY PERFECT RUN"
                                         : "NOW " + std::to_string(now) + " PERFECT RUNS FOR A POWER SHOT";
            // Compares the first line alone. If the text has no line break, find returns npos and
            // substr takes the whole text.
            EXPECT_EQ(line.substr(0, line.find('\n')), told);
            // Holds both ways: going from 5 to 4 the text must contain "BEFORE: 5", while staying
            // at 1 changes nothing and the words must be absent.
            EXPECT_EQ(line.find("BEFORE: " + std::to_string(before)) != std::string::npos, now < before)
                << line;
            GST::instance->currentPerfectRuns = now;
            EXPECT_TRUE(GST::instance->ShouldSpawnPowerUp()) << "the meter is full after " << now;
            // One run short must not fill the meter: with a threshold of 4, three runs are too
            // few. At a threshold of 1 that would mean no runs at all, and the second condition
            // leaves that case out.
            GST::instance->currentPerfectRuns = now - 1;
            EXPECT_FALSE(GST::instance->ShouldSpawnPowerUp() && now > 1);
            before = now;
            sixes->ObjectiveBackButton();
            // Longer than the three-second wait before the notification question, so that wait is
            // over before the next level's claim.
            s.Run(3.5);
        }
    }
}

}  // namespace
