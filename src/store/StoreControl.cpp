#include "store/StoreControl.h"

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "ui/GUIControl.h"
#include "ui/IAndroidBackButton.h"

StoreControl* StoreControl::instance = nullptr;

void StoreControl::Awake() {
    instance = this;
}

void StoreControl::OnDestroy() {
    if (instance == this) instance = nullptr;
}

IAndroidBackButton* StoreControl::Back() {
    if (back_ == nullptr) back_ = scene().FindComponent<IAndroidBackButton>();
    return back_;
}

bool StoreControl::IsStoreOpen() const {
    return panel != nullptr && panel->activeInHierarchy();
}

void StoreControl::Open() {
    IAndroidBackButton* back = Back();
    const int state = back != nullptr ? back->GetCurrentState() : IAndroidBackButton::MAIN_MENU;
    // The store never opens over a match in play.
    if (state == IAndroidBackButton::GAME_PLAY || IsStoreOpen()) return;
    openedFrom_ = state;
    slideWasUp_ = slidePanel != nullptr && slidePanel->activeInHierarchy();
    GUIControl* gui = GUIControl::instance;
    if (gui == nullptr) return;
    if (slideWasUp_) gui->TogglePanel(false);
    gui->StoreButton();
    if (back != nullptr) back->SetCurrentState(IAndroidBackButton::STORE);
}

void StoreControl::OpenTeamStore() {
    Open();
}

void StoreControl::OpenDiveStore() {
    Open();
}

void StoreControl::CloseStore() {
    GUIControl* gui = GUIControl::instance;
    if (gui != nullptr) {
        gui->StoreBackButton();
        if (slideWasUp_) gui->TogglePanel(true);
    }
    slideWasUp_ = false;
    if (IAndroidBackButton* back = Back(); back != nullptr && openedFrom_ != 0)
        back->SetCurrentState(openedFrom_);
    openedFrom_ = 0;
}
