#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/ITeamHandler.h"
#include "platform/runtime/Component.h"

class IFieldingKit;
class ITeamFrames;
class PictureSource;

// Which sides are on the field, their frames, and the name tables of every side.
class TeamHandler : public Component, public ITeamHandler {
public:
    static inline TeamHandler* instance = nullptr;

    // Folder of the team sheets: a sheet's frames are under "Teams/<sheet>".
    static constexpr const char* SHEET_FOLDER = "Teams/";
    static constexpr float CLEAR_MEMORY_DELAY = 2.0f;

    std::vector<std::string> listFielders;
    std::vector<std::string> listBatsmen;
    TeamID currentFieldingTeam = TeamID::India;
    TeamID currentBattingTeam = TeamID::DEF;
    ITeamFrames* bowler = nullptr;
    ITeamFrames* wicketkeeper = nullptr;
    ITeamFrames* batsman1 = nullptr;
    ITeamFrames* batsman2 = nullptr;
    // Where the sheets come from; without one the frame lists stay empty.
    PictureSource* pictures = nullptr;
    // Chooses a change kit when the fielding side's would clash; without one each side wears its own.
    std::shared_ptr<const IFieldingKit> kits;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void RandomFieldingTeam() override;
    void LoadBatsmen() override;
    void LoadFieldingSide(TeamID t) override;
    void SelectBatsmenTeam(TeamID t) override;
    void ClearMemory() override;
    std::string GetTeamShortName(TeamID t) const override;
    std::string GetTeamStoreName(TeamID t) const override;
    std::string GetTeamName(TeamID t) const override;
    std::string GetTeamSpriteSheet(TeamID t) const override;
    std::string GetCurrentTeamNames() const override;
    std::string GetCurrentTeamFullNames() const override;
    const std::vector<std::string>& getBatsmenList() const override { return listBatsmen; }
    const std::vector<std::string>& getFielderList() const override { return listFielders; }
    TeamID GetStoredBatsmen() const override;
    void StoreBatsmenTeam() override;
    TeamID GetBatsmenTeamId(int number) const override;
    int GetBatsmenTeamNumber(TeamID t) const override;

    // The table lookups, usable without a handler in the scene.
    static std::string ShortName(TeamID t);
    static std::string StoreName(TeamID t);
    static std::string DisplayName(TeamID t);
    static std::string SpriteSheet(TeamID t);
    static TeamID TeamOfStoredNumber(int number);
    static int StoredNumberOf(TeamID t);

private:
    Routine ClearMemoryLater();
    std::vector<std::string> LoadSheet(const std::string& sheet);
    void UnloadUnusedSheets();

    std::set<std::string> loadedSheets_;
    std::string fieldingSheet_;
};
