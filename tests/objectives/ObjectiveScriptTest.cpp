/*
 * Follows objective sets from choice to reward, reading the results mostly from the prefs.
 * CurrentObjectives chooses a set of three; SaveObjectiveData's counters then feed the slots;
 * CompleteFirstObjective reports what has been reached and ObjectiveReward pays out. The next
 * CurrentObjectives moves up a level if all three are complete, and otherwise replaces the set at
 * the same level. A usage text for each mode marks with '1' the targets already given, and a
 * snapshot of it lets an unfinished set hand its targets back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "objectives/ObjectiveFixture.h"

namespace {

class ObjectiveScriptTest : public ::testing::Test {
protected:
    ObjectiveFixture f;
};

TEST_F(ObjectiveScriptTest, FirstRenewalChoosesThreeDifferentLevelOneObjectivesWithTheirNumbers) {
    f.Build();
    // The usage texts are already built when the scene begins, before any set is chosen.
    EXPECT_EQ(f.Int("AssignedDetails"), 1);
    f.script->CurrentObjectives();
    EXPECT_EQ(f.Int("Objective_currentLevel", 1), 1);
    EXPECT_EQ(f.Int("Objective_SendAnalytics"), 1);
    EXPECT_EQ(f.Int("tempObjectiveDone"), 1);
    EXPECT_EQ(f.Int("Objective_starts"), 1);
    EXPECT_EQ(f.Text("Objective_GiveGiftName"), "REWARD : NEW TEAM");
    std::set<int> kinds;
    size_t lastLength = 0;
    for (int n = 1; n <= 3; ++n) {
        const int kind = f.Int(f.Slot(n, "Number"));
        kinds.insert(kind);
        // Mode 0 is read for each slot, although level 1 takes one of them from Easy2. The checks
        // therefore rely on the chosen kind having the same text place, and a limit of at most 1,
        // in mode 0 too.
        const ObjectivesData& d = f.script->DifficultiesMode[0].objectives[kind];
        EXPECT_LE(d.limit, 1);
        const std::string text = f.Text(f.Slot(n, "String"));
        // The target sits in the wording, followed by one space.
        const std::string number = std::to_string(f.Int(f.Slot(n, "Details")));
        // Taking one character more than the number stops a target of 10 from matching a text that
        // says 100.
        EXPECT_EQ(text.substr(d.detailPlace, number.size() + 1), number + " ") << text;
        EXPECT_GE(text.size(), lastLength) << "sorted by length";
        lastLength = text.size();
        // The fallback of -1 tells a flag that was written as 0 from one that was never written.
        EXPECT_EQ(f.Int(f.Slot(n, "Complete"), -1), 0);
    }
    EXPECT_EQ(kinds.size(), 3u);
}

TEST_F(ObjectiveScriptTest, UsageTextsAreBuiltOncePerInstallation) {
    // With this flag already set, start-up must leave the usage text alone, even one as odd as
    // "kept".
    f.prefs.SetInt("AssignedDetails", 1);
    f.prefs.SetString("Easy1ObjectiveDetails", "kept");
    f.Build();
    EXPECT_EQ(f.Text("Easy1ObjectiveDetails"), "kept");
}

TEST_F(ObjectiveScriptTest, ACompletedSetMovesUpALevelAndKeepsItsMarks) {
    f.Build();
    f.script->CurrentObjectives();
    const std::string marked = f.Text("Easy1ObjectiveDetails");
    f.CompleteAll();
    f.prefs.SetInt("scorePerDay", 40);
    f.script->CurrentObjectives();
    EXPECT_EQ(f.Int("Objective_currentLevel"), 2);
    EXPECT_EQ(f.Int("scorePerDay"), 0) << "every counter starts again with a new set";
    EXPECT_EQ(f.Text("Objective_GiveGiftName"), "REWARD : INCREASE OVERTHROW CHANCES");
    // Level 2 draws from Easy1 again: the first set's marks are still there, and more are added.
    const std::string now = f.Text("Easy1ObjectiveDetails");
    // Only positions that were marked before are checked; new marks elsewhere are expected.
    for (size_t i = 0; i < marked.size(); ++i) {
        if (marked[i] == '1') {
            EXPECT_EQ(now[i], '1') << i;
        }
    }
}

TEST_F(ObjectiveScriptTest, AnUnfinishedSetGivesBackEveryTargetItTook) {
    // One snapshot per renewal: replacing the set undoes all of its marks, not just the last one.
    f.Build();
    f.script->CurrentObjectives();
    f.CompleteAll();
    f.script->CurrentObjectives();  // level 2, with level 1's marks kept
    // The temp key holds Easy1's usage as it was before the level 2 set took its targets.
    const std::string before = f.Text("tempEasy1ObjectiveDetails");
    // Without this the loop would prove nothing: the current set must really have marked something
    // in Easy1.
    ASSERT_NE(f.Text("Easy1ObjectiveDetails"), before);
    for (int i = 0; i < 10; ++i) {
        f.prefs.SetInt(f.Slot(1, "Complete"), 1);  // only one of three done
        f.script->CurrentObjectives();
        EXPECT_EQ(f.Int("Objective_currentLevel"), 2);
        // Each renewal takes a new snapshot. If any mark of the replaced set were left behind, it
        // would appear here and the text would fill up over the renewals.
        EXPECT_EQ(f.Text("tempEasy1ObjectiveDetails"), before) << "renewal " << i;
    }
}

TEST_F(ObjectiveScriptTest, TwoSlotsNeverShareAKindEvenFromDifferentModes) {
    SmallCatalogue c(2);
    for (int m = 0; m < 2; ++m) {
        // The same four kinds are open in both modes, so a slot from mode 1 could clash with one
        // from mode 0 if kinds were compared only within a mode.
        for (int k : {0, 1, 2, 3}) c.Kind(m, k, 1, {5, 6, 7});
    }
    c.Slots(1, 0, 1, 0);
    // The choice depends on the seed. Thirty seeds, each with its own empty save, make a clash
    // unlikely to slip through.
    for (uint64_t seed = 1; seed <= 30; ++seed) {
        ObjectiveFixture g;
        g.Build(c.c, seed);
        g.script->CurrentObjectives();
        std::set<int> kinds;
        for (int n = 1; n <= 3; ++n) kinds.insert(g.Int(g.Slot(n, "Number")));
        EXPECT_EQ(kinds.size(), 3u) << seed;
    }
}

TEST_F(ObjectiveScriptTest, AKindUnlockingAtThisLevelComesFirst) {
    SmallCatalogue c;
    for (int k : {0, 1, 2, 3, 4}) c.Kind(0, k, 1, {5});
    // Kind 9 opens exactly at level 3, the level stored below. Six kinds are open for three slots,
    // so a plain random draw could leave it out.
    c.Kind(0, 9, 3, {2});
    f.prefs.SetInt("Objective_currentLevel", 3);
    f.Build(c.c);
    f.script->CurrentObjectives();
    int found = 0;
    for (int n = 1; n <= 3; ++n) found += f.Int(f.Slot(n, "Number")) == 9;
    EXPECT_EQ(found, 1);
}

TEST_F(ObjectiveScriptTest, AKindWithoutANumberTakesTheHighScoreAsItsTarget) {
    SmallCatalogue c;
    // Exactly three kinds are open, so all of them are chosen and kind 19 is sure to appear. Its
    // empty target list is what brings in the high score.
    c.Kind(0, 19, 1, {}).Kind(0, 0, 1, {5}).Kind(0, 1, 1, {5});
    c.Text(19, "Beat your best", 0);
    f.prefs.SetInt("highscore", 321);
    f.Build(c.c);
    f.script->CurrentObjectives();
    bool seen = false;
    for (int n = 1; n <= 3; ++n) {
        if (f.Int(f.Slot(n, "Number")) != 19) continue;
        seen = true;
        // The wording stays as it is: no number is put into it, although 321 is stored as the
        // target.
        EXPECT_EQ(f.Text(f.Slot(n, "String")), "Beat your best");
        EXPECT_EQ(f.Int(f.Slot(n, "Details")), 321);
    }
    // The loop skips other kinds, so without this flag the test would pass even if kind 19 were
    // never chosen.
    EXPECT_TRUE(seen);
}

TEST_F(ObjectiveScriptTest, SlotsAreStoredShortestFirstAndTiesKeepTheirOrder) {
    // Three modes, each with one kind open: slot texts of 30, 12 and 30 characters.
    SmallCatalogue c(3);
    // Each mode has a single open kind, which leaves the draw no choice: the slots are filled with
    // kinds 0, 1 and 2 in that order before sorting.
    c.Kind(0, 0, 1, {1}).Kind(1, 1, 1, {2}).Kind(2, 2, 1, {3});
    c.Text(0, "A234567890123456789012345678", 1);  // 28 + "1 " = 30
    c.Text(1, "B234567890", 1);                    // 10 + "2 " = 12
    c.Text(2, "C234567890123456789012345678", 1);
    c.Slots(1, 0, 1, 2);
    f.Build(c.c);
    f.script->CurrentObjectives();
    // The lengths 30, 12 and 30 sort to kinds 1, 0, 2. A sort that did not keep the order of ties
    // could give 1, 2, 0.
    EXPECT_EQ(f.Int(f.Slot(1, "Number")), 1);
    EXPECT_EQ(f.Int(f.Slot(2, "Number")), 0);
    EXPECT_EQ(f.Int(f.Slot(3, "Number")), 2);
    EXPECT_EQ(f.Text(f.Slot(1, "String")).size(), 12u);
    EXPECT_EQ(f.Text(f.Slot(2, "String")).size(), 30u);
}

TEST_F(ObjectiveScriptTest, TheChoiceEndsWhenEveryTargetHasBeenGiven) {
    // Three kinds with two targets and one with a single target: after a few completed sets every
    // target has been given; the choice must still end, starting an exhausted kind afresh.
    SmallCatalogue c;
    // Seven targets in all, while fifteen renewals ask for 45, so each kind has to be started
    // afresh at some point.
    c.Kind(0, 0, 1, {1, 2}).Kind(0, 1, 1, {3, 4}).Kind(0, 2, 1, {5, 6}).Kind(0, 3, 1, {7});
    for (int l = 1; l <= 20; ++l) c.Slots(l, 0, 0, 0);
    f.Build(c.c);
    for (int i = 0; i < 15; ++i) {
        f.script->CurrentObjectives();
        std::set<int> kinds;
        for (int n = 1; n <= 3; ++n) kinds.insert(f.Int(f.Slot(n, "Number")));
        EXPECT_EQ(kinds.size(), 3u) << "renewal " << i;
        f.CompleteAll();
    }
    // The first renewal chooses for level 1 and the other fourteen each follow a completed set,
    // which gives 15, still below the 20 levels of the catalogue.
    EXPECT_EQ(f.Int("Objective_currentLevel"), 15);
}

TEST_F(ObjectiveScriptTest, OutOfRangeStoredValuesAreClampedOrRebuilt) {
    struct Case {
        const char* what;
        int level;
        int kind;
        const char* usage;
    };
    const Case cases[] = {
        {"level 0", 0, 0, nullptr},
        {"negative level", -4, 0, nullptr},
        {"kind past the counters", 1, 57, nullptr},
        {"negative kind", 1, -1, nullptr},
        {"short usage text", 1, 0, "01"},
        {"usage text of other characters", 1, 0, "xyzxyzxyzxyzxyzxyzxyzxyzxyzxyzxyzxyzxyzxyzxyzxyzxyz"}};
    for (const Case& k : cases) {
        ObjectiveFixture g;
        // Claims that the usage texts are built, so start-up does not replace the bad one. In the
        // cases without a usage text the flag is set while the text is missing, which must be
        // repaired as well.
        g.prefs.SetInt("AssignedDetails", 1);
        g.prefs.SetInt("Objective_currentLevel", k.level);
        g.prefs.SetInt(g.Slot(1, "Number"), k.kind);
        if (k.usage != nullptr) g.prefs.SetString("Easy1ObjectiveDetails", k.usage);
        g.Build();
        g.data->UpdateRuns(5);
        // UpdateRuns feeds kind 0, so slot 1 shows 5 when it holds that kind. With 57 or -1 it
        // must show a written 0, not the fallback of -1, and must not reach outside the counters.
        EXPECT_EQ(g.Int(g.Slot(1, "Data"), -1), k.kind == 0 ? 5 : 0) << k.what;
        g.script->CurrentObjectives();
        EXPECT_EQ(g.Int("Objective_currentLevel"), 1) << k.what;
        // Level 1 takes two slots from Easy1 and one from Easy2.
        const std::string usage = g.Text("Easy1ObjectiveDetails");
        EXPECT_EQ(usage.size(), g.script->UsageText(g.script->DifficultiesMode[0]).size()) << k.what;
        // Exactly two marks means the text was rebuilt first: had the '1' in "01" been carried
        // over, there could be three.
        EXPECT_EQ(std::count(usage.begin(), usage.end(), '1'), 2) << k.what;
    }
}

TEST_F(ObjectiveScriptTest, AllCompleteOnlyOnceTheLastLevelIsActuallyDone) {
    // Starting at 19 reaches the last level after a single completed set.
    f.prefs.SetInt("Objective_currentLevel", 19);
    f.Build();
    f.script->CurrentObjectives();
    f.CompleteAll();
    f.script->CurrentObjectives();
    EXPECT_EQ(f.Int("Objective_currentLevel"), 20);
    EXPECT_EQ(f.Int("Objective_AllComplete"), 0) << "level 20's set is live";
    EXPECT_TRUE(f.script->RewardDue() == false);
    // One of three is not enough, so the next renewal replaces the set and must not count the last
    // level as done.
    f.prefs.SetInt(f.Slot(2, "Complete"), 1);
    f.script->CurrentObjectives();  // unfinished: replaced at level 20
    EXPECT_EQ(f.Int("Objective_currentLevel"), 20);
    EXPECT_EQ(f.Int("Objective_AllComplete"), 0);
    f.CompleteAll();
    f.script->CurrentObjectives();
    EXPECT_EQ(f.Int("Objective_currentLevel"), 20) << "the stored level never passes the last";
    EXPECT_EQ(f.Int("Objective_AllComplete"), 1);
    const std::string last = f.Text(f.Slot(1, "String"));
    // The set's text is compared before and after, since a new choice would normally change it.
    f.script->CurrentObjectives();
    EXPECT_EQ(f.Text(f.Slot(1, "String")), last) << "nothing is chosen past the last level";
}

TEST_F(ObjectiveScriptTest, TheRewardNeedsAllThreeCompleteAndIsGivenOnce) {
    f.prefs.SetInt("Objective_currentLevel", 1);
    f.Build();
    f.script->CurrentObjectives();
    f.CompleteAll();
    f.script->CurrentObjectives();  // level 2: the overthrow upgrade to 8
    ASSERT_EQ(f.Int("Objective_currentLevel"), 2);
    f.prefs.SetInt(f.Slot(1, "Complete"), 1);
    f.prefs.SetInt(f.Slot(2, "Complete"), 1);
    EXPECT_FALSE(f.script->RewardDue());
    // With two of three complete the call must do nothing: the gift is not marked as given and the
    // overthrow value still reads 5.
    f.script->ObjectiveReward();
    EXPECT_EQ(f.Int("Objective_GiveGift"), 0);
    EXPECT_EQ(f.Int("ObjectiveRewad_Overthrow", 5), 5);
    f.prefs.SetInt(f.Slot(3, "Complete"), 1);
    EXPECT_TRUE(f.script->RewardDue());
    f.script->ObjectiveReward();
    EXPECT_EQ(f.Int("Objective_GiveGift"), 1);
    EXPECT_EQ(f.Int("ObjectiveRewad_Overthrow"), 8);
    // Put back to 5 so that a second payment would show; left at 8, it would look the same either
    // way.
    f.prefs.SetInt("ObjectiveRewad_Overthrow", 5);
    f.script->ObjectiveReward();
    EXPECT_EQ(f.Int("ObjectiveRewad_Overthrow"), 5) << "claimed once";
    EXPECT_FALSE(f.script->RewardDue());
}

TEST_F(ObjectiveScriptTest, TheCompletionCheckReportsEachObjectiveOnceAndPointsTheFingerOnce) {
    SmallCatalogue c;
    // Only these three kinds are open, so all are in the set: runs to 10, sixes to 2 and perfect
    // runs to 3.
    c.Kind(0, 0, 1, {10}).Kind(0, 2, 1, {2}).Kind(0, 4, 1, {3});
    f.Build(c.c);
    f.script->CurrentObjectives();
    f.data->UpdateSixes(2);
    // One line comes back for each slot, empty where there is nothing new to report. Only the
    // sixes have reached their target, so one line has text and the finger stays off.
    std::vector<std::string> lines = f.script->CompleteFirstObjective();
    ASSERT_EQ(lines.size(), 3u);
    int reported = 0;
    for (const std::string& l : lines) reported += !l.empty();
    EXPECT_EQ(reported, 1);
    EXPECT_EQ(f.Int("Objective_finger"), 0);
    // The counters have not changed, and an objective that was reported once must not be reported
    // again.
    lines = f.script->CompleteFirstObjective();
    for (const std::string& l : lines) EXPECT_TRUE(l.empty());
    // These two calls finish the set. The finger and the unlocked flag are set only now that all
    // three are complete.
    f.data->UpdateRuns(10);
    f.data->UpdatePerfectRuns(3);
    lines = f.script->CompleteFirstObjective();
    reported = 0;
    for (const std::string& l : lines) reported += !l.empty();
    EXPECT_EQ(reported, 2);
    EXPECT_EQ(f.Int("Objective_finger"), 1);
    EXPECT_EQ(f.Int("unlockedFirstObjective"), 1);
    EXPECT_TRUE(f.script->RewardDue());
}

TEST_F(ObjectiveScriptTest, ASetFinishedAcrossGamesIsNotedUnlessItsRewardIsAlreadyClaimed) {
    for (const bool claimedFirst : {false, true}) {
        SCOPED_TRACE(claimedFirst ? "claimed on the objective screen" : "not claimed");
        ObjectiveFixture g;
        SmallCatalogue c;
        // Runs today, sixes in one game, perfect runs today.
        c.Kind(0, 0, 1, {10}).Kind(0, 3, 1, {2}).Kind(0, 4, 1, {3});
        g.Build(c.c);
        g.script->CurrentObjectives();
        g.data->UpdateSixes(2);
        // This check records the sixes as complete. That must outlast the reset on the next line,
        // which puts their per-game counter back to zero.
        g.script->CompleteFirstObjective();
        g.data->ResetPerGameData();  // the next game: the sixes of the last one are gone
        g.data->UpdateRuns(10);
        g.data->UpdatePerfectRuns(3);
        if (claimedFirst) {
            g.script->CompleteFirstObjective();
            // Both flags are cleared before the claim, so anything found in them afterwards comes
            // from the last check.
            g.prefs.SetInt("unlockedFirstObjective", 0);
            g.prefs.SetInt("Objective_finger", 0);
            g.script->ObjectiveReward();
            ASSERT_EQ(g.Int("Objective_GiveGift"), 1);
        }
        // In the unclaimed pass this is the check that finds the set finished and sets both flags.
        // In the claimed pass the set is still complete, but the gift has been given, so both must
        // stay 0.
        g.script->CompleteFirstObjective();
        EXPECT_EQ(g.Int("unlockedFirstObjective"), claimedFirst ? 0 : 1);
        EXPECT_EQ(g.Int("Objective_finger"), claimedFirst ? 0 : 1);
    }
}

TEST_F(ObjectiveScriptTest, CountersFeedTheirKindsAndPerGameOnesStartEachGameAtZero) {
    f.Build();
    // Pairs an update method with the indexes in dataName that it should raise. Each call is
    // checked against all counters, so one that feeds an extra counter fails too.
    struct Update {
        void (SaveObjectiveData::*call)(int);
        std::vector<int> counters;
    };
    const Update updates[] = {{&SaveObjectiveData::UpdateRuns, {0, 1, 19}},
                              {&SaveObjectiveData::UpdateSixes, {2, 3}},
                              {&SaveObjectiveData::UpdateRighthandBatsmenSix, {12}},
                              {&SaveObjectiveData::UpdateLefthandBatsmenSix, {13}},
                              {&SaveObjectiveData::UpdatePerfectRuns, {4, 5}},
                              {&SaveObjectiveData::UpdateWinMatches, {6, 7}},
                              {&SaveObjectiveData::UpdateOverthrowRuns, {8, 9}},
                              {&SaveObjectiveData::UpdateFourRuns, {10, 11}},
                              {&SaveObjectiveData::UpdateRighthandRuns, {14}},
                              {&SaveObjectiveData::UpdateLefthandRuns, {15}},
                              {&SaveObjectiveData::UpdateWinMatchesWithoutSlowRuns, {16}},
                              {&SaveObjectiveData::UpdateDotBalls, {17, 18}},
                              {&SaveObjectiveData::UpdateTakeShortRuns, {20, 21}}};
    for (const Update& u : updates) {
        // Without the reset the counts of the previous update would still be there.
        f.data->ResetAllGameData();
        (f.data->*u.call)(3);
        for (size_t k = 0; k < SaveObjectiveData::COUNTERS; ++k) {
            const bool fed =
                std::find(u.counters.begin(), u.counters.end(), static_cast<int>(k)) != u.counters.end();
            EXPECT_EQ(f.Int(std::string(SaveObjectiveData::dataName[k])), fed ? 3 : 0)
                << SaveObjectiveData::dataName[k];
        }
    }
    for (size_t k = 0; k < SaveObjectiveData::COUNTERS; ++k)
        f.prefs.SetInt(std::string(SaveObjectiveData::dataName[k]), 4);
    // The 4s were written straight into the prefs, so GetUpdatedData is called before the reset is
    // tried.
    f.data->GetUpdatedData();
    f.data->ResetPerGameData();
    // Indexes of the counters that start each game at zero; the others must keep their 4.
    const std::set<int> perGame{1, 3, 5, 6, 9, 11, 18, 21};
    for (size_t k = 0; k < SaveObjectiveData::COUNTERS; ++k)
        EXPECT_EQ(f.Int(std::string(SaveObjectiveData::dataName[k])),
                  perGame.count(static_cast<int>(k)) ? 0 : 4)
            << SaveObjectiveData::dataName[k];
}

TEST_F(ObjectiveScriptTest, TheGameCatalogueCanAlwaysFillThreeSlots) {
    // At every level, the kinds open to the level's modes are enough for three different ones.
    f.Build();
    const ObjectiveCatalogue c = ObjectiveCatalogue::Load();
    ASSERT_EQ(c.Level.size(), 20u);
    ASSERT_EQ(c.UIObjectiveTextDetails.size(), SaveObjectiveData::COUNTERS);
    for (int level = 1; level <= 20; ++level) {
        const LevelObjective& e = c.Level[level - 1];
        // A set of kinds, not a count per mode: the same kind open in two modes can fill only one
        // slot.
        std::set<int> open;
        for (const Objectives& m : c.DifficultiesMode) {
            // Modes are matched by their mode number, not by their position in the list.
            if (m.mode != e.Objective1 && m.mode != e.Objective2 && m.mode != e.Objective3) continue;
            ASSERT_EQ(m.objectives.size(), SaveObjectiveData::COUNTERS) << m.modeName;
            for (size_t k = 0; k < m.objectives.size(); ++k)
                if (m.objectives[k].limit <= level) open.insert(static_cast<int>(k));
        }
        EXPECT_GE(open.size(), 3u) << level;
        EXPECT_GE(e.Reward, 1);
        EXPECT_LE(e.Reward, 3);
    }
    // Every wording counts in the plural ("Play 2 dot balls today"), so no target may be 1.
    for (const Objectives& m : c.DifficultiesMode)
        for (size_t k = 0; k < m.objectives.size(); ++k)
            for (const int target : m.objectives[k].details)
                EXPECT_GE(target, 2) << m.modeName << " kind " << k;
}

}  // namespace
