/*
 * Puts bad, empty, locked or half-written files where SaveFile::Open looks for the save, then
 * checks what is kept, what is moved aside and what is reported on stderr. The makers, such as
 * Garbage, return bytes that one parameterised test writes to the save's path, so the same checks
 * run for each kind of damage. The crash test kills a writer process several times in the same
 * folder, so each run starts from what the last one left. Results are read back through the
 * key-value and balance stores that share one SaveFile.
 */
#include "platform/save/SaveFile.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <random>

#include "KillWhileWriting.h"
#include "TempDir.h"
#include "platform/save/EconomyStore.h"
#include "platform/save/SqliteBalanceStorage.h"
#include "platform/save/SqliteKeyValueStore.h"

namespace {

// Matches on the start of the name and does not look into subfolders, so files that a test case
// makes in folders of its own are not counted. The directory order is unspecified: callers must
// not rely on which file comes first.
std::vector<std::filesystem::path> SetAsideFiles(const std::filesystem::path& dir) {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (entry.path().filename().string().starts_with("save.db.corrupt-")) found.push_back(entry.path());
    }
    return found;
}

// Moves on by one character after each hit, so overlapping matches count too: "aa" is found twice
// in "aaa".
int Count(const std::string& text, const std::string& part) {
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

TEST(SaveFile, CreatesTheFolderAndTheFile) {
    TempDir temp;
    const std::filesystem::path dir = temp.path() / "deep" / "zintara";
    // Neither "deep" nor the folder below it exists yet, so Open has to make more than one level.
    auto save = SaveFile::Open(dir);
    EXPECT_TRUE(save->persistent());
    EXPECT_TRUE(std::filesystem::exists(dir / SaveFile::FILE_NAME));
    EXPECT_TRUE(save->setAsidePath().empty());
}

// What lies in the save file before the game opens it, and whether it must be set aside.
struct BadSaveCase {
    const char* name;
    // Gets the test's own folder as scratch space and returns the bytes that the save file is to
    // hold.
    std::string (*make)(const std::filesystem::path& dir);
};

std::string Garbage(const std::filesystem::path&) {
    // The fixed seed gives the same 4096 bytes on each run, so a failure can be repeated.
    std::mt19937 random(7);
    std::string bytes(4096, '\0');
    for (char& c : bytes) c = static_cast<char>(random());
    return bytes;
}

// A valid SQLite file holding some other program's table: the format is right, so the contents
// must be what gets it refused.
std::string ForeignDatabase(const std::filesystem::path& dir) {
    const std::filesystem::path path = dir / "other.db";
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_exec(db, "CREATE TABLE photos (id INTEGER); INSERT INTO photos VALUES (1);", nullptr, nullptr,
                 nullptr);
    sqlite3_close(db);
    return ReadBytes(path);
}

std::string TruncatedSave(const std::filesystem::path& dir) {
    const std::filesystem::path other = dir / "other";
    {
        // The inner scope ends the store before the file is read back. 500 values of 100
        // characters make 50,000 bytes of text, so half of the file still starts with a whole
        // database header and the damage lies further on.
        SqliteKeyValueStore store(SaveFile::Open(other));
        for (int i = 0; i < 500; ++i) store.SetString("key" + std::to_string(i), std::string(100, 'x'));
        store.Save();
    }
    const std::string whole = ReadBytes(other / SaveFile::FILE_NAME);
    return whole.substr(0, whole.size() / 2);
}

std::string NewerSchema(const std::filesystem::path& dir) {
    const std::filesystem::path other = dir / "newer";
    { SaveFile::Open(other); }
    sqlite3* db = nullptr;
    sqlite3_open((other / SaveFile::FILE_NAME).c_str(), &db);
    // SQLite keeps user_version in the file for the application's own use. The tables stay as Open
    // made them, so this number alone has to cause the refusal.
    sqlite3_exec(db, "PRAGMA user_version = 99", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return ReadBytes(other / SaveFile::FILE_NAME);
}

class SaveFileBad : public testing::TestWithParam<BadSaveCase> {};

TEST_P(SaveFileBad, IsSetAsideWholeAndAFreshSaveStarts) {
    TempDir temp;
    const std::string original = GetParam().make(temp.path());
    const std::filesystem::path path = temp.path() / SaveFile::FILE_NAME;
    WriteBytes(path, original);

    // GoogleTest allows one stderr capture at a time, so each must be fetched before the next one
    // starts.
    testing::internal::CaptureStderr();
    auto save = SaveFile::Open(temp.path());
    const std::string errors = testing::internal::GetCapturedStderr();

    ASSERT_TRUE(save->persistent());
    const auto aside = SetAsideFiles(temp.path());
    // Stops the test on a mismatch, since aside[0] below would be out of range on an empty list.
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(aside[0], save->setAsidePath());
    EXPECT_EQ(ReadBytes(aside[0]), original);
    // One line break means one line of report, so a single bad save must not set off a string of
    // messages.
    EXPECT_EQ(Count(errors, "\n"), 1) << errors;
    EXPECT_NE(errors.find(aside[0].filename().string()), std::string::npos) << errors;

    SqliteKeyValueStore store(save);
    EXPECT_TRUE(store.All().empty());
    store.SetInt("highscore", 3);
    store.Save();
    // The fresh save is sound: opening again sets nothing aside and keeps the new value.
    testing::internal::CaptureStderr();
    // The first store and its SaveFile are still open here, so this also shows that a second open
    // beside them works.
    EXPECT_EQ(SqliteKeyValueStore(SaveFile::Open(temp.path())).GetInt("highscore"), 3);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(SetAsideFiles(temp.path()).size(), 1u);
}

// The lambda's result ends the test's name, as in
// Cases/SaveFileBad.IsSetAsideWholeAndAFreshSaveStarts/Garbage. The names must therefore be unique
// and hold nothing but letters and digits.
INSTANTIATE_TEST_SUITE_P(Cases, SaveFileBad,
                         testing::Values(BadSaveCase{"Garbage", Garbage},
                                         BadSaveCase{"ForeignDatabase", ForeignDatabase},
                                         BadSaveCase{"TruncatedSave", TruncatedSave},
                                         BadSaveCase{"NewerSchema", NewerSchema}),
                         [](const testing::TestParamInfo<BadSaveCase>& info) { return info.param.name; });

TEST(SaveFile, TwoBadSavesInOneSecondGetDistinctNames) {
    TempDir temp;
    const std::filesystem::path path = temp.path() / SaveFile::FILE_NAME;
    testing::internal::CaptureStderr();
    WriteBytes(path, "first garbage, long enough to be read as a header......................");
    SaveFile::Open(temp.path());
    // The first Open has left a fresh save under this name, so it goes before the second bad file
    // is put there.
    std::filesystem::remove(path);
    WriteBytes(path, "second garbage, long enough to be read as a header.....................");
    SaveFile::Open(temp.path());
    testing::internal::GetCapturedStderr();
    const auto aside = SetAsideFiles(temp.path());
    ASSERT_EQ(aside.size(), 2u);
    // Comparing the bytes shows that both bad saves were kept, not one of them twice.
    EXPECT_NE(ReadBytes(aside[0]), ReadBytes(aside[1]));
}

TEST(SaveFile, AnEmptyFileIsANewSaveNotACorruptOne) {
    TempDir temp;
    // SQLite itself takes a file of zero bytes for a new, empty database.
    WriteBytes(temp.path() / SaveFile::FILE_NAME, "");
    auto save = SaveFile::Open(temp.path());
    EXPECT_TRUE(save->persistent());
    EXPECT_TRUE(SetAsideFiles(temp.path()).empty());
}

TEST(SaveFile, AnUnusableFolderKeepsProgressInMemory) {
    TempDir temp;
    // A plain file stands where the folder should be. Unlike missing permissions, this stops root
    // as well.
    WriteBytes(temp.path() / "file", "x");
    testing::internal::CaptureStderr();
    auto save = SaveFile::Open(temp.path() / "file");
    EXPECT_NE(testing::internal::GetCapturedStderr(), "");
    EXPECT_FALSE(save->persistent());
    SqliteKeyValueStore store(save);
    store.SetInt("a", 1);
    store.Save();
    EXPECT_EQ(store.GetInt("a"), 1);
}

// Saves a consistent set (a, b, c and the coin balance all equal to the round) as fast as it can,
// until it is killed.
[[noreturn]] void SaveForever(const std::filesystem::path& dir) {
    auto save = SaveFile::Open(dir);
    SqliteKeyValueStore store(save);
    // A writer killed between the two commits left the balance a round behind: catch up first, or a
    // second such kill would leave it two behind.
    SqliteBalanceStorage(save).Store("gold_coin", store.GetInt("a"));
    // Carries on after the last committed round: if the file holds a = 41, the next round is 42.
    // In a new save GetInt gives 0, so rounds start at 1.
    for (int round = store.GetInt("a") + 1;; ++round) {
        store.SetInt("a", round);
        store.SetString("b", std::to_string(round));
        store.SetInt("c", round);
        // The three keys go to the file in this one call. A Save between the setters would let a
        // kill leave a, b and c from different rounds.
        store.Save();
        // Each balance change is its own commit: it may lag the keys by one round, never lead.
        SqliteBalanceStorage(save).Store("gold_coin", round);
    }
}

TEST(SaveFileCrash, AKillAtAnyInstantLeavesTheLastSaveWhole) {
    TempDir temp;
    std::mt19937 random(20261222);
    int last = 0;
    for (int run = 0; run < 8; ++run) {
        // The folder is the same for all eight runs, so damage left by one kill would still be
        // there for the next writer.
        ASSERT_TRUE(KillWhileWriting([&] { SaveForever(temp.path()); }, random));

        testing::internal::CaptureStderr();
        auto save = SaveFile::Open(temp.path());
        const std::string errors = testing::internal::GetCapturedStderr();
        EXPECT_EQ(errors, "") << "run " << run;
        EXPECT_TRUE(save->setAsidePath().empty());
        SqliteKeyValueStore store(save);
        const int a = store.GetInt("a");
        // This also needs at least one committed round: without one, b reads as "" while
        // to_string(0) gives "0".
        EXPECT_EQ(store.GetString("b"), std::to_string(a)) << "run " << run;
        EXPECT_EQ(store.GetInt("c"), a) << "run " << run;
        // A round read after one kill was already committed, so no later run may find a smaller
        // one.
        EXPECT_GE(a, last) << "a saved round was lost";
        const auto balances = SqliteBalanceStorage(save).LoadAll();
        const int coins = balances.contains("gold_coin") ? balances.at("gold_coin") : 0;
        // A kill between the two commits of round 42 leaves a = 42 and 41 coins, which is allowed.
        // 43 coins would mean that the balance was written before its keys.
        EXPECT_TRUE(coins == a || coins == a - 1) << "coins " << coins << " for round " << a;
        last = a;
    }
    EXPECT_GT(last, 0) << "the writer never got to save";
}

}  // namespace

namespace {

TEST(SaveFile, ASaveHeldByAnotherCopyOfTheGameIsNotSetAside) {
    TempDir temp;
    {
        SqliteKeyValueStore store(SaveFile::Open(temp.path()));
        store.SetInt("highscore", 12);
        store.Save();
    }
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((temp.path() / SaveFile::FILE_NAME).c_str(), &other), SQLITE_OK);
    // The transaction stays open, so this connection holds its lock until the ROLLBACK below and
    // the 13 is never committed.
    ASSERT_EQ(
        sqlite3_exec(other, "BEGIN EXCLUSIVE; UPDATE key_values SET value = 13", nullptr, nullptr, nullptr),
        SQLITE_OK);
    testing::internal::CaptureStderr();
    auto save = SaveFile::Open(temp.path());
    // One millisecond, so that the Save below gives up almost at once when it meets the lock.
    sqlite3_busy_timeout(save->db(), 1);
    SqliteKeyValueStore store(save);
    // The other copy's unfinished change is not seen, and ours waits until the file is free.
    EXPECT_EQ(store.GetInt("highscore"), 12);
    store.SetInt("highscore", 14);
    // Fails against the lock. The 14 stays pending, and the Save after the ROLLBACK writes it.
    store.Save();
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_NE(errors.find("could not be saved"), std::string::npos) << errors;
    EXPECT_TRUE(SetAsideFiles(temp.path()).empty());
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    store.Save();
    EXPECT_EQ(store.pendingCount(), 0u);
    EXPECT_EQ(SqliteKeyValueStore(SaveFile::Open(temp.path())).GetInt("highscore"), 14);
}

// A save cut short is set aside like any unreadable save, down to a single byte; an empty file is a
// new save (tested above).
TEST(SaveFile, ASaveCutToAFewBytesIsSetAside) {
    // A SQLite file starts with 16 fixed bytes. Both texts end inside them, at 1 and 13 bytes.
    for (const std::string bytes : {"S", "SQLite format"}) {
        TempDir temp;
        WriteBytes(temp.path() / SaveFile::FILE_NAME, bytes);
        testing::internal::CaptureStderr();
        auto save = SaveFile::Open(temp.path());
        const std::string errors = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(save->persistent());
        const auto aside = SetAsideFiles(temp.path());
        ASSERT_EQ(aside.size(), 1u) << bytes;
        EXPECT_EQ(ReadBytes(aside[0]), bytes);
        EXPECT_NE(errors.find("database header"), std::string::npos) << errors;
    }
}

}  // namespace
