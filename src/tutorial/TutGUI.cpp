/*
 * Plays numbered tutorial hints over the game, one at a time. SetState stops the routine of the
 * last hint, clears what it left and starts Play, which brings in Vortle, a picture and the tap
 * button with pauses between. A tap, or Enter, goes to TutorialControl, while some hints end
 * themselves through Close. The two slide tweens outlive the routine that started them, so both
 * toggles kill the running one first. Showing Vortle or a picture puts the back key in its TEMP
 * state, and the picture's slide out hands it back.
 */
#include "tutorial/TutGUI.h"

#include "core/GST.h"
#include "core/IAndroidBackButton.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Input.h"
#include "platform/runtime/Scene.h"
#include "platform/ui/UIButton.h"
#include "tutorial/TutorialControl.h"
#include "ui/AndroidBackButton.h"
#include "ui/LevelGUIControl.h"
#include "ui/PausePanel.h"

TutGUI* TutGUI::instance = nullptr;

namespace {

// Real seconds Vortle takes to rise or sink, and a hint picture to slide in or out.
constexpr float MOVE_TIME = 0.5f;
// The hint that closes itself on the level screen hands the back key back to that screen.
constexpr int LEVEL_SCREEN_HINT = 11;
constexpr int OBJECTIVE_REWARD_HINT = 19;
constexpr int HOW_TO_RUN_HINT = 20;

void Show(GameObject* o, bool on) {
    if (o != nullptr) o->SetActive(on);
}

}  // namespace

void TutGUI::Awake() {
    instance = this;
}

void TutGUI::Start() {
    if (TapTap == nullptr && LevelGUIControl::instance != nullptr)
        TapTap = LevelGUIControl::instance->TapButton;
    // The resting places are read before anything moves; each slide is worked out from these
    // values and ends on them.
    if (Vortle != nullptr) oldVortlePos = Vortle->transform.localPosition;
    if (tutTexts != nullptr) oldTextPos = tutTexts->transform.localPosition;
    Show(TapIcon, false);
    Show(SwipeIcon, false);
    Show(tapButton, false);
    Show(Panel, false);
    Show(Vortle, false);
    Show(Perfect_UI_animation, false);
    Show(Meter_UI_animation, false);
    for (auto& [n, picture] : hints) Show(picture, false);
    if (tapButton != nullptr) {
        if (auto* button = tapButton->GetComponent<UIButton>()) {
            button->onClick = [] {
                if (TutorialControl::instance != nullptr) TutorialControl::instance->RegainOnTap();
            };
        }
    }
}

void TutGUI::Update() {
    // Enter is the main button of every screen: here it is the tap that goes on.
    if (IsTapButtonUp() && scene().input().keyDown(Key::Enter) && TutorialControl::instance != nullptr)
        TutorialControl::instance->RegainOnTap();
}

void TutGUI::OnDestroy() {
    if (instance == this) instance = nullptr;
}

bool TutGUI::IsTapButtonUp() const {
    return tapButton != nullptr && tapButton->activeInHierarchy();
}

GameObject* TutGUI::Hint(int n) const {
    const auto it = hints.find(n);
    return it != hints.end() ? it->second : nullptr;
}

void TutGUI::SetBackState(int st) const {
    if (AndroidBackButton::instance != nullptr) AndroidBackButton::instance->SetCurrentState(st);
}

bool TutGUI::HoldsBackKey() const {
    return AndroidBackButton::instance != nullptr &&
           AndroidBackButton::instance->GetCurrentState() == IAndroidBackButton::TEMP;
}

void TutGUI::ToggleTapIcon(bool on) {
    Show(TapIcon, on);
}

void TutGUI::ToggleSwipe(bool on) {
    Show(SwipeIcon, on);
}

void TutGUI::ToggleButton(bool on) {
    Show(tapButton, on);
}

void TutGUI::TogglePause(bool on) {
    if (PausePanel::instance != nullptr) PausePanel::instance->TogglePause(on);
}

void TutGUI::ToggleVortle(bool on, bool showPanel) {
    if (Vortle == nullptr) return;
    // Killing the tween first matters when Vortle is called back while sinking: that sink's
    // completion would otherwise switch Vortle off after the new rise.
    vortleTween_.Kill();
    Tweens& tweens = scene().tweens();
    if (on) {
        if (showPanel) Show(Panel, true);
        Vortle->SetActive(true);
        Vortle->transform.localPosition = Vector3{oldVortlePos.x, 0, oldVortlePos.z};
        vortleTween_ = tweens.LocalMove(Vortle->transform, oldVortlePos, MOVE_TIME)
                           .SetUpdate(true)
                           .SetEase(Ease::OutBack);
        SetBackState(IAndroidBackButton::TEMP);
        return;
    }
    Show(Panel, false);
    if (!Vortle->activeSelf()) return;
    vortleTween_ = tweens.LocalMove(Vortle->transform, Vector3{oldVortlePos.x, 0, oldVortlePos.z}, MOVE_TIME)
                       .SetUpdate(true)
                       .OnComplete([this] {
                           Vortle->transform.localPosition = oldVortlePos;
                           Vortle->SetActive(false);
                       });
}

void TutGUI::ToggleTutText(bool on, GameObject* picture) {
    if (tutTexts == nullptr) return;
    textTween_.Kill();
    Tweens& tweens = scene().tweens();
    const float w = scene().screenSize().x;
    if (on) {
        for (auto& [n, p] : hints) Show(p, p == picture);
        // One screen width right of rest: with a width of 1000 and rest at 0 the picture comes in
        // from 1000, and later leaves to 1500.
        tutTexts->transform.localPosition = Vector3{w + oldTextPos.x, oldTextPos.y, oldTextPos.z};
        tutTexts->SetActive(true);
        textTween_ = tweens.LocalMove(tutTexts->transform, oldTextPos, MOVE_TIME)
                         .SetUpdate(true)
                         .SetEase(Ease::OutBack);
        shown_ = picture;
        lastShown_ = picture;
        SetBackState(IAndroidBackButton::TEMP);
        return;
    }
    // shown_ is cleared at once, but lastShown_ stays, so a second hide during the slide, which
    // replaces this tween, still knows which hint is leaving when it picks the back key state.
    shown_ = nullptr;
    GameObject* last = lastShown_;
    textTween_ =
        tweens
            .LocalMove(tutTexts->transform, Vector3{oldTextPos.x + 1.5f * w, oldTextPos.y, oldTextPos.z},
                       MOVE_TIME)
            .SetUpdate(true)
            .OnComplete([this, last] {
                tutTexts->SetActive(false);
                tutTexts->transform.localPosition = oldTextPos;
                // Only a key the overlay holds is handed back: a screen that came up
                // meanwhile (a lost over) keeps its own.
                if (!HoldsBackKey()) return;
                // The null test comes first because Hint gives null for a number without a
                // picture, and two nulls would match.
                const bool levelScreen =
                    last != nullptr && (last == Hint(LEVEL_SCREEN_HINT) ||
                                        last == Hint(OBJECTIVE_REWARD_HINT) || last == Hint(HOW_TO_RUN_HINT));
                SetBackState(levelScreen ? IAndroidBackButton::MAIN_MENU : IAndroidBackButton::GAME_PLAY);
            });
}

void TutGUI::HideEverything(bool on) {
    if (on) return;
    ToggleButton(false);
    ToggleTutText(false, nullptr);
    ToggleTapIcon(false);
    ToggleSwipe(false);
    Show(Perfect_UI_animation, false);
    Show(Meter_UI_animation, false);
}

void TutGUI::RestoreTapTap() {
    if (!tapTapHidden_) return;
    tapTapHidden_ = false;
    // Only while the level screen is still up: its tap-to-play must never stay hidden.
    if (GST::instance == nullptr || GST::instance->CurrentState() == GST::GAME_LEVEL) Show(TapTap, true);
}

void TutGUI::SetState(int n) {
    // A hint cut short does not reach its own RestoreTapTap, so that is done here before the next
    // begins.
    if (routine_) StopCoroutine(routine_);
    RestoreTapTap();
    routine_ = {};
    if (n == 0) {
        Close();
        return;
    }
    // A hint whose picture comes within 0.5 seconds kills the slide out just begun, so the back
    // key passes from hint to hint without being handed back.
    HideEverything(false);
    state_ = n;
    routine_ = StartCoroutine(Play(n));
}

// Leaves the routine alone, because Play calls this from inside it; SetState stops a running one
// before coming here.
void TutGUI::Close() {
    HideEverything(false);
    ToggleVortle(false, true);
    state_ = 0;
}

Routine TutGUI::Play(int n) {
    switch (n) {
        case 1:
        case 3:
        case 4:
        case 6:
        case 7:
        case 9: {
            ToggleVortle(true, true);
            // Real-time waits go on while the match's time is stopped. The picture starts while
            // Vortle, 0.5 seconds on the way, is still rising, and the button comes 1.25 seconds
            // after the start, or 0.5 for hint 6.
            co_await WaitForSecondsRealtime{0.25f};
            ToggleTutText(true, Hint(n));
            if (n == 3 || n == 4) Show(Perfect_UI_animation, true);
            if (n == 9) Show(Meter_UI_animation, true);
            co_await WaitForSecondsRealtime{n == 6 ? 0.25f : 1.0f};
            ToggleButton(true);
            break;
        }
        case 2:
        case 8:
            ToggleTutText(true, Hint(n));
            co_await WaitForSecondsRealtime{1.0f};
            ToggleButton(true);
            break;
        case 10:
            ToggleTutText(true, Hint(n));
            ToggleButton(true);
            break;
        case LEVEL_SCREEN_HINT:
        case OBJECTIVE_REWARD_HINT:
        case HOW_TO_RUN_HINT:
            // These hints offer no tap button and close themselves: 0.5 + 0.25 + 0.7 + 3 is 4.45
            // seconds after the start, or 6.45 for how to run.
            co_await WaitForSeconds{0.5f};
            ToggleVortle(true, true);
            co_await WaitForSeconds{0.25f};
            ToggleTutText(true, Hint(n));
            co_await WaitForSeconds{0.7f};
            // Only a TapTap that was up is noted as hidden, so RestoreTapTap does not bring up one
            // that was off before the hint.
            tapTapHidden_ = TapTap != nullptr && TapTap->activeSelf();
            Show(TapTap, false);
            // How to run has more to read than a prize.
            co_await WaitForSeconds{n == HOW_TO_RUN_HINT ? 5.0f : 3.0f};
            Close();
            RestoreTapTap();
            break;
        case -1:
            ToggleButton(true);
            ToggleTapIcon(true);
            break;
        case -2:
            // No panel this time, and no tap button: the hint leaves after 2 seconds.
            ToggleVortle(true, false);
            ToggleTutText(true, Hint(12));
            co_await WaitForSeconds{2.0f};
            Close();
            break;
        case -3:
            // Stays until the next SetState clears it.
            ToggleSwipe(true);
            break;
        default:
            break;
    }
}
