/*
 * Plays the end of a game as a timed reveal, then picks one pop-up to follow it, or none.
 * SetState(1) clears the screen and starts the FirstState coroutine, which shows the pieces
 * between waits and hands its counters to ChooseFollowUp; SetState(-1) stops that and hides the
 * screen. The choice rests on stored counters that Awake, the reveal and the chosen pop-up itself
 * move on, so showing one changes when the next is due. The scores it compares must be stored
 * before the reveal reads them.
 */
#include "ui/GameOverGUIControl.h"

#include <string>

#include "core/GST.h"
#include "core/IAndroidBackButton.h"
#include "core/ISoundControl.h"
#include "core/IStorePushControl.h"
#include "core/Keys.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/ui/UIText.h"
#include "ui/IFeedBackControl.h"

GameOverGUIControl* GameOverGUIControl::instance = nullptr;

namespace {

constexpr float STREAK_WAIT = 0.6f;
// "ratekro" counts launches up to this.
constexpr int RATE_COUNT_CAP = 4;
constexpr int RATE_PROMPT_AFTER = 4;
constexpr int GLOBAL_RATE_NEVER_ARMED = 4;
constexpr int GLOBAL_RATE_ARMED = 1;
constexpr int BIG_SCORE = 51;
constexpr int GREAT_SCORE_RECORD = 150;
constexpr int GREAT_SCORE_MARGIN = 20;
constexpr int STORE_OFFER_SESSIONS = 6;
constexpr int SCRAM_SHORT = 2;
constexpr int SCRAM_LONG = 4;

const char* const RUNS = " RUNS!";
const char* const TOP_SCORE = "TOP SCORE";
const char* const GREAT_SCORE = "GREAT SCORE";
const char* const TOP = "TOP ";

void Show(GameObject* o, bool on) {
    if (o != nullptr) o->SetActive(on);
}

}  // namespace

void GameOverGUIControl::Awake() {
    instance = this;
    prefs_ = Prefs(scene().services().prefs);
    FindCollaborators();
    const int rate = prefs_.Get(Keys::ratekro);
    // The test comes before the step, so a stored 4 still becomes 5 and then stays. The rate
    // prompt's test for 4 or more thus holds until the prompt puts the count back to 0.
    if (rate <= RATE_COUNT_CAP) prefs_.Set(Keys::ratekro, rate + 1);
    prefs_.Set(Keys::JustStarted, 1);
    // Leaves room for one near-record or new-record screen until the next Awake; ChooseFollowUp
    // sets it to 1 when it shows either.
    prefs_.Set(Keys::Session, 0);
}

void GameOverGUIControl::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void GameOverGUIControl::FindCollaborators() {
    if (gst_ == nullptr) gst_ = scene().FindComponent<GST>();
    if (sound_ == nullptr) sound_ = scene().FindComponent<ISoundControl>();
    if (back_ == nullptr) back_ = scene().FindComponent<IAndroidBackButton>();
}

void GameOverGUIControl::SetBackState(int state) const {
    if (back_ != nullptr) back_->SetCurrentState(state);
}

void GameOverGUIControl::SetState(int n) {
    FindCollaborators();
    Show(screen, true);
    // The old reveal is stopped before its pieces are hidden; left waiting, it would wake later
    // and show them on a cleared screen.
    StopAllCoroutines();
    for (GameObject* o : {Over1, Over2, Score, Streak, YouLose, StorePushScreen}) Show(o, false);
    if (TopScore != nullptr) TopScore->gameObject().SetActive(false);
    if (n == -1) {
        // A pop-up of this game's result must not greet the next one.
        Show(ShareScreen, false);
        Show(screen, false);
    } else if (n == 1) {
        StartCoroutine(FirstState());
    }
}

void GameOverGUIControl::SetScore(int n) {
    if (ActualScore != nullptr) ActualScore->SetText(std::to_string(n));
}

void GameOverGUIControl::SetFieldName(const std::string& st) {
    if (vs != nullptr) vs->SetText(st);
}

void GameOverGUIControl::GrowAcross(GameObject* o) {
    if (o == nullptr) return;
    o->SetActive(true);
    Transform& t = o->transform;
    // The width goal is a plain 1, not read from the object, so a piece caught halfway through an
    // earlier growth still ends at full width.
    const Vector3 rest{1, t.localScale.y, t.localScale.z};
    t.localScale.x = 0;
    scene().tweens().Scale(t, rest, ScaleTime).SetTarget(o);
}

Routine GameOverGUIControl::FirstState() {
    lastFollowUp_ = FollowUp::None;
    const int loseCount = prefs_.Get(Keys::LoseCount) + 1;
    prefs_.Set(Keys::LoseCount, loseCount);
    // This comes before GlobalRate is read below, so a stored 4 can already lead to the rate
    // prompt at this same game over.
    if (prefs_.Get(Keys::GlobalRate) == GLOBAL_RATE_NEVER_ARMED)
        prefs_.Set(Keys::GlobalRate, GLOBAL_RATE_ARMED);
    if (WinStreak != nullptr) WinStreak->SetText(std::to_string(gst_ != nullptr ? gst_->GetStreak() : 0));
    Show(YouLose, true);
    if (sound_ != nullptr) sound_->PlayClip(SoundList::Out);
    co_await WaitForSeconds{youLoseTime};

    const int rate = prefs_.Get(Keys::ratekro);
    const int globalRate = prefs_.Get(Keys::GlobalRate);
    if (DownText != nullptr) DownText->SetText(std::to_string(prefs_.Get(Keys::GetScore)) + RUNS);
    Show(YouLose, false);
    GrowAcross(Over1);
    co_await WaitForSeconds{waitTime};

    Show(Score, true);
    if (TopScore != nullptr) {
        TopScore->SetText(TOP + std::to_string(prefs_.Get(Keys::highscore)));
        TopScore->gameObject().SetActive(true);
    }
    co_await WaitForSeconds{waitTime};

    GrowAcross(Over2);
    co_await WaitForSeconds{waitTime};

    Show(Streak, true);
    co_await WaitForSeconds{STREAK_WAIT};

    lastFollowUp_ = ChooseFollowUp(loseCount, rate, globalRate);
}

// The tests stand in order of priority and the first that holds returns, so the counters of the
// later ones stay as they are for another game over.
GameOverGUIControl::FollowUp GameOverGUIControl::ChooseFollowUp(int loseCount, int rate, int globalRate) {
    const int score = gst_ != nullptr ? gst_->GetScore() : 0;
    const int old = prefs_.Get(Keys::oldScore);
    const int high = prefs_.Get(Keys::highscore);
    const bool recordShown = prefs_.Get(Keys::Session) != 0;
    auto* offer = scene().FindComponent<IStorePushControl>();

    // A trial ends at the game over that follows it: its buy step comes before any other pop-up.
    if (offer != nullptr && offer->TeamNumber() != 0 && prefs_.Get(Keys::StorePushTrialTeam) != 0) {
        SetBackState(IAndroidBackButton::STORE_PUSH);
        offer->ShowOffer();
        return FollowUp::StoreOffer;
    }
    // Showing the prompt sets the count to 0, so four more runs of Awake (0 to 4) must pass before
    // it can return.
    if (rate >= RATE_PROMPT_AFTER && globalRate == GLOBAL_RATE_ARMED) {
        SetBackState(IAndroidBackButton::FEEDBACK);
        Show(Feedback, true);
        if (Feedback != nullptr) {
            if (auto* prompt = Feedback->GetComponentInChildren<IFeedBackControl>()) prompt->SetState(1);
        }
        prefs_.Set(Keys::ratekro, 0);
        return FollowUp::RatePrompt;
    }
    // plus30 makes this a one-time screen. Session is left alone, so a record in a later game of
    // the same launch can still get its own screen.
    if (score >= BIG_SCORE && prefs_.Get(Keys::plus30) == 0) {
        ShowShareScreen(TOP_SCORE);
        prefs_.Set(Keys::plus30, 1);
        return FollowUp::FirstBigScore;
    }
    // With an old top of 160, scores from 141 to 160 count as near it: above 160 - 20, and not
    // above 160 itself.
    if (high >= GREAT_SCORE_RECORD && score > old - GREAT_SCORE_MARGIN && score <= old && !recordShown) {
        ShowShareScreen(GREAT_SCORE);
        prefs_.Set(Keys::Session, 1);
        return FollowUp::NearRecord;
    }
    if (high >= BIG_SCORE && score > old && !recordShown) {
        if (DownText != nullptr) DownText->SetText(std::to_string(score) + RUNS);
        ShowShareScreen(TOP_SCORE);
        prefs_.Set(Keys::Session, 1);
        return FollowUp::NewRecord;
    }
    const int sessions = prefs_.Get(Keys::SessionCount);
    int scram = prefs_.Get(Keys::Scram);
    // A damaged stored interval of 0 or less would divide by zero; the first interval stands in.
    if (scram <= 0) scram = SCRAM_SHORT;
    const int waitingTeam = offer != nullptr ? offer->TeamNumber() : 0;
    // Session counts of 6, 8, 10 and so on pass, while CountPush is 0 and no team is waiting. With
    // the interval at 2 the sixth loss passes too (6 % 2 is 0) and 4 is stored; the next offer
    // then needs a loss count that is a multiple of 4, such as 8.
    if (sessions >= STORE_OFFER_SESSIONS && sessions % 2 == 0 && prefs_.Get(Keys::CountPush) == 0 &&
        loseCount % scram == 0 && waitingTeam == 0) {
        prefs_.Set(Keys::Scram, scram == SCRAM_SHORT ? SCRAM_LONG : SCRAM_SHORT);
        prefs_.Set(Keys::CountPush, 1);
        SetBackState(IAndroidBackButton::STORE_PUSH);
        if (offer != nullptr) offer->ShowOffer();
        return FollowUp::StoreOffer;
    }
    return FollowUp::None;
}

void GameOverGUIControl::ShowShareScreen(const char* title) {
    SetBackState(IAndroidBackButton::SHARE_SCORE);
    if (UpText != nullptr) UpText->SetText(title);
    Show(ShareScreen, true);
}

void GameOverGUIControl::CloseShareScreen() {
    SetBackState(IAndroidBackButton::GAME_OVER);
    Show(ShareScreen, false);
}
