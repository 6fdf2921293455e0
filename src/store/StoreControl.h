#pragma once

#include "platform/runtime/Component.h"
#include "store/IStoreControl.h"

class GameObject;
class IAndroidBackButton;

// Opens and closes the store panel for the menus, and gives the back key to the screen the store
// was opened from when it closes.
class StoreControl : public Component, public IStoreControl {
public:
    static StoreControl* instance;

    // The store panel (shown by the GUI controller's store switch).
    GameObject* panel = nullptr;
    // The game-over menu, hidden while the store covers it.
    GameObject* slidePanel = nullptr;

    void Awake() override;
    void OnDestroy() override;

    void OpenTeamStore() override;
    void OpenDiveStore() override;
    void CloseStore() override;
    bool IsStoreOpen() const override;

private:
    void Open();
    IAndroidBackButton* Back();

    IAndroidBackButton* back_ = nullptr;
    int openedFrom_ = 0;
    bool slideWasUp_ = false;
};
