#pragma once

#include <array>

#include "core/Prefs.h"
#include "objectives/ObjectiveRows.h"
#include "platform/runtime/Component.h"

class GameObject;
class IObjectiveScript;
class IAndroidBackButton;

// The objective screen, opened from the level screen: the three objectives with their bars, the
// countdown to new missions and the reward button, which lights up when all three are complete and
// the reward is still to be claimed. Past the last level it shows a trophy instead. It lives on an
// object of its own, so that it hears the keys while its screen is hidden.
class UIObjectiveScript : public Component {
public:
    static UIObjectiveScript* instance;

    std::string tickImage;
    // The level screen's buttons that make way while the screen is up.
    GameObject* tapButton = nullptr;
    GameObject* settingButton = nullptr;
    GameObject* storeButton = nullptr;
    GameObject* leaderButton = nullptr;
    GameObject* objectiveButton = nullptr;
    // The screen's own object (shown and hidden) and its parts, found by name under it.
    GameObject* screen = nullptr;
    GameObject* _findBody = nullptr;
    GameObject* _todayMissionText = nullptr;
    GameObject* _timeLeftText = nullptr;
    GameObject* _rewardButton = nullptr;
    GameObject* _trophy = nullptr;
    GameObject* _trophyTopText = nullptr;
    GameObject* _trophyTopText1 = nullptr;
    GameObject* _trophyDownText = nullptr;
    GameObject* _rewardText = nullptr;
    GameObject* closeButton = nullptr;
    ObjectiveRows rows;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnBackKey() override;

    void ObjectiveOpenButton();
    void ObjectiveCloseButton();
    // Claims the reward when one is due: the screen goes and the reward's own screen comes.
    void ObjectiveRewardButton();
    void ToggleButtons(bool em);
    void ToggleComponents(bool em);
    bool isOpen() const;
    bool rewardLit() const { return rewardLit_; }

    // Builds the view from the store (also done each time the screen is shown).
    void Refresh();
    // The last level's set is done and its reward claimed: the trophy instead of the rows.
    bool Finished() const;

private:
    void Close(bool handBackKey);

    Prefs prefs_;
    IObjectiveScript* script_ = nullptr;
    IAndroidBackButton* back_ = nullptr;
    int backBefore_ = 0;
    bool giveBackKey_ = false;
    bool rewardLit_ = false;
};
