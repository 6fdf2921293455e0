/*
 * Drives SocialControl through leaderboard pages and rising scores, and checks which entry becomes
 * the next target, what is posted and how pages are loaded, filtered or given up. Most tests use a
 * service that answers only when told to. They either write ldb directly, or ask for a page, fill
 * the service's answer and step the scene so that the controller collects it. CheckRankNow(0)
 * starts a run, so it comes before the higher scores in the target tests.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/save/MemoryKeyValueStore.h"
#include "platform/save/SaveFile.h"
#include "platform/services/LocalGamesService.h"
#include "services/SocialControl.h"

namespace {

// A games service whose answers the test holds back or hands over.
class HeldGamesService : public GamesService {
public:
    bool signedIn = true;
    std::vector<std::pair<std::string, long long>> submitted;
    // No value means the service is still waiting, while an empty list is a real answer with no
    // rows; the tests depend on that difference.
    std::optional<std::vector<LeaderboardEntry>> answer;
    int loads = 0;
    std::vector<std::string> loaded;

    void SignIn() override {}
    bool IsSignedIn() const override { return signedIn; }
    bool TakeSignInSucceeded() override { return false; }
    std::string LocalPlayerId() const override { return "me"; }
    void SubmitScore(const std::string& board, long long value, int) override {
        submitted.emplace_back(board, value);
    }
    void LoadScores(const std::string& board, int, int, int) override {
        ++loads;
        loaded.push_back(board);
    }
    std::optional<std::vector<LeaderboardEntry>> TakeScores() override {
        // The exchange empties the slot as it hands the page over, so one answer is taken once and
        // later polls find nothing.
        return std::exchange(answer, std::nullopt);
    }
    bool ShowAllLeaderboards() override { return false; }
};

// Without an id the name serves as one, so the entry counts as someone else's. Only the id "me",
// which LocalPlayerId returns, makes it the player's own; the name "Me" alone does not.
LeaderboardEntry Entry(const std::string& name, const std::string& score, const std::string& id = "") {
    return LeaderboardEntry{"", score, name, "", id.empty() ? name : id, ""};
}

// The store is declared before the scene, so it is destroyed after it and the pointer the scene
// holds stays good. The games service belongs to the test and has to outlive this object in the
// same way.
struct SocialScene {
    MemoryKeyValueStore prefs;
    Scene scene{1};
    SocialControl* social = nullptr;

    explicit SocialScene(GamesService* games) {
        // Both services are in place before the controller is added and the scene begins, so its
        // first frame already finds them.
        scene.services().prefs = &prefs;
        scene.services().games = games;
        social = scene.CreateObject("Social").AddComponent<SocialControl>();
        scene.Begin();
        scene.Step(1.0f / 60);
    }
    void Step(float seconds) {
        // Time passes in whole frames of 1/60 s, at least as many as fill the span: 0.05 s gives
        // three frames or, through float rounding, one more.
        for (float t = 0; t < seconds; t += 1.0f / 60) scene.Step(1.0f / 60);
    }
};

}  // namespace

TEST(SocialControl, NextTargetIsTheEarlierRunJustAboveTheScore) {
    HeldGamesService games;
    SocialScene s(&games);
    s.social->ldb = {Entry("A", "500"), Entry("B", "300"), Entry("C", "200")};
    // A new run begins: the lowest earlier run is the first to chase.
    s.social->CheckRankNow(0);
    EXPECT_EQ(s.social->GetNextTarget().name, "C");
    struct Case {
        int score;
        std::string target;
    };
    // The scores rise as they do in a run. Drawing level is not passing: at 300 the target is
    // still B with 300, and at 350 it moves on to A with 500. At 600 nobody is left, and
    // GetTargetScore then gives -1.
    for (const Case& c : {Case{250, "B"}, Case{300, "B"}, Case{350, "A"}, Case{600, "none"}}) {
        s.social->CheckRankNow(c.score);
        EXPECT_EQ(s.social->GetNextTarget().name, c.target) << "score " << c.score;
    }
    EXPECT_EQ(s.social->GetTargetScore(), -1);
    // Above everyone, no target until the next run starts at 0.
    s.social->CheckRankNow(700);
    EXPECT_EQ(s.social->GetNextTarget().name, "none");
    s.social->CheckRankNow(0);
    EXPECT_EQ(s.social->GetNextTarget().name, "C");
}

TEST(SocialControl, TheTargetSkipsThePlayersOwnEntry) {
    HeldGamesService games;
    SocialScene s(&games);
    std::vector<LeaderboardEntry> page;
    // The rows run from 1000 down to 720 for P28, and the player's own 5 comes last. The lowest
    // row is therefore the player's, and the target has to be the one before it.
    for (int i = 0; i < 29; ++i) {
        page.push_back(Entry("P" + std::to_string(i), std::to_string(1000 - 10 * i)));
    }
    page.push_back(Entry("Me", "5", "me"));
    s.social->ldb = page;
    s.social->CheckRankNow(0);
    EXPECT_EQ(s.social->GetNextTarget().name, "P28");
    EXPECT_NE(s.social->lastLog.find("YOU ARE NEXT!"), std::string::npos);

    // Walking past a score, the player's own entry is never the target.
    s.social->ldb = {Entry("A", "500"), Entry("Me", "300", "me"), Entry("C", "200")};
    s.social->CheckRankNow(0);
    // The player's own 300 is the nearest score above 250, so the search has to go on to A's 500.
    s.social->CheckRankNow(250);
    EXPECT_EQ(s.social->GetNextTarget().name, "A");
}

TEST(SocialControl, ALoneEntryIsATargetUnlessItIsThePlayersOwnAndAnEmptyPageIsNone) {
    HeldGamesService games;
    SocialScene s(&games);
    s.social->ldb = {Entry("Me", "500", "me")};
    s.social->CheckRankNow(0);
    EXPECT_EQ(s.social->GetNextTarget().name, "none");
    s.social->CheckRankNow(100);
    EXPECT_EQ(s.social->GetNextTarget().name, "none");
    // One earlier run of someone else's (or of an earlier game here) is there to be chased, and passed.
    s.social->ldb = {Entry("A", "500")};
    s.social->CheckRankNow(0);
    EXPECT_EQ(s.social->GetNextTarget().name, "A");
    s.social->CheckRankNow(100);
    EXPECT_EQ(s.social->GetNextTarget().name, "A");
    s.social->CheckRankNow(501);
    EXPECT_EQ(s.social->GetNextTarget().name, "none");

    s.social->ldb = {Entry("A", "500"), Entry("B", "300")};
    s.social->CheckRankNow(0);
    ASSERT_EQ(s.social->GetNextTarget().name, "B");
    // B is the target when the reload starts. The empty page must replace the old list and clear
    // that target, not be taken for an answer still on its way.
    s.social->LoadScoreList(true);
    games.answer = std::vector<LeaderboardEntry>{};
    s.Step(0.05f);
    EXPECT_FALSE(s.social->loadingScores);
    EXPECT_EQ(s.social->GetNextTarget().name, "none");
}

TEST(SocialControl, NothingIsPostedAtZeroOrWhenSignedOut) {
    HeldGamesService games;
    SocialScene s(&games);
    s.social->PostScore(0);
    s.social->PostWinStreak(0);
    EXPECT_TRUE(games.submitted.empty());
    s.social->PostScore(12);
    s.social->PostWinStreak(3);
    // Four calls leave two submissions, because the two zeros were dropped. The count is checked
    // again after signing out, when a score of 40 must not add a third.
    ASSERT_EQ(games.submitted.size(), 2u);
    EXPECT_EQ(games.submitted[0], std::make_pair(s.social->scoreId, 12LL));
    EXPECT_EQ(games.submitted[1], std::make_pair(s.social->streakId, 3LL));
    games.signedIn = false;
    s.social->PostScore(40);
    s.social->LoadScoreList(true);
    EXPECT_EQ(games.submitted.size(), 2u);
    // A load refused while signed out must not leave the flag set, since no answer would come to
    // clear it.
    EXPECT_FALSE(s.social->loadingScores);
    s.social->CheckRankNow(10);
    EXPECT_EQ(s.social->GetNextTarget().name, "none");
}

TEST(SocialControl, ALostAnswerIsGivenUpAndABadScoreIsSkipped) {
    HeldGamesService games;
    SocialScene s(&games);
    s.social->LoadScoreList(true);
    ASSERT_TRUE(s.social->loadingScores);
    s.social->CheckRankNow(0);
    EXPECT_EQ(s.social->GetNextTarget().name, "none");
    // No answer: after the time limit the page counts as lost, and the old page serves again (the
    // start-up load, 4 s in, is given up the same way).
    s.Step(SocialControl::SCORE_LOAD_TIMEOUT + 5);
    EXPECT_FALSE(s.social->loadingScores);

    // Six rows go in and three come out. Trailing letters, an empty score and a 23-digit number
    // too big for 64 bits drop the row, while spaces around " 300 " are accepted and the score is
    // read as 300.
    games.answer =
        std::vector<LeaderboardEntry>{Entry("A", "500"),   Entry("Junk", "12abc"),
                                      Entry("Empty", ""),  Entry("Huge", "99999999999999999999999"),
                                      Entry("B", " 300 "), Entry("C", "200")};
    s.social->LoadScoreList(true);
    s.Step(0.05f);
    ASSERT_EQ(s.social->ldb.size(), 3u);
    EXPECT_EQ(s.social->ldb[1].playerName, "B");
    s.social->CheckRankNow(0);
    s.social->CheckRankNow(250);
    EXPECT_EQ(s.social->GetNextTarget().name, "B");
    EXPECT_EQ(s.social->GetTargetScore(), 300);
}

TEST(SocialControl, TheLocalServiceChasesThisComputersEarlierGames) {
    LocalGamesService games(SaveFile::InMemoryOnly(), nullptr);
    SocialScene s(&games);
    // Three earlier games, one row each however often each was posted.
    const int finals[] = {500, 300, 200};
    // The last argument is the number of the game. Each game posts half its score and then the
    // whole, such as 250 and then 500, so six submissions must end as three rows that hold the
    // final scores.
    for (int game = 1; game <= 3; ++game) {
        games.SubmitScore(s.social->scoreId, finals[game - 1] / 2, game);
        games.SubmitScore(s.social->scoreId, finals[game - 1], game);
    }
    EXPECT_EQ(games.rowCount(), 3u);
    s.social->LoadScoreList(true);
    s.Step(0.05f);
    ASSERT_EQ(s.social->ldb.size(), 3u);
    s.social->CheckRankNow(0);
    s.social->CheckRankNow(250);
    EXPECT_EQ(s.social->GetTargetScore(), 300);
    s.social->CheckRankNow(350);
    EXPECT_EQ(s.social->GetTargetScore(), 500);
    s.social->CheckRankNow(600);
    EXPECT_EQ(s.social->GetNextTarget().name, "none");
}

TEST(SocialControl, TheOwnScreenGetsTheBestStreakAfterTheScorePage) {
    HeldGamesService games;
    SocialScene s(&games);
    s.social->ShowLeaderBoard(true);
    ASSERT_EQ(games.loaded, std::vector<std::string>{s.social->scoreId});
    games.answer = std::vector<LeaderboardEntry>{Entry("A", "500"), Entry("B", "300")};
    s.Step(0.05f);
    // One page at a time: the streaks are asked for once the scores are in.
    ASSERT_EQ(games.loaded, (std::vector<std::string>{s.social->scoreId, s.social->streakId}));
    // The streak page drops unreadable scores just as the score page does, so one of its two rows
    // is kept.
    games.answer = std::vector<LeaderboardEntry>{Entry("A", "7"), Entry("Junk", "x")};
    s.Step(0.05f);
    ASSERT_EQ(s.social->streaks.size(), 1u);
    EXPECT_EQ(s.social->streaks[0].score, "7");
    // The score page is left as it was, and so is the target it gives.
    ASSERT_EQ(s.social->ldb.size(), 2u);
    // The target comes from the score page, where B's 300 is the lowest. Had the streaks
    // overwritten that page, A would be the only entry left to chase.
    s.social->CheckRankNow(0);
    EXPECT_EQ(s.social->GetNextTarget().name, "B");
}
