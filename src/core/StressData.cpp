/*
 * Supplies the difficulty table, from a JSON file or from rows built into the code, and checks
 * that a row's ranges can only produce overs that can be planned. Loading reads each row field by
 * field, runs that check and reports a failing row, but keeps it in the table. The built-in rows
 * step in when the file does not load or lists no rows.
 */
#include "core/StressData.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/runtime/DataFile.h"

bool StressData::AlwaysPlannable() const {
    // The upper bounds are exclusive, and max keeps at least one value when a range is empty or
    // reversed.
    const int lastBalls = std::max(minBalls, maxBalls - 1);
    const int lastExtra = std::max(minExtra, maxExtra - 1);
    if (minBalls < 1 || minSR < 0 || maxSR < minSR) return false;
    for (int b = minBalls; b <= lastBalls; ++b) {
        // Checking the two extremes for each ball count covers all draws between them. For the
        // first built-in row and 3 balls, fewest is 3 + 2 = 5 and most is 4 + 3 = 7, inside 3 to
        // 12.
        const int fewest = static_cast<int>(std::trunc(b * minSR)) + minExtra;
        const int most = static_cast<int>(std::trunc(b * maxSR)) + lastExtra;
        if (fewest < b || most > 4 * b) return false;
    }
    return true;
}

std::vector<StressData> StressData::BuiltInTable() {
    return {
        {1.0f, 1.5f, 3, 5, 2, 4}, {1.2f, 1.8f, 3, 6, 2, 4}, {1.5f, 2.0f, 4, 6, 2, 4},
        {1.7f, 2.2f, 4, 7, 1, 4}, {1.9f, 2.4f, 5, 7, 1, 3}, {2.1f, 2.6f, 5, 7, 1, 3},
        {2.3f, 2.8f, 6, 7, 1, 3}, {2.5f, 3.0f, 6, 7, 1, 2},
    };
}

std::vector<StressData> StressData::LoadTable(const std::string& file) {
    const DataFile data = DataFile::Load(file);
    if (!data.ok()) return BuiltInTable();
    // "adaptation" sits beside the rows for the game-state controller.
    data.CheckKeys(data.root(), {"rows", "adaptation", "comment"});
    const nlohmann::json& rows = data.List(data.root(), "rows");
    std::vector<StressData> table;
    for (size_t i = 0; i < rows.size(); ++i) {
        const nlohmann::json& r = rows[i];
        const std::string where = "rows[" + std::to_string(i) + "]";
        data.CheckKeys(r, {"minSR", "maxSR", "minBalls", "maxBalls", "minExtra", "maxExtra"}, where);
        StressData s;
        // A field the row leaves out falls back to the struct's own default.
        s.minSR = data.Get<float>(r, "minSR", s.minSR);
        s.maxSR = data.Get<float>(r, "maxSR", s.maxSR);
        s.minBalls = data.Get<int>(r, "minBalls", s.minBalls);
        s.maxBalls = data.Get<int>(r, "maxBalls", s.maxBalls);
        s.minExtra = data.Get<int>(r, "minExtra", s.minExtra);
        s.maxExtra = data.Get<int>(r, "maxExtra", s.maxExtra);
        // An over with no plan is lost on its first ball: such a row is a data mistake, not a hard level.
        if (!s.AlwaysPlannable()) {
            data.Report(where, "can draw an over with no plan (balls <= target + extra <= 4 x balls fails)");
        }
        table.push_back(s);
    }
    if (table.empty()) {
        data.Report("rows", "is empty; using the built-in difficulty table");
        return BuiltInTable();
    }
    return table;
}
