#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "TestTemp.h"

namespace {

// The analytics file of a headless career of the built-in player, with or without adverts.
std::string CareerAnalytics(const std::filesystem::path& dir, bool adverts) {
    std::filesystem::remove_all(dir);
    const std::string cmd = std::string(ZINTARA_BINARY) +
                            " --headless --autoplay --seed 2 --clock 2026-03-01T09:00:00 --seconds 1200" +
                            (adverts ? "" : " --no-adverts") + " --data-dir " + dir.string() +
                            " >/dev/null 2>&1";
    if (std::system(cmd.c_str()) != 0) return "run failed";
    std::ifstream in(dir / "analytics.jsonl");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The built-in player watches videos when it can; with --no-adverts it never can.
TEST(AdvertsBinary, NoAdvertsMeansNoVideoIsEverShown) {
    const std::filesystem::path dir = TestTempPath("zintara-adverts");
    const std::string with = CareerAnalytics(dir, true);
    EXPECT_NE(with.find("\"Viewed Video Ad\""), std::string::npos) << "the career watched no video at all";
    const std::string without = CareerAnalytics(dir, false);
    EXPECT_NE(without.find("\"Game Started\""), std::string::npos) << without.substr(0, 200);
    EXPECT_EQ(without.find("\"Viewed Video Ad\""), std::string::npos);
    std::filesystem::remove_all(dir);
}

}  // namespace
