/*
 * Checks that WholeFile::Write puts every byte under the final name or returns a reason and leaves
 * the folder's files as they were. An empty string from Write means success. The tests then read
 * the file back with Read and list the folder with Names, so a leftover partial or temporary file
 * would show up as an extra name.
 */
#include "platform/runtime/WholeFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <iterator>

#include "SmallDisk.h"
#include "TestTemp.h"

namespace {

std::string Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> Names(const std::filesystem::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        names.push_back(entry.path().filename());
    // The directory iterator gives entries in no fixed order, so the names are sorted to make the
    // comparisons stable.
    std::sort(names.begin(), names.end());
    return names;
}

TEST(WholeFile, WritesEveryByteAndReplacesAnOlderFile) {
    const auto dir = TestTempPath("zintara-whole");
    std::filesystem::create_directories(dir);
    const std::string bytes(100000, 'z');
    EXPECT_EQ(WholeFile::Write(dir / "a.png", "old"), "");
    EXPECT_EQ(WholeFile::Write(dir / "a.png", bytes), "");
    EXPECT_EQ(Read(dir / "a.png"), bytes);
    EXPECT_EQ(Names(dir), std::vector<std::string>{"a.png"});
    std::filesystem::remove_all(dir);
}

// A full disk or a device that takes nothing: the reason, and never a file empty or cut short (an
// older file of that name stays as it was).
TEST(WholeFile, AWriteThatCannotFinishLeavesNothingBehind) {
    // On Linux this device fails each write as a full disk would. It needs no mount, so this check
    // runs even where the rest is skipped.
    EXPECT_EQ(WholeFile::Write("/dev/full", "picture"), "No space left on device");
    const SmallDisk disk(32 * 1024);
    if (!disk.mounted()) GTEST_SKIP() << disk.whyNot();
    EXPECT_EQ(WholeFile::Write(disk.path() / "kept.png", "an older picture"), "");
    const std::string big(64 * 1024, 'p');
    EXPECT_EQ(WholeFile::Write(disk.path() / "new.png", big), "No space left on device");
    EXPECT_EQ(WholeFile::Write(disk.path() / "kept.png", big), "No space left on device");
    EXPECT_EQ(Names(disk.path()), std::vector<std::string>{"kept.png"});
    EXPECT_EQ(Read(disk.path() / "kept.png"), "an older picture");
}

TEST(WholeFile, AFolderOrAPipeWithoutAReaderIsRefusedWithoutWaiting) {
    const auto dir = TestTempPath("zintara-whole");
    std::filesystem::create_directories(dir / "folder");
    // Nobody opens the pipe for reading, so an ordinary blocking open for writing would hang the
    // test here.
    mkfifo((dir / "pipe").c_str(), 0644);
    EXPECT_EQ(WholeFile::Write(dir / "folder", "x"), "it is a folder");
    EXPECT_NE(WholeFile::Write(dir / "pipe", "x"), "");
    EXPECT_EQ(Names(dir), (std::vector<std::string>{"folder", "pipe"}));
    std::filesystem::remove_all(dir);
}

}  // namespace
