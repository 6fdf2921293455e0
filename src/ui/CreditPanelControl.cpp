/*
 * Shows or hides the credits panel. On showing, the back-button state tells which settings screen
 * it came from; the matching button is shown and the state moves on to that route's credits.
 */
#include "ui/CreditPanelControl.h"

#include "core/IAndroidBackButton.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/ui/ScreenParts.h"
#include "services/ShareControl.h"

using namespace ScreenParts;

void CreditPanelControl::ShowPanel(bool em) {
    Show(panel, em);
    if (!em) return;
    // Both are hidden first, so a button left from the other route cannot stay, and an unexpected
    // state shows neither.
    Show(Start_BackButton, false);
    Show(Over_BackButton, false);
    auto* back = scene().FindComponent<IAndroidBackButton>();
    if (back == nullptr) return;
    if (back->GetCurrentState() == IAndroidBackButton::SETTING_PLAY) {
        Show(Start_BackButton, true);
        back->SetCurrentState(IAndroidBackButton::GAME_PLAY_CREDITS);
    } else if (back->GetCurrentState() == IAndroidBackButton::SETTING_OVER) {
        Show(Over_BackButton, true);
        back->SetCurrentState(IAndroidBackButton::CREDITS);
    }
}

void CreditPanelControl::OpenTwitter() {
    ShareControl::OpenLinkIn(scene(), socialPage);
}

bool CreditPanelControl::shown() const {
    return panel != nullptr && panel->activeInHierarchy();
}
