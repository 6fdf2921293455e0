#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/ISocialControl.h"
#include "core/Prefs.h"
#include "platform/runtime/Component.h"
#include "platform/services/GamesService.h"

class ILeaderboardScreen;

// The leaderboards: posts the score and the win streak, keeps the last page of the high-score board
// and picks the next target from it (the entry just above the present score), and opens the
// leaderboard screen (the service's own, else the game's).
class SocialControl : public Component, public ISocialControl {
public:
    static SocialControl* instance;

    // A page asked for and not come within this many seconds (real time) is given up.
    static constexpr float SCORE_LOAD_TIMEOUT = 10;
    static constexpr int PAGE_SIZE = 30;
    // The phone service's codes: the weekly list, the social collection.
    static constexpr int TIME_SPAN = 1;
    static constexpr int COLLECTION = 1;

    Target nextTarget;
    // The last page of the high-score board, best first; only entries with a whole-number score.
    std::vector<LeaderboardEntry> ldb;
    bool loadingScores = false;
    // The best win streaks, best first, loaded after the score page for the game's own screen.
    std::vector<LeaderboardEntry> streaks;
    long long currentRank = -1;
    std::string scoreId = "zintara.highscore";
    std::string streakId = "zintara.winstreak";
    // The game's own screen, shown when the service has none (found in the scene when unset).
    ILeaderboardScreen* ownScreen = nullptr;
    // What the last rank check said, for whoever wants to know why there is no target.
    std::string lastLog;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void CheckRankNow(int score) override;
    void PostScore(int score) override;
    void PostWinStreak(int streak) override;
    void LoadScoreList(bool success) override;
    Target GetNextTarget() const override { return nextTarget; }
    int GetTargetScore() const override;
    bool IsSignedIn() const override;
    void DoSignIn() override;
    void ShowLeaderBoard(bool success);

    // Bumped whenever a page arrives or a load is given up, so that a screen can follow it.
    uint64_t pageVersion() const { return pageVersion_; }

    // A whole number in a score text, or false (a bad entry is skipped, never guessed at).
    static bool ParseScore(const std::string& text, long long& out);

private:
    enum class AfterSignIn { Nothing, LoadPage, ShowBoards };

    GamesService* games() const;
    bool IsLocalPlayer(const LeaderboardEntry& e) const;
    void NoTarget();
    void TargetFrom(size_t rank);
    void EntriesReceived(const std::vector<LeaderboardEntry>& page);
    void ShowBoards();
    int Attempt() const;

    Prefs prefs_;
    AfterSignIn afterSignIn_ = AfterSignIn::Nothing;
    // The streak page is asked for once the score page is in (one page at a time), and is under way.
    bool streaksWanted_ = false;
    bool loadingStreaks_ = false;
    double loadStarted_ = 0;
    uint64_t pageVersion_ = 0;
};
