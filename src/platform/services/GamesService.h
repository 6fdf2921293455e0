#pragma once

#include <optional>
#include <string>
#include <vector>

// One row of a leaderboard page, as a games service hands it over: every field is text.
struct LeaderboardEntry {
    std::string rank;
    std::string score;
    std::string playerName;
    std::string timestamp;
    std::string playerId;
    std::string imageUrl;
};

// The games service: sign-in, score submission and pages of leaderboard entries. Answers come later
// (a phone service answers over the network); the game polls for them once a frame.
class GamesService {
public:
    virtual ~GamesService() = default;

    virtual void SignIn() = 0;
    virtual bool IsSignedIn() const = 0;
    // True once after a sign-in asked for has succeeded.
    virtual bool TakeSignInSucceeded() = 0;
    virtual std::string LocalPlayerId() const = 0;
    // The player id that the board's entry of this game carries: the local player on a service that
    // keeps one entry per player, the game's own entry on one that keeps one per game.
    virtual std::string PlayerIdOf(const std::string& /*board*/, int /*attempt*/) const {
        return LocalPlayerId();
    }

    // attempt tells the scores of one game apart from the next (the game's count of games since
    // launch); a service that keeps one best score per player ignores it.
    virtual void SubmitScore(const std::string& board, long long value, int attempt) = 0;
    // Asks for a page of the board, best first. timeSpan and collection are the phone service's codes.
    virtual void LoadScores(const std::string& board, int timeSpan, int collection, int maxEntries) = 0;
    // The page asked for, once it has come; nothing while none has.
    virtual std::optional<std::vector<LeaderboardEntry>> TakeScores() = 0;

    // Opens the service's own leaderboard screen; false when it has none and the game shows its own.
    virtual bool ShowAllLeaderboards() = 0;
};
