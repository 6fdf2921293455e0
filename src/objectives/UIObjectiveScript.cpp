/*
 * Runs the objective screen on top of the stored progress. Opening hides the level screen's
 * buttons, takes the back key by setting the TEMP state, shows the screen and rebuilds it from the
 * store; closing undoes this, but the key goes back only at the next Update. Claiming a reward
 * closes the screen too, yet restores the key state at once, because the script's reward follows
 * in the same call. backBefore_ carries the earlier key state from opening to either way out.
 */
#include "objectives/UIObjectiveScript.h"

#include "core/IAndroidBackButton.h"
#include "core/IObjectiveScript.h"
#include "core/Keys.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/ui/ScreenParts.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"

using ScreenParts::Show;

UIObjectiveScript* UIObjectiveScript::instance = nullptr;

namespace {

constexpr const char* UNLOCK_REWARD = "UNLOCK REWARD";
constexpr int LAST_LEVEL = 20;

void SetImageAlpha(GameObject* o, float a) {
    if (o == nullptr) return;
    if (auto* i = o->GetComponent<UIImage>()) i->opacity = a;
}

}  // namespace

void UIObjectiveScript::Awake() {
    instance = this;
    prefs_ = Prefs(scene().services().prefs);
    if (screen == nullptr) screen = &gameObject();
    _findBody = screen->FindDescendant("Body");
    // The parts are looked up under the body, or under the whole screen when it has no body.
    GameObject* body = _findBody != nullptr ? _findBody : screen;
    _todayMissionText = body->FindDescendant("topText");
    _timeLeftText = body->FindDescendant("time");
    _rewardButton = body->FindDescendant("rewardButton");
    _trophy = body->FindDescendant("trophy");
    _trophyTopText = body->FindDescendant("trophyTopText");
    _trophyTopText1 = body->FindDescendant("trophyTopText1");
    _trophyDownText = body->FindDescendant("trophyDownText");
    _rewardText = body->FindDescendant("rewardText");
    rows.tickImage = tickImage;
    rows.Find(body->transform);
}

void UIObjectiveScript::Start() {
    script_ = scene().FindComponent<IObjectiveScript>();
    back_ = scene().FindComponent<IAndroidBackButton>();
}

bool UIObjectiveScript::isOpen() const {
    return screen != nullptr && screen->activeInHierarchy();
}

bool UIObjectiveScript::Finished() const {
    // Saves from before the level stopped at the last one went past it.
    if (prefs_.Get(Keys::Objective_currentLevel) > LAST_LEVEL) return true;
    // Both flags are needed: a finished last set whose reward is still unclaimed must show the
    // rows, or the reward button could not be reached.
    if (prefs_.Get(Keys::Objective_AllComplete) != 1 || prefs_.Get(Keys::Objective_GiveGift) != 1)
        return false;
    for (int n = 1; n <= 3; ++n) {
        if (prefs_.GetInt(Keys::ObjectiveSlot(n, "Complete"), 0) != 1) return false;
    }
    return true;
}

void UIObjectiveScript::Refresh() {
    // Cleared before the early return, so the trophy view never reports a lit reward.
    rewardLit_ = false;
    if (Finished()) {
        ToggleComponents(false);
        return;
    }
    ToggleComponents(true);
    rows.Reset();
    // Dimmed and disabled first, so the button comes on only through the branch at the end,
    // whatever the previous refresh left.
    SetImageAlpha(_rewardButton, 0.5f);
    ScreenParts::Enable(_rewardButton, false);
    rows.Texts(prefs_);
    ScreenParts::SetText(_rewardText, prefs_.Get(Keys::Objective_GiveGiftName).empty()
                                          ? std::string(UNLOCK_REWARD)
                                          : prefs_.Get(Keys::Objective_GiveGiftName));
    const bool all = rows.Meter(prefs_, true);
    if (all && prefs_.Get(Keys::Objective_GiveGift) == 0) {
        // Refreshing also writes to the store: this is set to 0 at every refresh while a completed
        // set's reward is unclaimed.
        prefs_.Set(Keys::Objective_starts, 0);
        SetImageAlpha(_rewardButton, 1);
        ScreenParts::Enable(_rewardButton, true);
        rewardLit_ = true;
    }
}

void UIObjectiveScript::ToggleButtons(bool em) {
    for (GameObject* o : {tapButton, settingButton, storeButton, leaderButton, objectiveButton}) Show(o, em);
}

void UIObjectiveScript::ToggleComponents(bool em) {
    Show(_todayMissionText, em);
    Show(_timeLeftText, em);
    rows.Show(em);
    Show(_rewardButton, em);
    Show(_rewardText, em);
    // The trophy parts take the opposite state, so the rows and the trophy are not shown together.
    for (GameObject* o : {_trophy, _trophyTopText, _trophyTopText1, _trophyDownText}) Show(o, !em);
}

void UIObjectiveScript::ObjectiveOpenButton() {
    // Opening twice would save TEMP in backBefore_ and lose the state to return to.
    if (isOpen()) return;
    ToggleButtons(false);
    if (back_ != nullptr) {
        backBefore_ = back_->GetCurrentState();
        // The key is this screen's while it is up (the back handler leaves it alone in this state).
        back_->SetCurrentState(IAndroidBackButton::TEMP);
    }
    Show(screen, true);
    Refresh();
}

void UIObjectiveScript::Close(bool handBackKey) {
    Show(screen, false);
    // Handed back after this frame's key has gone round, so that it does not act twice.
    giveBackKey_ = handBackKey;
}

void UIObjectiveScript::ObjectiveCloseButton() {
    if (!isOpen()) return;
    Close(true);
    ToggleButtons(true);
}

void UIObjectiveScript::ObjectiveRewardButton() {
    // Tested before anything is closed, so a press with no reward due leaves the screen as it is.
    if (script_ == nullptr || !script_->RewardDue()) return;
    // The menu is as it was before the screen opened; the reward's own screen then puts it away and
    // brings it back, and takes the back key over.
    Close(false);
    ToggleButtons(true);
    // Must come before ObjectiveReward, which may set a key state of its own. A state other than
    // TEMP belongs to someone else and is left alone; a saved 0 falls back to the main menu.
    if (back_ != nullptr && back_->GetCurrentState() == IAndroidBackButton::TEMP)
        back_->SetCurrentState(backBefore_ != 0 ? backBefore_ : IAndroidBackButton::MAIN_MENU);
    script_->ObjectiveReward();
}

void UIObjectiveScript::OnBackKey() {
    if (isOpen()) ObjectiveCloseButton();
}

void UIObjectiveScript::Update() {
    if (giveBackKey_) {
        // Cleared whatever the state turns out to be, so each closing hands the key back at most
        // once.
        giveBackKey_ = false;
        if (back_ != nullptr && back_->GetCurrentState() == IAndroidBackButton::TEMP)
            back_->SetCurrentState(backBefore_ != 0 ? backBefore_ : IAndroidBackButton::MAIN_MENU);
    }
}
