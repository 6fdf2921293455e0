/*
 * Folds each over into a running digest and the longest streak, then joins both with the summary's
 * totals in one result.
 */
#include "app/RunResult.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/OverLog.h"

std::string RunResult::ToJson() const {
    // Keeps the keys in the order assigned; the plain json type would sort them.
    nlohmann::ordered_json j;
    j["score"] = score;
    j["best"] = best;
    j["streak"] = streak;
    j["games"] = games;
    j["overs"] = overs;
    j["log"] = log;
    return j.dump();
}

void RunTally::Add(const OverRecord& over) {
    log_.Add(over.ToJson());
    log_.Add("\n");
    streak_ = std::max(streak_, over.streak);
}

RunResult RunTally::Result(const OverSummary& summary) const {
    RunResult r;
    r.score = summary.totalScore;
    r.best = summary.highScore;
    r.streak = streak_;
    r.games = summary.games;
    r.overs = summary.overs;
    r.log = log_.Hex();
    return r;
}
