#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "IdealPlayer.h"
#include "core/OverLog.h"
#include "field/Bowl.h"

namespace {

// Overs the ideal player plays at each row of the difficulty table.
constexpr int OVERS_PER_ROW = 400;

struct RowResult {
    int overs = 0;
    int won = 0;
};

// Every over is drawn from one row of the table (all rows replaced by it), played by the ideal player
// game after game.
RowResult PlayRow(int row, uint64_t seed) {
    SceneHarness h(seed, true, 1.0f, [](MemoryKeyValueStore& p) { p.SetInt("ObjectiveRewad_Overthrow", 0); });
    h.Frame();
    h.economy.Give("dive_id", 100000);
    IdealPlayer ideal(h);
    GST* gst = GST::instance;
    const std::vector<StressData> table = gst->stressTable;
    const StressData chosen = table.at(static_cast<size_t>(row));
    gst->stressTable.assign(table.size(), chosen);
    auto* log = h.scene.FindComponent<OverLog>();
    RowResult result;
    h.RunUntil(
        [&] {
            ideal.Play();
            for (const OverRecord& r : log->Drain()) {
                ++result.overs;
                result.won += r.won ? 1 : 0;
            }
            return result.overs >= OVERS_PER_ROW;
        },
        OVERS_PER_ROW * 120.0);
    return result;
}

class IdealPlayerRow : public testing::TestWithParam<int> {};

// The promise of the game: every over is planned to be winnable. A player who knows the plan and
// taps on the first frame of every window wins at least 99 in 100 overs at every row of the table.
TEST_P(IdealPlayerRow, WinsNinetyNineOversInAHundred) {
    const int row = GetParam();
    const RowResult r = PlayRow(row, 4001u + static_cast<uint64_t>(row) * 17u);
    ASSERT_EQ(r.overs, OVERS_PER_ROW) << "the ideal player got stuck";
    std::printf("| ideal player | row %d | won %d of %d | %.1f %% |\n", row, r.won, r.overs,
                100.0 * r.won / r.overs);
    EXPECT_GE(r.won * 100, r.overs * 99) << "row " << row;
}

INSTANTIATE_TEST_SUITE_P(Rows, IdealPlayerRow, testing::Range(0, 8));

}  // namespace
