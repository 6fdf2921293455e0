#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/IObjectiveScript.h"
#include "core/Prefs.h"
#include "objectives/ObjectiveCatalogue.h"
#include "platform/runtime/Component.h"

class IFreeTeamGift;
class ObjectiveOverthrow;
class ObjectiveSixes;
class ObjectiveTimer;
class SaveObjectiveData;

// One slot of the set being chosen: its finished text, kind number and target.
struct SortData {
    std::string tempString;
    int tempObjectiveNum = 0;
    int tempDetail = 0;
};

// The objective catalogue and the current set: the choice of three objectives at each renewal, the
// completion check the HUD asks for before every ball, and the hand-out of the level's reward.
class ObjectiveScript : public Component, public IObjectiveScript {
public:
    static ObjectiveScript* instance;
    // Draws of a kind before the choice of a slot falls back to the first kind that fits.
    static constexpr int MAX_DRAWS = 200;

    // The catalogue; AssignObjectiveText copies the wordings into every mode.
    std::vector<Objectives> DifficultiesMode;
    std::vector<UIObjectivesDetail> UIObjectiveTextDetails;
    std::vector<LevelObjective> Level;

    // The reward screens (the new-team reveal is found as IFreeTeamGift).
    IFreeTeamGift* teamGift = nullptr;
    ObjectiveSixes* sixGift = nullptr;
    ObjectiveOverthrow* overthrowGift = nullptr;
    ObjectiveTimer* objectiveTimer = nullptr;
    SaveObjectiveData* objectiveData = nullptr;

    std::array<SortData, 3> obj{};
    std::vector<int> _hasObjectiveData;
    int _hasObjectiveNumber = 0;
    int currentLevelObjective = 1;

    void UseCatalogue(const ObjectiveCatalogue& catalogue);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void StartTimer_Objective() override;
    // The renewal: a new set at the next level when the current one is complete, else a fresh set of
    // the same level; after the last level is complete, none.
    void CurrentObjectives();
    std::vector<std::string> CompleteFirstObjective() override;
    void ObjectiveReward() override;
    bool RewardDue() const override;
    void AssignObjectiveText();
    void SendAnalytics(int level);
    // The kind test: 1 refused (locked at this level or already in the set), 2 taken.
    int checkIfCurrentObjectiveExist(const ObjectivesData& data, int currentLevel, int objectiveNumber);
    // The target test: 1 this target was given before in this mode, 2 fresh and now marked.
    int SaveDetails(const Objectives& mode, int objectiveNum, int objectivedetailNum);

    // The stored level as an index into Level: clamped to 1 .. the number of levels.
    int CurrentLevel() const;
    int LevelCount() const { return static_cast<int>(Level.size()); }
    // Slot n's progress: its counter over its target, a target of 0 counting as 1.
    float Ratio(int n) const;
    // The mode's stored usage text, rebuilt as all unmarked when it does not fit the catalogue.
    std::string UsageText(const Objectives& mode) const;
    // Renewals done since the scene started.
    int renewals() const { return renewals_; }

private:
    void ChooseSlot(int slot, int modeNumber, int level);
    // The target test repeated for a kind that was taken; false when the kind is given up.
    bool TakeTarget(const Objectives& mode, int kind, int& target);
    void ClearMarks(const Objectives& mode, int kind);
    const Objectives* FindMode(int modeNumber) const;
    int DrawTarget(const Objectives& mode, int kind);
    static int Position(const Objectives& mode, int kind, int target);
    static size_t TargetCount(const Objectives& mode);
    bool AllThreeComplete() const;

    Prefs prefs_;
    int renewals_ = 0;
};
