#include <gtest/gtest.h>

#include "ShellRun.h"
#include "TestTemp.h"

#include <cstdio>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace {

// The game binary played by its built-in player in one save folder, launch after launch, each launch
// with its local clock pinned; the save read back through --dump-store.
class ObjectivesBinaryTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = TestTempPath("zintara-objectives");
        std::filesystem::remove_all(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    static std::string Run(const std::string& args, int& exitCode) {
        const ShellRun run = RunShell(std::string(ZINTARA_BINARY) + " " + args + " 2>/dev/null");
        exitCode = run.exitCode;
        return run.out;
    }
    void Play(const std::string& clock, int seconds, int seed) {
        int code = -1;
        Run("--headless --autoplay --no-adverts --seed " + std::to_string(seed) + " --seconds " +
                std::to_string(seconds) + " --clock " + clock + " --data-dir " + dir.string(),
            code);
        ASSERT_EQ(code, 0) << "the run at " << clock;
    }
    nlohmann::json Keys() const {
        int code = -1;
        const std::string out = Run("--dump-store --data-dir " + dir.string(), code);
        EXPECT_EQ(code, 0);
        return nlohmann::json::parse(out, nullptr, false)["keys"];
    }
    // The current set as one text: each slot's wording, kind and target.
    static std::string Set(const nlohmann::json& keys) {
        std::string set;
        for (const char* n : {"1", "2", "3"}) {
            const std::string slot = std::string("Objective") + n;
            set += keys[slot + "_String"]["value"].get<std::string>() + "/" +
                   std::to_string(keys[slot + "_Number"]["value"].get<int>()) + "/" +
                   std::to_string(keys[slot + "_Details"]["value"].get<int>()) + "; ";
        }
        return set;
    }
    std::filesystem::path dir;
};

}  // namespace

TEST_F(ObjectivesBinaryTest, TheSetIsKeptAcrossLaunchesAndRenewedOnceWhenAPinnedClockPassesEleven) {
    // The first game of a new player switches the objectives on and chooses the first set at once.
    ASSERT_NO_FATAL_FAILURE(Play("2026-12-23T15:00:00", 120, 1));
    const nlohmann::json first = Keys();
    ASSERT_TRUE(first.contains("Objective_GameOn")) << first.dump();
    EXPECT_EQ(first["Objective_GameOn"]["value"], 1);
    EXPECT_EQ(first["nextDayInString"]["value"], "2026-12-24T11:00:00") << "11:00 the next day";
    for (const char* n : {"1", "2", "3"})
        EXPECT_FALSE(first[std::string("Objective") + n + "_String"]["value"].get<std::string>().empty());

    // The next morning, half a minute before eleven: the set is the one chosen yesterday.
    ASSERT_NO_FATAL_FAILURE(Play("2026-12-24T10:59:30", 20, 2));
    const nlohmann::json before = Keys();
    EXPECT_EQ(Set(before), Set(first));
    EXPECT_EQ(before["nextDayInString"]["value"], "2026-12-24T11:00:00");

    // Played on past eleven: one renewal, and the next one at 11:00 the day after.
    ASSERT_NO_FATAL_FAILURE(Play("2026-12-24T10:59:30", 90, 2));
    const nlohmann::json after = Keys();
    EXPECT_NE(Set(after), Set(first)) << "a fresh set";
    EXPECT_EQ(after["nextDayInString"]["value"], "2026-12-25T11:00:00");
    EXPECT_EQ(after["Objective_currentLevel"]["value"], 1) << "an unfinished set is replaced at its level";

    // Days later the renewal is due at once; a clock set back by days waits for 11:00 after it.
    ASSERT_NO_FATAL_FAILURE(Play("2026-12-28T09:00:00", 10, 3));
    const nlohmann::json late = Keys();
    EXPECT_NE(Set(late), Set(after));
    EXPECT_EQ(late["nextDayInString"]["value"], "2026-12-29T11:00:00");
    ASSERT_NO_FATAL_FAILURE(Play("2026-12-20T12:00:00", 10, 4));
    const nlohmann::json back = Keys();
    EXPECT_EQ(Set(back), Set(late)) << "no renewal for a clock set back";
    EXPECT_EQ(back["nextDayInString"]["value"], "2026-12-21T11:00:00");
}
