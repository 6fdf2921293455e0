/*
 * Installs and packages the built game into a temporary folder, then runs those copies through the
 * shell as a player's system would. One test takes the tree made by cmake --install, the other a
 * Debian package built by cpack and unpacked without installing it. Both use the fixture's own
 * folder, which also holds the save, and judge each command by its exit code and its merged
 * output. The order inside the first test matters: it overwrites the installed teams.json near its
 * end, so checks that need good data must come before that.
 */
#include <gtest/gtest.h>

#include "ShellRun.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Names the icons, the desktop entry and the metainfo file alike, and the entry's Icon line
// repeats it, so a change here has to be made in all of them.
constexpr const char* APP_ID = "org.zintara.Zintara";
constexpr int ICON_SIZES[] = {48, 64, 128, 256, 512};

using Ran = ShellRun;

// Standard output and error of the command.
Ran Shell(const std::string& cmd) {
    // The parentheses make the redirection cover the whole command; without them, in "cd / &&
    // game" it would apply to the last part alone.
    return RunShell("(" + cmd + ") 2>&1");
}

// Uses the shell's own lookup, so a tool counts as present when the commands run below would find
// it on the PATH.
bool Have(const char* tool) {
    return Shell(std::string("command -v ") + tool).exitCode == 0;
}

// A file that cannot be opened gives an empty string, so a missing file shows up as a failed
// search or size check in the caller.
std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Width and height from a PNG's header.
std::pair<int, int> PngSize(const fs::path& p) {
    const std::string bytes = ReadAll(p);
    // The 24 bytes are the 8-byte signature, the length and type of the first chunk, then width
    // and height of 4 bytes each. The comparison starts at byte 1 because the signature's first
    // byte is not a letter. Anything else gives 0 by 0, which matches no expected size.
    if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0) return {0, 0};
    // PNG stores numbers with the highest byte first: 00 00 02 1C is 2 * 256 + 28 = 540. The casts
    // to unsigned char keep bytes above 127 from turning negative where char is signed.
    const auto at = [&](size_t i) {
        return (static_cast<unsigned char>(bytes[i]) << 24) |
               (static_cast<unsigned char>(bytes[i + 1]) << 16) |
               (static_cast<unsigned char>(bytes[i + 2]) << 8) | static_cast<unsigned char>(bytes[i + 3]);
    };
    return {static_cast<int>(at(16)), static_cast<int>(at(20))};
}

// The installed game started from elsewhere, with no hint of where the source tree is.
Ran RunInstalled(const fs::path& binary, const std::string& args, const std::string& env = "") {
    // The variable inherited from the test run is removed first, and env follows it, so a caller
    // can still set ZINTARA_DATA anew. The binary's path must be absolute because of the cd. A
    // game that hangs is ended after 120 seconds and then fails the exit code check.
    return Shell("cd / && env -u ZINTARA_DATA " + env + " timeout 120 " + binary.string() + " " + args);
}

class InstallTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id and test name together keep tests that run at the same time out of each
        // other's folders.
        dir = fs::temp_directory_path() / ("zintara-install-" + std::to_string(getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that was killed may have left a folder of the same name, since process ids are
        // reused.
        fs::remove_all(dir);
        fs::create_directories(dir / "save");
    }
    // Runs after a failed ASSERT as well, so the folder does not outlive the test.
    void TearDown() override { fs::remove_all(dir); }
    // Begins with a space so that it can be appended directly to other arguments.
    std::string Save() const { return " --data-dir " + (dir / "save").string(); }
    fs::path dir;
};

TEST_F(InstallTest, TheInstallTreeHoldsTheGameItsDataLauncherIconsAndMetainfo) {
    const fs::path prefix = dir / "prefix";
    const Ran install =
        Shell("cmake --install " + std::string(ZINTARA_BUILD_DIR) + " --prefix " + prefix.string());
    // Everything below reads the installed tree, so a failed install ends the test here with
    // cmake's output.
    ASSERT_EQ(install.exitCode, 0) << install.out;
    EXPECT_TRUE(fs::is_regular_file(prefix / "games" / "zintara")) << "where Debian keeps games";
    for (const char* data : {"stress.json", "teams.json", "art.json", "screens.json", "sounds.json"})
        EXPECT_TRUE(fs::is_regular_file(prefix / "share" / "zintara" / data)) << data;
    for (const int size : ICON_SIZES) {
        const std::string folder = std::to_string(size) + "x" + std::to_string(size);
        const fs::path icon =
            prefix / "share/icons/hicolor" / folder / "apps" / (std::string(APP_ID) + ".png");
        // The picture's real size must equal the size its folder promises, so an icon copied to
        // the wrong folder fails.
        EXPECT_EQ(PngSize(icon), std::make_pair(size, size)) << icon;
    }

    const fs::path desktop = prefix / "share/applications" / (std::string(APP_ID) + ".desktop");
    const std::string entry = ReadAll(desktop);
    for (const char* line : {"Name=Zintara\n", "Exec=zintara\n", "Icon=org.zintara.Zintara\n",
                             "Categories=Game;SportsGame;\n", "Keywords=",
                             // The window's class (the binary's name): docks put it under this entry.
                             "StartupWMClass=zintara\n"})
        EXPECT_NE(entry.find(line), std::string::npos) << line;
    const fs::path metainfo = prefix / "share/metainfo" / (std::string(APP_ID) + ".metainfo.xml");
    const std::string meta = ReadAll(metainfo);
    EXPECT_NE(meta.find("<description>"), std::string::npos);
    for (const char* shot : {"/level.png", "/hud.png", "/review.png", "/gameover.png"})
        EXPECT_NE(meta.find(shot), std::string::npos) << shot;

    if (Have("desktop-file-validate")) {
        const Ran valid = Shell("desktop-file-validate " + desktop.string());
        EXPECT_EQ(valid.exitCode, 0) << valid.out;
        EXPECT_EQ(valid.out, "") << "no warnings either";
    } else {
        // A missing tool is a failure and not a skip, so the check cannot silently drop out; the
        // rest of the test still runs.
        ADD_FAILURE()
            << "desktop-file-validate is missing: scripts/install-deps.sh installs desktop-file-utils";
    }
    if (Have("appstreamcli")) {
        // --no-net leaves out checks that need the network, so the result does not depend on a
        // connection.
        const Ran valid = Shell("appstreamcli validate --no-net " + metainfo.string());
        EXPECT_EQ(valid.exitCode, 0) << valid.out;
    } else {
        ADD_FAILURE() << "appstreamcli is missing: scripts/install-deps.sh installs appstream";
    }

    // The installed game finds its data beside itself, whatever folder it is started from.
    const fs::path binary = prefix / "games" / "zintara";

    // `man zintara` tells of every option `--help` lists.
    const fs::path man = prefix / "share/man/man6/zintara.6.gz";
    ASSERT_TRUE(fs::is_regular_file(man));
    std::string manual = Shell("gzip -dc " + man.string()).out;
    std::erase(manual, '\\');  // troff writes a dash of an option as \-
    const std::string help = RunInstalled(binary, "--help").out;
    int options = 0;
    // An option is recognised by two spaces before its dashes. For "  --seed N" found at 0, the
    // name starts at 2 and the next space is at 8, so 8 - 0 - 2 = 6 characters give "--seed".
    for (size_t at = help.find("  --"); at != std::string::npos; at = help.find("  --", at + 1)) {
        const std::string flag = help.substr(at + 2, help.find_first_of(" \n", at + 2) - at - 2);
        EXPECT_NE(manual.find(flag), std::string::npos) << flag << " is missing from the manual page";
        ++options;
    }
    // Guards the loop itself: if the layout of the help changed and nothing matched, no flag would
    // be compared and the loop would pass.
    EXPECT_GT(options, 10) << help;
    const Ran version = RunInstalled(binary, "--version");
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out.rfind("zintara ", 0), 0u) << version.out;
    const Ran over = RunInstalled(binary, "--headless --autoplay --overs 1 --seed 4" + Save());
    EXPECT_EQ(over.exitCode, 0) << over.out;
    EXPECT_NE(over.out.find("\"overs\":1"), std::string::npos) << over.out;
    // And draws it: a frame of the level screen, with its art and fonts.
    const fs::path shot = dir / "installed.png";
    const Ran drawn =
        RunInstalled(binary, "--mute --seed 4 --screenshot " + shot.string() + " --at 6" + Save());
    EXPECT_EQ(drawn.exitCode, 0) << drawn.out;
    EXPECT_EQ(PngSize(shot), std::make_pair(540, 960));
    // file_size throws for a missing file, so existence is asked first and a missing picture
    // counts as 0 bytes.
    EXPECT_GT(fs::exists(shot) ? fs::file_size(shot) : 0, 20000u) << "a picture, not a blank";
    // It is the installed data that is read (a fault there stops it), and ZINTARA_DATA still wins.
    const fs::path teams = prefix / "share" / "zintara" / "teams.json";
    // The temporary stream truncates the file and closes it at the end of this statement, so the
    // next run reads the new content. An empty list is valid JSON, so the refusal has to come from
    // what the game expects in it.
    std::ofstream(teams) << "[]";
    const Ran broken = RunInstalled(binary, "--headless --seconds 1" + Save());
    EXPECT_EQ(broken.exitCode, 2) << broken.out;
    EXPECT_NE(broken.out.find("teams.json"), std::string::npos) << broken.out;
    // The installed teams.json is still the broken one here, so exit code 0 shows that the data
    // came from the folder in the variable.
    const Ran overridden = RunInstalled(binary, "--headless --seconds 1" + Save(),
                                        "ZINTARA_DATA=" + std::string(ZINTARA_DATA_DIR));
    EXPECT_EQ(overridden.exitCode, 0) << overridden.out;
}

TEST_F(InstallTest, ThePackageNamesItsLibrariesAndPlaysFromATemporaryRoot) {
    if (!Have("cpack") || !Have("dpkg-deb") || !Have("dpkg-shlibdeps")) {
        ADD_FAILURE()
            << "cpack, dpkg-deb and dpkg-shlibdeps are needed: scripts/install-deps.sh installs dpkg-dev";
        // Nothing below can run without a package, so unlike a missing validator this ends the
        // test.
        return;
    }
    const Ran pack =
        Shell("cd " + dir.string() + " && cpack -G DEB --config " + std::string(ZINTARA_BUILD_DIR) +
              "/CPackConfig.cmake -B " + (dir / "out").string());
    ASSERT_EQ(pack.exitCode, 0) << pack.out;
    // Stays empty if cpack reports success but leaves no .deb in the output folder, which the
    // assertion after the loop catches.
    fs::path deb;
    for (const auto& e : fs::directory_iterator(dir / "out"))
        if (e.path().extension() == ".deb") deb = e.path();
    ASSERT_FALSE(deb.empty()) << pack.out;

    const Ran depends = Shell("dpkg-deb -f " + deb.string() + " Depends");
    ASSERT_EQ(depends.exitCode, 0) << depends.out;
    // dpkg-shlibdeps derives dependencies from the shared libraries a binary links to. A font
    // package is not among those, so fonts-dejavu-core has to be declared separately and is easily
    // lost.
    for (const char* lib : {"libsdl2-2.0-0", "libcairo2", "libsqlite3-0", "libc6", "fonts-dejavu-core"})
        EXPECT_NE(depends.out.find(lib), std::string::npos) << lib << " in " << depends.out;

    const Ran description = Shell("dpkg-deb -f " + deb.string() + " Description");
    // In a control file the longer description follows the summary on lines indented by one space,
    // so the newline and space tie the match to the start of such a line.
    EXPECT_NE(description.out.find("\n Zintara is a single-player arcade cricket game"), std::string::npos)
        << "a description under the summary line: " << description.out;

    const fs::path root = dir / "root";
    // -x only extracts the files: no root rights are needed, no package scripts run and the
    // system's package database stays untouched.
    const Ran unpack = Shell("dpkg-deb -x " + deb.string() + " " + root.string());
    ASSERT_EQ(unpack.exitCode, 0) << unpack.out;
    const fs::path binary = root / "usr" / "games" / "zintara";
    const Ran version = RunInstalled(binary, "--version");
    EXPECT_EQ(version.exitCode, 0) << version.out;
    EXPECT_EQ(version.out.rfind("zintara ", 0), 0u) << version.out;
    // Playing an over, beyond printing the version, needs the game's data, so this shows that it
    // is found with the whole tree moved under another root.
    const Ran over = RunInstalled(binary, "--headless --autoplay --overs 1 --seed 5" + Save());
    EXPECT_EQ(over.exitCode, 0) << over.out;
    EXPECT_NE(over.out.find("\"overs\":1"), std::string::npos) << over.out;
    EXPECT_TRUE(fs::is_regular_file(root / "usr/share/applications" / (std::string(APP_ID) + ".desktop")));

    // Debian's own checker finds nothing to say: the licence, the changelog, a stripped binary in
    // /usr/games, a maintainer with an address.
    if (Have("lintian")) {
        const Ran lint = Shell("lintian --fail-on error,warning " + deb.string());
        EXPECT_EQ(lint.exitCode, 0) << lint.out;
        EXPECT_EQ(lint.out.find("E: "), std::string::npos) << lint.out;
        EXPECT_EQ(lint.out.find("W: "), std::string::npos) << lint.out;
    } else {
        ADD_FAILURE() << "lintian is missing: scripts/install-deps.sh installs it";
    }
}

}  // namespace
