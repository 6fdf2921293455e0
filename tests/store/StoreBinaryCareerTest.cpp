#include <gtest/gtest.h>

#include "ShellRun.h"
#include "TestTemp.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "core/Store.h"
#include "levels/TeamHandler.h"
#include "store/STI.h"

namespace {

using GameRun = ShellRun;

GameRun Game(const std::string& args) {
    return RunGameBinary(args);
}

int Balance(const nlohmann::json& save, const std::string& id) {
    const nlohmann::json& balances = save["balances"];
    return balances.contains(id) ? balances[id].get<int>() : 0;
}

int Key(const nlohmann::json& save, const std::string& key, int fallback) {
    const nlohmann::json& keys = save["keys"];
    return keys.contains(key) ? keys[key]["value"].get<int>() : fallback;
}

// Lines of the analytics file naming an event, counted from line `from` on.
int Events(const std::filesystem::path& file, const std::string& name, size_t from) {
    std::ifstream in(file);
    std::string line;
    int count = 0;
    for (size_t i = 0; std::getline(in, line); ++i) {
        if (i < from || line.empty()) continue;
        const nlohmann::json event = nlohmann::json::parse(line, nullptr, false);
        if (!event.is_discarded() && event.value("name", "") == name) ++count;
    }
    return count;
}

size_t Lines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string line;
    size_t n = 0;
    while (std::getline(in, line)) ++n;
    return n;
}

// The built-in player's career in the game binary from an empty save, over several launches of one save
// folder: it visits the store between games, gets teams and dive packs and takes owned teams. What the
// save holds after each launch is what the next one starts from.
TEST(StoreBinaryCareer, TeamsAndDivesGotInTheStoreAreKeptAcrossLaunchesAndTheBattingSideIsOwned) {
    const std::filesystem::path dir = TestTempPath("zintara-store-career");
    std::filesystem::remove_all(dir);
    const std::filesystem::path analytics = dir / "analytics.jsonl";
    int owned = 1;
    int dives = 0;
    int divesFromTheStoreAndPrizes = 0;
    for (const int seed : {3, 14, 27, 40}) {
        const size_t before = Lines(analytics);
        const GameRun run = Game("--headless --autoplay --overs 120 --seed " + std::to_string(seed) +
                                 " --data-dir " + dir.string());
        ASSERT_EQ(run.exitCode, 0) << "seed " << seed << ": "
                                   << run.out.substr(run.out.rfind('\n', run.out.size() - 2));
        const GameRun dump = Game("--dump-store --data-dir " + dir.string());
        ASSERT_EQ(dump.exitCode, 0) << dump.out;
        const nlohmann::json save = nlohmann::json::parse(dump.out);

        int teams = 0;
        for (int i = 0; i < TEAM_COUNT; ++i) {
            const int b = Balance(save, STI::GetTeamID(static_cast<TeamID>(i)));
            EXPECT_TRUE(b == 0 || b == 1) << STI::GetTeamID(static_cast<TeamID>(i)) << " " << b;
            if (i != static_cast<int>(TeamID::RemoveAds)) teams += b;
        }
        EXPECT_GE(teams, owned) << "seed " << seed << ": a team was lost between launches";
        owned = teams;
        EXPECT_EQ(Balance(save, STI::GetTeamID(TeamID::DEF)), 1) << "every player owns their own team";

        // No store offer comes without returns to the game, so no trial runs: the side batting is owned.
        EXPECT_EQ(Key(save, "StorePushTrialTeam", 0), 0);
        const TeamID batting = TeamHandler::TeamOfStoredNumber(Key(save, "currentBattingTeam", 23));
        EXPECT_EQ(Balance(save, STI::GetTeamID(batting)), 1)
            << "seed " << seed << ": bats with " << TeamHandler::StoreName(batting);

        // Dives: the balance moved by the tokens picked up and the dives made; what is left over came from
        // dive packs and prizes, and is never negative.
        const int now = Balance(save, Store::DIVE_ID);
        EXPECT_GE(now, 0);
        const int collected = Events(analytics, "Dive Collected", before);
        const int spent = Events(analytics, "Dive Spent", before);
        const int rest = now - dives - collected + spent;
        EXPECT_GE(rest, 0) << "seed " << seed << ": " << dives << " -> " << now << " with " << collected
                           << " collected and " << spent << " spent";
        divesFromTheStoreAndPrizes += rest;
        dives = now;
        EXPECT_GE(Balance(save, Store::GOLD_COIN_ID), 0);
    }
    std::printf("teams owned %d (with the default), dives %d, from packs and prizes %d\n", owned, dives,
                divesFromTheStoreAndPrizes);
    EXPECT_GT(owned, 1) << "teams beyond the default";
    EXPECT_GT(divesFromTheStoreAndPrizes, 0) << "dive packs were bought";
    std::filesystem::remove_all(dir);
}

}  // namespace
