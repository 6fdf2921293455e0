#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/art/TeamArt.h"

// The sides of data/teams.json, in TeamID order.
class TeamArtTable {
public:
    // Reads data/teams.json; a bad row is reported and skipped, a missing file leaves the table empty.
    static TeamArtTable Load();

    const std::vector<TeamArt>& teams() const { return teams_; }
    // The side wearing that sheet (a real side before the remove-ads item); nullptr when none does.
    const TeamArt* BySheet(std::string_view sheet) const;
    const TeamArt* ByStoreName(std::string_view storeName) const;
    // The first side with that short name ("AUS" is Australia, not the Ashes side).
    const TeamArt* ByShortName(std::string_view shortName) const;
    const TeamArt* ById(int id) const;

    // Shirts closer than this (KitClash::Distance) clash on the field.
    float minKitDistance() const { return minKitDistance_; }
    // The neutral change kits a fielding side falls back on (names empty, colours only).
    const std::vector<TeamArt>& changeKits() const { return changeKits_; }

private:
    std::vector<TeamArt> teams_;
    float minKitDistance_ = 30;
    std::vector<TeamArt> changeKits_;
};
