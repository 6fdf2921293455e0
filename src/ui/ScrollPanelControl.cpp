/*
 * Swaps the store panel and its backdrop with four menu objects, showing one group while hiding
 * the other. The state read from the back-button component can veto the swap.
 */
#include "ui/ScrollPanelControl.h"

#include "core/IAndroidBackButton.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/ui/ScreenParts.h"

using namespace ScreenParts;

void ScrollPanelControl::ToggleActivate(bool em) {
    // Looked up on first use and then kept; while none is found, the swap goes ahead unchecked.
    if (back_ == nullptr) back_ = scene().FindComponent<IAndroidBackButton>();
    // The store never opens over a match in play.
    if (back_ != nullptr && back_->GetCurrentState() == IAndroidBackButton::GAME_PLAY) return;
    Show(storePanel, em);
    Show(Panel, em);
    for (GameObject* o : {TapButton, SettingButton, ObjectiveButton, Ticker}) Show(o, !em);
}

void ScrollPanelControl::Deactive_SettingButton() {
    Show(SettingButton, false);
    Show(ObjectiveButton, false);
}

void ScrollPanelControl::OffSettingButton() {
    Show(SettingButton, true);
    Show(ObjectiveButton, true);
}

void ScrollPanelControl::DeactiveYourself() {
    Show(storePanel, false);
}
