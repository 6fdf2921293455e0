#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "SmallDisk.h"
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

// A picture that does not fit on the disk is said not to be saved, and leaves no file behind, empty or
// cut short: neither from the screen key nor from sharing.
TEST(DesktopShareSheet, APictureThatDoesNotFitIsNotSavedAndLeavesNoFile) {
    const SmallDisk disk(64 * 1024);
    if (!disk.mounted()) GTEST_SKIP() << disk.whyNot();
    const SettableClock clock(LocalTime::FromCivil(2026, 12, 22, 10, 59, 30));
    DesktopShareSheet sheet(disk.path(), &clock);
    Picture picture;
    picture.width = 64;
    picture.height = 64;
    for (int i = 0; i < 64 * 64; ++i)
        picture.pixels.push_back(0xff000000u | static_cast<uint32_t>(i * 2654435761u));
    disk.Fill();
    const ShareSheet::Outcome saved = sheet.SavePicture(picture);
    EXPECT_FALSE(saved.ok);
    EXPECT_EQ(saved.message.rfind("NOT SAVED: ", 0), 0u) << saved.message;
    const ShareSheet::Outcome shared = sheet.Share("Zintara", "I scored 12", picture);
    EXPECT_FALSE(shared.ok);
    EXPECT_EQ(shared.message.rfind("NOT SAVED: ", 0), 0u) << shared.message;
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(disk.path()))
        left.push_back(entry.path().filename());
    EXPECT_EQ(left, std::vector<std::string>{"filler"});
}
