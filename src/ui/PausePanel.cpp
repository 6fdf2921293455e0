#include "ui/PausePanel.h"

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Input.h"
#include "platform/runtime/Scene.h"
#include "ui/AndroidBackButton.h"
#include "ui/CdControl.h"
#include "ui/HUDControl.h"
#include "ui/IAndroidBackButton.h"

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
    HUDControl* hud = HUDControl::instance;
    if (!up_ && input.keyDown(Key::Pause) && hud != nullptr && hud->pausebutton != nullptr &&
        hud->pausebutton->activeInHierarchy() && AndroidBackButton::instance != nullptr) {
        AndroidBackButton::instance->SwitchState(IAndroidBackButton::GAME_PLAY);
    }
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
