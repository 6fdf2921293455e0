#pragma once

// The game's own leaderboard screen, for a games service that has none of its own.
class ILeaderboardScreen {
public:
    virtual ~ILeaderboardScreen() = default;
    virtual void ShowBoard(bool em) = 0;
};
