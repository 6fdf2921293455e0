/*
 * Keeps a set of running counts that are zeroed together and written together into one JSON
 * object.
 */
#include "field/OverCounts.h"

OverCounts* OverCounts::instance = nullptr;

void OverCounts::Reset() {
    sixes = overthrows = reviews = wides = perfect_runs = slow_runs = short_runs = dives = coins = 0;
}

// An ordered_json object keeps insertion order, so the order of these assignments sets the order
// of new keys in the output.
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
