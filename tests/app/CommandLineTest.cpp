/*
 * Hands argument lists straight to ParseCommandLine and checks either the options it filled in or
 * the error text it returned, without starting the game. Refused and accepted combinations are
 * kept in tables, so a new rule between flags usually needs just a new row. ApplyOption is tested
 * apart because it takes one name and value and returns its error directly, with an empty string
 * for success. The remaining tests search the help and version texts.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

TEST(CommandLine, ReadsEveryKindOfValue) {
    // Values arrive in both forms, as the following argument and joined by an equals sign
    // (--seconds=2.5). The list starts with the first option, not with a program name.
    const ParsedCommandLine p =
        ParseCommandLine({"--headless", "--seed", "12", "--seconds=2.5", "--data-dir", "/tmp/z", "--overs",
                          "50", "--autoplay", "--autoplay-skill", "0.3"});
    // Stops the test on failure, because seconds is dereferenced below and may hold nothing after
    // a failed parse.
    ASSERT_TRUE(p.ok()) << p.error;
    EXPECT_TRUE(p.options.headless);
    EXPECT_EQ(p.options.seed, 12u);
    // Dereferenced since seconds can be unset, unlike seed and overs, which are compared directly.
    EXPECT_DOUBLE_EQ(*p.options.seconds, 2.5);
    EXPECT_EQ(p.options.dataDir, "/tmp/z");
    EXPECT_EQ(p.options.overs, 50);
    EXPECT_TRUE(p.options.autoplay);
    EXPECT_FLOAT_EQ(p.options.autoplaySkill, 0.3f);
}

// The rows cover unknown flags, missing or malformed values, values out of range and flags that
// exclude or need each other. "nan" has its own row because every ordered comparison with it is
// false, so a plain "less than zero" test would let it through. 2147483648 is one more than a
// 32-bit int holds, while 100001 fits and must be refused by the range of --overs itself.
TEST(CommandLine, RefusesBadInputWithAReason) {
    struct Case {
        std::vector<std::string> args;
        // A fragment of the expected error, so its wording can change while it still names the
        // right flag. For a missing partner that is the absent flag: --at alone must mention
        // --screenshot.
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
        {{"--overs", "100001"}, "--overs"},
        {{"--overs", "2147483648"}, "--overs"},
        {{"--seconds", "1e300"}, "--seconds"},
        {{"--screenshot", "s.png", "--at", "1e9"}, "--at"},
        {{"--headless", "--screenshot", "s.png"}, "--headless"},
        {{"--headless", "--fullscreen"}, "--headless"},
        {{"--headless", "--window", "800x600"}, "--headless"},
        {{"--replay", "r.txt", "--overs", "3"}, "--overs"},
        {{"--replay", "r.txt", "--window", "800x600"}, "--window"},
        {{"--clip", "r.rec"}, "--out"},
        {{"--out", "c.webp"}, "--clip"},
        {{"--clip", "r.rec", "--out", "c.webp", "--from", "3"}, "--to"},
        {{"--clip", "r.rec", "--out", "c.webp", "--seed", "3"}, "--seed"},
        {{"--clip", "r.rec", "--out", "c.webp", "--from", "-1", "--to", "3"}, "--from"},
        {{"--verify", "r.rec", "--seed", "3"}, "--seed"},
        {{"--verify", "r.rec", "--replay", "r.rec"}, "--verify"},
        {{"--fullscreen", "--window", "800x600"}, "--window"},
        {{"--window", "800"}, "--window"},
        {{"--window", "10x10"}, "--window"},
        {{"--window", "800x-600"}, "--window"},
        {{"--clock", "tomorrow"}, "--clock"},
        {{"--replay", "r.txt", "--tutorial"}, "--tutorial"},
        {{"--replay", "r.txt", "--clock", "2026-12-22T10:59:30"}, "--clock"},
        {{"--dump-store", "--replay", "r.txt"}, "--dump-store"},
        {{"--dump-store", "--headless", "--data-dir", "/tmp/z"}, "--headless"},
        {{"--headless", "--overs", "3"}, "--autoplay"},
    };
    for (const Case& c : cases) {
        const ParsedCommandLine p = ParseCommandLine(c.args);
        // Each row needs at least one argument, since the failure message reads the first.
        EXPECT_FALSE(p.ok()) << c.args[0];
        EXPECT_NE(p.error.find(c.mentions), std::string::npos) << p.error;
        EXPECT_EQ(p.error.find('\n'), std::string::npos) << "one line: " << p.error;
    }
}

TEST(CommandLine, TakesWhatCanWorkTogether) {
    // The counterparts of refused rows: --headless is accepted with --seconds, and --overs without
    // --headless. Keep at least two arguments in each row, because the failure message reads
    // args[1].
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"--dump-store", "--data-dir", "/tmp/z"},
                                               {"--headless", "--seconds", "5"},
                                               {"--overs", "3"},
                                               {"--replay", "r.txt", "--data-dir", "/tmp/z"}}) {
        const ParsedCommandLine p = ParseCommandLine(args);
        EXPECT_TRUE(p.ok()) << args[0] << " " << args[1] << ": " << p.error;
    }
}

TEST(CommandLine, ReadsTheWindowFlags) {
    const ParsedCommandLine sized = ParseCommandLine({"--window", "800x600", "--autoplay"});
    ASSERT_TRUE(sized.ok()) << sized.error;
    EXPECT_EQ(sized.options.windowWidth, 800);
    EXPECT_EQ(sized.options.windowHeight, 600);
    EXPECT_FALSE(sized.options.fullscreen);
    const ParsedCommandLine full = ParseCommandLine({"--fullscreen"});
    ASSERT_TRUE(full.ok()) << full.error;
    EXPECT_TRUE(full.options.fullscreen);
    // Without --window no width is set, so fullscreen does not come with a size of its own.
    EXPECT_FALSE(full.options.windowWidth);
}

TEST(CommandLine, OptionsFromElsewherePassTheSameChecks) {
    Options o;
    EXPECT_EQ(ApplyOption(o, "--overs", "20"), "");
    EXPECT_EQ(o.overs, 20);
    // Far beyond the range of an int, where converting the floating-point number would be
    // undefined, so it has to be refused before any conversion.
    EXPECT_NE(ApplyOption(o, "--overs", "1e+30"), "");
    EXPECT_NE(ApplyOption(o, "--seconds", "1e+300"), "");
    EXPECT_NE(ApplyOption(o, "--bogus", "1"), "");
    EXPECT_EQ(o.overs, 20) << "a refused value leaves the option as it was";
}

TEST(CommandLine, HelpGroupsTheOptionsAndVersionNamesTheGame) {
    const std::string usage = UsageText();
    // The newlines on both sides match the heading on a line of its own, not the word inside an
    // option's description.
    const size_t window = usage.find("\nWindow:\n");
    const size_t runs = usage.find("\nRuns without a player");
    ASSERT_NE(window, std::string::npos);
    ASSERT_NE(runs, std::string::npos);
    EXPECT_LT(window, usage.find("--fullscreen"));
    // Also catches a missing --fullscreen: find would then return npos, the largest size_t, and
    // runs could not be greater.
    EXPECT_GT(runs, usage.find("--fullscreen"));
    EXPECT_GT(usage.find("--overs"), runs);
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // "starts with" check.
    EXPECT_EQ(VersionText().rfind("zintara ", 0), 0u);
}

TEST(CommandLine, UsageListsEveryFlag) {
    const std::string usage = UsageText();
    for (const char* flag : {"--headless", "--seed", "--data-dir", "--seconds", "--dump-store", "--help",
                             "--overs", "--autoplay", "--record", "--replay", "--screenshot", "--at",
                             "--mute", "--version", "--fullscreen", "--window"}) {
        EXPECT_NE(usage.find(flag), std::string::npos) << flag;
    }
}
