#include <gtest/gtest.h>

#include <memory>

#include "AllocationCounter.h"
#include "core/Keys.h"
#include "core/MatchHarness.h"
#include "core/Prefs.h"
#include "platform/save/MemoryKeyValueStore.h"
#include "platform/save/SaveFile.h"
#include "platform/save/SqliteKeyValueStore.h"

namespace {

// Stored numbers are read on steady paths (the power-shot check runs every frame); key names are
// longer than a short string's inline room, so building one per read went to the heap each time.
TEST(PrefsAllocationTest, ReadingStoredNumbersAllocatesNothing) {
    MemoryKeyValueStore memory;
    SqliteKeyValueStore sqlite(SaveFile::InMemoryOnly());
    KeyValueStore* stores[] = {&memory, &sqlite};
    for (KeyValueStore* store : stores) {
        const Prefs prefs(store);
        prefs.Set(Keys::ObjectiveRewad_Sixes, 4);
        AllocationCounter::Begin();
        int read = 0;
        for (int frame = 0; frame < 100; ++frame) {
            read += prefs.Get(Keys::ObjectiveRewad_Sixes);
            read += prefs.Get(Keys::NeedNotificationForObjectives) +
                    (prefs.Has(Keys::Objective_currentLevel) ? 1 : 0);
        }
        EXPECT_EQ(AllocationCounter::End(), 0);
        EXPECT_EQ(read, 100 * (4 + 0 + 0));
    }
}

TEST(PrefsAllocationTest, ThePowerShotCheckOfEveryFrameAllocatesNothing) {
    MatchHarness h;
    h.Build();
    Prefs(&h.prefs).Set(Keys::ObjectiveRewad_Sixes, 3);
    h.gst->currentPerfectRuns = 6;
    AllocationCounter::Begin();
    int due = 0;
    for (int frame = 0; frame < 100; ++frame) due += h.gst->ShouldSpawnPowerUp() ? 1 : 0;
    EXPECT_EQ(AllocationCounter::End(), 0);
    EXPECT_EQ(due, 100);  // six perfect runs, a power shot every third
}

}  // namespace
