#include "ui/SlidePanelControl.h"

#include "core/IAndroidBackButton.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/ui/ScreenParts.h"

using namespace ScreenParts;

void SlidePanelControl::ToggleActive(bool em) {
    // The panel last: what it holds is set up when it comes on, and the main menu it holds hides the
    // main buttons then, to slide them in a moment later.
    Show(gameOverMenu, em);
    Show(mainButtons, em);
    Show(panel, em);
    if (!em) return;
    // The menu is the screen the back key now leaves, unless a pop-up of the game over is still up
    // (it has its own state and returns here when it closes).
    if (back_ == nullptr) back_ = scene().FindComponent<IAndroidBackButton>();
    if (back_ != nullptr && back_->GetCurrentState() == IAndroidBackButton::TEMP)
        back_->SetCurrentState(IAndroidBackButton::GAME_OVER);
}

bool SlidePanelControl::shown() const {
    return Shown(panel);
}
