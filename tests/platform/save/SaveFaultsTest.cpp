// The save under faults from outside: another program on the file, a full disk, a file the game may
// not open, something that is not a file.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "SmallDisk.h"
#include "TempDir.h"
#include "platform/save/SaveBatch.h"
#include "platform/save/SaveFile.h"
#include "platform/save/SqliteBalanceStorage.h"
#include "platform/save/SqliteKeyValueStore.h"

namespace {

bool AnySetAside(const std::filesystem::path& dir) {
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (entry.path().filename().string().starts_with("save.db.corrupt-")) return true;
    }
    return false;
}

// What a frame does to the save: its changes, committed at the batch's end.
void Frame(SqliteKeyValueStore& store, int round) {
    const SaveBatch batch(&store);
    store.SetInt("round", round);
    store.SetString("note" + std::to_string(round % 40), std::string(60 + round % 200, 'a' + round % 26));
    store.Save();
}

// Two programs opening a fresh save at the same moment both find whole tables, made once: neither
// plays without a save, nor takes the other's new save for a damaged one. (Two copies of the game are
// kept apart by the folder's lock; this is the file on its own.)
TEST(SaveFaults, TwoCopiesMakingTheTablesAtOnceBothGetASave) {
    for (int round = 0; round < 20; ++round) {
        TempDir temp;
        int go[2];
        ASSERT_EQ(pipe(go), 0);
        pid_t children[2];
        for (pid_t& child : children) {
            child = fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                char start = 0;
                if (read(go[0], &start, 1) != 1) _exit(3);
                testing::internal::CaptureStderr();
                auto save = SaveFile::Open(temp.path());
                SqliteKeyValueStore store(save);
                store.SetInt("copy", static_cast<int>(getpid()));
                store.Save();
                // The other copy may hold the file at that moment: this commit waits for it, as the
                // last one of a game that quits does.
                save->CommitBeforeQuit();
                const std::string said = testing::internal::GetCapturedStderr();
                const bool quiet =
                    said.find("cannot") == std::string::npos && said.find("exists") == std::string::npos;
                if (!quiet && write(1, said.data(), said.size()) < 0) _exit(4);
                _exit(save->persistent() && store.pendingCount() == 0 && quiet ? 0 : 1);
            }
        }
        ASSERT_EQ(write(go[1], "gg", 2), 2);
        for (pid_t child : children) {
            int status = 0;
            waitpid(child, &status, 0);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "round " << round;
        }
        close(go[0]);
        close(go[1]);
        EXPECT_FALSE(AnySetAside(temp.path()));
    }
}

// Another program holding the file's write lock never makes a frame wait: the frame's commit fails at
// once, the change waits in memory, and a frame after the lock is freed saves it.
TEST(SaveFaults, ASaveLockedByAnotherProgramNeverHoldsUpAFrame) {
    TempDir temp;
    auto save = SaveFile::Open(temp.path());
    SqliteKeyValueStore store(save);
    Frame(store, 1);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((temp.path() / SaveFile::FILE_NAME).c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

    testing::internal::CaptureStderr();
    // The old commit waited 2 s for the lock; a frame has 16 ms.
    for (int round = 2; round < 40; ++round) {
        const auto start = std::chrono::steady_clock::now();
        Frame(store, round);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(100)) << round;
    }
    EXPECT_TRUE(save->failing());
    EXPECT_GT(store.pendingCount(), 0u);
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    // The next try comes once the rest after a failure is over, at the end of some frame.
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    { const SaveBatch quietFrame(&store); }
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(save->failing());
    EXPECT_EQ(store.pendingCount(), 0u);
    EXPECT_NE(errors.find("could not be saved (database is locked)"), std::string::npos) << errors;
    EXPECT_NE(errors.find("saved again"), std::string::npos) << errors;
    sqlite3_close(other);
    SqliteKeyValueStore reopened(SaveFile::Open(temp.path()));
    EXPECT_EQ(reopened.GetInt("round"), 39);
    EXPECT_EQ(reopened.All().size(), store.All().size());
}

// The disk fills mid-run and room is freed later: the commits after that succeed, the log of commits
// never keeps the room it took, and the file holds the game's whole state, settled values too.
TEST(SaveFaults, AFullDiskFreedMidRunCatchesUpWithTheWholeGame) {
    const SmallDisk disk(1024 * 1024);
    if (!disk.mounted()) GTEST_SKIP() << disk.whyNot();
    const std::filesystem::path dir = disk.path() / "save";
    testing::internal::CaptureStderr();
    for (int seed = 0; seed < 4; ++seed) {
        std::filesystem::remove_all(dir);
        auto save = SaveFile::Open(dir);
        SqliteKeyValueStore store(save);
        SqliteBalanceStorage balances(save);
        balances.LoadAll();
        int round = 0;
        for (; round < 100; ++round) Frame(store, round + seed);
        store.SetInt("settled", 5);
        store.Save();
        balances.Store("gold_coin", 10);
        const std::filesystem::path filler = disk.Fill();
        for (int failed = 0; failed < 200 && !save->failing(); ++failed) Frame(store, round++ + seed);
        ASSERT_TRUE(save->failing()) << "the full disk never refused a commit";
        for (int more = 0; more < 50; ++more) Frame(store, round++ + seed);
        balances.Store("gold_coin", 11);
        std::filesystem::remove(filler);
        // Something else takes a settled value away meanwhile: catching up puts the game's back.
        sqlite3* other = nullptr;
        sqlite3_open((dir / SaveFile::FILE_NAME).c_str(), &other);
        ASSERT_EQ(
            sqlite3_exec(other, "DELETE FROM key_values WHERE key = 'settled'", nullptr, nullptr, nullptr),
            SQLITE_OK);
        sqlite3_close(other);
        std::this_thread::sleep_for(std::chrono::milliseconds(600));
        Frame(store, round++ + seed);
        EXPECT_FALSE(save->failing()) << "seed " << seed;
        EXPECT_EQ(store.pendingCount(), 0u);
        EXPECT_EQ(SqliteKeyValueStore(SaveFile::OpenForReading(dir)).GetInt("settled"), 5) << "seed " << seed;
        // Saving goes on, and the log of commits does not keep growing into the disk.
        for (int later = 0; later < 2000; ++later) Frame(store, round++ + seed);
        EXPECT_FALSE(save->failing()) << "seed " << seed;
        std::error_code error;
        EXPECT_LT(std::filesystem::file_size(dir / "save.db-wal", error), 400u * 1024) << "seed " << seed;

        SqliteKeyValueStore reopened(SaveFile::Open(dir));
        const auto held = store.All();
        const auto stored = reopened.All();
        ASSERT_EQ(stored.size(), held.size()) << "seed " << seed;
        for (size_t i = 0; i < held.size(); ++i) {
            EXPECT_EQ(stored[i].key, held[i].key);
            EXPECT_EQ(stored[i].intValue, held[i].intValue) << held[i].key;
            EXPECT_EQ(stored[i].textValue, held[i].textValue) << held[i].key;
        }
        EXPECT_EQ(SqliteBalanceStorage(SaveFile::OpenForReading(dir)).LoadAll().at("gold_coin"), 11);
    }
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_NE(errors.find("could not be saved (database or disk is full)"), std::string::npos) << errors;
}

// Runs check in a process of its own as a user who is not root (who may open any file), or here when
// this one is not root already; true when check returned true.
bool AsAPlainUser(const std::filesystem::path& dir, const std::function<bool()>& check) {
    if (geteuid() != 0) return check();
    chmod(dir.c_str(), 0777);
    const pid_t child = fork();
    if (child == 0) {
        if (setgid(65534) != 0 || setuid(65534) != 0) _exit(2);
        _exit(check() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A save the game may not open is a permission problem, said as one, and never moved aside as
// damaged: it is intact, and the next start with the right permissions finds it.
TEST(SaveFaults, ASaveTheGameMayNotOpenIsReportedAsSuchAndLeftInPlace) {
    TempDir temp;
    const std::filesystem::path path = temp.path() / SaveFile::FILE_NAME;
    {
        SqliteKeyValueStore store(SaveFile::Open(temp.path()));
        store.SetInt("highscore", 41);
        store.Save();
    }
    const std::string before = ReadBytes(path);
    chmod(path.c_str(), 0);
    const bool saidSo = AsAPlainUser(temp.path(), [&] {
        testing::internal::CaptureStderr();
        auto save = SaveFile::Open(temp.path());
        const std::string errors = testing::internal::GetCapturedStderr();
        std::string problem;
        const bool unread = SaveFile::OpenForReading(temp.path(), &problem) == nullptr;
        return !save->persistent() && save->setAsidePath().empty() &&
               errors.find("Permission denied") != std::string::npos &&
               errors.find("left as it is") != std::string::npos && unread &&
               problem.find("Permission denied") != std::string::npos;
    });
    EXPECT_TRUE(saidSo);
    EXPECT_FALSE(AnySetAside(temp.path()));
    chmod(path.c_str(), 0644);
    EXPECT_EQ(ReadBytes(path), before);
    EXPECT_EQ(SqliteKeyValueStore(SaveFile::Open(temp.path())).GetInt("highscore"), 41);
}

// Whatever else stands where the save should be is named and left alone, and nothing waits on it.
TEST(SaveFaults, SomethingThatIsNotAFileIsNamedAndLeftAlone) {
    TempDir temp;
    const std::filesystem::path path = temp.path() / SaveFile::FILE_NAME;
    struct Case {
        const char* what;
        std::function<void()> make;
    };
    const Case cases[] = {{"a named pipe", [&] { mkfifo(path.c_str(), 0644); }},
                          {"a folder", [&] { std::filesystem::create_directory(path); }}};
    for (const Case& c : cases) {
        std::filesystem::remove_all(path);
        c.make();
        testing::internal::CaptureStderr();
        auto save = SaveFile::Open(temp.path());
        const std::string errors = testing::internal::GetCapturedStderr();
        EXPECT_FALSE(save->persistent()) << c.what;
        EXPECT_NE(errors.find(std::string("it is ") + c.what + ", not a file"), std::string::npos) << errors;
        std::string problem;
        EXPECT_EQ(SaveFile::OpenForReading(temp.path(), &problem), nullptr);
        EXPECT_NE(problem.find(c.what), std::string::npos) << problem;
        EXPECT_FALSE(AnySetAside(temp.path())) << c.what;
    }
}

TEST(SaveFaults, AnEmptySaveIsSaidToBeEmptyAndStartedAfresh) {
    TempDir temp;
    WriteBytes(temp.path() / SaveFile::FILE_NAME, "");
    testing::internal::CaptureStderr();
    auto save = SaveFile::Open(temp.path());
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(save->persistent());
    EXPECT_NE(errors.find("is empty (0 bytes)"), std::string::npos) << errors;
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
}

}  // namespace
