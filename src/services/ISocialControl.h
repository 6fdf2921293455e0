#pragma once

// The leaderboards and the next-target rival.
class ISocialControl {
public:
    virtual ~ISocialControl() = default;
    virtual void CheckRankNow(int score) = 0;
    virtual void PostScore(int score) = 0;
    virtual void PostWinStreak(int streak) = 0;
    virtual void LoadScoreList(bool force) = 0;
};
