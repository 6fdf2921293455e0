#include <gtest/gtest.h>

#include "ShellRun.h"
#include "TestTemp.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// The over lines of a fixed run, kept in the tree: work that should not change play (speed-ups,
// drawing, refactors) must leave them byte for byte as they were. A change that means to alter play
// writes the file anew with ZINTARA_UPDATE_GOLDEN=1 and shows the difference in its commit.
const std::filesystem::path GOLDEN =
    std::filesystem::path(__FILE__).parent_path() / "golden" / "overs-seed11.jsonl";
constexpr const char* RUN =
    "--headless --autoplay --no-adverts --overs 40 --seed 11 --clock 2026-12-22T10:00:00";

std::string OverLines(const std::string& out) {
    std::istringstream in(out);
    std::string line, overs;
    while (std::getline(in, line)) {
        if (line.rfind("{\"over\":", 0) == 0) overs += line + "\n";
    }
    return overs;
}

TEST(OverLogGolden, AFixedSeedPlaysTheOversKeptInTheTree) {
    const std::filesystem::path save = TestTempPath("zintara-golden");
    std::filesystem::remove_all(save);
    const ShellRun run = RunGameBinary(std::string(RUN) + " --data-dir " + save.string());
    std::filesystem::remove_all(save);
    ASSERT_EQ(run.exitCode, 0) << run.out;
    const std::string overs = OverLines(run.out);
    ASSERT_FALSE(overs.empty()) << run.out;
    if (const char* update = std::getenv("ZINTARA_UPDATE_GOLDEN"); update != nullptr && *update == '1') {
        std::ofstream(GOLDEN) << overs;
        GTEST_SKIP() << "wrote " << GOLDEN;
    }
    std::ifstream in(GOLDEN);
    ASSERT_TRUE(in) << "no kept over lines at " << GOLDEN;
    std::stringstream kept;
    kept << in.rdbuf();
    EXPECT_EQ(overs, kept.str()) << "play changed; if it was meant to, run with ZINTARA_UPDATE_GOLDEN=1";
}

}  // namespace
