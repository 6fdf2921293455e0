#include <gtest/gtest.h>

#include "ShellRun.h"
#include "TestTemp.h"

#include <cstdio>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace {

using GameRun = ShellRun;

// Runs the game binary with arguments; stderr goes to /dev/null unless asked for. `before` is put in
// front of the command (a folder to start in, an environment).
GameRun RunGame(const std::string& args, bool withStderr = false, const std::string& before = "") {
    return RunShell(before + std::string(ZINTARA_BINARY) + " " + args +
                    (withStderr ? " 2>&1" : " 2>/dev/null"));
}

nlohmann::json LastJsonLine(const std::string& out) {
    const size_t end = out.find_last_not_of('\n');
    const size_t start = out.rfind('\n', end);
    return nlohmann::json::parse(out.substr(start == std::string::npos ? 0 : start + 1, end + 1));
}

class BinaryTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = TestTempPath("zintara-bin");
        std::filesystem::remove_all(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::filesystem::path dir;
};

}  // namespace

TEST_F(BinaryTest, HeadlessTenSecondsIsSixHundredFrames) {
    const GameRun run = RunGame("--headless --seconds 10 --seed 1 --data-dir " + dir.string());
    ASSERT_EQ(run.exitCode, 0) << run.out;
    const nlohmann::json summary = LastJsonLine(run.out);
    EXPECT_EQ(summary["frames"], 600);
    EXPECT_NEAR(summary["game_seconds"].get<double>(), 10.0, 1e-3);
    EXPECT_TRUE(summary.contains("wall_seconds"));
}

TEST_F(BinaryTest, BadFlagsExitTwoWithAReasonAndTheUsage) {
    for (const char* args : {"--no-such-flag", "--seed banana", "--seconds"}) {
        const GameRun run = RunGame(args, true);
        EXPECT_EQ(run.exitCode, 2) << args;
        EXPECT_NE(run.out.find("zintara: "), std::string::npos) << run.out;
        EXPECT_NE(run.out.find("usage: zintara"), std::string::npos) << run.out;
    }
}

TEST_F(BinaryTest, DumpOfAnEmptySaveFolderIsEmpty) {
    std::filesystem::create_directories(dir);
    const GameRun run = RunGame("--dump-store --data-dir " + dir.string());
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_EQ(nlohmann::json::parse(run.out), nlohmann::json::parse(R"({"keys":{},"balances":{}})"));
}

TEST_F(BinaryTest, AHeadlessRunLeavesItsKeysInTheDump) {
    ASSERT_EQ(RunGame("--headless --seconds 3 --seed 2 --data-dir " + dir.string()).exitCode, 0);
    const GameRun dump = RunGame("--dump-store --data-dir " + dir.string());
    ASSERT_EQ(dump.exitCode, 0);
    const nlohmann::json store = nlohmann::json::parse(dump.out);
    // The game writes the power-shot threshold back at start, so that it exists after one launch.
    ASSERT_TRUE(store["keys"].contains("ObjectiveRewad_Sixes")) << dump.out;
    EXPECT_EQ(store["keys"]["ObjectiveRewad_Sixes"]["type"], "int");
}

// A player without a usable save folder is told once, in one line, that progress will not be kept,
// and plays on; nothing is left in whatever folder the game was started from (no analytics file
// either, and nothing said about one).
TEST_F(BinaryTest, WithoutAUsableSaveFolderThePlayerIsToldOnceAndNothingIsWrittenWhereTheGameStarted) {
    struct Case {
        const char* what;
        std::string args;
        const char* says;
    };
    const Case cases[] = {
        {"no HOME, no XDG_DATA_HOME, no --data-dir", "", "no save folder"},
        {"a save folder that cannot be made", " --data-dir /dev/null/zintara",
         "cannot create the save folder"},
    };
    for (const Case& c : cases) {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        const GameRun run = RunGame("--headless --seconds 20 --seed 1" + c.args, true,
                                    "cd '" + dir.string() + "' && env -u HOME -u XDG_DATA_HOME ");
        ASSERT_EQ(run.exitCode, 0) << c.what << ": " << run.out;
        EXPECT_NE(run.out.find(c.says), std::string::npos) << c.what << ": " << run.out;
        size_t told = 0;
        for (size_t at = run.out.find("progress will not be kept"); at != std::string::npos;
             at = run.out.find("progress will not be kept", at + 1))
            ++told;
        EXPECT_EQ(told, 1u) << c.what << ": " << run.out;
        EXPECT_EQ(run.out.find("analytics file"), std::string::npos)
            << c.what << ": nothing to report about a file never meant to be: " << run.out;
        EXPECT_NE(run.out.find("\"frames\":1200"), std::string::npos)
            << c.what << ": play goes on: " << run.out;
        EXPECT_TRUE(std::filesystem::is_empty(dir))
            << c.what << ": " << std::filesystem::directory_iterator(dir)->path();
    }
}

// The built-in player's demo needs no save folder of the player's: it plays in a throwaway one, says
// nothing of a missing folder, and leaves nothing behind.
TEST_F(BinaryTest, ADemoWithoutASaveFolderPlaysInAThrowawayOneAndLeavesNothing) {
    std::filesystem::create_directories(dir);
    const GameRun run =
        RunGame("--headless --autoplay --overs 1 --seed 1", true,
                "cd '" + dir.string() + "' && env -u HOME -u XDG_DATA_HOME TMPDIR='" + dir.string() + "' ");
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_EQ(run.out.find("progress will not be kept"), std::string::npos) << run.out;
    EXPECT_EQ(LastJsonLine(run.out)["overs"], 1) << run.out;
    EXPECT_TRUE(std::filesystem::is_empty(dir)) << std::filesystem::directory_iterator(dir)->path();
}

// The guided tutorial plays its own overs (three balls for one run, a plan drawn beside the lesson's
// own margin) and waits for taps with the game stopped: the built-in player follows it into ordinary
// play, and every rule of the match holds over a dozen overs.
TEST_F(BinaryTest, TheTutorialPlayedByTheBuiltInPlayerKeepsEveryRuleOfTheMatch) {
    // Seed 4 broke the plan's rule in the lesson's first over; seed 2 stood still at a run tap.
    for (const int seed : {2, 4}) {
        std::filesystem::remove_all(dir);
        const GameRun run = RunGame("--headless --autoplay --tutorial --overs 12 --seed " +
                                        std::to_string(seed) + " --data-dir " + dir.string(),
                                    true);
        ASSERT_EQ(run.exitCode, 0) << "seed " << seed << ": " << run.out;
        EXPECT_EQ(run.out.find("broken rule"), std::string::npos) << run.out;
        EXPECT_EQ(LastJsonLine(run.out)["overs"], 12) << "seed " << seed;
    }
}

// The game as it ships (its save, adverts, leaderboard and clock) played by the built-in player for a
// hundred overs, game over after game over, with every rule of the match checked after every frame:
// each of these seeds once ended in a pop-up nobody could close (a share screen under the game-over
// menu, the menu over the next game's level screen).
TEST_F(BinaryTest, AHundredOversOfTheGameAsItShipsKeepEveryRuleAndNeverStandStill) {
    for (const int seed : {5, 8, 12}) {
        std::filesystem::remove_all(dir);
        const GameRun run = RunGame("--headless --autoplay --overs 100 --seed " + std::to_string(seed) +
                                        " --data-dir " + dir.string(),
                                    true);
        const size_t said = run.out.rfind("zintara:");
        ASSERT_EQ(run.exitCode, 0) << "seed " << seed << ": "
                                   << (said == std::string::npos ? "" : run.out.substr(said));
        EXPECT_EQ(LastJsonLine(run.out)["overs"], 100) << "seed " << seed;
    }
}

// Without a display the game says so in its own line and leaves (it used to play on in a window drawn
// into memory that nobody could see, after a line of the display library's own); a screenshot needs
// no display and is drawn offscreen, without a word.
TEST_F(BinaryTest, WithoutADisplayTheGameSaysSoOnceAndAScreenshotIsStillDrawn) {
    const std::string noDisplay = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER ";
    const GameRun run = RunGame("--mute --seconds 1 --data-dir " + dir.string(), true, noDisplay);
    EXPECT_EQ(run.exitCode, 1) << run.out;
    EXPECT_EQ(run.out, "zintara: no display could be opened; try --headless\n");
    const std::filesystem::path shot = dir / "shot.png";
    const GameRun drawn =
        RunGame("--screenshot " + shot.string() + " --at 0.5 --data-dir " + dir.string(), true, noDisplay);
    EXPECT_EQ(drawn.exitCode, 0) << drawn.out;
    EXPECT_EQ(drawn.out, "") << "nothing to say";
    EXPECT_TRUE(std::filesystem::exists(shot));
}
