/*
 * Keeps the tally of the over in play in two places: its own fields, and the named counts of the
 * scene's OverLog. Add raises both together, while OverStarted touches the log and Reset the
 * fields, so a new over needs both calls.
 */
#include "core/OverCounts.h"

#include "core/OverLog.h"
#include "platform/runtime/Scene.h"

namespace {
// Spelled as in AddTo and as callers pass to Add; a differing name would open a second entry in
// the log's line.
constexpr const char* NAMES[] = {"sixes",     "overthrows", "reviews", "wides", "perfect_runs",
                                 "slow_runs", "short_runs", "dives",   "coins"};
}  // namespace

OverCounts* OverCounts::instance = nullptr;

void OverCounts::Reset() {
    sixes = overthrows = reviews = wides = perfect_runs = slow_runs = short_runs = dives = coins = 0;
}

void OverCounts::AddTo(nlohmann::ordered_json& line) const {
    line["sixes"] = sixes;
    line["overthrows"] = overthrows;
    line["reviews"] = reviews;
    line["wides"] = wides;
    line["perfect_runs"] = perfect_runs;
    line["slow_runs"] = slow_runs;
    line["short_runs"] = short_runs;
    line["dives"] = dives;
    line["coins"] = coins;
}

void OverCounts::Start() {
    log_ = scene().FindComponent<OverLog>();
}

// Takes the field as a member pointer, as in Add(&OverCounts::sixes, "sixes"). Without a live
// instance nothing is counted.
void OverCounts::Add(int OverCounts::*count, const char* name) {
    OverCounts* c = instance;
    if (c == nullptr) return;
    ++(c->*count);
    if (c->log_ != nullptr) c->log_->AddCount(name, 1);
}

// Adding 0 creates each entry, which also fixes their order. Call it after OverLog::BeginOver:
// between overs AddCount drops the call, and BeginOver clears the counts.
void OverCounts::OverStarted() {
    if (log_ == nullptr) return;
    for (const char* name : NAMES) log_->AddCount(name, 0);
}
