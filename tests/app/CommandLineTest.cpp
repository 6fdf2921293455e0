#include "app/CommandLine.h"

#include <gtest/gtest.h>

TEST(CommandLine, ReadsEveryKindOfValue) {
    const ParsedCommandLine p =
        ParseCommandLine({"--headless", "--seed", "12", "--seconds=2.5", "--data-dir", "/tmp/z", "--overs",
                          "50", "--autoplay", "--autoplay-skill", "0.3"});
    ASSERT_TRUE(p.ok()) << p.error;
    EXPECT_TRUE(p.options.headless);
    EXPECT_EQ(p.options.seed, 12u);
    EXPECT_DOUBLE_EQ(*p.options.seconds, 2.5);
    EXPECT_EQ(p.options.dataDir, "/tmp/z");
    EXPECT_EQ(p.options.overs, 50);
    EXPECT_TRUE(p.options.autoplay);
    EXPECT_FLOAT_EQ(p.options.autoplaySkill, 0.3f);
}

TEST(CommandLine, RefusesBadInputWithAReason) {
    struct Case {
        std::vector<std::string> args;
        const char* mentions;
    } cases[] = {
        {{"--bogus"}, "unknown option"},
        {{"--seed"}, "needs a value"},
        {{"--seed", "abc"}, "--seed"},
        {{"--seed", "-3"}, "--seed"},
        {{"--seconds", "ten"}, "--seconds"},
        {{"--seconds", "-1"}, "--seconds"},
        {{"--seconds", "nan"}, "--seconds"},
        {{"--overs", "0"}, "--overs"},
        {{"--autoplay-skill", "1.5"}, "--autoplay-skill"},
        {{"--headless=yes"}, "takes no value"},
        {{"--at", "2"}, "--screenshot"},
        {{"--record", "a", "--replay", "b"}, "--replay"},
    };
    for (const Case& c : cases) {
        const ParsedCommandLine p = ParseCommandLine(c.args);
        EXPECT_FALSE(p.ok()) << c.args[0];
        EXPECT_NE(p.error.find(c.mentions), std::string::npos) << p.error;
        EXPECT_EQ(p.error.find('\n'), std::string::npos) << "one line: " << p.error;
    }
}

TEST(CommandLine, UsageListsEveryFlag) {
    const std::string usage = UsageText();
    for (const char* flag :
         {"--headless", "--seed", "--data-dir", "--seconds", "--dump-store", "--help", "--overs",
          "--autoplay", "--record", "--replay", "--screenshot", "--at", "--mute"}) {
        EXPECT_NE(usage.find(flag), std::string::npos) << flag;
    }
}
