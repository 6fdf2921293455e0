/*
 * Checks that SaveBatch joins key writes and balance changes on one SaveFile into a single commit
 * when the outermost batch ends. The tests watch the commit count and use ReadBack to open the
 * file a second time, which shows what is really saved as opposed to what the open store holds in
 * memory. The last test kills a writing child process again and again and checks that the keys and
 * the coin balance it left always belong to the same round.
 */
#include "platform/save/SaveBatch.h"

#include <gtest/gtest.h>

#include <random>

#include "KillWhileWriting.h"
#include "TempDir.h"
#include "platform/save/MemoryKeyValueStore.h"
#include "platform/save/SaveFile.h"
#include "platform/save/SqliteBalanceStorage.h"
#include "platform/save/SqliteKeyValueStore.h"

namespace {

// What another run of the game would find in the file now.
struct OnDisk {
    // -1 stands for a value that is not in the file, which keeps it apart from a saved 0.
    int a = -1;
    std::string b;
    int coins = -1;
};

OnDisk ReadBack(const std::filesystem::path& dir) {
    auto save = SaveFile::OpenForReading(dir);
    // With no save to read, the result keeps its defaults, so a or coins of -1 also covers a
    // missing file.
    if (save == nullptr) return {};
    const SqliteKeyValueStore store(save);
    const auto balances = SqliteBalanceStorage(save).LoadAll();
    return {store.GetInt("a", -1), store.GetString("b"),
            balances.contains("gold_coin") ? balances.at("gold_coin") : -1};
}

TEST(SaveBatch, KeysAndBalancesOfANestedBatchAreCommittedOnceAtTheOutermostEnd) {
    TempDir temp;
    auto save = SaveFile::Open(temp.path());
    SqliteKeyValueStore store(save);
    SqliteBalanceStorage balances(save);
    // Only the difference from this count is checked, so commits made while opening the file do
    // not matter.
    const long long before = save->commitCount();
    {
        const SaveBatch outer(&store);
        store.SetInt("a", 1);
        store.Save();
        {
            const SaveBatch inner(&store);
            EXPECT_TRUE(balances.Store("gold_coin", 100));
            store.SetString("b", "one");
            store.Save();
        }
        EXPECT_EQ(store.GetInt("a"), 1) << "reads see the batch's writes";
        EXPECT_EQ(ReadBack(temp.path()).a, -1) << "nothing reaches the file before the batch ends";
        EXPECT_EQ(ReadBack(temp.path()).coins, -1);
        EXPECT_EQ(save->commitCount(), before);
    }
    // Two Save calls and one balance change, spread over two batches, still add up to one commit.
    EXPECT_EQ(save->commitCount(), before + 1);
    const OnDisk disk = ReadBack(temp.path());
    EXPECT_EQ(disk.a, 1);
    EXPECT_EQ(disk.b, "one");
    EXPECT_EQ(disk.coins, 100);
    EXPECT_EQ(store.pendingCount(), 0u);
}

TEST(SaveBatch, ABatchWithNoSaveCommitsNothingAndUnsavedWritesStayUnsaved) {
    TempDir temp;
    auto save = SaveFile::Open(temp.path());
    SqliteKeyValueStore store(save);
    SqliteBalanceStorage balances(save);
    const long long before = save->commitCount();
    { const SaveBatch idle(&store); }
    EXPECT_EQ(save->commitCount(), before);
    // A key written without Save() does not ride along with a balance commit.
    store.SetInt("a", 5);
    {
        const SaveBatch batch(&store);
        balances.Store("gold_coin", 3);
    }
    const OnDisk disk = ReadBack(temp.path());
    EXPECT_EQ(disk.coins, 3);
    EXPECT_EQ(disk.a, -1);
    // The balance was committed, but the key is still waiting for a Save of its own.
    EXPECT_EQ(store.pendingCount(), 1u);
}

TEST(SaveBatch, ABatchOnAMemoryStoreCountsOneSaveAndANullStoreIsHarmless) {
    MemoryKeyValueStore store;
    {
        const SaveBatch outer(&store);
        store.Save();
        {
            const SaveBatch inner(&store);
            store.Save();
        }
        EXPECT_EQ(store.saveCount(), 0);
    }
    EXPECT_EQ(store.saveCount(), 1);
    store.Save();
    // Outside a batch Save counts at once: one for the whole nested batch before, plus this one,
    // makes 2.
    EXPECT_EQ(store.saveCount(), 2);
    { const SaveBatch none(nullptr); }
}

// Saves a consistent change in one batch per round (a, b and the coin balance all equal to the round,
// each saved on its own as game code does), as fast as it can, until it is killed.
[[noreturn]] void SaveBatchesForever(const std::filesystem::path& dir) {
    auto save = SaveFile::Open(dir);
    SqliteKeyValueStore store(save);
    SqliteBalanceStorage balances(save);
    // Carries on from the last saved round, so the value grows from run to run and the test can
    // tell when a saved round was lost.
    for (int round = store.GetInt("a") + 1;; ++round) {
        const SaveBatch batch(&store);
        store.SetInt("a", round);
        store.Save();
        balances.Store("gold_coin", round);
        // Destroyed before the outer batch, as locals go in reverse order. The commit therefore
        // comes at the end of the loop body, when a, b and the coins all hold this round.
        const SaveBatch nested(&store);
        store.SetString("b", std::to_string(round));
        store.Save();
    }
}

TEST(SaveBatchCrash, AKillAtAnyInstantLeavesABatchWholeOrAbsent) {
    TempDir temp;
    // A fixed seed repeats the same delays, though the point a kill hits in the writing still
    // varies.
    std::mt19937 random(20261224);
    int last = 0;
    for (int run = 0; run < 10; ++run) {
        ASSERT_TRUE(KillWhileWriting([&] { SaveBatchesForever(temp.path()); }, random));

        testing::internal::CaptureStderr();
        auto save = SaveFile::Open(temp.path());
        // A kill must not look like damage: reopening prints nothing and sets no file aside.
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "run " << run;
        EXPECT_TRUE(save->setAsidePath().empty());
        const SqliteKeyValueStore store(save);
        const int a = store.GetInt("a");
        // Before the first commit nothing is there: a reads 0 and so must b.
        EXPECT_EQ(store.GetString("b", "0"), std::to_string(a)) << "run " << run;
        const auto balances = SqliteBalanceStorage(save).LoadAll();
        const int coins = balances.contains("gold_coin") ? balances.at("gold_coin") : 0;
        EXPECT_EQ(coins, a) << "run " << run << ": the balance and the keys were saved apart";
        // The writer may be killed before it commits anything new, so an unchanged round is fine
        // but a lower one is not.
        EXPECT_GE(a, last) << "a saved round was lost";
        last = a;
    }
    // Without this the test would pass even if no run ever saved, as 0 matches 0 throughout.
    EXPECT_GT(last, 0) << "the writer never got to save";
}

}  // namespace
