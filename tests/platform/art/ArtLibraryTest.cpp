/*
 * Checks how pictures are found by path, painted when first needed and dropped again. The library
 * matches a registered prefix to a painter, takes the folder's frame names from it and has it
 * paint single frames on demand. A painter that counts its work lets the tests tell a kept picture
 * from one painted again. Painters are registered before the first lookup, and unloading or
 * releasing then decides what the next request costs. A table-based painter is checked on its own.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/art/ArtLibrary.h"
#include "platform/art/PictureTable.h"

namespace {

Picture Solid(int w, int h) {
    Picture p;
    p.width = w;
    p.height = h;
    // One value per pixel, so 4 by 4 gives 16. The cast comes before the multiplication, which is
    // then done in size_t and not in int.
    p.pixels.assign(static_cast<size_t>(w) * h, 0xFF00FF00u);
    return p;
}

// Knows folders by a fixed table, counts every picture it paints and can refuse one frame.
class CountingPainter : public FolderPainter {
public:
    std::map<std::string, std::vector<std::string>> folders;
    std::string refused;
    // Mutable because Paint is const but still has to count.
    mutable int painted = 0;

    std::vector<std::string> Frames(std::string_view folder) const override {
        const auto it = folders.find(std::string(folder));
        return it != folders.end() ? it->second : std::vector<std::string>{};
    }
    bool Paint(std::string_view, std::string_view frame, Picture& out) const override {
        // A refusal returns before the count, so painted holds successful paints only.
        if (frame == refused) return false;
        ++painted;
        out = Solid(4, 4);
        return true;
    }
};

class ArtLibraryTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The names are chosen to overlap: sheetIN1 is the whole beginning of sheetIN10, and
        // sheetAU1 shares "sheetAU" with sheetAUS_ASHES1. One prefix is registered with a closing
        // slash and one without, and both must work.
        teams->folders = {{"sheetAU1", {"Run_1", "Run_2", "Stand"}},
                          {"sheetAUS_ASHES1", {"Stand"}},
                          {"sheetIN1", {"Stand"}},
                          {"sheetIN10", {"Stand"}}};
        // The empty folder name stands for pictures directly under the prefix, such as
        // "Field/Ball".
        ui->folders = {{"", {"Ball", "Coin"}}};
        library.Register("Teams/", teams);
        library.Register("Field", ui);
    }

    // Shared with the library, so a test can still read the counter or set a refusal after
    // registering.
    std::shared_ptr<CountingPainter> teams = std::make_shared<CountingPainter>();
    std::shared_ptr<CountingPainter> ui = std::make_shared<CountingPainter>();
    ArtLibrary library;
};

TEST_F(ArtLibraryTest, UnknownNamesGiveNothing) {
    // Each name fails in its own way, among them a missing frame, an unknown sheet, an
    // unregistered prefix, a bare name without search folders, and a folder without a picture.
    // "FieldX/Ball" shows that a prefix must match up to a slash.
    for (const char* name : {"Teams/sheetAU1/Missing", "Teams/sheetXX1/Stand", "Nowhere/Ball", "Ball", "",
                             "Teams/", "Teams/sheetAU1/", "FieldX/Ball", "Field/Ball/Extra"}) {
        EXPECT_EQ(library.Find(name), nullptr) << name;
    }
}

// A new team costs the frame that shows it only the pictures it shows, not its whole sheet.
TEST_F(ArtLibraryTest, APictureIsPaintedOnFirstUseAndKept) {
    EXPECT_EQ(library.LoadedFolderCount(), 0u);
    const Picture* first = library.Find("Teams/sheetAU1/Run_2");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(teams->painted, 1);
    // Comparing addresses shows that the same object comes back, not an equal copy.
    EXPECT_EQ(library.Find("Teams/sheetAU1/Run_2"), first);
    EXPECT_EQ(teams->painted, 1);
    const Picture* stand = library.Find("Teams/sheetAU1/Stand");
    ASSERT_NE(stand, nullptr);
    EXPECT_EQ(teams->painted, 2);
    EXPECT_EQ(library.Find("Teams/sheetAU1/Run_2"), first) << "painting another keeps the first in place";
    // Folders are counted, not pictures: two frames of one sheet make 1.
    EXPECT_EQ(library.LoadedFolderCount(), 1u);
}

TEST_F(ArtLibraryTest, ListGivesFullNamesInClipOrder) {
    const std::vector<std::string> expected = {"Teams/sheetAU1/Run_1", "Teams/sheetAU1/Run_2",
                                               "Teams/sheetAU1/Stand"};
    EXPECT_EQ(library.List("Teams/sheetAU1"), expected);
    EXPECT_EQ(library.List("Teams/sheetAU1/"), expected);
    EXPECT_TRUE(library.List("Teams/sheetXX1").empty());
    EXPECT_EQ(teams->painted, 0) << "listing paints nothing";
}

TEST_F(ArtLibraryTest, APictureThatCannotBePaintedIsNotFoundAndTheOthersAre) {
    teams->refused = "Run_2";
    EXPECT_EQ(library.Find("Teams/sheetAU1/Run_2"), nullptr);
    EXPECT_EQ(library.Find("Teams/sheetAU1/Run_2"), nullptr) << "asked again";
    EXPECT_NE(library.Find("Teams/sheetAU1/Run_1"), nullptr);
    EXPECT_NE(library.Find("Teams/sheetAU1/Stand"), nullptr);
}

TEST_F(ArtLibraryTest, UnloadFreesTheFolderAndItIsPaintedAgainWhenAsked) {
    EXPECT_NE(library.Find("Teams/sheetAU1/Stand"), nullptr);
    library.Unload("Teams/sheetAU1");
    EXPECT_EQ(library.LoadedFolderCount(), 0u);
    EXPECT_NE(library.Find("Teams/sheetAU1/Stand"), nullptr);
    // The counter is never reset, so 2 means one paint before the unload and one after it.
    EXPECT_EQ(teams->painted, 2);
}

// Sheet names that begin alike must not free each other.
TEST_F(ArtLibraryTest, UnloadKeepsFoldersThatOnlyShareABeginning) {
    for (const char* f : {"Teams/sheetAU1", "Teams/sheetAUS_ASHES1", "Teams/sheetIN1", "Teams/sheetIN10"}) {
        library.Find(std::string(f) + "/Stand");
    }
    library.Unload("Teams/sheetAU1");
    library.Unload("Teams/sheetIN1/");
    // Four sheets were loaded and two named for unloading, one of them with a closing slash, so
    // two must remain. Finding those again must not add to the count.
    EXPECT_EQ(library.LoadedFolderCount(), 2u);
    const int before = teams->painted;
    library.Find("Teams/sheetAUS_ASHES1/Stand");
    library.Find("Teams/sheetIN10/Stand");
    EXPECT_EQ(teams->painted, before);
}

TEST_F(ArtLibraryTest, UnloadOfAParentFolderFreesEverySheetBelowIt) {
    // Listing is enough to make a folder count as loaded, though it paints nothing. Three are
    // loaded here, and Field alone is left after the unload.
    library.List("Teams/sheetAU1");
    library.List("Teams/sheetIN1");
    library.List("Field");
    library.Unload("Teams");
    EXPECT_EQ(library.LoadedFolderCount(), 1u);
    EXPECT_NE(library.Find("Field/Ball"), nullptr);
}

TEST_F(ArtLibraryTest, BareNamesAreFoundInTheSearchFoldersInOrder) {
    EXPECT_EQ(library.Find("Coin"), nullptr);
    auto other = std::make_shared<CountingPainter>();
    other->folders = {{"", {"Coin"}}};
    library.Register("Store", other);
    // Both folders hold a Coin, and Store was added first, so its Coin wins. Ball is not in Store,
    // so the search goes on to Field.
    library.AddSearchFolder("Store/");
    library.AddSearchFolder("Field");
    EXPECT_EQ(library.Find("Coin"), library.Find("Store/Coin"));
    EXPECT_EQ(library.Find("Ball"), library.Find("Field/Ball"));
}

TEST_F(ArtLibraryTest, RegisteringAPrefixAgainReplacesItsPainter) {
    auto replacement = std::make_shared<CountingPainter>();
    replacement->folders = {{"", {"Stumps"}}};
    library.Register("Field", replacement);
    EXPECT_EQ(library.Find("Field/Ball"), nullptr);
    EXPECT_NE(library.Find("Field/Stumps"), nullptr);
}

TEST(PictureTableTest, FoldersListTheirOwnPicturesInTheOrderAdded) {
    PictureTable table;
    table.Add("a", "Two", [] { return Solid(2, 2); });
    table.Add("b", "One", [] { return Solid(1, 1); });
    table.Add("a", "Three", [] { return Solid(3, 3); });
    // Listed like the others, because the function is not run until Paint is called. Paint then
    // reports failure for a picture without size or pixels.
    table.Add("a", "Empty", [] { return Picture{}; });
    EXPECT_EQ(table.Frames("a"), (std::vector<std::string>{"Two", "Three", "Empty"}));
    EXPECT_TRUE(table.Frames("c").empty());
    Picture out;
    ASSERT_TRUE(table.Paint("a", "Three", out));
    EXPECT_EQ(out.width, 3);
    // "Three" exists, but in folder a: a name counts only within its own folder.
    EXPECT_FALSE(table.Paint("b", "Three", out));
    EXPECT_FALSE(table.Paint("a", "Empty", out));
}

}  // namespace

// A picture uploaded as a texture need not be held twice: its pixels go, its size stays, and anyone
// who needs the pixels again gets them painted afresh in the same place.
TEST_F(ArtLibraryTest, AReleasedPictureKeepsItsSizeAndIsPaintedAgainOnlyWhenItsPixelsAreWanted) {
    const Picture* p = library.Find("Teams/sheetAU1/Stand");
    ASSERT_NE(p, nullptr);
    // The Picture object stays at its address and only the pixels are freed, so the pointer held
    // here remains usable.
    library.Release("Teams/sheetAU1/Stand");
    EXPECT_TRUE(p->pixels.empty());
    EXPECT_EQ(library.Find("Teams/sheetAU1/Stand"), p) << "Find gives the released picture as it is";
    EXPECT_EQ(p->width, 4);
    EXPECT_EQ(p->height, 4);
    EXPECT_EQ(teams->painted, 1);

    const uint32_t version = p->version;
    // Painted differs from Find in restoring missing pixels. It fills the same object, so the
    // address and version stay as they were.
    EXPECT_EQ(library.Painted("Teams/sheetAU1/Stand"), p);
    EXPECT_EQ(teams->painted, 2);
    EXPECT_EQ(p->pixels.size(), 16u);
    EXPECT_EQ(p->version, version) << "the same picture: a texture made from it is still good";
    EXPECT_EQ(library.Painted("Teams/sheetAU1/Stand"), p);
    EXPECT_EQ(teams->painted, 2) << "painted again once, not each time";

    library.Release("Field/Ball");  // never painted: nothing to free, and it is painted when asked
    library.Release("Nowhere/Ball");
    ASSERT_NE(library.Find("Field/Ball"), nullptr);
    EXPECT_EQ(library.Find("Field/Ball")->pixels.size(), 16u);
}
