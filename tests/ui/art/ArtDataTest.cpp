/*
 * Checks how the art and team loaders treat bad or missing JSON: usable entries are kept, unusable
 * ones dropped, and bad values replaced by the defaults of the structs they fill. The fixture
 * points DataFile at a temporary folder before each test, a test writes the JSON it needs there,
 * and Load reads it back.
 */
#include <gtest/gtest.h>

#include "TestTemp.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/runtime/DataFile.h"
#include "ui/art/ArtData.h"
#include "ui/art/TeamArtTable.h"

namespace {

// Data files written to a folder of the test's own, read back through the game's loader.
class ArtDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = TestTempPath("zintara-art");
        std::filesystem::create_directories(dir);
        DataFile::SetDirectory(dir.string());
    }
    void TearDown() override {
        // The directory is set through a static call and outlives the fixture, so it must stop
        // naming this folder before the folder is deleted.
        DataFile::SetDirectory("");
        std::filesystem::remove_all(dir);
    }
    // The stream is a temporary, so the file is flushed and closed by the end of the statement and
    // a following Load sees all of it.
    void Write(const std::string& name, const std::string& text) { std::ofstream(dir / name) << text; }

    std::filesystem::path dir;
};

TEST_F(ArtDataTest, BadFramesAreSkippedAndBadValuesFallBack) {
    Write("art.json", R"({"figure": {"heightPixels": "tall", "outline": "#102030"},
        "frames": [
          {"name": "Batsman_Front", "view": "sideways", "armR": "up", "bat": 10},
          {"name": "Batsman_Front", "view": "back"},
          {"name": ""},
          7,
          {"name": "Fielder_RunSide_1", "view": "side", "lean": 12, "wide": true}
        ]})");
    const ArtData data = ArtData::Load();
    // Of five entries, the repeated name, the empty name and the bare number are dropped, which
    // leaves two.
    ASSERT_EQ(data.frames.size(), 2u);
    const FigurePose* bat = data.PoseOf("Batsman_Front");
    ASSERT_NE(bat, nullptr);
    // "sideways" falls back to Front. The second entry of this name says "back", so Front also
    // shows that the first entry won.
    EXPECT_EQ(bat->view, FigureView::Front);
    EXPECT_EQ(bat->role, FigureRole::Batsman);
    EXPECT_FLOAT_EQ(bat->armR, FigurePose{}.armR);
    EXPECT_TRUE(bat->holdsBat);
    const FigurePose* run = data.PoseOf("Fielder_RunSide_1");
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(run->view, FigureView::Side);
    EXPECT_FLOAT_EQ(run->lean, 12.0f);
    EXPECT_TRUE(run->wide);
    EXPECT_FALSE(run->holdsBat);
    // Values are judged one by one here: "tall" is no number and gives the default, yet the
    // outline beside it is still read.
    EXPECT_FLOAT_EQ(data.figure.heightPixels, FigureStyle{}.heightPixels);
    EXPECT_EQ(data.figure.outline, Color::FromHex("#102030"));
}

TEST_F(ArtDataTest, ACanvasTooSmallToDrawOnKeepsTheBuiltInFigureStyle) {
    Write("art.json", R"({"figure": {"canvasWidth": 0, "heightPixels": 40}})");
    const ArtData data = ArtData::Load();
    EXPECT_EQ(data.figure.canvasWidth, FigureStyle{}.canvasWidth);
    // The 40 is valid by itself but is dropped together with the zero canvas width.
    EXPECT_FLOAT_EQ(data.figure.heightPixels, FigureStyle{}.heightPixels);
}

TEST_F(ArtDataTest, MissingFilesGiveBuiltInStylesAndNoFrames) {
    const ArtData data = ArtData::Load();
    EXPECT_TRUE(data.frames.empty());
    EXPECT_EQ(data.ui.buttonWidth, FurnitureStyle{}.buttonWidth);
    EXPECT_TRUE(TeamArtTable::Load().teams().empty());
}

TEST_F(ArtDataTest, TeamRowsWithoutASheetAreSkippedAndBadKitColoursFallBack) {
    Write("teams.json", R"({"teams": [
          {"id": 10, "shortName": "IND", "storeName": "IND", "displayName": "INDIA", "sheet": "sheetIN1",
           "kit": {"shirt": "blue", "trim": "#F28C28"}},
          {"id": 11, "shortName": "PAK"},
          "row"
        ]})");
    const TeamArtTable table = TeamArtTable::Load();
    // The PAK row lacks a sheet and "row" is not an object, so only India stays.
    ASSERT_EQ(table.teams().size(), 1u);
    const TeamArt* india = table.ByShortName("IND");
    ASSERT_NE(india, nullptr);
    EXPECT_EQ(india->shirt, TeamArt{}.shirt);
    EXPECT_EQ(india->trim, Color::FromHex("#F28C28"));
    EXPECT_EQ(table.ByShortName("PAK"), nullptr);
}

}  // namespace
