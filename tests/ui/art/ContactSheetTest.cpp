#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "ContactSheet.h"
#include "PictureChecks.h"
#include "TestTemp.h"
#include "platform/art/ArtLibrary.h"
#include "ui/art/RegisterGameArt.h"
#include "ui/art/TeamArtTable.h"

namespace {

// The sheet people look at to judge the art: two sides' figures, the umpire and store items.
// It is written to $ZINTARA_CONTACT_SHEET for looking at; otherwise to a temporary file of the test's own,
// so a run leaves nothing in the folder it was started from.
TEST(ContactSheetTest, ShowsBothSidesInTheirColoursAndIsWritten) {
    ArtLibrary library;
    RegisterGameArt(library);
    std::vector<std::string> names;
    for (const char* sheet : {"sheetIN1", "sheetAU1"}) {
        for (const char* frame :
             {"Batsman_Stance", "Batsman_Shot4_2", "Batsman_RunFront_1", "Batsman_DiveFront_3",
              "Batsman_Celebrate_1", "Bowler_Run_1", "Bowler_Release_2", "Wicketkeeper_Sitting",
              "Fielder_RunSide_1", "Fielder_PickUp_2"}) {
            names.push_back(std::string("Teams/") + sheet + "/" + frame);
        }
    }
    for (const char* other : {"Umpire_Out", "Umpire_NotOut", "Stumps", "Stumps_Broken", "Coin", "DiveToken",
                              "IND", "AUS", "storeDive_x5", "cheerleader2"}) {
        names.push_back(other);
    }
    const Picture sheet = ContactSheet::Make(library, names, 10, 160);
    ASSERT_EQ(sheet.width, 1600);
    ASSERT_EQ(sheet.height, 480);

    const TeamArtTable teams = TeamArtTable::Load();
    ASSERT_NE(teams.BySheet("sheetIN1"), nullptr);
    ASSERT_NE(teams.BySheet("sheetAU1"), nullptr);
    EXPECT_GT(PictureChecks::CountNear(sheet, teams.BySheet("sheetIN1")->shirt, 6), 2000);
    EXPECT_GT(PictureChecks::CountNear(sheet, teams.BySheet("sheetAU1")->shirt, 6), 2000);

    const char* env = std::getenv("ZINTARA_CONTACT_SHEET");
    const std::string path = env != nullptr ? env : TestTempPath("art_contact_sheet").string() + ".png";
    ASSERT_TRUE(ContactSheet::WritePng(sheet, path));
    EXPECT_GT(std::filesystem::file_size(path), 10000u);
    if (env == nullptr) std::filesystem::remove(path);
}

}  // namespace
