/*
 * Builds the catalogue of everything the store sells and hands it to the economy store once. The
 * team table supplies the item id, name and description of each team, and the lookups by TeamID
 * read from it after a range check. GetGoods and GetCategories walk runs of TeamID values, so they
 * depend on the order of that enum as much as the table does. Catalog gathers the parts, and
 * InitialiseEconomy is the step that passes them on.
 */
#include "core/Store.h"

#include <array>

#include "platform/save/EconomyStore.h"

namespace {

// A row's position is its team's number: row 10 is team_india and row 65, the last, is
// team_default. A new team needs its row at the matching position, because a table shorter than
// TEAM_COUNT still compiles and leaves null pointers in the rows at its end.
struct TeamEntry {
    const char* itemId;
    const char* name;
    const char* description;  // nullptr: the name followed by "!"
};

// Indexed by TeamID value.
constexpr std::array<TeamEntry, TEAM_COUNT> TEAMS = {{
    {"remove_ads", "RemoveAds", nullptr},
    {"team_ipl_punjab", "Punjab", "Kings XI Punjab!"},
    {"team_ipl_delhi", "Delhi", nullptr},
    {"team_ipl_rajasthan", "Rajasthan", nullptr},
    {"team_ipl_kolkata", "Koltaka", nullptr},
    {"team_ipl_mumbai", "Mumbai", nullptr},
    {"team_ipl_bangalore", "Bangalore", nullptr},
    {"team_ipl_hyderabad", "Hyderabad", nullptr},
    {"team_ipl_chennai", "Chennai", nullptr},
    {"team_australia", "Australia", nullptr},
    {"team_india", "India", nullptr},
    {"team_pakistan", "Pakistan", nullptr},
    {"team_srilanka", "Sri Lanka", nullptr},
    {"team_bangladesh", "Bangladesh", nullptr},
    {"team_afghanistan", "Afghanistan", nullptr},
    {"team_newzealand", "New Zealand", nullptr},
    {"team_southafrica", "South Africa", nullptr},
    {"team_england", "England", nullptr},
    {"team_ireland", "Ireland", nullptr},
    {"team_scotland", "Scotland", nullptr},
    {"team_zimbabwe", "Zimbabwe", nullptr},
    {"team_westindies", "West Indies", nullptr},
    {"team_hongkong", "HongKong", nullptr},
    {"team_oman", "Oman", nullptr},
    {"team_uae", "U.A.E.", nullptr},
    {"team_bermuda", "Bermuda", nullptr},
    {"team_canada", "Canada", nullptr},
    {"team_kenya", "Kenya", nullptr},
    {"team_namibia", "Namibia", nullptr},
    {"team_netherlands", "Netherlands", nullptr},
    {"team_usa", "USA", nullptr},
    {"team_ashes_australia", "AustraliaAshes", nullptr},
    {"team_ashes_england", "EnglandAshes", nullptr},
    {"team_bbl_adelaide", "Adelaide", nullptr},
    {"team_bbl_brisbane", "Brisbane", nullptr},
    {"team_bbl_hobart", "Hobart", nullptr},
    {"team_bbl_melbourneren", "MelbourneRen", nullptr},
    {"team_bbl_melbournest", "MelbourneSt", nullptr},
    {"team_bbl_perth", "Perth", nullptr},
    {"team_bbl_sydney6", "Sydney6", nullptr},
    {"team_bbl_sydneyth", "SydneyTh", nullptr},
    {"team_hrv_auckland", "Auckland", nullptr},
    {"team_hrv_canterbury", "Canterbury", nullptr},
    {"team_hrv_centraldistrict", "CentralDistrict", nullptr},
    {"team_hrv_knights", "Knights", nullptr},
    {"team_hrv_otago", "Otago", nullptr},
    {"team_hrv_wellington", "Wellington", nullptr},
    {"team_nw_derbyshire", "Derbyshire", nullptr},
    {"team_nw_durham", "Durham", nullptr},
    {"team_nw_essex", "Essex", nullptr},
    {"team_nw_glamorgan", "Glamorgan", nullptr},
    {"team_nw_gloucestershire", "Gloucestershire", nullptr},
    {"team_nw_hampshire", "Hampshire", nullptr},
    {"team_nw_kent", "Kent", nullptr},
    {"team_nw_leicestershire", "Leicestershire", nullptr},
    {"team_nw_lancashire", "Lancashire", nullptr},
    {"team_nw_middlesex", "Middlesex", nullptr},
    {"team_nw_nottinghamshire", "Nottinghamshire", nullptr},
    {"team_nw_northamptonshire", "Northamptonshire", nullptr},
    {"team_nw_somerset", "Somerset", nullptr},
    {"team_nw_sussex", "Sussex", nullptr},
    {"team_nw_surrey", "Surrey", nullptr},
    {"team_nw_worcestershire", "Worcestershire", nullptr},
    {"team_nw_yorkshire", "Yorkshire", nullptr},
    {"team_nw_birmingham", "Birmingham", nullptr},
    {"team_default", "Default", "You!"},
}};

// The store shows the national sides first (in this order), then the IPL sides, then the rest.
constexpr std::array<TeamID, 16> NATIONAL_ORDER = {
    TeamID::Australia,   TeamID::India,      TeamID::SriLanka,    TeamID::Bangladesh,
    TeamID::Afghanistan, TeamID::NewZealand, TeamID::SouthAfrica, TeamID::Pakistan,
    TeamID::England,     TeamID::Ireland,    TeamID::Scotland,    TeamID::Zimbabwe,
    TeamID::WestIndies,  TeamID::HongKong,   TeamID::Oman,        TeamID::UAE,
};

// A TeamID can hold any int that was cast to it, so the table lookups below ask here before they
// index.
bool IsTeamValue(TeamID t) {
    const int v = static_cast<int>(t);
    return v >= 0 && v < TEAM_COUNT;
}

// The last two fields, the id of a contained item and its amount, stay empty and 0: a lifetime
// good holds nothing else.
EconomyItem Lifetime(const char* id, const char* name, const char* description) {
    return EconomyItem{EconomyItemKind::LifetimeGood, id, name, description, "", 0};
}

// A pack names the single dive as the item it contains and carries the amount beside it, so DIVE_5
// is DIVE_ID with 5.
EconomyItem DivePack(const char* id, const char* name, const char* description, int dives) {
    return EconomyItem{EconomyItemKind::SingleUsePack, id, name, description, Store::DIVE_ID, dives};
}

}  // namespace

const EconomyItem Store::GOLD_COIN{EconomyItemKind::Currency, GOLD_COIN_ID, "Coins", "", "", 0};
const EconomyItem Store::DIVE{EconomyItemKind::SingleUseGood, DIVE_ID, "Dive", "Let it slide baby!", "", 0};
const EconomyItem Store::DIVE_1 = DivePack("dive_20", "Dive Pack 1", "A pack of 1 Dives", 2);
const EconomyItem Store::DIVE_2 = DivePack("dive_20", "Dive Pack 2", "A pack of 2 Dives", 2);
const EconomyItem Store::DIVE_3 = DivePack("dive_3", "Dive Pack 3", "A pack of 3 Dives", 3);
const EconomyItem Store::DIVE_5 = DivePack("dive_5", "Dive Pack 5", "A pack of 5 Dives", 5);
const EconomyItem Store::DIVE_8 = DivePack("dive_8", "Dive Pack 8", "A pack of 8 Dives", 8);
// This item and TEAM_DEFAULT repeat the first and last rows of TEAMS. Change the row and the
// constant together, or TeamItem and GetGoods will describe the same id differently.
const EconomyItem Store::REMOVEADS = Lifetime("remove_ads", "RemoveAds", "RemoveAds!");
const EconomyItem Store::TEAM_DEFAULT = Lifetime("team_default", "Default", "You!");

// A value outside the table gives an empty id, so callers can pass a number they have not checked.
std::string Store::TeamItemId(TeamID t) {
    return IsTeamValue(t) ? TEAMS[static_cast<size_t>(t)].itemId : std::string();
}

// The name is the catalogue's own spelling, such as "Sydney6" or "U.A.E.".
std::string Store::TeamCatalogName(TeamID t) {
    return IsTeamValue(t) ? TEAMS[static_cast<size_t>(t)].name : std::string();
}

// An out-of-range team gives a default-made item. Otherwise the row is copied into a lifetime
// good.
EconomyItem Store::TeamItem(TeamID t) {
    if (!IsTeamValue(t)) return EconomyItem{};
    const TeamEntry& e = TEAMS[static_cast<size_t>(t)];
    // The null test must come first, since a std::string cannot be made from a null pointer. India
    // has no text of its own and becomes "India!", while Punjab keeps "Kings XI Punjab!".
    const std::string description = e.description != nullptr ? e.description : std::string(e.name) + "!";
    return EconomyItem{EconomyItemKind::LifetimeGood, e.itemId, e.name, description, "", 0};
}

std::vector<EconomyItem> Store::GetCurrencies() {
    return {GOLD_COIN};
}

// The list order is the order of the catalogue: dives and the ad removal, the national sides, then
// two runs of TeamID values, and the default team at the end.
std::vector<EconomyItem> Store::GetGoods() {
    std::vector<EconomyItem> goods = {DIVE, DIVE_1, DIVE_5, DIVE_3, DIVE_8, REMOVEADS};
    // The national sides come from the hand-made order, not from their numbers: Pakistan is eighth
    // here but third in the team table.
    for (TeamID t : NATIONAL_ORDER) goods.push_back(TeamItem(t));
    // Both loops include their last value and take every number in between, so a team inserted
    // into the enum inside a run is listed without a change here.
    for (int v = static_cast<int>(TeamID::KXIP); v <= static_cast<int>(TeamID::CSK); ++v) {
        goods.push_back(TeamItem(static_cast<TeamID>(v)));
    }
    for (int v = static_cast<int>(TeamID::BMU); v <= static_cast<int>(TeamID::BB); ++v) {
        goods.push_back(TeamItem(static_cast<TeamID>(v)));
    }
    // The loop above stops at BB, so the default team is added by hand. Stretching that loop to
    // DEF would list it twice.
    goods.push_back(TEAM_DEFAULT);
    return goods;
}

// Puts all the team ids in one category, with the ad removal at its head. The dive items belong to
// no category.
std::vector<EconomyCategory> Store::GetCategories() {
    EconomyCategory teams{"Teams", {}};
    teams.itemIds.push_back(TeamItemId(TeamID::RemoveAds));
    // Here the national sides follow their TeamID numbers, so their order differs from the one in
    // GetGoods.
    for (int v = static_cast<int>(TeamID::Australia); v <= static_cast<int>(TeamID::UAE); ++v) {
        teams.itemIds.push_back(TeamItemId(static_cast<TeamID>(v)));
    }
    for (int v = static_cast<int>(TeamID::KXIP); v <= static_cast<int>(TeamID::CSK); ++v) {
        teams.itemIds.push_back(TeamItemId(static_cast<TeamID>(v)));
    }
    // This run goes on to DEF and so takes in the default team, which needs no line of its own
    // here.
    for (int v = static_cast<int>(TeamID::BMU); v <= static_cast<int>(TeamID::DEF); ++v) {
        teams.itemIds.push_back(TeamItemId(static_cast<TeamID>(v)));
    }
    return {teams};
}

EconomyCatalog Store::Catalog() {
    EconomyCatalog c;
    c.version = GetVersion();
    c.currencies = GetCurrencies();
    c.goods = GetGoods();
    // Currency packs have no list of their own in the catalogue and go behind the other goods.
    // This has to come after c.goods is assigned, or the assignment would wipe them out.
    for (EconomyItem& pack : GetCurrencyPacks()) c.goods.push_back(std::move(pack));
    c.categories = GetCategories();
    return c;
}

// A null argument means the shared EconomyStore. If that is null too, nothing happens and a later
// call can still do the work.
void Store::InitialiseEconomy(EconomyStore* economy) {
    if (economy == nullptr) economy = EconomyStore::instance;
    // Repeated calls end here once the store is initialised, before a catalogue is built.
    if (economy == nullptr || economy->initialized()) return;
    economy->Initialize(Catalog());
}
