#include <gtest/gtest.h>

#include "ShellRun.h"
#include "TestTemp.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/runtime/Sha256.h"

namespace {

using json = nlohmann::json;

class VerifyBinary : public ::testing::Test {
protected:
    void SetUp() override {
        dir = TestTempPath("zintara-verify");
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::string Path(const std::string& name) const { return (dir / name).string(); }

    struct Career {
        std::string file;
        std::string text;
        json summary;  // the recorded run's last line
    };
    // A career of the built-in player, recorded: seeds and skills differ from one to the next.
    Career Record(int i, int overs) const {
        Career c;
        c.file = Path("career" + std::to_string(i) + ".rec");
        const std::string skill = std::to_string(0.3 + 0.035 * i);
        const ShellRun run =
            RunGameBinary("--headless --autoplay --overs " + std::to_string(overs) + " --autoplay-skill " +
                          skill + " --seed " + std::to_string(100 + i) + " --data-dir " +
                          Path("save" + std::to_string(i)) + " --record " + c.file);
        EXPECT_EQ(run.exitCode, 0) << run.out;
        const size_t last = run.out.rfind('{');
        c.summary = json::parse(run.out.substr(last == std::string::npos ? 0 : last), nullptr, false);
        std::ifstream in(c.file);
        std::stringstream s;
        s << in.rdbuf();
        c.text = s.str();
        return c;
    }
    // The result line --verify printed (stdout), parsed; null when there is none.
    static json Printed(const ShellRun& run) {
        std::istringstream lines(run.out);
        for (std::string line; std::getline(lines, line);) {
            if (line.rfind("{", 0) == 0) return json::parse(line, nullptr, false);
        }
        return json();
    }
    // With HOME and XDG_DATA_HOME in the test's folder, to see that no save is made.
    ShellRun Verify(const std::string& file) const {
        return RunShell("HOME=" + Path("home") + " XDG_DATA_HOME=" + Path("xdg") + " timeout 60 " +
                        std::string(ZINTARA_BINARY) + " --verify " + file + " 2>/dev/null");
    }
    std::filesystem::path dir;
};

// The file's result line, sealed again with a digest worked out afresh (as a forger would).
std::string Reseal(const std::string& text) {
    const size_t digest = text.rfind("digest ");
    const std::string body = text.substr(0, digest);
    return body + "digest " + Sha256::Of(body) + "\n";
}

TEST_F(VerifyBinary, RecordedCareersVerifyWithTheirScores) {
    for (int i = 0; i < 20; ++i) {
        const Career c = Record(i, 12);
        SCOPED_TRACE(c.file);
        ASSERT_TRUE(c.summary.is_object());
        const ShellRun run = Verify(c.file);
        EXPECT_EQ(run.exitCode, 0) << run.out;
        const json printed = Printed(run);
        ASSERT_TRUE(printed.is_object()) << run.out;
        EXPECT_EQ(printed.value("score", -1), c.summary.value("total_score", -2));
        EXPECT_EQ(printed.value("best", -1), c.summary.value("high_score", -2));
        EXPECT_EQ(printed.value("overs", -1), 12);
        EXPECT_EQ(printed.value("games", -1), c.summary.value("games", -2));
        EXPECT_EQ(printed.value("log", std::string()).size(), 64u);
        const std::string line = run.out.substr(run.out.find('{'));
        EXPECT_NE(c.text.find("\nresult " + line), std::string::npos)
            << "the file claims what its replay gives: " << line;
    }
    EXPECT_FALSE(std::filesystem::exists(Path("xdg"))) << "verifying made a save folder";
    EXPECT_FALSE(std::filesystem::exists(Path("home"))) << "verifying made a save folder";
}

// Any change to a file (a byte anywhere, an input moved, dropped or added, its claim raised, or a
// claim or seed changed and the digest worked out again) never passes as the original run.
TEST_F(VerifyBinary, AlteredCopiesNeverVerifyAsTheOriginal) {
    std::mt19937 random(26);
    int mutated = 0;
    int refusedOrFailed = 0;
    for (int i = 0; i < 20; ++i) {
        const Career c = Record(i, 6);
        const json original = Printed(Verify(c.file));
        ASSERT_TRUE(original.is_object()) << c.file;
        const size_t eventsAt = c.text.find("\nevents ") + 1;
        const size_t endAt = c.text.rfind("\nend ") + 1;
        // The event lines, as offsets of their starts.
        std::vector<size_t> eventLines;
        for (size_t at = c.text.find('\n', eventsAt) + 1; at < endAt; at = c.text.find('\n', at) + 1)
            eventLines.push_back(at);
        ASSERT_FALSE(eventLines.empty()) << "the built-in player taps";
        const auto lineOf = [&](size_t at) { return c.text.substr(at, c.text.find('\n', at) + 1 - at); };
        for (int k = 0; k < 10; ++k) {
            std::string copy = c.text;
            const size_t line = eventLines[random() % eventLines.size()];
            switch (k) {
                case 0:
                case 1:
                case 2: {  // one byte anywhere
                    const size_t at = random() % copy.size();
                    copy[at] = static_cast<char>(copy[at] == '7' ? '3' : copy[at] ^ (1 + random() % 0x3f));
                    break;
                }
                case 3:  // an input a frame later
                    copy.replace(line, copy.find(' ', line) - line,
                                 std::to_string(std::stoll(copy.substr(line)) + 1));
                    break;
                case 4:  // an input left out
                    copy.erase(line, lineOf(line).size());
                    break;
                case 5:  // an input given twice
                    copy.insert(line, lineOf(line));
                    break;
                case 6: {  // a higher score claimed
                    const size_t at = copy.find("\"score\":", copy.rfind("\nresult ")) + 8;
                    copy.insert(at, "1");
                    break;
                }
                case 7: {  // a higher score claimed and sealed again
                    const size_t at = copy.find("\"best\":", copy.rfind("\nresult ")) + 7;
                    copy.insert(at, "9");
                    copy = Reseal(copy);
                    break;
                }
                case 8: {  // another seed, sealed again
                    const size_t at = copy.find("\nseed ") + 6;
                    copy.insert(at, "1");
                    copy = Reseal(copy);
                    break;
                }
                case 9:  // the end of the run moved, sealed again
                    copy.replace(endAt, lineOf(endAt).size(),
                                 "end " + std::to_string(std::stoll(copy.substr(endAt + 4)) - 600) + "\n");
                    copy = Reseal(copy);
                    break;
            }
            if (copy == c.text) continue;
            ++mutated;
            const std::string file = Path("altered.rec");
            std::ofstream(file, std::ios::binary | std::ios::trunc) << copy;
            const ShellRun run = Verify(file);
            const json printed = Printed(run);
            EXPECT_TRUE(run.exitCode != 0 || printed != original)
                << "copy " << k << " of " << c.file << " verified as the original: " << run.out;
            if (run.exitCode != 0) ++refusedOrFailed;
        }
    }
    EXPECT_GE(mutated, 195);
    EXPECT_EQ(refusedOrFailed, mutated) << "every altered copy exits non-zero";
}

}  // namespace
