#include "ui/PausePanel.h"

#include "core/GST.h"
#include "core/IAndroidBackButton.h"
#include "core/ITutorialHooks.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Input.h"
#include "platform/runtime/Scene.h"
#include "ui/AndroidBackButton.h"
#include "ui/CdControl.h"
#include "ui/HUDControl.h"

PausePanel* PausePanel::instance = nullptr;

void PausePanel::Awake() {
    instance = this;
}

void PausePanel::Start() {
    if (!hiddenWhilePaused.empty()) return;
    if (HUDControl::instance != nullptr) hiddenWhilePaused.push_back(HUDControl::instance->hud);
    if (auto* cd = scene().FindComponent<CdControl>()) hiddenWhilePaused.push_back(cd->bar);
}

void PausePanel::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void PausePanel::Update() {
    const Input& input = scene().input();
    if (up_ && (input.keyDown(Key::Enter) || input.keyDown(Key::Pause))) {
        Resume();
        return;
    }
    // A gamepad's Start presses the pause button while the match shows it.
    if (input.keyDown(Key::Pause)) PauseMatch();
}

void PausePanel::OnApplicationPause(bool paused) {
    // A player who leaves the window in the middle of an over comes back to this screen, not to a
    // ball already on its way; coming back, they resume when ready. The built-in player plays on for
    // whoever watches it from another window.
    if (paused && !attractMode) PauseMatch();
}

void PausePanel::PauseMatch() {
    // In play and showing its pause button (the window's first events come before the screens
    // have put their pieces away).
    const HUDControl* hud = HUDControl::instance;
    const bool inPlay = GST::instance != nullptr && GST::instance->CurrentState() == GST::GAME_PLAY &&
                        hud != nullptr && hud->pausebutton != nullptr &&
                        hud->pausebutton->activeInHierarchy();
    const bool still = TutorialHooks(scene()).isGamePaused();
    if (up_ || !inPlay || still || AndroidBackButton::instance == nullptr) return;
    AndroidBackButton::instance->SwitchState(IAndroidBackButton::GAME_PLAY);
}

void PausePanel::TogglePause(bool on) {
    if (on == up_) return;
    up_ = on;
    if (on) {
        hidden_.clear();
        for (GameObject* o : hiddenWhilePaused) {
            if (o == nullptr || !o->activeSelf()) continue;
            o->SetActive(false);
            hidden_.push_back(o);
        }
    } else {
        for (GameObject* o : hidden_) o->SetActive(true);
        hidden_.clear();
    }
    if (panel != nullptr) panel->SetActive(on);
}

void PausePanel::Resume() {
    if (!up_) return;
    if (AndroidBackButton::instance != nullptr)
        AndroidBackButton::instance->SwitchState(IAndroidBackButton::GAME_PLAY);
}
