/*
 * Opens the store over the menus, closes it again, and sends the arrow and Enter keys to whichever
 * store screen is on top. Open records the back key's state and whether the slide panel was up;
 * ReturnToMenu puts both back and clears the record. The panels themselves are switched through
 * GUIControl, and without one a closed store stays closed. The flag focusDives_ decides which
 * strip the keys act on.
 */
#include "store/StoreControl.h"

#include "core/IAndroidBackButton.h"
#include "levels/TeamHandler.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "store/DiveGen.h"
#include "store/StoreItemControl.h"
#include "store/StorePushControl.h"
#include "store/StorePushItem.h"
#include "store/TeamGen.h"
#include "ui/GUIControl.h"

StoreControl* StoreControl::instance = nullptr;

void StoreControl::Awake() {
    instance = this;
}

void StoreControl::Start() {
    // Before the offer looks at what the player owns.
    TeamGen::GiveDefaultTeam(scene());
    // Screens assembled after the store's would be drawn over its pop-ups and take their touches.
    for (GameObject* o : popUps) {
        if (o == nullptr) continue;
        // The parent is read before detaching, because the first SetParent takes it away.
        Transform* parent = o->transform.parent();
        o->transform.SetParent(nullptr);
        o->transform.SetParent(parent);
    }
}

void StoreControl::OnDestroy() {
    // A newer instance may have registered itself in its own Awake, so only this one's
    // registration is cleared.
    if (instance == this) instance = nullptr;
}

IAndroidBackButton* StoreControl::Back() {
    if (back_ == nullptr) back_ = scene().FindComponent<IAndroidBackButton>();
    return back_;
}

bool StoreControl::IsStoreOpen() const {
    return panel != nullptr && panel->activeInHierarchy();
}

void StoreControl::Open(bool diveStrip) {
    IAndroidBackButton* back = Back();
    const int state = back != nullptr ? back->GetCurrentState() : IAndroidBackButton::MAIN_MENU;
    // The store never opens over a match in play, nor twice.
    if (state == IAndroidBackButton::GAME_PLAY) return;
    // With the store or its new-item screen already up, only the strip in hand changes. Recording
    // again would overwrite openedFrom_ with the store's own state, and closing would then no
    // longer lead back to the menu.
    if (!IsStoreOpen() && (newItem == nullptr || !newItem->shown())) {
        openedFrom_ = state;
        // Must be read before TogglePanel(false) below, or the panel would not be brought back on
        // closing.
        slideWasUp_ = slidePanel != nullptr && slidePanel->activeInHierarchy();
        GUIControl* gui = GUIControl::instance;
        if (gui == nullptr) return;
        if (slideWasUp_) gui->TogglePanel(false);
        gui->StoreButton();
        if (back != nullptr) back->SetCurrentState(IAndroidBackButton::STORE);
        // A fresh visit starts at the team the player bats with.
        if (teams != nullptr && TeamHandler::instance != nullptr)
            teams->CentreOn(TeamHandler::instance->currentBattingTeam);
    }
    FocusDives(diveStrip);
}

void StoreControl::OpenTeamStore() {
    Open(false);
}

void StoreControl::OpenDiveStore() {
    Open(true);
}

void StoreControl::FocusDives(bool on) {
    focusDives_ = on;
    if (teamFocus != nullptr) teamFocus->SetActive(!on);
    if (diveFocus != nullptr) diveFocus->SetActive(on);
}

void StoreControl::ReturnToMenu() {
    GUIControl* gui = GUIControl::instance;
    if (gui != nullptr) {
        gui->StoreBackButton();
        if (slideWasUp_) gui->TogglePanel(true);
    }
    slideWasUp_ = false;
    // Zero means that no state is recorded. Both records are cleared here, so a second call
    // neither changes the back key's state nor raises the slide panel again.
    if (IAndroidBackButton* back = Back(); back != nullptr && openedFrom_ != 0)
        back->SetCurrentState(openedFrom_);
    openedFrom_ = 0;
}

void StoreControl::CloseStore() {
    // On the new-item screen the back key returns to the store.
    if (newItem != nullptr && newItem->shown()) {
        NewItemBack();
        return;
    }
    ReturnToMenu();
}

void StoreControl::NewItemPlay() {
    if (GUIControl* gui = GUIControl::instance) gui->StoreItemPlay();
    // The record made when the store was opened still holds here, so playing on skips the store
    // and leads to the screen before it.
    ReturnToMenu();
}

void StoreControl::NewItemBack() {
    GUIControl* gui = GUIControl::instance;
    if (gui == nullptr) return;
    gui->StoreItemBack();
    gui->SwitchCD(2);
    if (IAndroidBackButton* back = Back()) back->SetCurrentState(IAndroidBackButton::STORE);
}

void StoreControl::Update() {
    const Input& input = scene().input();
    const bool left = input.keyDown(Key::Left);
    const bool right = input.keyDown(Key::Right);
    const bool up = input.keyDown(Key::Up);
    const bool down = input.keyDown(Key::Down);
    const bool enter = input.keyDown(Key::Enter);
    if (!(left || right || up || down || enter)) return;
    // The topmost of the store's screens takes the keys.
    if (celebration != nullptr && celebration->shown()) {
        if (enter) celebration->PlayButton();
        return;
    }
    if (offer != nullptr && offer->IsShowing()) {
        if (enter) offer->PlayPickClicked();
        return;
    }
    if (newItem != nullptr && newItem->shown()) {
        if (enter) NewItemPlay();
        return;
    }
    if (!IsStoreOpen()) return;
    // The strip changes before the step is applied: Down and Right in the same frame move the dive
    // strip, not the team strip. With Up and Down together, Down wins.
    if (up || down) FocusDives(down);
    // Right wins when both arrows go down in one frame.
    const int step = right ? 1 : (left ? -1 : 0);
    if (focusDives_ && dives != nullptr) {
        if (step != 0) dives->Step(step);
        if (enter) dives->BuyOrChooseCurrentTeam();
    } else if (!focusDives_ && teams != nullptr) {
        if (step != 0) teams->Step(step);
        if (enter) teams->BuyOrChooseCurrentTeam();
    }
}
