#pragma once

#include <memory>

#include "platform/art/PictureTable.h"
#include "ui/art/ArtData.h"
#include "ui/art/TeamArtTable.h"

// The store's shared picture list, six folders "sheetStoreItems1".."6" under "Store/":
// 1 and 2 the sides' cards by store name (TeamID 1-32, then 33-65), 3 the remove-ads card and the
// flags of short names that are no side's store name, 4 the dive packs, 5 coins, tokens and prize
// covers, 6 the store's buttons.
class StoreArt {
public:
    static std::shared_ptr<PictureTable> Make(std::shared_ptr<const ArtData> art,
                                              std::shared_ptr<const TeamArtTable> teams);
};
