#pragma once

#include <string>
#include <vector>

#include "core/TeamID.h"
#include "platform/save/EconomyCatalog.h"

class EconomyStore;

// The game's catalogue of possessions: coins, dive tokens and their packs, and one lifetime good per
// team (the remove-ads item and the default team included). Built once, handed to the economy when
// the scene starts; it never changes at run time.
class Store {
public:
    static inline const std::string DIVE_ID = "dive_id";
    static inline const std::string GOLD_COIN_ID = "gold_coin";
    static constexpr int VERSION = 20;

    static const EconomyItem GOLD_COIN;
    static const EconomyItem DIVE;
    static const EconomyItem DIVE_1;
    static const EconomyItem DIVE_2;
    static const EconomyItem DIVE_3;
    static const EconomyItem DIVE_5;
    static const EconomyItem DIVE_8;
    static const EconomyItem REMOVEADS;
    static const EconomyItem TEAM_DEFAULT;

    static int GetVersion() { return VERSION; }
    static std::vector<EconomyItem> GetCurrencies();
    // 71 goods: the dives and packs, remove-ads, the teams in the store's order, the default team last.
    static std::vector<EconomyItem> GetGoods();
    static std::vector<EconomyItem> GetCurrencyPacks() { return {}; }
    // One category, "Teams": TeamID 0, then 9-24, then 1-8, then 25-65.
    static std::vector<EconomyCategory> GetCategories();
    static EconomyCatalog Catalog();

    // The catalogue entry of a team (remove-ads for 0, the default team for 65).
    static EconomyItem TeamItem(TeamID t);
    // Item id, catalogue name and description of a team; empty texts outside 0-65.
    static std::string TeamItemId(TeamID t);
    static std::string TeamCatalogName(TeamID t);

    // Hands the catalogue to the economy once; later calls and a missing economy do nothing.
    static void InitialiseEconomy(EconomyStore* economy);
};
