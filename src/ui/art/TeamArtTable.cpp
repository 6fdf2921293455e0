/*
 * Reads the sides and the neutral change kits from a data file and answers lookups by sheet, id or
 * name. Load takes the change kits first, then the team rows in file order, and that order decides
 * which side a lookup finds when several match. The lookups walk the list and return pointers into
 * it, so a pointer is good only while its table lives and is not moved from or altered.
 */
#include "ui/art/TeamArtTable.h"

#include "platform/runtime/DataFile.h"

namespace {

Color KitColor(const DataFile& file, const nlohmann::json& kit, const char* key, Color fallback) {
    return file.Get<Color>(kit, key, fallback);
}

}  // namespace

TeamArtTable TeamArtTable::Load() {
    TeamArtTable table;
    const DataFile file = DataFile::Load("teams.json");
    // The table returned here has no sides and keeps the default kit distance of 30.
    if (!file.ok()) return table;
    file.CheckKeys(file.root(), {"teams", "changeKits"});
    const nlohmann::json& change = file.Object(file.root(), "changeKits");
    file.CheckKeys(change, {"minDistance", "kits"});
    table.minKitDistance_ = file.Get<float>(change, "minDistance", table.minKitDistance_);
    const nlohmann::json& kits = file.List(change, "kits");
    for (const nlohmann::json& kit : kits) {
        file.CheckKeys(kit, {"shirt", "trim", "headgear"});
        // Only the colours are filled in, so a change kit keeps id 0 and empty names.
        TeamArt t;
        t.shirt = KitColor(file, kit, "shirt", t.shirt);
        t.trim = KitColor(file, kit, "trim", t.trim);
        t.headgear = KitColor(file, kit, "headgear", t.headgear);
        table.changeKits_.push_back(t);
    }
    const nlohmann::json& rows = file.List(file.root(), "teams");
    for (size_t i = 0; i < rows.size(); ++i) {
        const nlohmann::json& row = rows[i];
        const std::string where = "teams[" + std::to_string(i) + "]";
        if (!row.is_object()) {
            file.Report(where, "is not an object");
            continue;
        }
        file.CheckKeys(
            row, {"id", "enum", "shortName", "storeName", "displayName", "sheet", "storedNumber", "kit"},
            where);
        TeamArt t;
        // A row's own position stands in as the default id.
        t.id = file.Get<int>(row, "id", static_cast<int>(i));
        t.shortName = file.Get<std::string>(row, "shortName", "YOU");
        t.storeName = file.Get<std::string>(row, "storeName", "YOU");
        t.displayName = file.Get<std::string>(row, "displayName", "YOU");
        t.sheet = file.Get<std::string>(row, "sheet", "");
        // Kept in the code's team table too (a test holds the two together): checked here all the same.
        file.Get<std::string>(row, "enum", "");
        file.Get<int>(row, "storedNumber", 0);
        // A row without a sheet is dropped before its kit is looked at, so it cannot be found by
        // id or name either.
        if (t.sheet.empty()) continue;
        const nlohmann::json& kit = file.Object(row, "kit");
        file.CheckKeys(kit, {"shirt", "trim", "headgear"});
        t.shirt = KitColor(file, kit, "shirt", t.shirt);
        t.trim = KitColor(file, kit, "trim", t.trim);
        t.headgear = KitColor(file, kit, "headgear", t.headgear);
        table.teams_.push_back(std::move(t));
    }
    return table;
}

const TeamArt* TeamArtTable::BySheet(std::string_view sheet) const {
    const TeamArt* found = nullptr;
    for (const TeamArt& t : teams_) {
        // The first match with a non-zero id is kept. If ids 0, 5 and 9 share a sheet the answer
        // is 5; id 0 is returned when it is the only match.
        if (t.sheet != sheet) continue;
        // The remove-ads item borrows India's sheet; the side itself is the better owner.
        if (found == nullptr || found->id == 0) found = &t;
    }
    return found;
}

// Searches instead of indexing, since dropped rows mean an id need not equal a position in the
// list.
const TeamArt* TeamArtTable::ById(int id) const {
    for (const TeamArt& t : teams_) {
        if (t.id == id) return &t;
    }
    return nullptr;
}

const TeamArt* TeamArtTable::ByStoreName(std::string_view storeName) const {
    for (const TeamArt& t : teams_) {
        if (t.storeName == storeName) return &t;
    }
    return nullptr;
}

const TeamArt* TeamArtTable::ByShortName(std::string_view shortName) const {
    for (const TeamArt& t : teams_) {
        if (t.shortName == shortName) return &t;
    }
    return nullptr;
}
