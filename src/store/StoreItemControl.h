#pragma once

#include <string>

#include "platform/runtime/Component.h"
#include "ui/IStoreItemControl.h"

class GameObject;
class TeamGen;
class UIText;

// The new-item screen: the item just bought pops up with its name, confetti and the victory sound,
// over the menu whose buttons it hides until it closes.
class StoreItemControl : public Component, public IStoreItemControl {
public:
    static StoreItemControl* instance;

    // The screen's own group.
    GameObject* screen = nullptr;
    GameObject* Panel = nullptr;
    // Holds the new item's picture.
    GameObject* Item = nullptr;
    GameObject* StoreButton = nullptr;
    GameObject* LeaderButton = nullptr;
    GameObject* TapButton = nullptr;
    GameObject* Ticker = nullptr;
    UIText* TeamName = nullptr;
    int n = 0;
    TeamGen* teamGen = nullptr;
    float growSeconds = 0.5f;

    void Awake() override;
    void OnDestroy() override;

    void Change(const std::string& picture, const std::string& name) override;
    void SetState(int state) override;
    bool shown() const;

private:
    void Celebrate(bool on);
    void HideMenu();
    void GiveMenuBack(bool leaderboard);

    // The menu items that were up when the screen came: only those come back.
    bool hadStore_ = false;
    bool hadLeader_ = false;
    bool hadTap_ = false;
    bool hadTicker_ = false;
};
