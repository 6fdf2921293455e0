/*
 * Checks the painted player sheets: that the frames the data asks for exist in each side's sheet,
 * that sheets are painted on demand, and that figures have the right size, stance and colours.
 * Wanted names come from GameArtNames, poses from ArtData and shirt colours from TeamArtTable,
 * while the pictures come from a library registered anew for each test. Shapes are measured with
 * PictureChecks::OpaqueBox in pixels and divided by pixelsPerUnit where world units matter.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "GameArtNames.h"
#include "PictureChecks.h"
#include "platform/art/ArtLibrary.h"
#include "ui/art/ArtData.h"
#include "ui/art/RegisterGameArt.h"
#include "ui/art/TeamArtTable.h"

namespace {

class TeamSheetArtTest : public ::testing::Test {
protected:
    void SetUp() override { RegisterGameArt(library); }

    const Picture* Frame(const std::string& sheet, const std::string& frame) {
        return library.Find("Teams/" + sheet + "/" + frame);
    }

    ArtLibrary library;
};

TEST_F(TeamSheetArtTest, TheDataNamesEverySideAndEveryClipSprite) {
    // An unreadable data file yields empty lists, and loops over those would pass without checking
    // anything; these counts rule that out.
    EXPECT_EQ(GameArtNames::Sides().size(), 66u);
    EXPECT_GE(GameArtNames::ClipSprites().size(), 40u);
}

TEST_F(TeamSheetArtTest, EveryClipAndPoseSpriteResolvesInEverySidesSheet) {
    std::vector<std::string> wanted = GameArtNames::ClipSprites();
    for (const std::string& pose : GameArtNames::PoseSprites()) wanted.push_back(pose);
    std::set<std::string> sheets;
    for (const auto& side : GameArtNames::Sides()) sheets.insert(side.sheet);
    EXPECT_EQ(sheets.size(), 65u);  // the remove-ads item shares India's sheet
    for (const std::string& sheet : sheets) {
        const std::vector<std::string> listed = library.List("Teams/" + sheet);
        const std::set<std::string> names(listed.begin(), listed.end());
        for (const std::string& frame : wanted) {
            // List and Find are asked separately, since a frame could be listed and still not
            // resolve, or the reverse.
            EXPECT_TRUE(names.contains("Teams/" + sheet + "/" + frame)) << sheet << " " << frame;
            EXPECT_NE(Frame(sheet, frame), nullptr) << sheet << " " << frame;
        }
        // Drops each sheet once checked, so the pictures of all 65 are not held together.
        library.Unload("Teams/" + sheet);
    }
}

TEST_F(TeamSheetArtTest, NamesOutsideTheArtGiveNothing) {
    // Each name fails in its own way: an unknown frame, an unknown sheet, no sheet, no frame, an
    // unknown bare name, a seventh store sheet, and a known frame in lower case, as names are
    // case-sensitive.
    for (const char* name :
         {"Teams/sheetIN1/Batsman_Missing", "Teams/sheetZZ1/Batsman_Front", "Teams/Batsman_Front",
          "Teams/sheetIN1", "cheerleader4", "Store/sheetStoreItems7/IND", "batsman_front"}) {
        EXPECT_EQ(library.Find(name), nullptr) << name;
    }
}

TEST_F(TeamSheetArtTest, SheetsArePaintedOnlyWhenAskedForAndFreedOnUnload) {
    // Registering the art paints nothing, so the count starts at 0.
    EXPECT_EQ(library.LoadedFolderCount(), 0u);
    const Picture* first = Frame("sheetPK1", "Batsman_Front");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(library.LoadedFolderCount(), 1u);
    // The same pointer on a second request shows that the picture is kept, not painted again.
    EXPECT_EQ(Frame("sheetPK1", "Batsman_Front"), first);
    EXPECT_NE(Frame("sheetPK1", "Fielder_RunSide_3"), nullptr);
    EXPECT_EQ(library.LoadedFolderCount(), 1u);
    ASSERT_NE(Frame("sheetAU1", "Bowler_Pose1"), nullptr);
    library.Unload("Teams/sheetPK1");
    // Two folders were loaded by now, so a count of 1 shows that unloading one leaves the other,
    // which the next line finds still usable.
    EXPECT_EQ(library.LoadedFolderCount(), 1u);
    EXPECT_NE(Frame("sheetAU1", "Bowler_Pose1"), nullptr);
}

// Every frame stands on its feet at the bottom edge (a diver lies on his hips), at one scale, and
// nothing is cut off.
TEST_F(TeamSheetArtTest, FramesShareOneScaleStandOnThePivotAndFitTheirPicture) {
    const ArtData art = ArtData::Load();
    const std::vector<std::string> frames = library.List("Teams/sheetIN1");
    ASSERT_FALSE(frames.empty());
    // The first frame sets the scale that all the others are held to.
    const float ppu = library.Find(frames.front())->pixelsPerUnit;
    for (const std::string& name : frames) {
        const Picture* p = library.Find(name);
        ASSERT_NE(p, nullptr) << name;
        const FigurePose* pose = art.PoseOf(name.substr(name.rfind('/') + 1));
        ASSERT_NE(pose, nullptr) << name;
        EXPECT_FLOAT_EQ(p->pivotX, 0.5f) << name;
        if (pose->lying) {
            // A lying figure's pivot falls in the middle part of the picture, because he reaches
            // out to both sides of it.
            EXPECT_GT(p->pivotY, 0.2f) << name;
            EXPECT_LT(p->pivotY, 0.8f) << name;
        } else {
            EXPECT_FLOAT_EQ(p->pivotY, 0.0f) << name;
        }
        EXPECT_FLOAT_EQ(p->pixelsPerUnit, ppu) << name;
        // A minimum alpha of 1 takes in the faintest edge pixels, so a soft outline touching the
        // border also counts as cut off.
        const PictureChecks::Box box = PictureChecks::OpaqueBox(*p, 1);
        ASSERT_FALSE(box.empty()) << name;
        // Jumps and dives leave the ground a little; nothing floats further than that.
        EXPECT_GE(box.bottom, p->height - 1 - 0.15f * ppu) << name << " floats above its pivot";
        // At least one clear pixel must remain at the top, left and right. The bottom has no such
        // test, since feet rest on that edge.
        EXPECT_GT(box.top, 0) << name << " is cut at the top";
        EXPECT_GT(box.left, 0) << name << " is cut at the left";
        EXPECT_LT(box.right, p->width - 1) << name << " is cut at the right";
    }
}

TEST_F(TeamSheetArtTest, StandingFiguresAreAboutOnePointEightUnitsTall) {
    for (const char* frame :
         {"Batsman_Front", "Batsman_Back", "Bowler_Pose1", "Wicketkeeper_Stand", "Fielder_Back"}) {
        const Picture* p = Frame("sheetEN1", frame);
        ASSERT_NE(p, nullptr) << frame;
        const PictureChecks::Box box = PictureChecks::OpaqueBox(*p);
        // With 100 pixels to the unit, a figure must be 170 to 190 pixels tall.
        EXPECT_NEAR(box.height() / p->pixelsPerUnit, 1.8f, 0.1f) << frame;
        // Allows two rows below the feet: in a picture 100 high the last row is 99, and 97 still
        // passes.
        EXPECT_GE(box.bottom, p->height - 3) << frame << " does not stand on its pivot";
    }
    const Picture* sitting = Frame("sheetEN1", "Wicketkeeper_Sitting");
    ASSERT_NE(sitting, nullptr);
    EXPECT_LT(PictureChecks::OpaqueBox(*sitting).height() / sitting->pixelsPerUnit, 1.5f);
}

// A diver lies along the pitch and reaches for his crease: towards the striker's end (up the
// picture) for DiveBack, towards the non-striker's (down) for DiveFront, further as the dive goes on.
TEST_F(TeamSheetArtTest, ADiveStretchesAlongThePitchTowardsTheCreaseHeDivesFor) {
    struct Reach {
        float ahead, behind, across;
    };
    // In world units from his spot: up the picture, down it, and the width.
    const auto ReachOf = [&](const std::string& frame, bool up) {
        const Picture* p = Frame("sheetEN1", frame);
        // EXPECT is used because a fatal ASSERT returns without a value, which does not compile in
        // a lambda that returns a Reach. The null check after it does the stopping.
        EXPECT_NE(p, nullptr) << frame;
        if (p == nullptr) return Reach{0, 0, 0};
        const PictureChecks::Box box = PictureChecks::OpaqueBox(*p);
        // pivotY counts from the bottom but the box from the top, hence the flip. With height 200
        // and pivotY 0.4 the pivot is at row 120; a box from row 20 to 170 at 50 pixels per unit
        // then reaches 2 units above and 1 below.
        const float pivot = (1.0f - p->pivotY) * static_cast<float>(p->height);  // from the top
        const float above = (pivot - static_cast<float>(box.top)) / p->pixelsPerUnit;
        const float below = (static_cast<float>(box.bottom) - pivot) / p->pixelsPerUnit;
        // For a dive down the picture the two distances swap, so "ahead" means towards the crease
        // in both cases.
        return Reach{up ? above : below, up ? below : above,
                     static_cast<float>(box.right - box.left + 1) / p->pixelsPerUnit};
    };
    for (const auto& [dive, up] :
         {std::pair{"Batsman_DiveBack_", true}, std::pair{"Batsman_DiveFront_", false}}) {
        // Frames 1 and 3 stand for the start and the end of the dive.
        const Reach start = ReachOf(std::string(dive) + "1", up);
        const Reach end = ReachOf(std::string(dive) + "3", up);
        EXPECT_GT(end.ahead, 1.5f) << dive << ": hands and bat well ahead of him";
        EXPECT_LT(end.behind, 1.2f) << dive << ": his feet trail behind";
        // The length along the pitch must be more than twice the width.
        EXPECT_GT(end.ahead + end.behind, 2.0f * end.across) << dive << ": along the pitch, not across it";
        EXPECT_GE(end.ahead, start.ahead) << dive << ": the reach grows through the dive";
    }
}

TEST_F(TeamSheetArtTest, TwoSidesBatsmenWearTheirOwnShirts) {
    const TeamArtTable table = TeamArtTable::Load();
    const TeamArt* india = table.BySheet("sheetIN1");
    const TeamArt* australia = table.BySheet("sheetAU1");
    ASSERT_NE(india, nullptr);
    ASSERT_NE(australia, nullptr);
    EXPECT_EQ(india->shortName, "IND");
    const Picture* in = Frame("sheetIN1", "Batsman_Front");
    const Picture* au = Frame("sheetAU1", "Batsman_Front");
    ASSERT_NE(in, nullptr);
    ASSERT_NE(au, nullptr);
    // Each shirt must show in its own picture and be nearly absent from the other, which fails if
    // both sheets are painted alike. Allowing up to 9 matches leaves room for stray pixels that
    // happen to come close to the other colour.
    EXPECT_GT(PictureChecks::CountNear(*in, india->shirt, 8), 150);
    EXPECT_GT(PictureChecks::CountNear(*au, australia->shirt, 8), 150);
    EXPECT_LT(PictureChecks::CountNear(*in, australia->shirt, 8), 10);
    EXPECT_LT(PictureChecks::CountNear(*au, india->shirt, 8), 10);
}

}  // namespace
