/*
 * Compares the JSON made from a save's keys and balances with whole expected texts, so order,
 * spacing and escapes are all part of the check. It also makes sure that dumping neither creates,
 * changes nor moves files. DumpStore returns the bare text, while DumpStoreChecked returns a
 * StoreDump with either the JSON or an error, and leaves the reporting to its caller.
 */
#include "platform/save/StoreDump.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "TempDir.h"
#include "platform/save/EconomyStore.h"
#include "platform/save/SqliteBalanceStorage.h"
#include "platform/save/SqliteKeyValueStore.h"

namespace {

constexpr const char* EMPTY = R"({"keys":{},"balances":{}})";

TEST(StoreDump, AnEmptyFolderDumpsEmptyAndStaysEmpty) {
    TempDir temp;
    EXPECT_EQ(DumpStore(temp.path()), EMPTY);
    EXPECT_TRUE(std::filesystem::is_empty(temp.path()));
    // DumpStore treats a missing folder like an empty one; DumpStoreChecked gives an error for it,
    // as the last test shows.
    EXPECT_EQ(DumpStore(temp.path() / "never-made"), EMPTY);
    EXPECT_FALSE(std::filesystem::exists(temp.path() / "never-made"));
}

TEST(StoreDump, ASaveWithNothingWrittenDumpsEmpty) {
    TempDir temp;
    { SaveFile::Open(temp.path()); }
    testing::internal::CaptureStderr();
    EXPECT_EQ(DumpStore(temp.path()), EMPTY);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST(StoreDump, KeysAndBalancesSortedWithTheirTypes) {
    TempDir temp;
    {
        auto save = SaveFile::Open(temp.path());
        SqliteKeyValueStore store(save);
        store.SetString("saveTime", "12/22/2026 6:30:00 PM");
        store.SetInt("highscore", 12);
        store.SetString("quote", "say \"hi\"\n");
        store.SetInt("unsaved", 1);
        store.Save();
        // Set after the last Save, so it must not appear in the dump. The key "unsaved" above does
        // appear, because that Save wrote it.
        store.SetInt("pending", 1);
        SqliteBalanceStorage balances(save);
        // Stored in the opposite order to the expected dump, so the sorting is really tested.
        balances.Store("team_india", 1);
        balances.Store("gold_coin", 40);
    }
    EXPECT_EQ(
        DumpStore(temp.path()),
        R"({"keys":{"highscore":{"type":"int","value":12},"quote":{"type":"text","value":"say \"hi\"\n"},)"
        R"("saveTime":{"type":"text","value":"12/22/2026 6:30:00 PM"},"unsaved":{"type":"int","value":1}},)"
        R"("balances":{"gold_coin":40,"team_india":1}})");
}

TEST(StoreDump, DumpingChangesNothing) {
    TempDir temp;
    {
        SqliteKeyValueStore store(SaveFile::Open(temp.path()));
        store.SetInt("a", 1);
        store.Save();
    }
    const std::string before = ReadBytes(temp.path() / SaveFile::FILE_NAME);
    const std::string first = DumpStore(temp.path());
    EXPECT_EQ(DumpStore(temp.path()), first);
    EXPECT_EQ(ReadBytes(temp.path() / SaveFile::FILE_NAME), before);
    EXPECT_EQ(SqliteKeyValueStore(SaveFile::Open(temp.path())).All().size(), 1u);
}

TEST(StoreDump, TextsThatAreNotUtf8AreShownNotRefused) {
    TempDir temp;
    {
        SqliteKeyValueStore store(SaveFile::Open(temp.path()));
        // The literal is split because a "b" right after \xff would be read as one more hex digit.
        store.SetString("bad",
                        "a\xff"
                        "b");
        store.Save();
    }
    // EF BF BD is the UTF-8 form of U+FFFD, the replacement character. It stands for the one bad
    // byte, and the letters around it stay.
    EXPECT_EQ(DumpStore(temp.path()),
              "{\"keys\":{\"bad\":{\"type\":\"text\",\"value\":\"a\xEF\xBF\xBD"
              "b\"}},\"balances\":{}}");
}

// An inspection of a save that cannot be read says why and moves nothing aside: garbage, a save cut
// to one byte, a foreign database.
TEST(StoreDump, AnUnreadableSaveGivesTheReasonAndIsLeftInPlace) {
    TempDir temp;
    // The last text is 15 bytes long: the zero byte that completes SQLite's 16-byte file mark is
    // not part of the string.
    const std::string cases[] = {std::string(2048, '\x5a'), "S", "SQLite format 3"};
    for (const std::string& bytes : cases) {
        WriteBytes(temp.path() / SaveFile::FILE_NAME, bytes);
        testing::internal::CaptureStderr();
        const StoreDump dump = DumpStoreChecked(temp.path());
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "the caller reports it";
        EXPECT_FALSE(dump.ok()) << bytes.size() << " bytes";
        EXPECT_NE(dump.error.find("cannot be read ("), std::string::npos) << dump.error;
        EXPECT_EQ(dump.json, "");
        EXPECT_EQ(ReadBytes(temp.path() / SaveFile::FILE_NAME), bytes);
        // Counts the folder's entries. Just the save may be there, with no set-aside copy and no
        // helper file of SQLite's beside it.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(temp.path()), {}), 1);
    }
    std::filesystem::remove(temp.path() / SaveFile::FILE_NAME);
    EXPECT_TRUE(DumpStoreChecked(temp.path()).ok()) << "a folder with no save yet is not a fault";
    // A folder that is not there is named, not dumped as an empty save.
    const StoreDump missing = DumpStoreChecked(temp.path() / "none");
    EXPECT_FALSE(missing.ok());
    EXPECT_NE(missing.error.find("no save folder"), std::string::npos) << missing.error;
}

}  // namespace
