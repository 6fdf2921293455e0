#pragma once

#include <string>

// The leaderboards and the next-target rival.
class ISocialControl {
public:
    // The next leaderboard player to beat; name "none" when there is nobody.
    struct Target {
        std::string name = "none";
        std::string score;
    };

    virtual ~ISocialControl() = default;
    virtual void CheckRankNow(int score) = 0;
    virtual void PostScore(int score) = 0;
    virtual void PostWinStreak(int streak) = 0;
    virtual void LoadScoreList(bool force) = 0;
    virtual Target GetNextTarget() const = 0;
    virtual int GetTargetScore() const = 0;
    virtual bool IsSignedIn() const = 0;
    virtual void DoSignIn() = 0;
};
