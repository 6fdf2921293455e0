/*
 * Keeps the table of sides and switches which two are on the field. The static lookups read one
 * row by TeamID, while the saved preference holds a row's stored number, not its index. Picking a
 * batting side loads its frames, reloads both batsmen, saves the choice and then draws an
 * opponent, whose sheet may depend on who bats. Sheets asked for are remembered in loadedSheets_,
 * and a delayed cleanup unloads those that neither side wears. The batting side must therefore be
 * set before a fielding side is loaded and before the cleanup runs.
 */
#include "levels/TeamHandler.h"

#include "core/ITeamFrames.h"
#include "core/Keys.h"
#include "core/Prefs.h"
#include "levels/IFieldingKit.h"
#include "platform/art/PictureSource.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/save/KeyValueStore.h"

namespace {

// Short names repeat between rows (ENG stands at 17 and 32), but stored numbers do not, so a save
// leads back to one row. Raising TEAM_COUNT without adding a row would leave null names at the end
// of TEAMS, and a std::string must not be built from a null pointer.
struct TeamRow {
    const char* shortName;
    const char* storeName;
    const char* displayName;
    const char* sheet;
    int storedNumber;
};

// Indexed by TeamID. The stored numbers are what saves hold: never reorder them.
constexpr TeamRow TEAMS[TEAM_COUNT] = {
    {"YOU", "removeAds", "REMOVE ADS", "sheetIN1", 46},                // 0 RemoveAds
    {"PUN", "PUN", "PUNJAB", "sheetKXIP1", 18},                        // 1 KXIP
    {"DEL", "DEL", "DELHI", "sheetDD1", 16},                           // 2 DD
    {"RAJ", "RAJ", "RAJASTHAN", "sheetRR1", 21},                       // 3 RR
    {"KOL", "KOL", "KOLKATA", "sheetKKR1", 17},                        // 4 KKR
    {"MUM", "MUM", "MUMBAI", "sheetMI1", 19},                          // 5 MI
    {"BLR", "BLR", "BANGALORE", "sheetRCB1", 20},                      // 6 RCB
    {"HYD", "HYD", "HYDERABAD", "sheetSRH1", 22},                      // 7 SRH
    {"CHE", "CHE", "CHENNAI", "sheetCSK1", 15},                        // 8 CSK
    {"AUS", "AUS", "AUSTRALIA", "sheetAU1", 2},                        // 9 Australia
    {"IND", "IND", "INDIA", "sheetIN1", 5},                            // 10 India
    {"PAK", "PAK", "PAKISTAN", "sheetPK1", 8},                         // 11 Pakistan
    {"SL", "SL", "SRI LANKA", "sheetSL1", 11},                         // 12 SriLanka
    {"BAN", "BAN", "BANGLADESH", "sheetBN1", 3},                       // 13 Bangladesh
    {"AFG", "AFG", "AFGHANISTAN", "sheetAF1", 1},                      // 14 Afghanistan
    {"NZ", "NZ", "NEW ZEALAND", "sheetNZ1", 7},                        // 15 NewZealand
    {"SA", "SA", "SOUTH AFRICA", "sheetSA1", 9},                       // 16 SouthAfrica
    {"ENG", "ENG", "ENGLAND", "sheetEN1", 4},                          // 17 England
    {"IRE", "IRE", "IRELAND", "sheetIR1", 6},                          // 18 Ireland
    {"SCO", "SCO", "SCOTLAND", "sheetSC1", 10},                        // 19 Scotland
    {"ZIM", "ZIM", "ZIMBABWE", "sheetZI1", 14},                        // 20 Zimbabwe
    {"WI", "WI", "WEST INDIES", "sheetWI1", 13},                       // 21 WestIndies
    {"HK", "HK", "HONG KONG", "sheetHK1", 65},                         // 22 HongKong
    {"OMAN", "OMN", "OMAN", "sheetOM1", 66},                           // 23 Oman
    {"UAE", "UAE", "U.A.E.", "sheetUA1", 12},                          // 24 UAE
    {"BMU", "BMU", "BERMUDA", "sheetBM1", 24},                         // 25 BMU
    {"CAN", "CAN", "CANADA", "sheetCA1", 25},                          // 26 CAN
    {"KEN", "KEN", "KENYA", "sheetKE1", 26},                           // 27 KEN
    {"NAM", "NAM", "NAMIBIA", "sheetNA1", 27},                         // 28 NAM
    {"NLD", "NLD", "NETHERLANDS", "sheetNL1", 28},                     // 29 NLD
    {"USA", "USA", "USA", "sheetUS1", 29},                             // 30 USA
    {"AUS", "AUS_ASHES", "AUSTRALIA (ASHES)", "sheetAUS_ASHES1", 30},  // 31 Australia_Ashes
    {"ENG", "ENG_ASHES", "ENGLAND (ASHES)", "sheetENG_ASHES1", 31},    // 32 England_Ashes
    {"ADE", "ADE", "ADELAIDE", "sheetAS1", 32},                        // 33 AS
    {"BRI", "BRI", "BRISBANE", "sheetBH1", 33},                        // 34 BH
    {"HOB", "HOB", "HOBART", "sheetHH1", 34},                          // 35 HH
    {"MLR", "MLR", "MELBOURNE REN", "sheetMR1", 35},                   // 36 MR
    {"MLS", "MLS", "MELBOURNE ST", "sheetMS1", 36},                    // 37 MS
    {"PER", "PER", "PERTH", "sheetPS1", 37},                           // 38 PS
    {"SY6", "SY6", "SYDNEY 6", "sheetSS1", 38},                        // 39 SS
    {"SYT", "SYT", "SYDNEY TH", "sheetST1", 39},                       // 40 ST
    {"AUC", "AUC", "AUCKLAND", "sheetAA1", 40},                        // 41 AA
    {"CNT", "CNT", "CANTERBURY", "sheetCW1", 41},                      // 42 CW
    {"CD", "CD", "CENTRAL DISTRICT", "sheetCDS1", 42},                 // 43 CDS
    {"KNI", "KNI", "KNIGHTS", "sheetNK1", 43},                         // 44 NK
    {"OTA", "OTA", "OTAGO", "sheetOV1", 44},                           // 45 OV
    {"WEL", "WEL", "WELLINGTON", "sheetWF1", 45},                      // 46 WF
    {"DRB", "DF", "DERBYSHIRE", "sheetDF1", 47},                       // 47 DF
    {"DUR", "DJ", "DURHAM", "sheetDJ1", 48},                           // 48 DJ
    {"ESS", "EE", "ESSEX", "sheetEE1", 49},                            // 49 EE
    {"GLM", "G", "GLAMORGAN", "sheetGM1", 50},                         // 50 G
    {"GLO", "GG", "GLOUCESTERSHIRE", "sheetGG1", 51},                  // 51 GG
    {"HAM", "H", "HAMPSHIRE", "sheetHM1", 52},                         // 52 H
    {"KENT", "KS", "KENT", "sheetKS1", 53},                            // 53 KS
    {"LEI", "LF", "LEICESTERSHIRE", "sheetLF1", 54},                   // 54 LF
    {"LAN", "LL", "LANCASHIRE", "sheetLL1", 55},                       // 55 LL
    {"MID", "MP", "MIDDLESEX", "sheetMP1", 56},                        // 56 MP
    {"NOT", "NO", "NOTTINGHAMSHIRE", "sheetNO1", 57},                  // 57 NO
    {"NTP", "NS", "NORTHAMPTONSHIRE", "sheetNS1", 58},                 // 58 NS
    {"SOM", "SOM", "SOMERSET", "sheetSO1", 59},                        // 59 SOM
    {"SUS", "SUSS", "SUSSEX", "sheetSUSS1", 60},                       // 60 SUSS
    {"SUR", "SUR", "SURREY", "sheetSU1", 61},                          // 61 SUR
    {"WOR", "WS", "WORCESTERSHIRE", "sheetWR1", 62},                   // 62 WS
    {"YOR", "YV", "YORKSHIRE", "sheetYV1", 63},                        // 63 YV
    {"BIR", "BB", "BIRMINGHAM", "sheetBB1", 64},                       // 64 BB
    {"YOU", "YOU", "YOU", "sheetDEF1", 23},                            // 65 DEF
};

// Answers for a TeamID outside the table, so that a lookup never reads past the array.
constexpr TeamRow FALLBACK_ROW = {"YOU", "YOU", "INDIA", "sheetIN1", 1};
constexpr TeamID FALLBACK_TEAM = TeamID::DEF;

const TeamRow& RowOf(TeamID t) {
    const int i = static_cast<int>(t);
    return i >= 0 && i < TEAM_COUNT ? TEAMS[i] : FALLBACK_ROW;
}

// True for the rows that can take the field, DEF included; the strict comparison shuts out row 0,
// the remove-ads item.
bool IsTeam(TeamID t) {
    const int i = static_cast<int>(t);
    return i > static_cast<int>(TeamID::RemoveAds) && i < TEAM_COUNT;
}

ITeamFrames* FramesOf(const Scene& scene, const char* tag) {
    return scene.FindUnderTagged<ITeamFrames>(tag);
}

// A null figure is skipped, so a scene that lacks one can still change the others.
void Reload(ITeamFrames* figure) {
    if (figure != nullptr) figure->LoadList();
}

}  // namespace

// Short and store names are not interchangeable: Oman gives OMAN here and OMN from StoreName, and
// Ashes England gives ENG here and ENG_ASHES there.
std::string TeamHandler::ShortName(TeamID t) {
    return RowOf(t).shortName;
}
std::string TeamHandler::StoreName(TeamID t) {
    return RowOf(t).storeName;
}
std::string TeamHandler::DisplayName(TeamID t) {
    return RowOf(t).displayName;
}
std::string TeamHandler::SpriteSheet(TeamID t) {
    return RowOf(t).sheet;
}

// Searches the rows, since stored numbers do not follow the table's order: 5 gives row 10, India,
// while 1 gives row 14, Afghanistan. A number that no row holds gives DEF, so an unknown save
// still yields a side.
TeamID TeamHandler::TeamOfStoredNumber(int number) {
    for (int i = 0; i < TEAM_COUNT; ++i) {
        if (TEAMS[i].storedNumber == number) return static_cast<TeamID>(i);
    }
    return FALLBACK_TEAM;
}

int TeamHandler::StoredNumberOf(TeamID t) {
    return RowOf(t).storedNumber;
}

void TeamHandler::Awake() {
    instance = this;
    currentBattingTeam = GetStoredBatsmen();
    bowler = FramesOf(scene(), "Bowlerr");
    wicketkeeper = FramesOf(scene(), "Keeper");
    batsman1 = FramesOf(scene(), "Batsman1");
    batsman2 = FramesOf(scene(), "Batsman2");
}

void TeamHandler::Start() {
    UnloadUnusedSheets();
}

void TeamHandler::OnDestroy() {
    // Another handler may have taken the pointer in its own Awake; clearing it then would lose
    // that one.
    if (instance == this) instance = nullptr;
}

// Draws again until the side is neither the remove-ads row, nor DEF, nor the batting side, nor one
// sharing its short name. With Ashes England batting, a draw of 17 is ENG again and is thrown
// back. The accepted side is loaded at once, so the fielding frames change too.
void TeamHandler::RandomFieldingTeam() {
    // The batting side's own short name is compared, not its store name: the two differ for the
    // Ashes sides, Oman and the counties, which would otherwise let a side field against itself.
    const std::string battingShort = ShortName(currentBattingTeam);
    TeamID t = TeamID::India;
    do {
        t = static_cast<TeamID>(scene().random().Range(0, TEAM_COUNT));
    } while (t == TeamID::RemoveAds || t == TeamID::DEF || t == currentBattingTeam ||
             ShortName(t) == battingShort);
    LoadFieldingSide(t);
}

// Uses currentBattingTeam as it stands and saves nothing. The list is filled before the batsmen
// reload, so that a figure reading it then gets the new frames.
void TeamHandler::LoadBatsmen() {
    listBatsmen = LoadSheet(SpriteSheet(currentBattingTeam));
    Reload(batsman1);
    Reload(batsman2);
}

void TeamHandler::LoadFieldingSide(TeamID t) {
    // The kit chooser is given both sides, so currentBattingTeam must already be right; a later
    // change of batting side does not choose again until the next call. An empty answer, or no
    // chooser, means the side's own sheet.
    fieldingSheet_ = kits != nullptr ? kits->FieldingSheet(t, currentBattingTeam) : std::string{};
    if (fieldingSheet_.empty()) fieldingSheet_ = SpriteSheet(t);
    listFielders = LoadSheet(fieldingSheet_);
    Reload(bowler);
    Reload(wicketkeeper);
    currentFieldingTeam = t;
}

void TeamHandler::SelectBatsmenTeam(TeamID t) {
    // The remove-ads item and values outside the table are not sides a player can bat with.
    if (!IsTeam(t)) return;
    listBatsmen = LoadSheet(SpriteSheet(t));
    Reload(batsman1);
    Reload(batsman2);
    // Starts a wait and unloads nothing yet. An immediate cleanup would still see the previous
    // batting side and drop the sheet just loaded for the new one.
    ClearMemory();
    currentBattingTeam = t;
    // Saves the field, so it must follow the assignment. RandomFieldingTeam needs the new value as
    // well, for its exclusions and for the kit choice.
    StoreBatsmenTeam();
    RandomFieldingTeam();
}

void TeamHandler::ClearMemory() {
    StartCoroutine(ClearMemoryLater());
}

// The sides are read when the wait ends, not when it starts, so a change made in between is
// respected.
Routine TeamHandler::ClearMemoryLater() {
    co_await WaitForSeconds{CLEAR_MEMORY_DELAY};
    UnloadUnusedSheets();
}

std::string TeamHandler::GetTeamShortName(TeamID t) const {
    return ShortName(t);
}
std::string TeamHandler::GetTeamStoreName(TeamID t) const {
    return StoreName(t);
}
std::string TeamHandler::GetTeamName(TeamID t) const {
    return DisplayName(t);
}
std::string TeamHandler::GetTeamSpriteSheet(TeamID t) const {
    return SpriteSheet(t);
}

// With DEF batting and India fielding this gives "YOU VS IND", and the full form gives "YOU VS
// INDIA".
std::string TeamHandler::GetCurrentTeamNames() const {
    return ShortName(currentBattingTeam) + " VS " + ShortName(currentFieldingTeam);
}

std::string TeamHandler::GetCurrentTeamFullNames() const {
    return DisplayName(currentBattingTeam) + " VS " + DisplayName(currentFieldingTeam);
}

TeamID TeamHandler::GetStoredBatsmen() const {
    // Without a save the default side (DEF, "YOU") bats: the key's default is its stored number.
    return GetBatsmenTeamId(Prefs(scene().services().prefs).Get(Keys::currentBattingTeam));
}

void TeamHandler::StoreBatsmenTeam() {
    // Writes the row's stored number, for example 2 for Australia, whose place in the table is 9;
    // GetStoredBatsmen turns it back by searching.
    Prefs(scene().services().prefs).Set(Keys::currentBattingTeam, GetBatsmenTeamNumber(currentBattingTeam));
}

TeamID TeamHandler::GetBatsmenTeamId(int number) const {
    return TeamOfStoredNumber(number);
}

int TeamHandler::GetBatsmenTeamNumber(TeamID t) const {
    return StoredNumberOf(t);
}

// Lists "sheetAU1" as "Teams/sheetAU1". loadedSheets_ is a set, so a sheet loaded many times is
// remembered once and unloaded once.
std::vector<std::string> TeamHandler::LoadSheet(const std::string& sheet) {
    loadedSheets_.insert(sheet);
    if (pictures == nullptr) return {};
    return pictures->List(SHEET_FOLDER + sheet);
}

// With Australia batting against India in their own kits, and sheetAU1, sheetEN1 and sheetIN1
// remembered, only sheetEN1 is unloaded. Sheets that did not come through LoadSheet are left
// alone.
void TeamHandler::UnloadUnusedSheets() {
    if (pictures == nullptr) return;
    const std::string batting = SpriteSheet(currentBattingTeam);
    // A change kit has a name of its own, so the sheet actually loaded must be spared rather than
    // the side's usual one; the usual one serves only until a fielding side has been loaded.
    const std::string fielding = fieldingSheet_.empty() ? SpriteSheet(currentFieldingTeam) : fieldingSheet_;
    for (auto it = loadedSheets_.begin(); it != loadedSheets_.end();) {
        if (*it == batting || *it == fielding) {
            ++it;
            continue;
        }
        pictures->Unload(SHEET_FOLDER + *it);
        // erase returns the next element, so the iterator is stepped by hand only for a kept
        // sheet.
        it = loadedSheets_.erase(it);
    }
}
