#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include "GameArtNames.h"
#include "PictureChecks.h"

#include "platform/art/ArtLibrary.h"
#include "platform/runtime/DataFile.h"
#include "ui/art/RegisterGameArt.h"

namespace {

// The store's shared list as the GUI controller builds it: every picture of the six sheets in
// order, looked up by the last part of the name.
std::map<std::string, int> SharedListCounts(ArtLibrary& library) {
    std::map<std::string, int> counts;
    for (int i = 1; i <= 6; ++i) {
        for (const std::string& name : library.List("Store/sheetStoreItems" + std::to_string(i))) {
            // Keeps what follows the last slash, so "Store/sheetStoreItems1/IND" counts as "IND".
            // A name without a slash is kept whole, because npos + 1 is 0.
            ++counts[name.substr(name.rfind('/') + 1)];
        }
    }
    return counts;
}

class StoreAndScreenArtTest : public ::testing::Test {
protected:
    void SetUp() override { RegisterGameArt(library); }
    ArtLibrary library;
};

TEST_F(StoreAndScreenArtTest, SharedListHoldsEverySidesPictureAndFlagOnce) {
    const std::map<std::string, int> counts = SharedListCounts(library);
    for (const auto& side : GameArtNames::Sides()) {
        // Each side needs two entries, one under its store name and one under its short name;
        // where both are the same word, one picture serves for both.
        EXPECT_TRUE(counts.contains(side.storeName)) << side.storeName;
        EXPECT_TRUE(counts.contains(side.shortName)) << side.shortName;
    }
    // A count of 2 means that two of the sheets hold the same last part, which a lookup by that
    // part cannot tell apart.
    for (const auto& [name, count] : counts) EXPECT_EQ(count, 1) << name << " would shadow a later picture";
}

TEST_F(StoreAndScreenArtTest, SharedListHoldsTheFlagsTheSpinnerAndThePacksNamed) {
    const std::map<std::string, int> counts = SharedListCounts(library);
    // Written out instead of read from teams.json, so a flag is still asked for if its side's row
    // disappears from the data.
    const std::vector<std::string> wanted = {
        // the flag cycler
        "HYD", "SA", "ENG", "IND", "AUS", "BAN", "NZ", "CHE", "NAM", "KOL", "UAE", "PUN",
        // the free-team spinner
        "AFG", "IRE", "PAK", "SCO", "SL", "WI", "ZIM", "DEL", "MUM", "BLR", "RAJ", "BMU", "CAN", "KEN", "NLD",
        "USA", "AUS_ASHES", "ENG_ASHES",
        // the dive store and the prize toss
        "storeDive_x1", "storeDive_x2", "storeDive_x3", "storeDive_x5", "storeDive_x8", "removeAds"};
    for (const std::string& name : wanted) EXPECT_TRUE(counts.contains(name)) << name;
}

TEST_F(StoreAndScreenArtTest, BareNamesOfTheScreensAndThePitchResolve) {
    // None of these has a folder part, so Find must place each by its bare name, whichever folder
    // holds it.
    for (const char* name : {"Umpire_Stand",
                             "Umpire_Out",
                             "Umpire_NotOut",
                             "cheerleader1",
                             "cheerleader2",
                             "cheerleader3",
                             "storeDive_x2",
                             "IND",
                             "Coin",
                             "DiveToken",
                             "Ball",
                             "BallShadow",
                             "Stumps",
                             "Stumps_Broken",
                             "Bail",
                             "Bat",
                             "App_Icon",
                             "Icon_Coin",
                             "Icon_Dive",
                             "Icon_Six",
                             "Replay_Bat",
                             "Replay_Ball",
                             "Replay_Stumps",
                             "Replay_StumpsBroken",
                             "ThirdUmpire_1",
                             "Banner_Out",
                             "Banner_NotOut",
                             "Button_Green",
                             "Button_Green_Pressed"}) {
        EXPECT_NE(library.Find(name), nullptr) << name;
    }
}

// Once a "pictures" key is passed, the flag stays set for everything beneath it, however deep.
// From {"pictures": {"icon": ["Coin"]}, "title": "Hi"} only "Coin" is collected; keys themselves
// are not.
void CollectPictureNames(const nlohmann::json& node, bool underPictures, std::vector<std::string>& out) {
    if (node.is_object()) {
        for (auto it = node.begin(); it != node.end(); ++it) {
            CollectPictureNames(*it, underPictures || it.key() == "pictures", out);
        }
    } else if (node.is_array()) {
        for (const auto& child : node) CollectPictureNames(child, underPictures, out);
    } else if (underPictures && node.is_string()) {
        out.push_back(node.get<std::string>());
    }
}

// The screens name their pictures in their data files; each of those names must be drawn.
TEST_F(StoreAndScreenArtTest, EveryPictureTheScreensDataNamesResolves) {
    std::vector<std::string> names;
    // Looks at the data folder itself, not at folders inside it.
    for (const auto& entry : std::filesystem::directory_iterator(DataFile::Directory())) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        // A file that does not parse gives a discarded value, neither object, array nor string,
        // and so adds no names.
        CollectPictureNames(nlohmann::json::parse(in, nullptr, false), false, names);
    }
    for (const std::string& name : names) EXPECT_NE(library.Find(name), nullptr) << name;
    // These two carry a folder and are looked up whatever the data files say.
    for (const char* name : {"Pickups/Coin", "Pickups/DiveToken"})
        EXPECT_NE(library.Find(name), nullptr) << name;
}

TEST_F(StoreAndScreenArtTest, EveryPictureOfEveryFolderShowsSomething) {
    std::vector<std::string> folders = {"UI", "Field", "Pickups"};
    for (int i = 1; i <= 6; ++i) folders.push_back("Store/sheetStoreItems" + std::to_string(i));
    for (const std::string& folder : folders) {
        const std::vector<std::string> names = library.List(folder);
        // An empty folder would make the inner loop pass without checking a picture, so it fails
        // here.
        EXPECT_FALSE(names.empty()) << folder;
        for (const std::string& name : names) {
            const Picture* p = library.Find(name);
            ASSERT_NE(p, nullptr) << name;
            // OpaqueBox indexes the pixels by width and height, so the sizes must agree before it
            // is called; the ASSERT leaves the test if they do not.
            ASSERT_EQ(p->pixels.size(), static_cast<size_t>(p->width) * p->height) << name;
            // Shadows are meant to be faint, so half-transparent pixels count as seen.
            const PictureChecks::Box box = PictureChecks::OpaqueBox(*p, 64);
            ASSERT_FALSE(box.empty()) << name;
            // The visible bounds must cover more than a twentieth of the picture: over 500 pixels
            // for one of 100 by 100. This catches a picture holding only a speck.
            EXPECT_GT((box.right - box.left + 1) * box.height(), p->width * p->height / 20) << name;
        }
    }
}

// A pressed button is found by adding "_Pressed" to the resting name. The widths must match, so
// that the button does not change size under the finger, while the pixels must differ, so that the
// press is seen.
TEST_F(StoreAndScreenArtTest, PressedButtonsDifferFromTheirRestingLook) {
    for (const char* colour : {"Green", "Blue", "Red", "Orange", "Grey"}) {
        const std::string name = std::string("Button_") + colour;
        const Picture* up = library.Find(name);
        const Picture* down = library.Find(name + "_Pressed");
        ASSERT_NE(up, nullptr);
        ASSERT_NE(down, nullptr);
        EXPECT_EQ(up->width, down->width);
        EXPECT_NE(up->pixels, down->pixels) << name;
    }
}

TEST_F(StoreAndScreenArtTest, PitchSpritesSitWhereTheyAreDrawn) {
    // pivotY runs from 0 at the bottom edge to 1 at the top. Stumps and umpire stand on their
    // spot, while the coin is centred on it.
    EXPECT_FLOAT_EQ(library.Find("Stumps")->pivotY, 0.0f);
    EXPECT_FLOAT_EQ(library.Find("Umpire_Out")->pivotY, 0.0f);
    EXPECT_FLOAT_EQ(library.Find("Coin")->pivotY, 0.5f);
    // The umpire shares the players' scale, so he stands as tall as they do.
    EXPECT_FLOAT_EQ(library.Find("Umpire_Stand")->pixelsPerUnit,
                    library.Find("Teams/sheetIN1/Batsman_Front")->pixelsPerUnit);
}

}  // namespace

namespace {

// The columns of a half banner that hold the letters: near-white pixels in the band's middle rows
// (the white rim runs along the band's top and bottom and round its outer end only, the left end of
// the left half and the right end of the right one).
std::pair<int, int> LetterColumns(const Picture& p, bool leftHalf) {
    int first = p.width, last = -1;
    const int from = leftHalf ? p.width / 10 : 0;
    const int to = leftHalf ? p.width : p.width * 9 / 10;
    for (int y = p.height * 3 / 10; y < p.height * 6 / 10; ++y) {
        for (int x = from; x < to; ++x) {
            const uint32_t c = p.pixels[static_cast<size_t>(y) * p.width + x];
            const bool white =
                (c >> 24) > 200 && ((c >> 16) & 0xff) > 230 && ((c >> 8) & 0xff) > 230 && (c & 0xff) > 230;
            if (!white) continue;
            first = std::min(first, x);
            last = std::max(last, x);
        }
    }
    return {first, last};
}

}  // namespace

// The game-over ribbon's halves meet as one title: "GAME" and "OVER" a word space apart, not a gap.
TEST_F(StoreAndScreenArtTest, TheGameOverHalvesReadAsOneTitle) {
    const Picture* game = library.Find("Banner_Game");
    const Picture* over = library.Find("Banner_Over");
    ASSERT_TRUE(game != nullptr && over != nullptr);
    const auto [gameFirst, gameLast] = LetterColumns(*game, true);
    const auto [overFirst, overLast] = LetterColumns(*over, false);
    ASSERT_LT(gameFirst, gameLast);
    ASSERT_LT(overFirst, overLast);
    // Side by side the halves touch: the gap is what is left of each after its word.
    const int gap = (game->width - 1 - gameLast) + overFirst;
    // The words are painted at 0.46 of the picture's height.
    const double fontSize = game->height * 0.46;
    EXPECT_LE(gap, fontSize * 0.6) << "about a word space (it was 125 px, two letters' width)";
    EXPECT_GE(gap, fontSize * 0.15) << "the words do not run together";
    RecordProperty("gapPixels", gap);
}
