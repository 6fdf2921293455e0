#include "ui/SettingPanelControl.h"

#include "core/GST.h"
#include "core/IAndroidBackButton.h"
#include "core/Keys.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/ui/ScreenParts.h"
#include "ui/BobLoop.h"
#include "ui/TextScaler.h"

using namespace ScreenParts;

SettingPanelControl* SettingPanelControl::instance = nullptr;

void SettingPanelControl::Awake() {
    instance = this;
    prefs_ = Prefs(scene().services().prefs);
}

void SettingPanelControl::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void SettingPanelControl::Start() {
    back_ = scene().FindComponent<IAndroidBackButton>();
    // Each stored value is shown as it is; applying it this way writes back what was there.
    ToggleButton(prefs_.Get(Keys::LeftRight) == 1);
    sixState = prefs_.Get(Keys::ShakeOn);
    ToggleShake(sixState == 0);
    swipeState = prefs_.Get(Keys::DiveButtonActive);
    ToggleDive(swipeState == 1);
    ToggleMute(prefs_.Get(Keys::MuteCheckPrefs) != 0);
    ToggleMotion(prefs_.Get(Keys::ReduceMotion) == 1);
    ToggleLargerText(prefs_.Get(Keys::LargerText) == 1);
}

bool SettingPanelControl::shown() const {
    return panel != nullptr && panel->activeInHierarchy();
}

void SettingPanelControl::Pair(GameObject* on, GameObject* off, bool showOff) {
    Show(on, !showOff);
    Show(off, showOff);
}

std::array<GameObject*, 7> SettingPanelControl::Covered() const {
    return {Cd, StoreButton, LeaderButton, SettingButton, ObjectiveButton, TapTap, Ticker};
}

void SettingPanelControl::ShowSetting(bool em) {
    if (back_ == nullptr) back_ = scene().FindComponent<IAndroidBackButton>();
    // Back from the credits the screen below is as the first opening found it, less what the opening
    // hid (the counter bar): what is shown again on the way out is what was shown before it.
    const bool fromCredits =
        back_ != nullptr && (back_->GetCurrentState() == IAndroidBackButton::CREDITS ||
                             back_->GetCurrentState() == IAndroidBackButton::GAME_PLAY_CREDITS);
    if (em && !shown() && !fromCredits) {
        const std::array<GameObject*, 7> covered = Covered();
        for (size_t i = 0; i < covered.size(); ++i)
            coveredShown_[i] = covered[i] == nullptr || covered[i]->activeSelf();
    }
    Show(panel, em);
    if (!em) return;
    Show(BackOver, false);
    Show(BackPlay, false);
    if (back_ == nullptr) return;
    int state = back_->GetCurrentState();
    // Opened from any other screen the panel would have no way out: it counts as opened from the
    // game-over menu when a game has just ended, else from the level screen.
    if (state != IAndroidBackButton::MAIN_MENU && state != IAndroidBackButton::GAME_PLAY_CREDITS &&
        state != IAndroidBackButton::GAME_OVER && state != IAndroidBackButton::CREDITS) {
        const bool afterGame = GST::instance != nullptr && GST::instance->CurrentState() == GST::GAME_OVER;
        state = afterGame ? IAndroidBackButton::GAME_OVER : IAndroidBackButton::MAIN_MENU;
    }
    if (state == IAndroidBackButton::MAIN_MENU || state == IAndroidBackButton::GAME_PLAY_CREDITS) {
        Show(BackPlay, true);
        back_->SetCurrentState(IAndroidBackButton::SETTING_PLAY);
    } else {
        Show(BackOver, true);
        back_->SetCurrentState(IAndroidBackButton::SETTING_OVER);
    }
}

void SettingPanelControl::PlaySetting(bool em) {
    Show(panel, em);
    Show(Panel, em);
    const std::array<GameObject*, 7> covered = Covered();
    for (size_t i = 0; i < covered.size(); ++i) {
        if (em) {
            coveredShown_[i] = covered[i] == nullptr || covered[i]->activeSelf();
            Show(covered[i], false);
        } else if (coveredShown_[i]) {
            Show(covered[i], true);
        }
    }
}

void SettingPanelControl::ToggleMute(bool em) {
    Pair(MuteON, MuteOFF, em);
    prefs_.Set(Keys::MuteCheckPrefs, em ? 1 : 0);
}

void SettingPanelControl::ToggleShake(bool em) {
    Pair(ShakeON, ShakeOFF, em);
    prefs_.Set(Keys::ShakeOn, em ? 0 : 1);
    sixState = em ? 0 : 1;
}

void SettingPanelControl::ToggleDive(bool em) {
    Pair(DiveON, DiveOFF, em);
}

void SettingPanelControl::ToggleButton(bool em) {
    Pair(ToggleON, ToggleOFF, em);
}

void SettingPanelControl::ToggleMotion(bool reduced) {
    Pair(MotionON, MotionOFF, !reduced);
    const bool changed = prefs_.Get(Keys::ReduceMotion) != (reduced ? 1 : 0);
    prefs_.Set(Keys::ReduceMotion, reduced ? 1 : 0);
    if (!changed) return;
    // The buttons bobbing now (the game-over menu's, under the panel) stop at rest or start again.
    for (const auto& o : scene().objects()) {
        if (o->destroyed()) continue;
        if (BobLoop* loop = o->GetComponent<BobLoop>()) loop->MotionChanged();
    }
}

void SettingPanelControl::ToggleLargerText(bool larger) {
    Pair(TextON, TextOFF, !larger);
    prefs_.Set(Keys::LargerText, larger ? 1 : 0);
    if (auto* scaler = scene().FindComponent<TextScaler>()) scaler->Apply();
}
