#include <gtest/gtest.h>

#include "ShellRun.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>
#include <nlohmann/json.hpp>

namespace {

using json = nlohmann::json;

struct Said {
    int exitCode = -1;
    std::string err;  // stderr only
};

// Runs the game with a time limit of its own, so that a run that would never end fails the test
// instead of hanging it (timeout's exit code, 124, is no exit code of the game).
Said RunGame(const std::string& args, const std::string& env = "") {
    const ShellRun run = RunShell(env + " timeout 60 " + ZINTARA_BINARY + " " + args + " 2>&1 >/dev/null");
    return Said{run.exitCode, run.out};
}

// What the game prints for --dump-store of a save folder, parsed.
json DumpOf(const std::filesystem::path& save) {
    const ShellRun run =
        RunShell(std::string(ZINTARA_BINARY) + " --dump-store --data-dir " + save.string() + " 2>/dev/null");
    return json::parse(run.out, nullptr, false);
}

long Lines(const std::string& text) {
    return std::count(text.begin(), text.end(), '\n');
}

std::string ReadAll(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class BadInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("zintara-badinput-" + std::to_string(getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "save");
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::string Save() const { return " --data-dir " + (dir / "save").string(); }
    std::filesystem::path dir;
};

// A record file is input like a flag: a value no flag would take is refused, in one line, at once.
TEST_F(BadInputTest, RecordFileValuesPassTheChecksOfTheFlags) {
    const std::filesystem::path good = dir / "good.rec";
    ASSERT_EQ(RunGame("--headless --seconds 1 --seed 3 --record " + good.string() + Save()).exitCode, 0);
    const std::string text = ReadAll(good);
    ASSERT_NE(text.find("\nstop seconds 1\n"), std::string::npos) << text;
    const size_t endAt = text.rfind("\nend ");
    ASSERT_NE(endAt, std::string::npos);
    ASSERT_EQ(RunGame("--replay " + good.string()).exitCode, 0) << "the file as written replays";

    const struct {
        std::string stop;  // the stop line instead of the recorded one ("" keeps it)
        std::string end;   // the end line instead ("" keeps it)
        const char* mentions;
    } cases[] = {
        {"stop overs 1e30", "", "--overs"},
        {"stop overs -5", "", "--overs"},
        {"stop overs 2147483648", "", "--overs"},
        {"stop overs 0", "", "--overs"},
        {"stop seconds 1e300", "", "--seconds"},
        {"stop seconds -1", "", "--seconds"},
        {"", "end 9223372036854775807", "end 9223372036854775807"},
    };
    for (const auto& c : cases) {
        std::string bad = text;
        if (!c.stop.empty()) bad.replace(bad.find("stop seconds 1\n"), 15, c.stop + "\n");
        if (!c.end.empty()) {
            const size_t at = bad.rfind("\nend ") + 1;
            bad.replace(at, bad.find('\n', at) - at, c.end);
        }
        const std::filesystem::path file = dir / "bad.rec";
        std::ofstream(file) << bad;
        const Said said = RunGame("--replay " + file.string());
        const std::string what = c.stop + c.end;
        EXPECT_EQ(said.exitCode, 2) << what << ": " << said.err;
        EXPECT_EQ(Lines(said.err), 1) << what << ": " << said.err;
        EXPECT_NE(said.err.find(file.string()), std::string::npos) << said.err;
        EXPECT_NE(said.err.find(c.mentions), std::string::npos) << said.err;
    }
}

// Every line of a record file is checked: a damaged start-state line, junk around the recorded
// lines or a file that is no record at all is refused in one line before anything plays, never
// replayed as another game.
TEST_F(BadInputTest, EveryLineOfARecordFileIsCheckedAndItsSizeBoundedWhileReading) {
    ASSERT_EQ(RunGame("--headless --autoplay --overs 2 --seed 4" + Save()).exitCode, 0);
    const std::filesystem::path good = dir / "good.rec";
    ASSERT_EQ(RunGame("--headless --seconds 2 --seed 3 --record " + good.string() + Save()).exitCode, 0);
    const std::string text = ReadAll(good);
    ASSERT_EQ(RunGame("--replay " + good.string()).exitCode, 0) << "the file as written replays";
    const size_t clockAt = text.find("{\"clock\":");
    ASSERT_NE(clockAt, std::string::npos) << text;
    const size_t keyAt = text.find("{\"key\":");
    ASSERT_NE(keyAt, std::string::npos) << "a save's values are recorded: " << text;
    const auto lineAt = [&](size_t at) { return text.substr(at, text.find('\n', at) - at); };
    const auto replaceLine = [&](size_t at, const std::string& with) {
        return text.substr(0, at) + with + text.substr(text.find('\n', at));
    };

    const struct {
        std::string file;
        const char* mentions;
    } cases[] = {
        {replaceLine(clockAt, "{\"clock\":5}"), "\"clock\""},
        {replaceLine(clockAt, "{\"clock\":\"yesterday\"}"), "\"clock\""},
        {replaceLine(keyAt, "not json at all"), "JSON object"},
        {replaceLine(keyAt, "[1,2]"), "JSON object"},
        {replaceLine(keyAt, "{\"key\":\"highscore\",\"int\":\"12\"}"), "\"int\""},
        {replaceLine(keyAt, "{\"key\":\"highscore\",\"int\":1e40}"), "\"int\""},
        {replaceLine(keyAt, "{\"key\":7,\"int\":1}"), "\"key\""},
        {replaceLine(keyAt, "{\"key\":\"a\",\"int\":1,\"text\":\"b\"}"), "expected"},
        {replaceLine(keyAt, "{\"balance\":\"no_such_item\",\"n\":3}"), "\"balance\""},
        {replaceLine(keyAt, "{\"balance\":\"team_default\",\"n\":-3}"), "\"n\""},
        {replaceLine(keyAt, "{\"tutorial\":\"yes\"}"), "\"tutorial\""},
        {replaceLine(keyAt, "{\"introSeen\":1}"), "\"introSeen\""},
        {replaceLine(keyAt, lineAt(clockAt)), "twice"},
        {replaceLine(0, "zintara-input 2 junk"), "after its header"},
        {text + "junk\n", "after its end line"},
        {std::string(2 << 20, 'x'), "longer than"},
    };
    for (const auto& c : cases) {
        const std::filesystem::path file = dir / "bad.rec";
        std::ofstream(file, std::ios::binary) << c.file;
        const Said said = RunGame("--replay " + file.string());
        EXPECT_EQ(said.exitCode, 2) << c.mentions << ": " << said.err;
        EXPECT_EQ(Lines(said.err), 1) << said.err;
        EXPECT_NE(said.err.find(file.string()), std::string::npos) << said.err;
        EXPECT_NE(said.err.find(c.mentions), std::string::npos) << said.err;
    }
    // A device without line breaks is refused after its first megabyte, not read to its end.
    const Said zero = RunGame("--replay /dev/zero");
    EXPECT_EQ(zero.exitCode, 2) << zero.err;
    EXPECT_NE(zero.err.find("longer than"), std::string::npos) << zero.err;
}

TEST_F(BadInputTest, FlagsThatCannotWorkTogetherOrRunWithoutEndAreRefused) {
    const std::string shot = (dir / "s.png").string();
    const struct {
        std::string args;
        const char* mentions;
    } cases[] = {
        {"--headless --screenshot " + shot + " --at 1", "--headless"},
        {"--autoplay --screenshot " + shot + " --at 1e9", "--at"},
        {"--headless --seconds 1e300", "--seconds"},
        {"--headless --overs 2147483648", "--overs"},
        {"--headless --fullscreen", "--fullscreen"},
        {"--headless --overs 3", "--autoplay"},
        {"--replay " + shot + " --tutorial", "--tutorial"},
        {"--replay " + shot + " --clock 2026-12-22T10:59:30", "--clock"},
        {"--dump-store --replay " + shot, "--dump-store"},
    };
    for (const auto& c : cases) {
        const Said said = RunGame(c.args + Save());
        EXPECT_EQ(said.exitCode, 2) << c.args;
        EXPECT_EQ(said.err.rfind("zintara: ", 0), 0u) << said.err;
        EXPECT_NE(said.err.substr(0, said.err.find('\n')).find(c.mentions), std::string::npos) << said.err;
    }
    EXPECT_FALSE(std::filesystem::exists(shot));
}

// Every data file is checked as it is loaded: a fault names the file, the key path and what was
// expected, and the game stops with exit 2 in one line instead of crashing or playing on with
// values nobody chose.
TEST_F(BadInputTest, AFaultInADataFileStopsTheGameInOneLineNamingFileKeyAndExpectation) {
    const std::filesystem::path data = dir / "data";
    std::filesystem::copy(ZINTARA_DATA_DIR, data, std::filesystem::copy_options::recursive);
    const std::string env = "ZINTARA_DATA=" + data.string();
    const std::string args = "--headless --seconds 1 --seed 1" + Save();
    const Said clean = RunGame(args, env);
    ASSERT_EQ(clean.exitCode, 0) << "the shipped data has no fault: " << clean.err;

    using Edit = std::function<void(json&)>;
    const auto replaceWith = [](const char* text) { return [text](json& j) { j = json::parse(text); }; };
    const struct {
        const char* file;
        Edit edit;
        const char* raw;  // written as it stands instead of an edit, when set
        const char* mentions;
    } cases[] = {
        {"fielding.json", replaceWith("[]"), nullptr,
         "data/fielding.json must hold an object at its top level, found a list"},
        {"screens.json", replaceWith("\"str\""), nullptr, "data/screens.json must hold an object"},
        {"animations.json", replaceWith("5"), nullptr, "data/animations.json must hold an object"},
        {"art.json", replaceWith("null"), nullptr, "data/art.json must hold an object"},
        {"stress.json", nullptr, "{\"rows\": [", "data/stress.json is not valid JSON"},
        {"teams.json", [](json& j) { j["teams"][20]["storedNumber"] = json::object(); }, nullptr,
         "data/teams.json: key \"teams[20].storedNumber\" has the wrong type: expected a whole number, found "
         "an object"},
        {"teams.json", [](json& j) { j["teams"][7]["kit"].erase("shirt"); }, nullptr,
         "data/teams.json: key \"teams[7].kit.shirt\" is missing"},
        // A colour is read as a colour, not as any text that falls back to white.
        {"teams.json", [](json& j) { j["teams"][7]["kit"]["trim"] = "gold"; }, nullptr,
         "data/teams.json: key \"teams[7].kit.trim\" has the wrong type: expected a colour of the form "
         "#rrggbb or #rrggbbaa, found the text \"gold\""},
        {"field_effects.json", [](json& j) { j["signs"]["wide"]["outline"] = "#12345"; }, nullptr,
         "data/field_effects.json: key \"signs.wide.outline\" has the wrong type: expected a colour of the "
         "form #rrggbb or #rrggbbaa, found the text \"#12345\""},
        {"screens.json", [](json& j) { j["layout"]["hud.runsPlate"][1] = "7"; }, nullptr,
         "data/screens.json: key \"layout.hud.runsPlate[1]\" has the wrong type: expected a number, found "
         "the text \"7\""},
        // Found at start, not when the value is first used seconds into play.
        {"fielding.json", [](json& j) { j["fielder"]["boxSize"] = json::array(); }, nullptr,
         "data/fielding.json: key \"fielder.boxSize\" has the wrong length: expected a list of 3 values, "
         "found 0"},
        {"teams.json", [](json& j) { j["teams"][12]["storedNumber"] = j["teams"][3]["storedNumber"]; },
         nullptr, "data/teams.json: key \"teams[12].storedNumber\" is used twice"},
        {"teams.json", [](json& j) { j["teams"][12]["storedNumber"] = -4; }, nullptr,
         "data/teams.json: key \"teams[12].storedNumber\" is out of range: expected a whole number from 1 to "
         "66"},
        {"teams.json", [](json& j) { j["teams"].erase(30); }, nullptr,
         "data/teams.json: key \"teams\" has the wrong length: expected a list of 66 values, found 65"},
        {"field.json", [](json& j) { j["batsmen"]["strikerPos"][1] = -9.2e18; }, nullptr,
         "data/field.json: key \"batsmen.strikerPos[1]\" is out of range: expected a number from -50 to 50"},
        {"stress.json", [](json& j) { j["rows"][2]["maxBals"] = 4; }, nullptr,
         "data/stress.json: key \"rows[2].maxBals\" is not a known key"},
        {"objectives.json", [](json& j) { j["levels"][4].erase("Reward"); }, nullptr,
         "data/objectives.json: key \"levels[4].Reward\" is missing"},
        {"animations.json", [](json& j) { j["bowler"]["states"]["run"] = j["bowler"]["states"]["1"]; },
         nullptr,
         "data/animations.json: key \"bowler.states.run\" is not a known key: expected a whole number"},
        {"sounds.json", [](json& j) { j["sounds"]["coin_ding"]["layers"][0]["gain"] = true; }, nullptr,
         "data/sounds.json: key \"sounds.coin_ding.layers[0].gain\" has the wrong type: expected a number"},
    };
    for (const auto& c : cases) {
        const std::filesystem::path file = data / c.file;
        const std::string original = ReadAll(file);
        if (c.raw != nullptr) {
            std::ofstream(file) << c.raw;
        } else {
            json j = json::parse(original);
            c.edit(j);
            std::ofstream(file) << j.dump();
        }
        const Said said = RunGame(args, env);
        std::ofstream(file) << original;
        EXPECT_EQ(said.exitCode, 2) << c.mentions << ": " << said.err;
        EXPECT_EQ(Lines(said.err), 1) << said.err;
        EXPECT_NE(said.err.find(c.mentions), std::string::npos) << said.err;
    }
}

// A data file that is no file, nests without end or has no schema is refused at start in one line;
// it aborted (a folder: an uncaught stream failure) or overflowed the stack (100,000 levels).
TEST_F(BadInputTest, ADataFileThatIsAFolderTooDeepOrWithoutASchemaIsRefusedInOneLine) {
    const std::filesystem::path data = dir / "data";
    std::filesystem::copy(ZINTARA_DATA_DIR, data, std::filesystem::copy_options::recursive);
    const std::string env = "ZINTARA_DATA=" + data.string();
    const std::string args = "--headless --seconds 1 --seed 1" + Save();
    const auto expectRefused = [&](const std::string& mentions) {
        const Said said = RunGame(args, env);
        EXPECT_EQ(said.exitCode, 2) << mentions << ": " << said.err;
        EXPECT_EQ(Lines(said.err), 1) << said.err;
        EXPECT_NE(said.err.find(mentions), std::string::npos) << said.err;
    };

    std::filesystem::rename(data / "pause.json", dir / "pause.json");
    std::filesystem::create_directory(data / "pause.json");
    expectRefused("data/pause.json is not a file");
    std::filesystem::remove(data / "pause.json");
    std::filesystem::rename(dir / "pause.json", data / "pause.json");

    const std::string original = ReadAll(data / "celebrations.json");
    std::ofstream(data / "celebrations.json") << std::string(100000, '[') << std::string(100000, ']');
    expectRefused("data/celebrations.json is nested deeper than");
    std::ofstream(data / "celebrations.json") << original;

    std::ofstream(data / "extra.json") << "{}";
    expectRefused("data/extra.json has no schema");
    std::filesystem::remove(data / "extra.json");

    EXPECT_EQ(RunGame(args, env).exitCode, 0) << "the data as shipped again";
}

// The built-in player's scores are not the player's: a demo without --data-dir keeps nothing in the
// player's save folder.
TEST_F(BadInputTest, ADemoWithoutASaveFolderLeavesThePlayersSaveAlone) {
    const std::filesystem::path home = dir / "home";
    std::filesystem::create_directories(home);
    const std::string env = "HOME=" + home.string() + " XDG_DATA_HOME=" + (home / "share").string();
    const Said said = RunGame("--headless --autoplay --seconds 20 --seed 2", env);
    EXPECT_EQ(said.exitCode, 0) << said.err;
    EXPECT_FALSE(std::filesystem::exists(home / "share" / "zintara")) << said.err;
    EXPECT_FALSE(std::filesystem::exists(home / ".local")) << said.err;
}

// Under a limit on the size of a file the game is not ended by the system's signal: what cannot be
// written is said once per file, play goes on to the end, and the save, which fits, keeps all of it
// (the write-ahead log that outgrew the limit is folded into the save and begun again).
TEST_F(BadInputTest, UnderAFileSizeLimitTheGamePlaysOnSaysSoOnceAndTheSaveKeepsEverything) {
    const std::filesystem::path free = dir / "free";
    // Enough overs that the analytics file (about 1 KB an over) outgrows the 32 KB limit below.
    const std::string run = "--headless --autoplay --overs 45 --seed 3 --data-dir ";
    ASSERT_EQ(RunGame(run + free.string()).exitCode, 0);
    const std::filesystem::path limited = dir / "limited";
    const Said said = RunGame(run + limited.string(), "ulimit -f 64;");
    EXPECT_EQ(said.exitCode, 0) << said.err;
    std::istringstream lines(said.err);
    std::vector<std::string> seen;
    for (std::string line; std::getline(lines, line);) {
        EXPECT_EQ(line.rfind("zintara: ", 0), 0u) << line;
        EXPECT_EQ(std::count(seen.begin(), seen.end(), line), 0) << "said twice: " << line;
        seen.push_back(line);
    }
    EXPECT_NE(said.err.find("analytics file"), std::string::npos)
        << "the analytics file outgrew it: " << said.err;
    EXPECT_EQ(said.err.find("progress could not be saved"), std::string::npos) << said.err;

    const json want = DumpOf(free);
    const json got = DumpOf(limited);
    ASSERT_TRUE(want.contains("keys")) << want;
    ASSERT_TRUE(got.contains("keys")) << got;
    for (const char* key : {"highscore", "GetScore", "LoseCount"})
        EXPECT_EQ(got["keys"][key], want["keys"][key]) << key;
    EXPECT_EQ(got["balances"], want["balances"]);
}

}  // namespace
