#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/runtime/Component.h"

// One ended over, as a designer tuning the difficulty table reads it.
struct OverRecord {
    int over = 0;      // counts from 1 since launch
    int game = 0;      // counts from 1 since launch
    float level = 0;   // the adaptive level used, before its integer part is taken
    int levelRow = 0;  // the difficulty row it selected
    int stars = 0;
    int target = 0;
    int balls = 0;
    std::vector<int> plan;  // as generated, before any re-plan
    int replans = 0;
    int ballsBowled = 0;
    int runs = 0;
    bool won = false;
    int streak = 0;      // the win streak when the over ended
    int totalScore = 0;  // the game's score when the over ended
    // Counts other parts add to the over in play (sixes, overthrows, ...), in the order first added.
    std::vector<std::pair<std::string, int>> counts;

    // {"over":N,"game":G,...,"total_score":Z} followed by the added counts.
    std::string ToJson() const;
};

// The run so far, for the final line of a headless run.
struct OverSummary {
    int overs = 0;
    int won = 0;
    int lost = 0;
    int games = 0;
    int totalScore = 0;  // of the last game
    int highScore = 0;   // the best game score, stored or of this run
};

// Keeps a record of every over as it ends. The headless runner drains it after each frame, or
// sets onOverEnded; the match flow fills it.
class OverLog : public Component {
public:
    // Called with each over as it ends (optional).
    std::function<void(const OverRecord&)> onOverEnded;

    // The match flow's side.
    void GameStarted(int game);
    void BeginOver(int game, float level, int levelRow, int stars);
    void PlanOver(int target, int balls, const std::vector<int>& plan);
    void Replanned();
    // Adds n to a named count of the over in play (nothing between overs).
    void AddCount(const std::string& name, int n);
    void EndOver(bool won, int ballsBowled, int runs);

    // The over records ended since the last call, oldest first.
    std::vector<OverRecord> Drain();
    OverSummary Summary() const;
    bool overInPlay() const { return inPlay_; }
    // A named count of the over in play so far (0 between overs).
    int CountInPlay(const std::string& name) const;

private:
    OverRecord current_;
    bool inPlay_ = false;
    std::vector<OverRecord> ended_;
    OverSummary summary_;
    int bestScore_ = 0;
    int lastGame_ = 0;
};
