#pragma once

#include <vector>

#include "core/IStoreControl.h"
#include "platform/runtime/Component.h"

class DiveGen;
class GameObject;
class IAndroidBackButton;
class StoreItemControl;
class StorePushControl;
class StorePushItem;
class TeamGen;

// Opens and closes the store panel for the menus, gives the back key to the screen the store was
// opened from when it closes, and answers the keyboard on the store's screens: the arrows move the
// strip in hand (up and down change strips), Enter presses its button.
class StoreControl : public Component, public IStoreControl {
public:
    static StoreControl* instance;

    // The store panel (shown by the GUI controller's store switch).
    GameObject* panel = nullptr;
    // The game-over menu, hidden while the store covers it.
    GameObject* slidePanel = nullptr;
    TeamGen* teams = nullptr;
    DiveGen* dives = nullptr;
    StoreItemControl* newItem = nullptr;
    StorePushControl* offer = nullptr;
    StorePushItem* celebration = nullptr;
    // Marks the strip the keyboard works (one frame per strip).
    GameObject* teamFocus = nullptr;
    GameObject* diveFocus = nullptr;
    // The store's pop-ups, moved over every other screen when the scene starts.
    std::vector<GameObject*> popUps;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Update() override;

    void OpenTeamStore() override;
    void OpenDiveStore() override;
    void CloseStore() override;
    bool IsStoreOpen() const override;

    // The new-item screen's buttons: play on, or back to the store.
    void NewItemPlay();
    void NewItemBack();
    // The strip the keyboard works: false the team strip, true the dive strip.
    void FocusDives(bool on);
    bool focusOnDives() const { return focusDives_; }

private:
    void Open(bool dives);
    void ReturnToMenu();
    IAndroidBackButton* Back();

    IAndroidBackButton* back_ = nullptr;
    int openedFrom_ = 0;
    bool slideWasUp_ = false;
    bool focusDives_ = false;
};
