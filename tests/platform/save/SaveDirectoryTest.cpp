/*
 * Checks how the save folder is chosen and created. Resolve gets its three candidates as
 * arguments, so the table of cases can try each combination without touching the real environment.
 * Ensure is run on real temporary folders, both where it must succeed and where it must refuse and
 * say why on stderr.
 */
#include "platform/save/SaveDirectory.h"

#include <gtest/gtest.h>

#include "TempDir.h"

namespace {

// The candidates are listed in order of preference. An explicit folder is used exactly as given,
// even when relative, while the other two get the game's own subfolder added. A null pointer and
// an empty string are both passed over.
struct ResolveCase {
    const char* explicitDir;
    const char* xdgDataHome;
    const char* home;
    const char* expected;
};

class SaveDirectoryResolve : public testing::TestWithParam<ResolveCase> {};

TEST_P(SaveDirectoryResolve, PicksTheFirstUsablePlace) {
    const ResolveCase& c = GetParam();
    EXPECT_EQ(SaveDirectory::Resolve(c.explicitDir, c.xdgDataHome, c.home),
              std::filesystem::path(c.expected));
}

INSTANTIATE_TEST_SUITE_P(Cases, SaveDirectoryResolve,
                         testing::Values(ResolveCase{"saves/mine", "/xdg", "/home/p", "saves/mine"},
                                         ResolveCase{"", "/xdg", "/home/p", "/xdg/zintara"},
                                         ResolveCase{"", "", "/home/p", "/home/p/.local/share/zintara"},
                                         ResolveCase{"", nullptr, "/home/p", "/home/p/.local/share/zintara"},
                                         // A relative XDG_DATA_HOME is not allowed and falls through to HOME.
                                         ResolveCase{"", "relative/xdg", "/home/p",
                                                     "/home/p/.local/share/zintara"},
                                         ResolveCase{"", nullptr, nullptr, ""}, ResolveCase{"", "", "", ""}));

TEST(SaveDirectory, EnsureCreatesMissingParents) {
    TempDir temp;
    const std::filesystem::path dir = temp.path() / "a" / "b" / "zintara";
    EXPECT_TRUE(SaveDirectory::Ensure(dir));
    EXPECT_TRUE(std::filesystem::is_directory(dir));
    // The folder exists by now, and that must count as success too, not as a failure to create it.
    EXPECT_TRUE(SaveDirectory::Ensure(dir));
}

TEST(SaveDirectory, EnsureRefusesAFileInTheWay) {
    TempDir temp;
    const std::filesystem::path dir = temp.path() / "taken";
    WriteBytes(dir, "not a folder");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(SaveDirectory::Ensure(dir));
    // Having no path at all is refused with a message of its own, different from the one for a
    // path that is taken.
    EXPECT_FALSE(SaveDirectory::Ensure(""));
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_NE(errors.find("cannot create the save folder"), std::string::npos);
    EXPECT_NE(errors.find("no save folder"), std::string::npos);
}

}  // namespace
