/*
 * Pairs batting and fielding sides through a TeamHandler and checks that the fielders' shirts stay
 * far enough in colour from the batsmen's, with a change kit used where their own would clash. The
 * fixture shares one team table between the clash rules and the painter. FieldingKit loads a
 * pairing, takes the sheet name from the first fielder's frame and asks the painter for that
 * sheet's colours. Further tests cover change-kit pictures, the freeing of unused sheets and the
 * distance measure itself.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "levels/TeamHandler.h"
#include "platform/art/ArtLibrary.h"
#include "platform/runtime/Scene.h"
#include "platform/save/MemoryKeyValueStore.h"
#include "ui/art/ArtData.h"
#include "ui/art/KitClash.h"
#include "ui/art/RegisterGameArt.h"
#include "ui/art/TeamSheetPainter.h"

namespace {

constexpr const char* SHEETS = "Teams/";

// The sheet folder of a frame name, "Teams/sheetCW1_change1/Fielder_Front" -> "sheetCW1_change1".
std::string SheetOf(const std::string& frame) {
    // Cuts six characters without checking them, so the frame must start with the prefix; a
    // shorter string makes substr throw.
    const std::string rest = frame.substr(std::string(SHEETS).size());
    return rest.substr(0, rest.find('/'));
}

class KitClashTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterGameArt(library);
        // The services and the handler's pointers are filled in before Begin, so nothing it starts
        // finds them unset.
        scene.services().prefs = &prefs;
        handler = scene.CreateObject("Teams").AddComponent<TeamHandler>();
        handler->pictures = &library;
        handler->kits = kits;
        scene.Begin();
    }

    // What the fielders of side f wear against side b, read from the frames the handler gave them.
    FigureKit FieldingKit(TeamID b, TeamID f, std::string& sheet) {
        // The batting side must be set first, because the kit chosen for the fielders depends on
        // it.
        handler->currentBattingTeam = b;
        handler->LoadFieldingSide(f);
        // With no fielders the kit is a default one and sheet keeps its old value, so callers that
        // use the kit check the list.
        if (handler->listFielders.empty()) return {};
        sheet = SheetOf(handler->listFielders.front());
        FigureKit kit;
        // ASSERT macros return void and cannot be used in a function with a result, so a failure
        // is recorded here and the test runs on.
        EXPECT_TRUE(painter.KitOfSheet(sheet, kit)) << sheet;
        return kit;
    }

    // Declared before kits and painter because their initializers use it, and members are built in
    // declaration order.
    std::shared_ptr<const TeamArtTable> table = std::make_shared<const TeamArtTable>(TeamArtTable::Load());
    std::shared_ptr<const KitClash> kits = std::make_shared<const KitClash>(table);
    TeamSheetPainter painter{std::make_shared<const ArtData>(ArtData::Load()), table};
    ArtLibrary library;
    Scene scene{3};
    MemoryKeyValueStore prefs;
    TeamHandler* handler = nullptr;
};

TEST_F(KitClashTest, EveryFieldingSideIsToldApartFromEveryBattingSide) {
    const float apart = table->minKitDistance();
    // With a threshold near zero the distance checks below would pass for almost any colours.
    ASSERT_GT(apart, 10.0f);
    int changed = 0, pairs = 0;
    for (int bi = 1; bi < TEAM_COUNT; ++bi) {
        const TeamID b = static_cast<TeamID>(bi);
        FigureKit batting;
        ASSERT_TRUE(painter.KitOfSheet(TeamHandler::SpriteSheet(b), batting));
        // Id 0 is left out on both sides, and the last id bats but is not tried as the fielding
        // side.
        for (int fi = 1; fi < TEAM_COUNT - 1; ++fi) {
            const TeamID f = static_cast<TeamID>(fi);
            // Short names are compared as well as ids, so two ids sharing one count as the same
            // side.
            if (f == b || TeamHandler::ShortName(f) == TeamHandler::ShortName(b)) continue;  // never drawn
            std::string sheet;
            const FigureKit fielding = FieldingKit(b, f, sheet);
            ASSERT_FALSE(handler->listFielders.empty()) << TeamHandler::DisplayName(f);
            EXPECT_GE(KitClash::Distance(fielding.shirt, batting.shirt), apart)
                << TeamHandler::DisplayName(f) << " fielding against " << TeamHandler::DisplayName(b)
                << " in " << sheet;
            ++pairs;
            // A change kit has its own sheet name, such as "sheetCW1_change1" for "sheetCW1", so a
            // different name means a changed kit.
            if (sheet != TeamHandler::SpriteSheet(f)) ++changed;
            // Frees this pairing's fielding sheet so that painted pictures do not pile up over the
            // loops.
            library.Unload(std::string(SHEETS) + sheet);
        }
    }
    // Many sides share blue or red shirts; most pairs still play in their own kits.
    EXPECT_GT(changed, 50);
    // Fewer than a third may change: with 300 pairs, 99 changes pass and 100 fail.
    EXPECT_LT(changed * 3, pairs);
}

TEST_F(KitClashTest, OnlyAClashChangesKitAndTheChangeIsPaintedInOtherColours) {
    std::string sheet;
    FieldingKit(TeamID::India, TeamID::Australia, sheet);
    EXPECT_EQ(sheet, "sheetAU1");                  // blue against gold: no change
    FieldingKit(TeamID::KXIP, TeamID::CW, sheet);  // the same red
    EXPECT_EQ(KitClash::Split(sheet).sheet, "sheetCW1");
    EXPECT_GT(KitClash::Split(sheet).kit, 0);
    const Picture* own = library.Find("Teams/sheetCW1/Fielder_Front");
    const Picture* change = library.Find(std::string(SHEETS) + sheet + "/Fielder_Front");
    ASSERT_NE(own, nullptr);
    ASSERT_NE(change, nullptr);
    EXPECT_EQ(own->width, change->width);
    // Equal widths with different pixels show a repainted figure and not the same picture under a
    // second name.
    EXPECT_NE(own->pixels, change->pixels);
    // Names of kits there are not give nothing.
    for (const char* name : {"Teams/sheetCW1_change0/Fielder_Front", "Teams/sheetCW1_change99/Fielder_Front",
                             "Teams/sheetCW1_changex/Fielder_Front", "Teams/sheetCW1_change/Fielder_Front",
                             "Teams/sheetZZ1_change1/Fielder_Front"}) {
        // Change kits count from 1, so 0 finds nothing, and neither does a number too high, a
        // suffix that is missing or no number, or an unknown sheet.
        EXPECT_EQ(library.Find(name), nullptr) << name;
    }
}

TEST_F(KitClashTest, TheChangeKitOnTheFieldIsKeptWhenUnusedSheetsAreFreed) {
    std::string sheet;
    FieldingKit(TeamID::KXIP, TeamID::CW, sheet);
    handler->LoadBatsmen();
    const std::string frame = handler->listFielders.front();
    const Picture* before = library.Find(frame);
    ASSERT_NE(before, nullptr);
    handler->ClearMemory();
    // 150 steps of 1/60 s run the scene for 2.5 seconds, leaving time for freeing that is spread
    // over later frames.
    for (int i = 0; i < 150; ++i) scene.Step(1.0f / 60);
    // Compares addresses, not pixels: the picture must still be the loaded one, not a fresh
    // painting of it.
    EXPECT_EQ(library.Find(frame), before);
    EXPECT_EQ(library.LoadedFolderCount(), 2u);  // the batting sheet and the change kit
}

TEST(KitDistanceTest, SameColoursAreNothingApartAndBlackAndWhiteTheMost) {
    EXPECT_NEAR(KitClash::Distance(Color::FromHex("#D71920"), Color::FromHex("#D71920")), 0.0f, 1e-4f);
    EXPECT_NEAR(KitClash::Distance(Color::Black(), Color::White()), 100.0f, 0.5f);
    const Color a = Color::FromHex("#1D4FA3"), b = Color::FromHex("#F9CD05");
    // The measure is symmetric, so it does not matter which side bats.
    EXPECT_FLOAT_EQ(KitClash::Distance(a, b), KitClash::Distance(b, a));
    // These two blues lie under 10 apart, and the pairing test requires a threshold above 10, so
    // such shirts count as a clash.
    EXPECT_LT(KitClash::Distance(Color::FromHex("#1D4FA3"), Color::FromHex("#004BA0")), 10.0f);
}

}  // namespace
