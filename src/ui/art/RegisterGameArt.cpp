/*
 * Loads the art data and the team table once and shares them, read-only, among the picture makers;
 * the margins load their own style. Each table is registered under a folder name, then some
 * folders are also added to the search list. Teams and pickups are registered but get no search
 * folder here.
 */
#include "ui/art/RegisterGameArt.h"

#include <memory>
#include <string>

#include "platform/art/ArtLibrary.h"
#include "ui/art/FieldArt.h"
#include "ui/art/GiftArt.h"
#include "ui/art/HintArt.h"
#include "ui/art/MarginPainter.h"
#include "ui/art/StoreArt.h"
#include "ui/art/TeamSheetPainter.h"
#include "ui/art/UiArt.h"

namespace {

constexpr int STORE_SHEETS = 6;

}  // namespace

void RegisterGameArt(ArtLibrary& library) {
    const auto art = std::make_shared<const ArtData>(ArtData::Load());
    const auto teams = std::make_shared<const TeamArtTable>(TeamArtTable::Load());
    library.Register("Teams/", std::make_shared<TeamSheetPainter>(art, teams));
    library.Register("Store/", StoreArt::Make(art, teams));
    library.Register("UI", UiArt::Make(art));
    library.Register("Field", FieldArt::Make(art));
    library.Register("Pickups", FieldArt::MakePickups(art));
    library.Register("Hints", HintArt::Make(art));
    library.Register("Gifts", GiftArt::Make(art));
    library.Register("Margins", MarginPainter::Make());
    library.AddSearchFolder("Field");
    library.AddSearchFolder("UI");
    library.AddSearchFolder("Hints");
    library.AddSearchFolder("Gifts");
    library.AddSearchFolder("Margins");
    // Counts from 1, giving Store/sheetStoreItems1 up to Store/sheetStoreItems6.
    for (int i = 1; i <= STORE_SHEETS; ++i)
        library.AddSearchFolder("Store/sheetStoreItems" + std::to_string(i));
}
