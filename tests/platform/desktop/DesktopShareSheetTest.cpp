#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "TestTemp.h"
#include "platform/art/Picture.h"
#include "platform/desktop/DesktopShareSheet.h"
#include "platform/services/SettableClock.h"

// Saved pictures are named by the clock the sheet is given: a run with a pinned clock names them by
// its own time, and two in the same second do not overwrite each other.
TEST(DesktopShareSheet, NamesThePicturesByItsClock) {
    const auto dir = TestTempPath("zintara-share");
    std::filesystem::remove_all(dir);
    const SettableClock clock(LocalTime::FromCivil(2026, 12, 22, 10, 59, 30));
    DesktopShareSheet sheet(dir, &clock);
    Picture picture;
    picture.width = 4;
    picture.height = 3;
    picture.pixels.assign(12, 0xff336699u);

    EXPECT_TRUE(sheet.Share("Zintara", "I scored 12", picture).ok);
    EXPECT_EQ(sheet.lastSaved().filename().string(), "zintara-20261222-105930.png");
    EXPECT_TRUE(sheet.Share("Zintara", "I scored 14", picture).ok);
    EXPECT_EQ(sheet.lastSaved().filename().string(), "zintara-20261222-105930-2.png");
    EXPECT_TRUE(std::filesystem::exists(dir / "zintara-20261222-105930-2.txt"));
    EXPECT_TRUE(sheet.SavePicture(picture).ok);
    EXPECT_EQ(sheet.lastSaved().filename().string(), "zintara-screen-20261222-105930.png");
    std::filesystem::remove_all(dir);
}
