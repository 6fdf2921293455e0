#include "core/StoredValueCheck.h"

#include <gtest/gtest.h>

#include "core/Keys.h"
#include "core/Prefs.h"
#include "platform/save/MemoryKeyValueStore.h"

namespace {

// A stored score as a person or another program may leave it, how the game reads it afterwards, and
// what it says about it (nothing for a sound value).
TEST(StoredValueCheck, EachWrongScoreIsNamedAndReadSoundly) {
    const struct {
        const char* name;
        void (*store)(KeyValueStore&);
        int reads;
        const char* says;
    } cases[] = {
        {"sound", [](KeyValueStore& s) { s.SetInt("highscore", 12); }, 12, ""},
        {"absent", [](KeyValueStore&) {}, 0, ""},
        {"number as text", [](KeyValueStore& s) { s.SetString("highscore", "57"); }, 57,
         "held the number 57 as text"},
        {"text", [](KeyValueStore& s) { s.SetString("highscore", "abc"); }, 0,
         "is the text \"abc\", not a number"},
        {"negative", [](KeyValueStore& s) { s.SetInt("highscore", -5); }, 0,
         "is -5, below 0; it is set to 0"},
        {"negative as text", [](KeyValueStore& s) { s.SetString("highscore", "-7"); }, 0, "is -7, below 0"},
    };
    for (const auto& c : cases) {
        MemoryKeyValueStore store;
        c.store(store);
        const Prefs prefs(&store);
        const std::vector<std::string> said = StoredValueCheck::Run(prefs, Keys::Scores);
        EXPECT_EQ(prefs.Get(Keys::highscore), c.reads) << c.name;
        if (std::string(c.says).empty()) {
            EXPECT_TRUE(said.empty()) << c.name << ": " << said.front();
            continue;
        }
        std::string all;
        for (const std::string& line : said) all += line + "\n";
        EXPECT_NE(all.find(c.says), std::string::npos) << c.name << ": " << all;
        EXPECT_NE(all.find("\"highscore\""), std::string::npos) << c.name << ": " << all;
    }
}

// A score below 0 reads as 0 wherever it comes from, also before any check has run.
TEST(StoredValueCheck, NoReaderSeesAScoreBelowZero) {
    MemoryKeyValueStore store;
    store.SetInt("highscore", -3);
    store.SetInt("GetScore", -1);
    const Prefs prefs(&store);
    EXPECT_EQ(prefs.Get(Keys::highscore), 0);
    EXPECT_EQ(prefs.Get(Keys::GetScore), 0);
    EXPECT_EQ(prefs.GetInt("highscore", 0), -3) << "the stored value itself is left to the check";
}

}  // namespace
