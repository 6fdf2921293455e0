#pragma once

#include <string>

#include "platform/runtime/Sha256.h"

struct OverRecord;
struct OverSummary;

// What a run came to, as a record file claims it and --verify prints it: the last game's score, the
// best game score, the longest win streak, the games and overs played, and the digest of every over
// line in order (so that any over played otherwise shows, whatever the totals).
struct RunResult {
    int score = 0;
    int best = 0;
    int streak = 0;
    int games = 0;
    int overs = 0;
    std::string log;

    // {"score":S,"best":B,"streak":K,"games":G,"overs":O,"log":"<sha-256>"}: the one form in which
    // it is written and compared.
    std::string ToJson() const;
};

// Adds the overs up as they end.
class RunTally {
public:
    void Add(const OverRecord& over);
    RunResult Result(const OverSummary& summary) const;

private:
    Sha256 log_;
    int streak_ = 0;
};
