/*
 * Builds the store's picture table by pairing a folder and a picture name with a function that
 * paints it. Make creates one painter of each kind, and the functions share them through
 * shared_ptr, so a painter lives as long as an entry needs it. Whatever else a function uses is
 * captured by value, so the table doesn't depend on Make's locals or on the team table.
 */
#include "ui/art/StoreArt.h"

#include <set>
#include <string>

#include "platform/art/Canvas.h"
#include "ui/art/FurniturePainter.h"
#include "ui/art/IconPainter.h"
#include "ui/art/StoreItemPainter.h"

namespace {

constexpr int LAST_TEAM_OF_FIRST_SHEET = 32;
// Each number ends up both in the picture's name and on its card: 5 gives "storeDive_x5" with the
// label "x5".
constexpr int DIVE_PACKS[] = {1, 2, 3, 5, 8};

}  // namespace

std::shared_ptr<PictureTable> StoreArt::Make(std::shared_ptr<const ArtData> art,
                                             std::shared_ptr<const TeamArtTable> teams) {
    auto table = std::make_shared<PictureTable>();
    // With either input missing the caller gets an empty table, not null.
    if (!art || !teams) return table;
    const auto items = std::make_shared<const StoreItemPainter>(art->ui, art->figure);
    const auto icons = std::make_shared<const IconPainter>(art->ui, art->figure);
    const auto ui = std::make_shared<const FurniturePainter>(art->ui);

    // Names already taken. The first loop must finish before the second starts, because a short
    // name may equal the store name of a side later in the list.
    std::set<std::string> storeNames;
    for (const TeamArt& t : teams->teams()) {
        if (t.id == 0) continue;
        storeNames.insert(t.storeName);
        const std::string sheet = t.id <= LAST_TEAM_OF_FIRST_SHEET ? "sheetStoreItems1" : "sheetStoreItems2";
        table->Add(sheet, t.storeName, [items, t] { return items->TeamCard(t, t.shortName); });
    }
    table->Add("sheetStoreItems3", "removeAds", [items] { return items->RemoveAds(); });
    for (const TeamArt& t : teams->teams()) {
        if (t.id == 0 || storeNames.contains(t.shortName)) continue;
        // Recorded so that, of several sides sharing a short name, the first one supplies the
        // flag.
        storeNames.insert(t.shortName);
        table->Add("sheetStoreItems3", t.shortName, [items, t] { return items->TeamCard(t, t.shortName); });
    }
    for (int n : DIVE_PACKS) {
        table->Add("sheetStoreItems4", "storeDive_x" + std::to_string(n),
                   [items, n] { return items->DivePack(n); });
    }
    const int icon = art->ui.iconSize;
    table->Add("sheetStoreItems5", "storeCoin", [icons, icon] {
        Canvas c(icon, icon);
        // At an icon size of 100 the centre is 50 and the radius 44, which leaves 6 pixels clear
        // on each side.
        icons->Coin(c, icon / 2.0, icon / 2.0, icon * 0.44);
        return c.ToPicture(0.5f, 0.5f, 100);
    });
    table->Add("sheetStoreItems5", "storeDive", [icons, icon] {
        Canvas c(icon, icon);
        icons->DiveToken(c, icon / 2.0, icon / 2.0, icon * 0.44);
        return c.ToPicture(0.5f, 0.5f, 100);
    });
    table->Add("sheetStoreItems5", "storeCoins", [items] { return items->CoinPile(); });
    table->Add("sheetStoreItems5", "prizeCoverTeam", [items] { return items->PrizeCover(true); });
    table->Add("sheetStoreItems5", "prizeCoverDive", [items] { return items->PrizeCover(false); });
    const FurnitureStyle& s = art->ui;
    table->Add("sheetStoreItems6", "buyButton", [ui, c = s.green] { return ui->Button(c, false); });
    table->Add("sheetStoreItems6", "buyButtonPressed", [ui, c = s.green] { return ui->Button(c, true); });
    table->Add("sheetStoreItems6", "pickButton", [ui, c = s.blue] { return ui->Button(c, false); });
    table->Add("sheetStoreItems6", "pickButtonPressed", [ui, c = s.blue] { return ui->Button(c, true); });
    table->Add("sheetStoreItems6", "lock", [ui] { return ui->Glyph("lock"); });
    table->Add("sheetStoreItems6", "tick", [ui] { return ui->Glyph("tick"); });
    return table;
}
