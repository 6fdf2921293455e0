/*
 * Writes settings through SqliteKeyValueStore and checks what the same store, or one opened later,
 * reads back. A setter changes what its own store reads at once but reaches the file only with
 * Save, so several tests close the first store in an inner scope and check through a second one.
 * WriteRaw goes round the store with plain SQL to plant rows of kinds that the setters do not
 * write. Tests that need the commit count or the connection keep the SaveFile themselves and share
 * it with the store.
 */
#include "platform/save/SqliteKeyValueStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <climits>

#include "TempDir.h"

namespace {

class SqliteKeyValueStoreTest : public testing::Test {
protected:
    // Each call opens the save anew, so a second store has to find its values in the file and not
    // in the first one's memory.
    std::unique_ptr<SqliteKeyValueStore> Open() {
        return std::make_unique<SqliteKeyValueStore>(SaveFile::Open(temp.path()));
    }

    // Puts a row straight into the file, as a damaged or foreign writer might.
    void WriteRaw(const char* sql) {
        { Open(); }  // makes the tables
        sqlite3* db = nullptr;
        // A failed ASSERT returns from WriteRaw alone; the calling test still goes on.
        ASSERT_EQ(sqlite3_open((temp.path() / SaveFile::FILE_NAME).c_str(), &db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close(db);
    }

    TempDir temp;
};

TEST_F(SqliteKeyValueStoreTest, SavedValuesSurviveReopening) {
    {
        auto store = Open();
        store->SetInt("highscore", 12);
        store->SetInt("lowest", INT_MIN);
        store->SetInt("highest", INT_MAX);
        store->SetString("saveTime", "2026-12-22 18:30:00");
        store->SetString("empty", "");
        // The length of 5 is needed because of the zero byte after the "a": without it the string
        // would end there and hold one character.
        store->SetString("odd", std::string("a\0b\xff\"", 5));
        store->Save();
    }
    auto store = Open();
    EXPECT_EQ(store->GetInt("highscore"), 12);
    EXPECT_EQ(store->GetInt("lowest"), INT_MIN);
    EXPECT_EQ(store->GetInt("highest"), INT_MAX);
    EXPECT_EQ(store->GetString("saveTime"), "2026-12-22 18:30:00");
    EXPECT_TRUE(store->HasKey("empty"));
    // An empty text is a stored value, so the default is not used.
    EXPECT_EQ(store->GetString("empty", "default"), "");
    EXPECT_EQ(store->GetString("odd"), std::string("a\0b\xff\"", 5));
}

TEST_F(SqliteKeyValueStoreTest, MissingKeysAndTheOtherTypeReadAsTheDefault) {
    {
        auto store = Open();
        store->SetInt("number", 7);
        store->SetString("text", "7");
        store->Save();
    }
    auto store = Open();
    EXPECT_EQ(store->GetInt("absent"), 0);
    EXPECT_EQ(store->GetInt("absent", 23), 23);
    EXPECT_EQ(store->GetString("absent"), "");
    EXPECT_EQ(store->GetString("absent", "none"), "none");
    EXPECT_FALSE(store->HasKey("absent"));
    // The text "7" is not converted to a number, nor the number 7 to a text below: the other type
    // counts as missing.
    EXPECT_EQ(store->GetInt("text", -1), -1);
    EXPECT_EQ(store->GetString("number", "x"), "x");
    EXPECT_TRUE(store->HasKey("text"));
}

TEST_F(SqliteKeyValueStoreTest, UnsavedWritesAreReadButLostWithoutSave) {
    {
        auto store = Open();
        store->SetInt("kept", 1);
        store->Save();
        store->SetInt("kept", 2);
        store->SetInt("fresh", 3);
        store->DeleteKey("kept");
        store->SetInt("kept", 4);
        store->SetString("fresh", "now text");
        EXPECT_EQ(store->GetInt("kept"), 4);
        EXPECT_EQ(store->GetString("fresh"), "now text");
        EXPECT_EQ(store->GetInt("fresh", -1), -1);
        // Pending writes are counted by key, not by call: the five changes since the last Save
        // touch only "kept" and "fresh".
        EXPECT_EQ(store->pendingCount(), 2u);
    }
    auto store = Open();
    // The last saved value is back: the 2, the deletion and the 4 were never committed.
    EXPECT_EQ(store->GetInt("kept"), 1);
    EXPECT_FALSE(store->HasKey("fresh"));
}

TEST_F(SqliteKeyValueStoreTest, WritingTheValueAlreadyHeldCommitsNothing) {
    auto save = SaveFile::Open(temp.path());
    SqliteKeyValueStore store(save);
    store.SetInt("n", 1);
    store.SetString("t", "x");
    store.Save();
    // Taken after the first Save, so commits made while opening and filling the store do not
    // count.
    const long long commits = save->commitCount();
    store.SetInt("n", 1);
    store.SetString("t", "x");
    store.DeleteKey("absent");
    store.Save();
    EXPECT_EQ(save->commitCount(), commits);
    EXPECT_EQ(store.pendingCount(), 0u);
    // A value of the other type, a changed value or a deleted key is still written.
    store.SetString("n", "1");
    store.Save();
    // The 0 never reaches the file, because the deletion replaces it before the Save.
    store.SetInt("t", 0);
    store.DeleteKey("t");
    store.Save();
    // One commit for "n" changing its type and one for the deletion of "t".
    EXPECT_EQ(save->commitCount(), commits + 2);
    SqliteKeyValueStore reopened(SaveFile::Open(temp.path()));
    EXPECT_EQ(reopened.GetString("n"), "1");
    EXPECT_FALSE(reopened.HasKey("t"));
}

TEST_F(SqliteKeyValueStoreTest, DeletedKeysStayDeletedAfterSave) {
    {
        auto store = Open();
        store->SetInt("a", 1);
        store->SetInt("b", 2);
        store->Save();
        store->DeleteKey("a");
        EXPECT_FALSE(store->HasKey("a"));
        store->Save();
        EXPECT_EQ(store->pendingCount(), 0u);
    }
    auto store = Open();
    EXPECT_FALSE(store->HasKey("a"));
    ASSERT_EQ(store->All().size(), 1u);
    EXPECT_EQ(store->All()[0].key, "b");
}

TEST_F(SqliteKeyValueStoreTest, AllListsSavedAndPendingValuesSorted) {
    auto store = Open();
    store->SetInt("m", 1);
    store->SetString("c", "x");
    store->Save();
    // At this point "c" is saved, "a" is pending, and "m" is saved with a pending deletion. All()
    // has to merge the three, giving a and c.
    store->SetInt("a", 2);
    store->DeleteKey("m");
    const auto all = store->All();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].key, "a");
    EXPECT_TRUE(all[0].isInt);
    EXPECT_EQ(all[0].intValue, 2);
    EXPECT_EQ(all[1].key, "c");
    EXPECT_FALSE(all[1].isInt);
    EXPECT_EQ(all[1].textValue, "x");
}

TEST_F(SqliteKeyValueStoreTest, UnusableStoredValuesReadAsDefaults) {
    // A real, a blob and 4294967296, which is 2^32 and too large for an int; cut down to 32 bits
    // it would pass for 0. The good row shows that bad neighbours do not spoil it.
    WriteRaw(
        "INSERT INTO key_values VALUES ('real', 1.5), ('blob', x'00ff'), ('huge', 4294967296), "
        "('fine', 5)");
    // The bad rows are reported while the store opens, so the capture covers just that.
    testing::internal::CaptureStderr();
    auto store = Open();
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_EQ(store->GetInt("real", -1), -1);
    EXPECT_EQ(store->GetString("blob", "d"), "d");
    EXPECT_EQ(store->GetInt("huge", -1), -1);
    EXPECT_FALSE(store->HasKey("huge"));
    EXPECT_EQ(store->GetInt("fine"), 5);
    EXPECT_NE(errors.find("3 stored setting(s)"), std::string::npos) << errors;
    // Writing over a bad value repairs it.
    store->SetInt("huge", 9);
    store->Save();
    testing::internal::CaptureStderr();
    EXPECT_EQ(Open()->GetInt("huge"), 9);
    // "huge" now holds 9, which leaves the real and the blob.
    EXPECT_NE(testing::internal::GetCapturedStderr().find("2 stored setting(s)"), std::string::npos);
}

TEST_F(SqliteKeyValueStoreTest, FailedSaveKeepsWritesPendingAndRetries) {
    auto save = SaveFile::Open(temp.path());
    SqliteKeyValueStore store(save);
    store.SetInt("before", 1);
    store.Save();
    // Another connection holds the write lock, so the commit cannot happen.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((temp.path() / SaveFile::FILE_NAME).c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    // One millisecond, so that each Save below fails almost at once instead of waiting for the
    // lock.
    sqlite3_busy_timeout(save->db(), 1);
    store.SetInt("during", 2);
    testing::internal::CaptureStderr();
    store.Save();
    // A second failure in a row must keep the write pending too, but add no second message.
    store.Save();
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_EQ(store.pendingCount(), 1u);
    EXPECT_EQ(store.GetInt("during"), 2);
    EXPECT_NE(errors.find("could not be saved"), std::string::npos);
    // The first and the last match are at the same place, so the text occurs once. The check above
    // rules out that both are npos.
    EXPECT_EQ(errors.find("could not be saved"), errors.rfind("could not be saved")) << "reported once";
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    store.Save();
    EXPECT_EQ(store.pendingCount(), 0u);
    EXPECT_EQ(SqliteKeyValueStore(SaveFile::Open(temp.path())).GetInt("during"), 2);
}

TEST(SqliteKeyValueStoreInMemory, WorksWithoutAFile) {
    SqliteKeyValueStore store(SaveFile::InMemoryOnly());
    store.SetInt("a", 3);
    store.Save();
    EXPECT_EQ(store.GetInt("a"), 3);
    EXPECT_EQ(store.pendingCount(), 0u);
    // Without any SaveFile the store still takes writes and reads them back from memory.
    SqliteKeyValueStore none(nullptr);
    none.SetString("b", "x");
    none.Save();
    EXPECT_EQ(none.GetString("b"), "x");
}

}  // namespace
