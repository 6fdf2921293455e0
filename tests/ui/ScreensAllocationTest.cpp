#include <gtest/gtest.h>

#include "AllocationCounter.h"
#include "ScreensHarness.h"

namespace {

// The level screen waiting on its tap, with its loops running (the trophy's bob), and the HUD
// following the score: frames allocate nothing.
TEST(ScreensAllocation, TheIdleLevelScreenAllocatesNothingPerFrame) {
    ScreensHarness h;
    ASSERT_TRUE(h.RunUntil([&] { return ScreensHarness::Visible(h.level().TapButton); }, 20));
    h.Run(3);
    AllocationCounter::Begin();
    for (int i = 0; i < 120; ++i) h.Frame();
    EXPECT_EQ(AllocationCounter::End(), 0);
}

}  // namespace
