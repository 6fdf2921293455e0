/*
 * Looks up five names once to warm an ArtLibrary, then repeats the same lookups under an
 * allocation counter and requires a count of zero. One PictureTable serves both prefixes, so full
 * names, a bare name and a miss are measured together.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "platform/art/ArtLibrary.h"
#include "platform/art/PictureTable.h"

namespace {

Picture Dot() {
    Picture p;
    p.width = p.height = 1;
    p.pixels = {0xFFFFFFFFu};
    return p;
}

// Figures look their frames up by name every time their animation changes: once a sheet is
// painted, that must not touch the heap.
TEST(ArtLibraryAllocationTest, FindingPaintedPicturesAllocatesNothing) {
    auto table = std::make_shared<PictureTable>();
    for (const char* name : {"Batsman_Front", "Batsman_Run_1", "Batsman_Run_2"})
        table->Add("sheetIN1", name, Dot);
    table->Add("", "Coin", Dot);
    ArtLibrary library;
    library.Register("Teams/", table);
    library.Register("Field", table);
    library.AddSearchFolder("Field");
    const std::vector<std::string> names = {"Teams/sheetIN1/Batsman_Run_1", "Teams/sheetIN1/Batsman_Run_2",
                                            "Coin", "Field/Coin", "Teams/sheetIN1/Missing"};
    for (const std::string& n : names) library.Find(n);

    // Counting starts after the names are built and the pictures painted, so only repeated lookups
    // are measured.
    AllocationCounter::Begin();
    int found = 0;
    for (int frame = 0; frame < 100; ++frame) {
        for (const std::string& n : names) found += library.Find(n) != nullptr ? 1 : 0;
    }
    EXPECT_EQ(AllocationCounter::End(), 0);
    // Four of the five names resolve, so 100 passes give 400.
    EXPECT_EQ(found, 400);
}

}  // namespace
