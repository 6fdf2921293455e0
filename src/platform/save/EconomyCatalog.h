#pragma once

#include <string>
#include <vector>

// What an item of the virtual economy is, which decides how giving and taking treat it.
enum class EconomyItemKind {
    // Counted money.
    Currency,
    // Consumed one at a time; any balance of 0 or more.
    SingleUseGood,
    // Has no balance of its own: giving or taking it moves `contentsAmount` of `contentsItemId` each.
    SingleUsePack,
    // Owned or not: balance 0 or 1.
    LifetimeGood,
};

// One entry of the catalogue.
struct EconomyItem {
    EconomyItemKind kind = EconomyItemKind::SingleUseGood;
    std::string itemId;
    std::string name;
    std::string description;
    // Packs only: the item a pack holds and how many of it.
    std::string contentsItemId;
    int contentsAmount = 0;
};

// A named group of item ids, in the order they are shown.
struct EconomyCategory {
    std::string name;
    std::vector<std::string> itemIds;
};

// The whole catalogue handed to the economy when the game starts. Packs of currency go with the
// goods as single-use packs whose contents is the currency.
struct EconomyCatalog {
    int version = 0;
    std::vector<EconomyItem> currencies;
    std::vector<EconomyItem> goods;
    std::vector<EconomyCategory> categories;
};
