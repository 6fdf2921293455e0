/*
 * Swaps the menu for a reward screen and back again. Celebrate hides the menu objects, shows the
 * screen and puts the back-key state to TEMP; ObjectiveBackButton reverses the swap, and the next
 * Update hands the back-key state over to MAIN_MENU. Start looks up the back-key component, so it
 * has to run before Celebrate can switch that state.
 */
#include "objectives/ObjectiveRewardScreen.h"

#include "core/IAndroidBackButton.h"
#include "core/ISoundControl.h"
#include "levels/TimeControl.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/ui/ScreenParts.h"

using ScreenParts::Show;

void ObjectiveRewardScreen::Awake() {
    prefs_ = Prefs(scene().services().prefs);
}

void ObjectiveRewardScreen::Start() {
    back_ = scene().FindComponent<IAndroidBackButton>();
}

bool ObjectiveRewardScreen::isOpen() const {
    return screen != nullptr && screen->activeInHierarchy();
}

void ObjectiveRewardScreen::Celebrate() {
    if (TimeControl* time = TimeControl::instance) time->ParticleToggle(true);
    if (auto* sound = scene().FindComponent<ISoundControl>()) sound->PlayClip(SoundList::Victory);
    ToggleObjects(false);
    if (back_ != nullptr) back_->SetCurrentState(IAndroidBackButton::TEMP);
}

void ObjectiveRewardScreen::OnRewarButtonPressed() {
    Show(backButton, true);
    Celebrate();
}

void ObjectiveRewardScreen::ObjectiveBackButton() {
    if (!isOpen()) return;
    if (TimeControl* time = TimeControl::instance) time->ParticleToggle(false);
    ToggleObjects(true);
    giveBackKey_ = true;
}

void ObjectiveRewardScreen::ToggleObjects(bool em) {
    for (GameObject* o : menuObjects) Show(o, em);
    Show(panel, !em);
    Show(screen, !em);
}

void ObjectiveRewardScreen::OnBackKey() {
    // A hidden back button blocks the key too, so a subclass can hold the player here by hiding
    // it.
    if (isOpen() && ScreenParts::Shown(backButton)) ObjectiveBackButton();
}

void ObjectiveRewardScreen::Update() {
    if (giveBackKey_) {
        giveBackKey_ = false;
        // A state that something else has set in the meantime is left alone.
        if (back_ != nullptr && back_->GetCurrentState() == IAndroidBackButton::TEMP)
            back_->SetCurrentState(IAndroidBackButton::MAIN_MENU);
    }
}
