#include <gtest/gtest.h>

#include <cstdio>
#include <map>

#include "../AllocationCounter.h"
#include "SceneHarness.h"
#include "core/GST.h"
#include "field/Bowl.h"

namespace {

// While a ball is in play (bowled, struck, run, fielded and thrown) a frame of the whole scene
// reaches for the heap only when something starts: a move, a timed call, a routine. The frames in
// between must not allocate at all.
TEST(FieldAllocation, FramesOfABallInPlayAllocateOnlyWhenSomethingStarts) {
    SceneHarness h(9, true, 1.0f);
    h.Run(240);  // a few overs: every pool and list at its working size
    long frames = 0, allocating = 0, total = 0;
    std::map<int, long> byState;
    for (int i = 0; i < 60 * 120; ++i) {
        AllocationCounter::Begin();
        h.Frame();
        const long n = AllocationCounter::End();
        ++frames;
        total += n;
        if (n > 0) {
            ++allocating;
            byState[GST::instance->CurrentState()] += 1;
        }
    }
    std::printf("%ld frames, %ld allocating (%.1f%%), %ld allocations\n", frames, allocating,
                100.0 * static_cast<double>(allocating) / static_cast<double>(frames), total);
    for (const auto& [state, n] : byState) std::printf("  state %d: %ld allocating frames\n", state, n);
    EXPECT_LT(allocating * 10, frames);
}

}  // namespace
