#pragma once

#include <string>
#include <vector>

#include "core/TeamID.h"

// The sides on the field: the player's batting team, the fielding team of each over, their frames
// and the name tables of every side.
class ITeamHandler {
public:
    virtual ~ITeamHandler() = default;

    // Draws and loads a new fielding side, never one that shares the batting side's short name.
    virtual void RandomFieldingTeam() = 0;
    // Reloads the batting side's frames into both batsmen.
    virtual void LoadBatsmen() = 0;
    virtual void LoadFieldingSide(TeamID t) = 0;
    // The player's team changes (bought, won or chosen): it is saved and a new fielding side drawn.
    virtual void SelectBatsmenTeam(TeamID t) = 0;
    // Frees the team sheets no longer on the field, 2 s later.
    virtual void ClearMemory() = 0;
    virtual std::string GetTeamShortName(TeamID t) const = 0;
    virtual std::string GetTeamStoreName(TeamID t) const = 0;
    virtual std::string GetTeamName(TeamID t) const = 0;
    virtual std::string GetTeamSpriteSheet(TeamID t) const = 0;
    // "IND VS AUS": the batting side's short name, " VS ", the fielding side's.
    virtual std::string GetCurrentTeamNames() const = 0;
    // "SYDNEY 6 VS ZIMBABWE": the same with the sides' full names, where there is room for them.
    virtual std::string GetCurrentTeamFullNames() const = 0;
    virtual const std::vector<std::string>& getBatsmenList() const = 0;
    virtual const std::vector<std::string>& getFielderList() const = 0;
    virtual TeamID GetStoredBatsmen() const = 0;
    virtual void StoreBatsmenTeam() = 0;
    virtual TeamID GetBatsmenTeamId(int number) const = 0;
    virtual int GetBatsmenTeamNumber(TeamID t) const = 0;
};
