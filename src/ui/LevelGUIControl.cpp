/*
 * Runs the level screen as a chain of timed tween sequences, chosen by the number given to
 * SetState. States 1 and 2 go through ButtonsAway, Common and BuildButtonSequence to SequenceDone,
 * each stage starting the next; state 3 plays the won-over celebration, and -1 hides the screen
 * after a delay. The `win` flag links the two paths: WonOver sets it, the next pass through Common
 * and BuildButtonSequence leaves out the tap button and menu, and SequenceDone books the automatic
 * start and clears it. A sign-in prompt can hold the chain before BuildButtonSequence until it is
 * answered.
 */
#include "ui/LevelGUIControl.h"

#include "core/MotionSetting.h"

#include <string>

#include "core/GST.h"
#include "core/ISocialControl.h"
#include "core/ISoundControl.h"
#include "core/ITeamHandler.h"
#include "core/Keys.h"
#include "levels/TimeControl.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/ui/ScreenParts.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UIText.h"

using namespace ScreenParts;

LevelGUIControl* LevelGUIControl::instance = nullptr;

namespace {

constexpr float BUTTON_SLIDE = 0.15f;
constexpr float PROMPT_GROW = 0.02f;
constexpr float PROMPT_PAUSE = 1.0f;
// Seconds added to TimeToGo before an over starts by itself: a TimeToGo of 3 gives a start after 5
// seconds.
constexpr float AUTO_START_EXTRA = 2.0f;
constexpr float POP = 1.1f;
constexpr float STREAK_POP = 2.0f;
constexpr float STREAK_POP_TIME = 0.2f;
// The sign-in prompt counts the games since it was last shown ("currentFirstMatchs", one more at each
// game's first level screen) and the times it has been shown ("currPlay"): it comes every third game
// at most, and three times in all, so that a player who keeps saying no is left alone.
constexpr int PROMPT_AFTER_GAMES = 2;
constexpr int PROMPT_MAX_SHOWN = 2;

}  // namespace

void LevelGUIControl::Awake() {
    instance = this;
    prefs_ = Prefs(scene().services().prefs);
    FindCollaborators();
}

void LevelGUIControl::Start() {
    FindCollaborators();
}

// Looks up just the pointers that are still null, so Awake, Start and SetState can all call it: a
// component missing at one call is picked up at a later one. A pointer once found is kept.
void LevelGUIControl::FindCollaborators() {
    if (gst_ == nullptr) gst_ = GST::instance;
    if (time_ == nullptr) time_ = TimeControl::instance;
    if (social_ == nullptr) social_ = scene().FindComponent<ISocialControl>();
    if (sound_ == nullptr) sound_ = scene().FindComponent<ISoundControl>();
}

void LevelGUIControl::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void LevelGUIControl::SetFieldName(const std::string& st) {
    // The match by the sides' full names where they fit the plate on one line ("SYDNEY 6 VS
    // ZIMBABWE"), else by the short names given ("SY6 VS ZIM").
    const auto* teams = scene().FindComponent<ITeamHandler>();
    UIText* text = vs != nullptr ? vs->GetComponent<UIText>() : nullptr;
    const Transform* parent = vs != nullptr ? vs->transform.parent() : nullptr;
    const UIRect* plate = parent != nullptr ? parent->gameObject().GetComponent<UIRect>() : nullptr;
    // The full names are tried only when the given text is the current match's short form; other
    // captions go straight to the plain set at the end.
    if (teams != nullptr && text != nullptr && plate != nullptr && st == teams->GetCurrentTeamNames()) {
        text->SetText(teams->GetCurrentTeamFullNames());
        // The text has to be set before it can be measured, so full names that do not fit are
        // overwritten below. On a plate 400 wide they may take 360.
        if (text->LineCount() == 1 && text->MeasuredWidth() <= FULL_NAMES_ROOM * plate->size.x) return;
    }
    SetText(vs, st);
}

bool LevelGUIControl::ObjectivesButtonOn() const {
    return prefs_.Get(Keys::Objective_ShowButton) == 1;
}

// Cancels delayed calls along with tweens, so that a stage booked by the previous state, a pending
// hide included, does not run into the new one. sequOn is left alone here: SetState kills it for
// states 1 to 4 and Hide kills it after its delay, which keeps a celebration up until then.
void LevelGUIControl::StopAll() {
    StopAllCoroutines();
    CancelInvoke();
    common_.Kill();
    away_.Kill();
    seq1.Kill();
    waitingForSignIn_ = false;
}

void LevelGUIControl::HideAllPieces() {
    for (GameObject* o : {Quad2, GetReady, One, Level1, TeamQuad, YouWon, TapButton, StoreButton,
                          LeaderButton, SettingPlay, ObjectiveButton, Ticker, SignIn, WinStreaktext, WinNum,
                          BonusPoint, BonusCoin, FingerPoint, nextMatch}) {
        Show(o, false);
    }
}

void LevelGUIControl::SetState(int n) {
    FindCollaborators();
    StopAll();
    state_ = n;
    Show(screen, true);
    if (n == -1) {
        Hide();
        return;
    }
    // State 4 passes this check and just clears the pieces; other numbers leave the pieces as they
    // are, though StopAll has already run.
    if (n < 1 || n > 4) return;
    sequOn.Kill();
    HideAllPieces();
    switch (n) {
        case 1:
            // Counts a game towards the sign-in prompt; state 2 runs the same sequence without
            // counting.
            prefs_.Set(Keys::currentFirstMatchs, prefs_.Get(Keys::currentFirstMatchs) + 1);
            ButtonsAway(n);
            break;
        case 2:
            ButtonsAway(n);
            break;
        case 3:
            WonOver();
            break;
        default:
            break;
    }
}

// One swell of the object: up to scale `to`, then back to 1, each half lasting `each` seconds.
void LevelGUIControl::PulseTwice(GameObject* o, float to, float each) {
    if (o == nullptr) return;
    Scene& s = scene();
    Sequence pulse = s.tweens().NewSequence();
    pulse.SetTarget(o);
    pulse.Append(Uniform(s, o, to, each));
    pulse.Append(Uniform(s, o, 1, each));
}

// Parks the hidden buttons beyond the screen's edges so that BuildButtonSequence can slide them
// in. With a width of 1000 the store button waits at 1200 and later comes in to 900, while the
// settings button waits at -200 and comes in to 100.
void LevelGUIControl::ButtonsAway(int n) {
    Scene& s = scene();
    const float w = W(s);
    away_ = s.tweens().NewSequence();
    away_.SetTarget(&gameObject());
    const float slide = MotionTime(s, BUTTON_SLIDE);
    away_.Join(MoveX(s, StoreButton, 1.2f * w, slide));
    away_.Join(MoveX(s, LeaderButton, 1.2f * w, slide));
    if (ObjectivesButtonOn()) away_.Join(MoveX(s, ObjectiveButton, 1.2f * w, slide));
    away_.Join(MoveX(s, SettingPlay, -0.2f * w, slide));
    if (n == 1) Show(Ticker, true);
    Invoke("AfterButtonsAway", 0, [this, n] {
        if (n == 1) {
            Show(GetReady, true);
            Show(One, true);
            PulseTwice(One, POP, waitTime);
        }
        Common();
    });
}

// SequenceDone checks showTap before bringing the button back, so a menu still sliding in respects
// this; Common sets it to true again.
void LevelGUIControl::KillAllTap() {
    // A screen opened over the level screen: its tap button must not start the over from under it.
    showTap = false;
    Show(TapButton, false);
}

// Spaces the opening by waitTime: at 0.15 seconds, the team plate unfolds at 0.15, the caption
// comes at 0.30, and the choice between prompt and menu falls at 0.45. That choice reads `win`,
// the sign-in and the prefs when it fires, not when the sequence is built.
void LevelGUIControl::Common() {
    Scene& s = scene();
    menuIn_ = false;
    common_ = s.tweens().NewSequence();
    common_.SetTarget(&gameObject());
    common_.AppendInterval(waitTime);
    common_.AppendCallback([this] {
        Scene& s = scene();
        Show(TeamQuad, true);
        if (TeamQuad != nullptr) {
            Vector3 scale = TeamQuad->transform.localScale;
            TeamQuad->transform.localScale = {0, scale.y, scale.z};
            ScaleTo(s, TeamQuad, {1, scale.y, scale.z}, ScaleTime);
        }
    });
    common_.AppendInterval(waitTime);
    common_.AppendCallback([this] {
        showTap = true;
        // The button takes a tap from the moment the match is announced, while the menu buttons
        // still slide in, and so do Space and Enter; after a won over the next one starts by itself.
        if (!win) Show(TapButton, true);
        Show(Level1, true);
        Show(nextMatch, true);
        PulseTwice(GetReady, POP, waitTime);
    });
    common_.AppendInterval(waitTime);
    common_.AppendCallback([this] {
        const bool signedIn = social_ != nullptr && social_->IsSignedIn();
        // The third counted game brings the counter to 3, which passes, and the reset below makes
        // the next prompt wait for three more. Shown counts of 0, 1 and 2 pass, 3 does not. Either
        // answer sets CheckSignIn to 1, which also fails this test.
        const bool prompt = prefs_.Get(Keys::CheckSignIn) == 0 && !win && !signedIn &&
                            prefs_.Get(Keys::currentFirstMatchs) > PROMPT_AFTER_GAMES &&
                            prefs_.Get(Keys::currPlay) <= PROMPT_MAX_SHOWN;
        if (!prompt) {
            BuildButtonSequence(false);
            return;
        }
        prefs_.Set(Keys::currentFirstMatchs, 0);
        prefs_.Set(Keys::currPlay, prefs_.Get(Keys::currPlay) + 1);
        Show(SignIn, true);
        // The prompt is answered first; the button comes back when the menu buttons are in.
        Show(TapButton, false);
        // No menu sequence is built on this path; the flag tells SignInHere and ResumeSequence
        // that they have to build it.
        waitingForSignIn_ = true;
        Scene& sc = scene();
        seq1 = sc.tweens().NewSequence();
        seq1.SetTarget(&gameObject());
        if (SignIn != nullptr) {
            const Vector3 scale = SignIn->transform.localScale;
            SignIn->transform.localScale = {scale.x, 0, scale.z};
            seq1.Append(
                ScaleTo(sc, SignIn, {scale.x, 1, scale.z}, MotionTime(sc, PROMPT_GROW), Ease::OutElastic));
        }
    });
}

void LevelGUIControl::BuildButtonSequence(bool afterPrompt) {
    Scene& s = scene();
    const float w = W(s);
    // seq1 also carries the prompt's growth, so that is stopped before the menu takes the sequence
    // over.
    seq1.Kill();
    seq1 = s.tweens().NewSequence();
    seq1.SetTarget(&gameObject());
    if (afterPrompt) seq1.AppendInterval(PROMPT_PAUSE);
    if (!win) {
        Show(StoreButton, true);
        Show(LeaderButton, true);
        Show(SettingPlay, true);
        const bool objectives = ObjectivesButtonOn();
        if (objectives) Show(ObjectiveButton, true);
        // With REDUCE MOTION the buttons are in their places at once (and the menu is ready at once).
        const float slide = MotionTime(s, BUTTON_SLIDE);
        // Appended moves run one after another: three take 0.45 seconds at full motion, and the
        // objectives button makes it 0.6.
        seq1.Append(MoveX(s, StoreButton, 0.9f * w, slide, Ease::OutBack));
        seq1.Append(MoveX(s, LeaderButton, 0.9f * w, slide, Ease::OutBack));
        seq1.Append(MoveX(s, SettingPlay, 0.1f * w, slide, Ease::OutBack));
        if (objectives) seq1.Append(MoveX(s, ObjectiveButton, 0.9f * w, slide, Ease::OutBack));
    }
    // After a won over no button moves, yet the chain still goes on to SequenceDone through this
    // completion.
    seq1.OnComplete([this] { SequenceDone(); });
}

void LevelGUIControl::SequenceDone() {
    menuIn_ = true;
    if (gst_ != nullptr && gst_->GetStreak() > 0) {
        Show(BonusCoin, true);
        Show(BonusPoint, true);
    }
    if (win) {
        t = (time_ != nullptr ? time_->TimeToGo : 0) + AUTO_START_EXTRA;
        Invoke("StartGame", t, [this] { StartGame(); });
    } else {
        if (showTap) Show(TapButton, true);
        if (prefs_.Get(Keys::Objective_finger) == 1 && ObjectivesButtonOn()) {
            Show(FingerPoint, true);
            // Cleared as soon as the finger is shown, so the hint does not come again until the
            // pref is set back to 1.
            prefs_.Set(Keys::Objective_finger, 0);
        }
    }
    // Cleared last because the branch above reads it; the next pass is then an ordinary one with a
    // tap button and menu.
    win = false;
}

// With waitTime at 0.15, YouWon appears at 0.15 seconds and is back to scale 1 at 0.45; the streak
// appears at 0.6, swells until 0.8 and settles at 1.0.
void LevelGUIControl::WonOver() {
    win = true;
    if (time_ != nullptr) time_->ParticleToggle(true);
    Invoke("Celebrate", 0, [this] {
        Scene& s = scene();
        if (sound_ != nullptr) sound_->PlayClip(SoundList::Victory);
        Show(Quad2, true);
        sequOn = s.tweens().NewSequence();
        sequOn.SetTarget(&gameObject());
        if (Quad2 != nullptr) {
            const Vector3 scale = Quad2->transform.localScale;
            Quad2->transform.localScale = {0, scale.y, scale.z};
            sequOn.Append(ScaleTo(s, Quad2, {1, scale.y, scale.z}, ScaleTime));
        }
        sequOn.InsertCallback(waitTime, [this] { Show(YouWon, true); });
        sequOn.Insert(waitTime, Uniform(s, YouWon, POP, waitTime));
        sequOn.Insert(2 * waitTime, Uniform(s, YouWon, 1, waitTime));
        sequOn.InsertCallback(4 * waitTime, [this] {
            SetText(WinNum, std::to_string(gst_ != nullptr ? gst_->GetStreak() : 0));
            Show(WinNum, true);
            Show(WinStreaktext, true);
        });
        sequOn.Insert(4 * waitTime, Uniform(s, WinStreaktext, STREAK_POP, STREAK_POP_TIME));
        sequOn.Insert(4 * waitTime + STREAK_POP_TIME, Uniform(s, WinStreaktext, 1, STREAK_POP_TIME));
    });
}

// The tap button goes at once and the rest after wT seconds. A SetState in between cancels the
// delayed part through StopAll.
void LevelGUIControl::Hide() {
    menuIn_ = false;
    Show(TapButton, false);
    Invoke("Hide", wT, [this] {
        sequOn.Kill();
        for (GameObject* o :
             {Quad2, nextMatch, BonusCoin, BonusPoint, WinStreaktext, WinNum, YouWon, Ticker}) {
            Show(o, false);
        }
        Show(screen, false);
        if (time_ != nullptr) time_->ParticleToggle(false);
        HideAllPieces();
    });
}

void LevelGUIControl::StartGame() {
    // Drops a start still booked by SequenceDone, so that the over is not started a second time.
    CancelInvoke();
    if (gst_ == nullptr) gst_ = GST::instance;
    if (gst_ != nullptr) gst_->SetState(GST::GAME_PLAY);
}

void LevelGUIControl::SignInHere() {
    prefs_.Set(Keys::CheckSignIn, 1);
    Show(SignIn, false);
    // The flag is read and cleared before the menu is built, so a second press finds nothing
    // waiting and does not restart the slide.
    const bool wasWaiting = waitingForSignIn_;
    waitingForSignIn_ = false;
    if (wasWaiting) BuildButtonSequence(true);
    if (social_ != nullptr) social_->DoSignIn();
}

// The refusal: the same steps as SignInHere, without the sign-in call.
void LevelGUIControl::ResumeSequence() {
    prefs_.Set(Keys::CheckSignIn, 1);
    Show(SignIn, false);
    const bool wasWaiting = waitingForSignIn_;
    waitingForSignIn_ = false;
    if (wasWaiting) BuildButtonSequence(true);
}
