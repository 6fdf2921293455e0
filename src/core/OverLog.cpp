/*
 * Builds one record per over and keeps running totals for the whole run. BeginOver opens the
 * record, PlanOver, Replanned and AddCount fill it, and EndOver closes it, adds it to the totals
 * and queues it for Drain. inPlay_ guards the steps in between, so calls that arrive outside an
 * over change nothing. Summary reads the totals without altering them.
 */
#include "core/OverLog.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/GST.h"
#include "core/Keys.h"
#include "core/Prefs.h"
#include "platform/runtime/Scene.h"

// The ordered JSON type keeps the keys in the order written here. The added counts go last, and
// one named like a fixed key, say "runs", would overwrite that value. Dumping with indent -1 gives
// a single line, and bytes that are not valid UTF-8 are replaced instead of throwing.
std::string OverRecord::ToJson() const {
    nlohmann::ordered_json j;
    j["over"] = over;
    j["game"] = game;
    j["level"] = level;
    j["level_row"] = levelRow;
    j["stars"] = stars;
    j["target"] = target;
    j["balls"] = balls;
    j["plan"] = plan;
    j["replans"] = replans;
    j["balls_bowled"] = ballsBowled;
    j["runs"] = runs;
    j["result"] = won ? "won" : "lost";
    j["streak"] = streak;
    j["total_score"] = totalScore;
    for (const auto& [name, n] : counts) j[name] = n;
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void OverLog::GameStarted(int game) {
    summary_.games = std::max(summary_.games, game);
}

// The number comes from the overs already ended: after 4 endings this is over 5. An over begun but
// never ended is discarded here, and its number is used again.
void OverLog::BeginOver(int game, float level, int levelRow, int stars) {
    current_ = OverRecord{};
    current_.over = summary_.overs + 1;
    current_.game = game;
    current_.level = level;
    current_.levelRow = levelRow;
    current_.stars = stars;
    inPlay_ = true;
}

void OverLog::PlanOver(int target, int balls, const std::vector<int>& plan) {
    if (!inPlay_) return;
    current_.target = target;
    current_.balls = balls;
    current_.plan = plan;
}

void OverLog::Replanned() {
    if (inPlay_) ++current_.replans;
}

// A linear search keeps the counts in the order first added. A new name is stored even when n is
// 0, which is how a count of zero gets into the line.
void OverLog::AddCount(const std::string& name, int n) {
    if (!inPlay_) return;
    for (auto& [key, value] : current_.counts) {
        if (key == name) {
            value += n;
            return;
        }
    }
    current_.counts.emplace_back(name, n);
}

int OverLog::CountInPlay(const std::string& name) const {
    if (!inPlay_) return 0;
    for (const auto& [key, value] : current_.counts) {
        if (key == name) return value;
    }
    return 0;
}

void OverLog::EndOver(bool won, int ballsBowled, int runs) {
    // A second ending of the same over (an out upheld after the over was already closed) is ignored.
    if (!inPlay_) return;
    // Cleared before the callback below runs, so a count added from there no longer reaches this
    // record.
    inPlay_ = false;
    current_.won = won;
    current_.ballsBowled = ballsBowled;
    current_.runs = runs;
    if (const GST* gst = GST::instance) {
        current_.streak = gst->GetStreak();
        current_.totalScore = gst->GetScore();
    }
    ++summary_.overs;
    ++(won ? summary_.won : summary_.lost);
    // Must follow the reading of the score above. Without a GST the record's score is still 0, and
    // that is what the summary takes.
    summary_.totalScore = current_.totalScore;
    lastGame_ = current_.game;
    bestScore_ = std::max(bestScore_, current_.totalScore);
    ended_.push_back(current_);
    // The record is queued before the call, so a later Drain returns it as well.
    if (onOverEnded) onOverEnded(ended_.back());
}

// The swap leaves the queue empty, so each record is handed out once.
std::vector<OverRecord> OverLog::Drain() {
    std::vector<OverRecord> out;
    out.swap(ended_);
    return out;
}

OverSummary OverLog::Summary() const {
    OverSummary s = summary_;
    // The streak bonus of a won over is counted in after it ended: read the game's score while it lasts.
    const GST* gst = GST::instance;
    // The live score counts only while the game of the last ended over is still the current one;
    // once a new game has begun, the score kept at that ending stands.
    if (gst != nullptr && gst->gamesSinceLaunch() == lastGame_) s.totalScore = gst->GetScore();
    const Prefs prefs(gameObject().scene().services().prefs);
    s.highScore = std::max({bestScore_, s.totalScore, prefs.Get(Keys::highscore)});
    return s;
}
