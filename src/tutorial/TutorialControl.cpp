#include "tutorial/TutorialControl.h"

#include <algorithm>

#include "core/GST.h"
#include "core/IBatsman.h"
#include "core/Keys.h"
#include "field/IFielder.h"
#include "levels/TimeControl.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Scene.h"
#include "services/Analytics.h"
#include "services/SoundControl.h"
#include "tutorial/ITutGUI.h"
#include "ui/AskPanel.h"

TutorialControl* TutorialControl::instance = nullptr;

namespace {

// Real seconds the match takes to stop or to get going again for the pause.
constexpr float PAUSE_EASE = 0.5f;
// Game seconds between the running tap of the dive lesson and the call to dive.
constexpr float DIVE_STEP_WAIT = 0.7f;
// Game seconds after a throw hits the stumps before the power-shot reminder looks whether play goes on.
constexpr float POWER_REMINDER_WAIT = 0.1f;

bool InPlay() {
    return GST::instance != nullptr && GST::instance->CurrentState() == GST::GAME_PLAY;
}

}  // namespace

void TutorialControl::Awake() {
    instance = this;
    prefs_ = Prefs(scene().services().prefs);
    b1 = scene().FindOnTagged<IBatsman>("Batsman1");
    b2 = scene().FindOnTagged<IBatsman>("Batsman2");
    gui = scene().FindComponent<ITutGUI>();
}

// The order matters: the stored flags are read first and IsReseting comes last, so that a guided
// start ends with both flags at 0 and the stage at FirstTime.
void TutorialControl::Start() {
    // Whatever was stored, a launch starts with the tutorial done; only the settings' reset replays it.
    SetCurrentState(TutState::AllComplete);
    shownPerfectRuns = prefs_.Get(Keys::shownPerfectRuns);
    shownSlowRuns = prefs_.Get(Keys::shownSlowRuns);
    currentSlowRuns = 0;
    showingSlowRunsVortle = false;
    showingPerfectRuns = false;
    if (startGuided) IsReseting();
}

// Carries out a SwitchInputOff request on the next update instead of inside the tween follow-up
// that made it. The flag is cleared first, so one request gives one call.
void TutorialControl::Update() {
    if (!switchOffBatsmen) return;
    switchOffBatsmen = false;
    AllInput(false, true, true);
}

// Clears the shared pointer only if it still points here, so a controller that has since taken
// over in Awake keeps its place.
void TutorialControl::OnDestroy() {
    if (instance == this) instance = nullptr;
}

// Compares enum values as a range, so the order in TutState matters: a stage inserted between
// FirstTime and FirstComplete counts as guided, while PowerTime (6) and AllComplete (7) do not.
bool TutorialControl::IsTutorial() const {
    return static_cast<int>(cS) >= static_cast<int>(TutState::FirstTime) &&
           static_cast<int>(cS) <= static_cast<int>(TutState::FirstComplete);
}

// The codes must stay distinct and fixed, since they are what goes into the preferences. A value
// outside the enum falls through to 1, the same as AllComplete.
int TutorialControl::StoredCode(TutState s) {
    switch (s) {
        case TutState::FirstTime:
            return 3;
        case TutState::SecondTime:
            return 5;
        case TutState::ThirdTime:
            return 6;
        case TutState::FourthTime:
            return 7;
        case TutState::FifthTime:
            return 8;
        case TutState::FirstComplete:
            return 2;
        case TutState::PowerTime:
            return 4;
        case TutState::AllComplete:
            return 1;
    }
    return 1;
}

void TutorialControl::SetCurrentState(TutState s) {
    cS = s;
    // A step left over from the previous stage would skip the new one's opening: SixGained, for
    // example, needs step 0 in PowerTime before it shows its hint.
    step = 0;
    prefs_.Set(Keys::CurrentTutorialState, StoredCode(s));
}

void TutorialControl::IsReseting() {
    SetCurrentState(TutState::FirstTime);
    shownPerfectRuns = 0;
    shownSlowRuns = 0;
    StoreFlag(Keys::shownPerfectRuns, 0);
    StoreFlag(Keys::shownSlowRuns, 0);
}

void TutorialControl::StoreFlag(IntKey key, int value) {
    prefs_.Set(key, value);
}

// ---- The time-scale tween -------------------------------------------------------------------

void TutorialControl::SlowDownTime(float t, Action then) {
    StartTimeTween(true, t, std::move(then));
}

void TutorialControl::RegainTime(float t, Action then) {
    StartTimeTween(false, t, std::move(then));
}

// Every hint and regain passes through here. Setting cb drops a follow-up still pending from the
// tween before, and the direction and length are kept so that TogglePause can repeat the change.
void TutorialControl::StartTimeTween(bool toStandstill, float t, Action then) {
    timeControl.Kill();
    interrupted_ = false;
    cb = std::move(then);
    lastToStandstill_ = toStandstill;
    lastTime_ = t;
    // The speed of play is read once, when the tween starts, and falls back to 1 without a
    // TimeControl.
    const float target =
        toStandstill ? 0.0f
                     : (TimeControl::instance != nullptr ? TimeControl::instance->NewTimeScale() : 1.0f);
    timeControl = scene().tweens().TimeScale(target, t).OnComplete([this] {
        // The follow-up is moved out and cb emptied before the call, because the follow-up may
        // start another time tween and set cb anew; clearing it afterwards would wipe that one.
        Action done = std::move(cb);
        cb = {};
        if (done) done();
    });
}

// Pausing and resuming share this call, with isPaused choosing the half. The flag is set at once
// on pausing but cleared on an ordinary resume only when time is back at speed.
void TutorialControl::TogglePause() {
    if (!isPaused) {
        // A hint's slow-down or regain still running is remembered whole, to be played on resume.
        if (timeControl.IsActive()) {
            interrupted_ = true;
            interruptedToStandstill_ = lastToStandstill_;
            interruptedTime_ = lastTime_;
            interruptedThen_ = std::move(cb);
        }
        timeControl.Kill();
        cb = {};
        // Started directly, not through SlowDownTime, so the remembered direction, length and
        // follow-up stay as they were.
        timeControl = scene().tweens().TimeScale(0, PAUSE_EASE);
        if (gui != nullptr) gui->TogglePause(true);
        isPaused = true;
        if (SoundControl::instance != nullptr) SoundControl::instance->VolumeZero();
        return;
    }
    if (gui != nullptr) gui->TogglePause(false);
    if (SoundControl::instance != nullptr) SoundControl::instance->VolumePlayUp();
    // The saved state is taken into locals and cleared before a new tween starts, so it is used
    // for one resume.
    const bool replay = interrupted_;
    const bool toStandstill = interruptedToStandstill_;
    const float t = interruptedTime_;
    Action then = std::move(interruptedThen_);
    interruptedThen_ = {};
    interrupted_ = false;
    if (replay && toStandstill) {
        // The hint was on its way: the match stays still and the hint comes up after all.
        isPaused = false;
        // Runs for the full original length, however far it had got. A 0.5 second slow-down cut at
        // 0.3 runs 0.5 again, and then its hint comes up.
        SlowDownTime(t, std::move(then));
        return;
    }
    // An interrupted regain is folded into this one, taking PAUSE_EASE in place of its own length.
    // FinishPowerTime's 1.0 second regain, cut by a pause, ends after 0.5 seconds and still calls
    // InputOn.
    RegainTime(PAUSE_EASE, [this, then = std::move(then)] {
        isPaused = false;
        if (then) then();
    });
}

// ---- Overlay and input ----------------------------------------------------------------------

void TutorialControl::Overlay(int n) {
    if (gui != nullptr) gui->SetState(n);
}

void TutorialControl::AllInput(bool touch, bool tap, bool swipe) {
    if (b1 != nullptr) b1->AcceptInput(touch, tap, swipe);
    if (b2 != nullptr) b2->AcceptInput(touch, tap, swipe);
}

// A time scale of zero is not enough by itself: the pause also stops time, and a tween still
// running means the hint's follow-up has not been called yet.
bool TutorialControl::IsWaitingForTap() const {
    if (timeControl.IsActive() || isPaused) return false;
    return scene().time().timeScale <= 0.0f;
}

// ---- Hooks with a value -----------------------------------------------------------------------

void TutorialControl::MakingOver(int& totalBalls, float& totalRuns, int& extra) const {
    switch (cS) {
        case TutState::FirstTime:
            if (step == 0) totalBalls = 3, totalRuns = 1, extra = 2;
            break;
        case TutState::SecondTime:
            totalBalls = 4, totalRuns = 2, extra = 14;
            break;
        case TutState::ThirdTime:
            totalBalls = 6, totalRuns = 4, extra = 6;
            break;
        case TutState::FourthTime:
            totalBalls = 6, totalRuns = 6, extra = 8;
            break;
        case TutState::FifthTime:
            totalBalls = 3, totalRuns = 2, extra = 4;
            break;
        case TutState::AllComplete:
            // The first over of a player new to the game asks for no more runs than balls: singles win
            // it, and no ball needs two runs. It is planned before LEARN TO PLAY? is answered.
            if (prefs_.Get(Keys::FirstEverMatch) == 0 &&
                (askFirstLaunch || prefs_.Get(Keys::LearnToPlayAsked) == 1))
                totalRuns = std::min(totalRuns, static_cast<float>(totalBalls));
            break;
        default:
            break;
    }
}

void TutorialControl::PlacingFielders(bool& tut) const {
    if (cS == TutState::FirstTime) tut = true;
}

void TutorialControl::BallThrown(float& r) const {
    switch (cS) {
        case TutState::FirstTime:
            r = 4;
            break;
        case TutState::SecondTime:
        case TutState::ThirdTime:
        case TutState::FourthTime:
            r = scene().random().Range(3.6f, 4.0f);
            break;
        case TutState::FifthTime:
            r = 1;
            break;
        default:
            break;
    }
}

void TutorialControl::ChooseFielder(int& quadrant) const {
    if (cS == TutState::FirstTime) quadrant = scene().random().Range(1, 3);
}

void TutorialControl::ShotPositionChosen(bool& atFielder) const {
    if (cS == TutState::FifthTime) atFielder = true;
}

void TutorialControl::ChoosingPosition(bool& isTut) const {
    if (cS == TutState::FirstTime) isTut = true;
}

// Holds the fielder back: he and a copy of the target are kept until BatsmanGotToCrease sends him
// after the ball. Outside FirstTime the caller's choice stands.
void TutorialControl::FielderChosen(IFielder* fielder, Vector3& pos, bool& reallyChase) {
    if (cS != TutState::FirstTime) return;
    currentFielder = fielder;
    toPos = pos;
    reallyChase = false;
}

// Step 1 lasts from the bowler's run-up to the run being taken; outside it the caller's score is
// left alone.
void TutorialControl::ShouldSpawnDive(int& ballScore) const {
    if (cS == TutState::FifthTime && step == 1) ballScore = -1;
}

void TutorialControl::SpawningDive(float& delay, Vector3& pos) const {
    if (cS != TutState::FifthTime) return;
    delay = 0;
    pos = Vector3(0.1f, 0.5f, 0);
}

void TutorialControl::ShowThirdUmpire(bool& show) const {
    if (cS != TutState::AllComplete) show = false;
}

void TutorialControl::ShouldShowPanel(bool& showPanel) const {
    if (cS == TutState::FirstTime) showPanel = false;
}

// The stored flag makes this a single favour: the first call sets the roll to 10, and later calls
// return early with the caller's roll untouched.
void TutorialControl::WinningTeam(int& roll) {
    if (prefs_.Get(Keys::WinningFirstTeam) != 0) return;
    roll = 10;
    StoreFlag(Keys::WinningFirstTeam, 1);
}

void TutorialControl::ManOfTheMatchCoins(int& coins) {
    if (prefs_.Get(Keys::FirstMoM) != 0) return;
    coins = 100;
    StoreFlag(Keys::FirstMoM, 1);
}

void TutorialControl::MatchOver(int&) {
    currentFielder = nullptr;
    // A lost first lesson is given again from its start, on its own 1-run over: with step 1 the next
    // over would be planned as an ordinary one and the lesson skipped for good.
    if (cS == TutState::FirstTime) step = 0;
}

// These hooks leave the caller's value as it came in.
void TutorialControl::ShowingLevelData(int&) const {}
void TutorialControl::OverRedrawn(int&, int) const {}
void TutorialControl::ThrowingBallWithRuns(float&, int) const {}
void TutorialControl::PowerShotThreshold(int&) const {}
void TutorialControl::GotOut(bool&) const {}
void TutorialControl::TogglingHud(bool&) const {}
void TutorialControl::ShowingUpText(bool&) const {}

// ---- Notifications ------------------------------------------------------------------------------

void TutorialControl::BowlerStartedRunning() {
    if (cS == TutState::FirstTime) {
        SlowDownTime(0.5f, [this] { Overlay(1); });
    } else if (cS == TutState::FifthTime && step == 0) {
        SlowDownTime(0.5f, [this] { Overlay(6); });
        // Set at once, not when the hint appears, so another run-up in this stage does not start
        // the hint again, and the hit, tap and run handlers can recognise the lesson.
        step = 1;
    }
}

// In FirstTime the call to run appears while time goes on; in FifthTime the icon shows first and
// the match slows for 1.2 seconds before state -1 comes up.
void TutorialControl::BatsmanHitBall(int) {
    if (cS == TutState::FirstTime) {
        Overlay(-1);
    } else if (cS == TutState::FifthTime && step == 1) {
        if (gui != nullptr) gui->ToggleTapIcon(true);
        SlowDownTime(1.2f, [this] { Overlay(-1); });
    }
}

void TutorialControl::BatsmanTap(IBatsman*) {
    if (cS == TutState::FirstTime) {
        Overlay(0);
    } else if (cS == TutState::FifthTime && step == 1 && !IsInvoking("DiveStep")) {
        // Both runners report the same tap: the lesson's next step starts once.
        RegainTime(0.05f, [this] { SwitchInputOff(); });
        // Counts game seconds, so the regain above must get time moving for the wait to end. That
        // regain also replaces a slow-down still running from the hit, whose overlay then never
        // shows.
        Invoke("DiveStep", DIVE_STEP_WAIT, [this] { DiveStep(); });
        Overlay(0);
    }
}

void TutorialControl::DiveStep() {
    // The stage may have changed during the wait.
    if (cS != TutState::FifthTime) return;
    SlowDownTime(1.0f, [this] {
        Overlay(-3);
        // Tap goes in as false because step is still 1 and the wait is over, so another BatsmanTap
        // would schedule the dive again.
        AllInput(true, false, true);
    });
}

void TutorialControl::BatsmanSwipe(IBatsman*) {
    if (cS != TutState::FifthTime || step != 1) return;
    Overlay(0);
    RegainTime(1.0f);
}

void TutorialControl::BatsmanGotToCrease() {
    if (cS != TutState::FirstTime || currentFielder == nullptr) return;
    currentFielder->ChaseBall(toPos, 0, true);
    currentFielder = nullptr;
}

void TutorialControl::RunTaken(int) {
    if (cS != TutState::FifthTime || step != 1) return;
    SlowDownTime(0.51f, [this] { Overlay(7); });
    // Moves on at once, so a second run reported during the slow-down is ignored.
    step = 2;
}

void TutorialControl::SixGained() {
    if (cS == TutState::PowerTime && step == 0) {
        step = 1;
        SlowDownTime(1.0f, [this] {
            Overlay(9);
            SwitchInputOff();
        });
    } else if (cS == TutState::AllComplete) {
        // Remembered until the next WicketHit, which shows state -2 once, however many sixes came
        // before it.
        needToShowVortle = true;
    }
}

void TutorialControl::WicketHit(bool&) {
    if (!needToShowVortle) return;
    // The throw is judged after this call: the reminder waits a moment and is shown only when play goes
    // on to another ball with the power shot still there; a run-out that ends the game keeps it for later.
    Invoke("PowerShotReminder", POWER_REMINDER_WAIT, [this] {
        if (!needToShowVortle || !InPlay() || !GST::instance->ShouldSpawnPowerUp()) return;
        needToShowVortle = false;
        Overlay(-2);
    });
}

void TutorialControl::PerfectRun() {
    if (shownPerfectRuns != 0) return;
    // This perfect run has just earned the first power shot and its lesson is on its way: slowing
    // down for the perfect-run hint now would cancel that lesson for good (and the tutorial would
    // never end). The perfect-run hint waits for a later perfect run.
    if (cS == TutState::PowerTime && step == 1) return;
    showingPerfectRuns = true;
    SlowDownTime(0.8f, [this] { ShowPerfectRunHint(); });
}

void TutorialControl::ShowPerfectRunHint() {
    SwitchInputOff();
    shownPerfectRuns = 1;
    StoreFlag(Keys::shownPerfectRuns, 1);
    Overlay(4);
}

void TutorialControl::SlowRun() {
    if (shownPerfectRuns == 0) ++currentSlowRuns;
}

void TutorialControl::CameraZoomedToPitch() {
    // The check for zero or less matters when the threshold is set to 0, which would otherwise
    // bring the hint up with no slow run counted.
    if (shownPerfectRuns != 0 || currentSlowRuns <= 0 || currentSlowRuns < slowRunsThreshold) return;
    if (!InPlay()) {
        // Takes one back instead of clearing the count: with a threshold of 3, a count of 3 drops
        // to 2 and one more slow run is needed.
        --currentSlowRuns;
        return;
    }
    showingSlowRunsVortle = true;
    shownSlowRuns = 1;
    StoreFlag(Keys::shownSlowRuns, 1);
    // Starting from zero lets the hint return after another full threshold of slow runs, until the
    // perfect-run hint has been shown.
    currentSlowRuns = 0;
    SlowDownTime(0.1f, [this] { Overlay(3); });
}

// Wins move the first four stages on by one. FifthTime ends through the player's taps in
// FinishFifthTime instead.
void TutorialControl::WonMatch() {
    switch (cS) {
        case TutState::FirstTime:
            SetCurrentState(TutState::SecondTime);
            break;
        case TutState::SecondTime:
            SetCurrentState(TutState::ThirdTime);
            break;
        case TutState::ThirdTime:
            SetCurrentState(TutState::FourthTime);
            break;
        case TutState::FourthTime:
            SetCurrentState(TutState::FifthTime);
            break;
        default:
            break;
    }
}

void TutorialControl::ShowingLevelScreen() {
    if (AskLearnToPlay()) return;
    if (prefs_.Get(Keys::unlockedFirstTeam) == 1) {
        Overlay(11);
        StoreFlag(Keys::unlockedFirstTeam, 2);
    } else if (prefs_.Get(Keys::unlockedFirstObjective) == 1) {
        Overlay(19);
        StoreFlag(Keys::unlockedFirstObjective, 2);
    } else {
        ShowHowToRun();
    }
}

bool TutorialControl::AskLearnToPlay() {
    // The stage is complete at every start, so a new player would meet a silent over: a fresh save
    // that has never played is asked once whether to take the lessons.
    if (!askFirstLaunch || cS != TutState::AllComplete || prefs_.Get(Keys::LearnToPlayAsked) != 0 ||
        prefs_.Get(Keys::FirstEverMatch) != 0)
        return false;
    AskPanel* ask = scene().FindComponent<AskPanel>();
    if (ask == nullptr || ask->shown()) return false;
    ask->Ask(
        ask->learn,
        [this] {
            StoreFlag(Keys::LearnToPlayAsked, 1);
            IsReseting();
        },
        [this] {
            StoreFlag(Keys::LearnToPlayAsked, 1);
            ShowHowToRun();
        });
    return true;
}

void TutorialControl::ShowHowToRun() {
    // Only for the player who answered that they knew the game, before their first ball; the lessons
    // teach it themselves.
    if (cS != TutState::AllComplete || prefs_.Get(Keys::LearnToPlayAsked) != 1 ||
        prefs_.Get(Keys::FirstEverMatch) != 0 || prefs_.Get(Keys::shownHowToRun) != 0)
        return;
    StoreFlag(Keys::shownHowToRun, 1);
    Overlay(20);
}

// ---- The player's tap -------------------------------------------------------------------------

void TutorialControl::FinishFifthTime() {
    Overlay(0);
    RegainTime(0.4f);
    SetCurrentState(TutState::PowerTime);
    if (Analytics::instance != nullptr) Analytics::instance->SendEvent(AnalKeys::TutorialEnded, -10);
}

void TutorialControl::FinishPowerTime() {
    Overlay(0);
    // Input comes back when the regain completes, not at the tap, so it stays off while the match
    // picks up speed.
    RegainTime(1.0f, [this] { InputOn(); });
    SetCurrentState(TutState::AllComplete);
}

// FifthTime and FirstTime are handled first and return, so the one-off hints below are reached in
// the other stages. Step tells which hint the tap answers: in FifthTime, step 1 leaves hint 6,
// step 2 turns 7 into 8, and step 3 ends the stage.
void TutorialControl::RegainOnTap() {
    if (cS == TutState::FifthTime) {
        if (step == 1) {
            Overlay(0);
            RegainTime(0.5f);
        } else if (step == 2) {
            Overlay(8);
            step = 3;
        } else if (step == 3) {
            FinishFifthTime();
        }
        return;
    }
    if (cS == TutState::FirstTime) {
        // The first tap swaps hint 1 for hint 2 and the second restarts the match. Step then stays
        // 1, so at later run-ups hint 1 needs a single tap.
        if (step == 0) {
            Overlay(2);
            step = 1;
        } else if (step == 1) {
            Overlay(0);
            RegainTime(1.0f);
        }
        return;
    }
    if (showingSlowRunsVortle) {
        Overlay(0);
        RegainTime(0.5f);
        showingSlowRunsVortle = false;
    } else if (showingPerfectRuns) {
        showingPerfectRuns = false;
        Overlay(0);
        RegainTime(0.2f, [this] { InputOn(); });
        shownPerfectRuns = 1;
        StoreFlag(Keys::shownPerfectRuns, 1);
    } else if (cS == TutState::PowerTime) {
        if (step == 1) {
            Overlay(10);
            step = 2;
        } else if (step == 2) {
            FinishPowerTime();
        }
    }
}
