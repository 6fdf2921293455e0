#include "ui/AndroidBackButton.h"

#include "core/GST.h"
#include "core/ISoundControl.h"
#include "core/IStoreControl.h"
#include "core/IStorePushControl.h"
#include "core/ITutorialHooks.h"
#include "platform/runtime/AppControl.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "ui/AskPanel.h"
#include "ui/DRSControl.h"
#include "ui/IAndroidBackButtonGUI.h"
#include "ui/IFeedBackControl.h"

AndroidBackButton* AndroidBackButton::instance = nullptr;

void AndroidBackButton::Awake() {
    instance = this;
    FindCollaborators();
}

void AndroidBackButton::OnDestroy() {
    // A newer instance may have taken the slot in its own Awake, so only the present holder clears
    // it.
    if (instance == this) instance = nullptr;
}

void AndroidBackButton::FindCollaborators() {
    if (gui == nullptr) gui = scene().FindUnderTagged<IAndroidBackButtonGUI>("GUI");
    if (gst_ == nullptr) gst_ = scene().FindComponent<GST>();
    if (sound_ == nullptr) sound_ = scene().FindComponent<ISoundControl>();
    if (DRS == nullptr) DRS = scene().FindComponent<DRSControl>();
}

void AndroidBackButton::OnBackKey() {
    SwitchState(currentState);
}

void AndroidBackButton::VolumeNormal() const {
    if (sound_ != nullptr) sound_->VolumeNormal();
}

void AndroidBackButton::SwitchState(int curr) {
    // Objects made after this one (the GUI, the sound) are looked for again until found.
    FindCollaborators();
    switch (curr) {
        case MAIN_MENU:
            if (AppControl* app = scene().services().app) {
                // A desktop window has no home key to leave by: the key asks whether to quit.
                AskPanel* ask = scene().FindComponent<AskPanel>();
                if (app->CanQuit() && ask != nullptr) {
                    ask->Ask(
                        ask->quit, [app] { app->Quit(); }, nullptr);
                } else {
                    app->SendToBackground();
                }
            }
            break;
        case STORE:
            // The store hands the key back to the screen it was opened from.
            currentState = MAIN_MENU;
            if (auto* store = scene().FindComponent<IStoreControl>()) {
                store->CloseStore();
            } else if (gui != nullptr) {
                gui->StoreBackButton();
            }
            VolumeNormal();
            break;
        case SETTING_PLAY:
            if (gui != nullptr) gui->SettingPlay();
            VolumeNormal();
            currentState = MAIN_MENU;
            break;
        case GAME_PLAY:
            TutorialHooks(scene()).TogglePause();
            break;
        case GAME_OVER:
            currentState = MAIN_MENU;
            if (gst_ != nullptr) {
                gst_->SetState(GST::GAME_START);
                gst_->StreakToZero();
                gst_->GameOverScreenDone();
            }
            if (gui != nullptr) {
                gui->AndroidBackButton_OnPlayButton();
                gui->EarnDisable();
            }
            break;
        case SETTING_OVER:
            if (gui != nullptr) gui->BackButton();
            VolumeNormal();
            currentState = GAME_OVER;
            break;
        case CREDITS:
            if (gui != nullptr) gui->UI_CreditBackButton();
            currentState = SETTING_OVER;
            break;
        case COIN_TOSS:
            if (gui != nullptr) gui->WinPrizeBackButton();
            VolumeNormal();
            currentState = GAME_OVER;
            break;
        case FREE_GIFT:
            if (gui != nullptr) gui->PlayGiftButton();
            VolumeNormal();
            currentState = GAME_OVER;
            break;
        case FEEDBACK:
            // Back is "ask me later", not an answer: the prompt closes (which it counts) and sets the
            // next state itself.
            if (auto* prompt = scene().FindComponent<IFeedBackControl>())
                prompt->SetState(IFeedBackControl::CLOSE);
            break;
        case SHARE_SCORE:
            if (SharePanel != nullptr) SharePanel->SetActive(false);
            currentState = GAME_OVER;
            break;
        case STORE_PUSH:
            // Closing the offer gives the player's own team back only after a trial; with no offer on
            // screen the team stays as it is.
            currentState = GAME_OVER;
            if (auto* offer = scene().FindComponent<IStorePushControl>();
                offer != nullptr && offer->IsShowing())
                offer->Closebutton();
            break;
        case THIRD_UMPIRE:
            currentState = TEMP;
            if (DRS != nullptr) DRS->CloseButton();
            break;
        case GAME_PLAY_CREDITS:
            if (gui != nullptr) gui->UI_CreditBackButton();
            currentState = SETTING_PLAY;
            break;
        default:
            // SETTING_FEEDBACK, TEMP and anything unknown: the key does nothing.
            break;
    }
}
