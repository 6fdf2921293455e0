/*
 * Runs the game as a state machine: start, level screen, play, then won, lost or a third umpire
 * review. SetState stores the state and runs its entry method, which usually hands on through a
 * camera zoom's callback, a timed Invoke or a coroutine rather than by a direct call. A won over
 * leads back to the level screen with score and perfect runs kept, while GameStart begins again
 * from zero. The difficulty carried between overs is currentLevel, steered by redraws and
 * happyness. Most collaborators are looked up in the scene and may be absent, hence the null
 * checks.
 */
#include "core/GST.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>

#include "core/IAnalytics.h"
#include "core/IAndroidBackButton.h"
#include "core/ICamera.h"
#include "core/IGUIControl.h"
#include "core/IInputable.h"
#include "core/ILevelGenerator.h"
#include "core/IMeterUIscript.h"
#include "core/IObjectiveScript.h"
#include "core/ISaveObjectiveData.h"
#include "core/ISocialControl.h"
#include "core/ISoundControl.h"
#include "core/ITeamHandler.h"
#include "core/ITimeControl.h"
#include "core/ITutorialHooks.h"
#include "core/Keys.h"
#include "core/OverLog.h"
#include "core/Store.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"

GST* GST::instance = nullptr;

namespace {

// Seconds of the intro before the first level screen of a launch, and before later ones.
constexpr float FIRST_START_ANIMATION = 5;
constexpr float START_ANIMATION = 2;
constexpr float GAME_OVER_ZOOM_DELAY = 2;
constexpr float SHOW_PANEL_DELAY = 5;
constexpr float WON_ZOOM_DELAY = 3;
// After a won over the level screen celebrates (the banner, YOU WON and the win-streak plate take
// about a second) and the next over's screen replaces it after this delay: long enough to see the
// celebration whole and read the streak.
constexpr float NEW_LEVEL_DELAY = 2.5f;
constexpr float REVIEW_WAIT = 2;
constexpr float BACK_TO_GAME_DELAY = 5;
// Re-planning stops once the runs needed per ball left reach this.
constexpr float GIVE_UP = 5;

}  // namespace

void GST::Awake() {
    instance = this;
    prefs_ = Prefs(scene().services().prefs);
    cam = scene().FindUnderTagged<ICamera>("MainCamera");
    // Looked up here and again in Start: the second call fills in what was not found yet and
    // leaves the rest alone.
    FindCollaborators();
}

void GST::FindCollaborators() {
    if (gui == nullptr) gui = scene().FindUnderTagged<IGUIControl>("GUI");
    if (levels_ == nullptr) levels_ = scene().FindComponent<ILevelGenerator>();
    if (teams_ == nullptr) teams_ = scene().FindComponent<ITeamHandler>();
    if (timeControl_ == nullptr) timeControl_ = scene().FindComponent<ITimeControl>();
    if (meter_ == nullptr) meter_ = scene().FindComponent<IMeterUIscript>();
    if (back_ == nullptr) back_ = scene().FindComponent<IAndroidBackButton>();
    if (objectiveData_ == nullptr) objectiveData_ = scene().FindComponent<ISaveObjectiveData>();
    if (objectiveScript_ == nullptr) objectiveScript_ = scene().FindComponent<IObjectiveScript>();
    if (sound_ == nullptr) sound_ = scene().FindComponent<ISoundControl>();
    if (social_ == nullptr) social_ = scene().FindComponent<ISocialControl>();
    if (analytics_ == nullptr) analytics_ = scene().FindComponent<IAnalytics>();
    if (overLog_ == nullptr) overLog_ = scene().FindComponent<OverLog>();
}

void GST::OnDestroy() {
    // An older instance destroyed after a newer one woke must not clear the newer one's pointer.
    if (instance == this) instance = nullptr;
}

void GST::Start() {
    FindCollaborators();
    // A table filled in before Start is kept.
    if (stressTable.empty()) stressTable = StressData::BuiltInTable();

    wonLastMatch = false;
    firstTime = true;
    currentState = GAME_START;
    GameStart();

    Store::InitialiseEconomy(scene().services().economy);

    // The field's own value is the default, and writing it back makes sure the key exists after
    // the first launch.
    powerShotThreshold = prefs_.Get(Keys::ObjectiveRewad_Sixes, powerShotThreshold);
    prefs_.Set(Keys::ObjectiveRewad_Sixes, powerShotThreshold);

    firstEverPlayed = prefs_.Get(Keys::FirstEverMatch);
    firstEverWon = prefs_.Get(Keys::FirstEverWon);
    firstEverLost = prefs_.Get(Keys::FirstEverLost);

    // "ShakeOn" 1 = shaking gives the power shot, as the settings panel shows and stores it.
    const bool shake = prefs_.Get(Keys::ShakeOn) == 1;
    for (const char* tag : {"Batsman1", "Batsman2"}) {
        if (IInputable* input = scene().FindUnderTagged<IInputable>(tag)) {
            input->ToggleGlobalShake(shake);
            input->ToggleGlobalSwipe(true);
        }
    }
}

void GST::SetState(int n) {
    // Stored before the entry method runs, so code called from there already sees the new state.
    // Setting the present state again runs its entry work again.
    currentState = n;
    SwitchState(n);
}

void GST::SwitchState(int curr) {
    switch (curr) {
        case GAME_START:
            GameStart();
            break;
        case GAME_LEVEL:
            GameLevel();
            break;
        case GAME_PLAY:
            GamePlay();
            break;
        case GAME_OVER:
            GameOver();
            break;
        case GAME_WON:
            GameWon();
            break;
        case GAME_THIRD_UMPIRE_NOT_OUT:
            StartCoroutine(ThirdUmpireNotOut());
            break;
        case GAME_THIRD_UMPIRE_OUT:
            StartCoroutine(ThirdUmpireOut());
            break;
        default:
            break;
    }
}

void GST::VolumeDown() const {
    if (sound_ != nullptr) sound_->VolumeDown();
}

void GST::SendEvent(AnalKeys key, float n) const {
    if (analytics_ != nullptr) analytics_->SendEvent(key, n);
}

void GST::SetBackState(int state) const {
    if (back_ != nullptr) back_->SetCurrentState(state);
}

void GST::GameStart() {
    SetBackState(IAndroidBackButton::MAIN_MENU);
    redraws = 0;
    totalScore = 0;
    // One below the first row; CalculateLevel adds the slope before the level is used, so a slope
    // of 1 gives level 0.
    currentLevel = -1;
    NumOfWins = 0;
    if (meter_ != nullptr) meter_->ResetChange();
    ++gamesSinceLaunch_;
    if (overLog_ != nullptr) overLog_->GameStarted(gamesSinceLaunch_);

    // A skipped intro waits 0 s, a start with no lost game behind it 5 s with the camera zoom, and
    // a start after a loss 2 s.
    float t = START_ANIMATION;
    if (introSeen) {
        t = 0;
    } else if (!gameLost) {
        if (cam != nullptr) cam->StartZoomingToScore([this] { VolumeDown(); });
        t = FIRST_START_ANIMATION;
    }

    const bool tutorial = TutorialHooks(scene()).IsTutorial();
    // Tested before Objective_GameOn is set below, so the button flag first goes up at the start
    // after the one that turned the objectives on.
    if (prefs_.Get(Keys::Objective_GameOn) == 1) prefs_.Set(Keys::Objective_ShowButton, 1);
    if (!tutorial && prefs_.Get(Keys::Objective_GameOn) == 0) {
        prefs_.Set(Keys::Objective_GameOn, 1);
        if (objectiveScript_ != nullptr) objectiveScript_->StartTimer_Objective();
    }
    CompleteReachedObjectives();
    if (objectiveData_ != nullptr) objectiveData_->ResetPerGameData();

    StartCoroutine(StartAnim(t, 0));
}

Routine GST::StartAnim(float t, float wt) {
    co_await WaitForSeconds{wt};
    if (gui != nullptr) {
        if (introSeen) {
            gui->SkipStartAnimation();
        } else {
            gui->ShowStartAnimation(t);
        }
    }
    // The skip holds for one start; the next one shows the animation again unless introSeen is set
    // anew.
    introSeen = false;
    co_await WaitForSeconds{t};
    StartGameLevel();
    TutorialHooks(scene()).ShowingLevelScreen();
}

void GST::StartGameLevel() {
    SetState(GAME_LEVEL);
}

int GST::StarLevel(int wins) {
    // The bounds are inclusive: 2 wins give 0, 3 to 5 give 1, 6 to 8 give 2, 9 to 14 give 3, and
    // 15 or more give 4.
    if (wins <= 2) return 0;
    if (wins <= 5) return 1;
    if (wins <= 8) return 2;
    if (wins <= 14) return 3;
    return 4;
}

int GST::LevelRow() const {
    const float rows = static_cast<float>(stressTable.size());
    // Written as a negated comparison so that NaN also ends at row 0. A level of 3.7 uses row 3.
    // An empty table gives 0 as well, so callers must check for that before indexing.
    if (!(currentLevel >= 0) || currentLevel >= rows) return 0;
    return static_cast<int>(currentLevel);
}

std::string GST::LevelState() const {
    std::ostringstream out;
    // Nine significant digits are enough to read a float back exactly.
    out.precision(9);
    // The leading 1 is the format version that TakeKeptLevel checks. It reads the fields in just
    // this order, so a change here needs the same change there.
    out << "1";
    for (const uint64_t s : scene().random().State()) out << ' ' << s;
    out << ' ' << currentLevel << ' ' << happyness << ' ' << currentSlopeNo << ' ' << currentQRNo << ' '
        << currentMaxNo << ' ' << qrCount << ' ' << currentDropTo;
    return out.str();
}

std::string GST::LevelToResume() const {
    // This is the state from before the level was worked out, not the present one, so that the
    // over can be built again from it.
    return currentState == GAME_LEVEL ? levelStart_ : std::string();
}

void GST::KeepLevelForReturn() {
    const std::string level = LevelToResume();
    // Away from the level screen nothing is written, and a text stored earlier stays.
    if (!level.empty()) prefs_.Set(Keys::ResumeLevel, level);
}

bool GST::TakeKeptLevel() {
    const std::string kept = prefs_.Get(Keys::ResumeLevel);
    if (kept.empty()) return false;
    // Cleared before it is parsed, so a kept level is used at most once and a bad text is not met
    // again at the next launch.
    prefs_.Set(Keys::ResumeLevel, "");
    std::istringstream in(kept);
    int version = 0;
    // Read into locals first: a text that fails half-way leaves the game's own fields untouched.
    std::array<uint64_t, 4> random{};
    float level = 0;
    int happy = 0, slope = 0, qrNo = 0, maxNo = 0, qr = 0, dropTo = 0;
    in >> version >> random[0] >> random[1] >> random[2] >> random[3] >> level >> happy >> slope >> qrNo >>
        maxNo >> qr >> dropTo;
    // A text changed by hand or cut short draws a new over, as if none was kept.
    if (in.fail() || !(in >> std::ws).eof() || version != 1 || !std::isfinite(level)) return false;
    // The last test before the fields change, so a refused random state leaves the level fields as
    // they were.
    if (!scene().random().SetState(random)) return false;
    currentLevel = level;
    happyness = happy;
    currentSlopeNo = slope;
    currentQRNo = qrNo;
    currentMaxNo = maxNo;
    qrCount = qr;
    currentDropTo = dropTo;
    return true;
}

void GST::GameLevel() {
    // A game built again from its save after it was set aside shows the over it showed then.
    if (!keptLevelChecked_) {
        // Set before the attempt, so later level screens go on from the running game and do not
        // look for a kept level.
        keptLevelChecked_ = true;
        TakeKeptLevel();
    }
    // Has to come after a kept level is restored and before CalculateLevel and the draws below. A
    // restored over then passes through the same steps from the same state.
    levelStart_ = LevelState();
    const int stars = StarLevel(NumOfWins);
    if (cam != nullptr) {
        // The level data is shown when the zoom arrives, while the over itself is generated
        // further down in this call.
        cam->StartZoomingToScore([this] {
            ShowLevelData(false);
            VolumeDown();
        });
    }
    CalculateLevel();
    // A level past the table starts again at 0: with 20 rows, 19.6 uses row 19 and 20.0 becomes 0.
    if (!(currentLevel >= 0) || currentLevel >= static_cast<float>(stressTable.size())) currentLevel = 0;
    const StressData row = stressTable.empty() ? StressData{} : stressTable[static_cast<size_t>(LevelRow())];

    if (teams_ != nullptr) {
        teams_->RandomFieldingTeam();
        teams_->LoadBatsmen();
    }

    Random& random = scene().random();
    const float SR = random.Range(row.minSR, row.maxSR);
    // An empty range (bound at or below its start) yields its start.
    const int balls = row.maxBalls > row.minBalls ? random.Range(row.minBalls, row.maxBalls) : row.minBalls;
    const int extra = row.maxExtra > row.minExtra ? random.Range(row.minExtra, row.maxExtra) : row.minExtra;
    if (overLog_ != nullptr) overLog_->BeginOver(gamesSinceLaunch_, currentLevel, LevelRow(), stars);
    if (levels_ != nullptr) levels_->generateLevel(SR, balls, extra, GIVE_UP, stars);

    if (teams_ != nullptr) teams_->ClearMemory();
    // Makes the next GamePlay count as the start of a match.
    inMatch = false;
}

void GST::CalculateLevel() {
    if (TutorialHooks(scene()).IsTutorial()) {
        // The tutorial stays on the lowest level and leaves the redraw count and happyness as they
        // are.
        currentLevel = 0;
        return;
    }
    // Many redraws lower happyness and few raise it, while a count between the two thresholds
    // changes nothing. Few redraws do not count either while the generator's current ball is 1.
    if (redraws > thresholdBadLevel) {
        --happyness;
    } else if (redraws <= thresholdMediumLevel && (levels_ == nullptr || levels_->CurrentBall() != 1)) {
        ++happyness;
    }
    // The index is clamped into the list, which must hold at least one entry, or the last index
    // would be -1. The same goes for maxLevelList and dropsTo.
    const int lastSlope = static_cast<int>(slopeList.size()) - 1;
    currentLevel += slopeList[static_cast<size_t>(std::clamp(currentSlopeNo, 0, lastSlope))];
    const int lastCap = static_cast<int>(maxLevelList.size()) - 1;
    currentMaxNo = std::clamp(currentMaxNo, 0, lastCap);
    // Compared by whole levels: with a cap of 10, 9.9 passes and 10.2 counts as having reached it.
    if (static_cast<int>(currentLevel) >= maxLevelList[static_cast<size_t>(currentMaxNo)]) {
        ++qrCount;
        if (qrList[0] <= static_cast<float>(qrCount)) {
            currentMaxNo = std::min(currentMaxNo + 1, lastCap);
            resetLevels();
        }
        currentLevel = static_cast<float>(maxLevelList[static_cast<size_t>(currentMaxNo)]);
    }
    // The next over is judged by its own redraws.
    redraws = 0;
}

void GST::resetLevels() {
    // Happyness is read here before it is cleared below: above zero picks slope 2, below zero
    // slope 1, and zero slope 0.
    currentSlopeNo = happyness > 0 ? 2 : (happyness < 0 ? 1 : 0);
    currentQRNo = 0;
    happyness = 0;
    const int lastDrop = static_cast<int>(dropsTo.size()) - 1;
    currentLevel = dropsTo[static_cast<size_t>(std::clamp(currentDropTo, 0, lastDrop))];
}

void GST::ShowLevelData(bool em) {
    int st = 0;
    int score = 0;
    // The first level screen of a game gets mode 1 and a score of -1 whatever em says. Later ones
    // get 3 after a won over and 2 otherwise, with the real total.
    if (firstTime) {
        st = 1;
        score = -1;
        firstTime = false;
    } else {
        st = em ? 3 : 2;
        score = totalScore;
    }
    TutorialHooks(scene()).ShowingLevelData(st);
    if (gui != nullptr)
        gui->ToggleLevel(true, st, score, teams_ != nullptr ? teams_->GetCurrentTeamNames() : "", 0);
}

void GST::GamePlay() {
    const bool tutorial = TutorialHooks(scene()).IsTutorial();
    if (gui != nullptr) gui->DeactivateStoreObject();
    checkForDive = !tutorial;
    if (timeControl_ != nullptr) scene().time().timeScale = timeControl_->NewTimeScale();
    SetBackState(IAndroidBackButton::GAME_PLAY);
    TutorialHooks(scene()).PlayState();

    // Play is also entered again after a not-out review. The inMatch and inGame flags keep such a
    // return from being counted as a new match or game.
    if (!inMatch) {
        ++matchNumber;
        SendEvent(AnalKeys::MatchStarted, currentLevel);
        inMatch = true;
        if (wonLastMatch) {
            // GameOver sets matchNumber back to 0, so the first match of the next game is 1, and
            // the match after a first win sends 2.
            SendEvent(AnalKeys::MatchStartedAfterWinning, static_cast<float>(matchNumber));
            wonLastMatch = false;
        }
    }
    if (!inGame) {
        SendEvent(AnalKeys::GameStarted, NO_ANALYTICS_VALUE);
        inGame = true;
    }
    // Kept in the prefs, so the event is not repeated at later launches.
    if (firstEverPlayed == 0) {
        firstEverPlayed = 1;
        prefs_.Set(Keys::FirstEverMatch, 1);
        SendEvent(AnalKeys::FirstGameStarted, NO_ANALYTICS_VALUE);
    }
    if (gui != nullptr) gui->ToggleHUD(true);
    if (meter_ != nullptr) meter_->MeterON();

    // On the next tween update rather than inside this call: the zoom's arrival starts a delivery.
    Sequence next = scene().tweens().NewSequence();
    next.SetTarget(&gameObject());
    next.OnComplete([this] {
        if (cam != nullptr) cam->StartZoomingToPitch();
    });
}

void GST::GameOver() {
    // The game-over counters move together.
    const auto batch = prefs_.Batch();
    if (timeControl_ != nullptr) scene().time().timeScale = timeControl_->NewTimeScale();
    SetBackState(IAndroidBackButton::TEMP);

    prefs_.Set(Keys::DrsCount, 1);
    prefs_.Set(Keys::SeenAVideo, 0);
    prefs_.Set(Keys::FirstOver, 1);

    if (prefs_.Get(Keys::ViewAd) == 1) {
        const int adCount = prefs_.Get(Keys::AdCount) + 1;
        prefs_.Set(Keys::AdCount, adCount);
        // Counting from 0, the first two lost games leave ViewAd on and the third turns it off.
        if (adCount > 2) prefs_.Set(Keys::ViewAd, 0);
    }

    if (prefs_.Get(Keys::numHai) == 0) {
        prefs_.Set(Keys::numHai, 1);
        prefs_.Set(Keys::num, 1);
    } else {
        // Each lost game moves num one step, and numCheck decides which way it leaves 2. Starting
        // with numCheck at 0 the values run 1, 2, 1, 2, 3, 2, 1, 2, 3 and so on.
        switch (prefs_.Get(Keys::num)) {
            case 1:
                prefs_.Set(Keys::num, 2);
                break;
            case 2:
                if (prefs_.Get(Keys::numCheck) == 0) {
                    prefs_.Set(Keys::num, 1);
                    prefs_.Set(Keys::numCheck, 1);
                } else {
                    prefs_.Set(Keys::numCheck, 0);
                    prefs_.Set(Keys::num, 3);
                }
                break;
            case 3:
                prefs_.Set(Keys::num, 2);
                break;
            default:
                break;
        }
    }

    // Has to be sent before GameOverAfterZoomingIn sets currentLevel back to -1.
    SendEvent(AnalKeys::LostGame, currentLevel);

    currentPerfectRuns = 0;
    if (meter_ != nullptr) meter_->MeterOFF();
    TutorialHooks(scene()).MatchOver(currentPerfectRuns);

    // GamePlay reads these, so the next play is reported as a new game and its first match.
    wonLastMatch = false;
    inGame = false;
    inMatch = false;
    matchNumber = 0;

    Invoke("GameOverAfterZoomingIn", GAME_OVER_ZOOM_DELAY, [this] { GameOverAfterZoomingIn(); });

    if (firstEverLost == 0) {
        firstEverLost = 1;
        prefs_.Set(Keys::FirstEverLost, 1);
        SendEvent(AnalKeys::FirstGameLost, static_cast<float>(matchNumber));
    }
}

void GST::CompleteReachedObjectives() {
    // The completion check runs before each delivery: an objective reached on the game's last ball
    // has had none since, and a per-game counter is zeroed at the next game's start.
    if (objectiveScript_ != nullptr && prefs_.Get(Keys::Objective_starts) == 1)
        objectiveScript_->CompleteFirstObjective();
}

void GST::GameOverAfterZoomingIn() {
    // Runs completed as the over was lost are in by now; the game-over screens show the result.
    CompleteReachedObjectives();
    showPanel = true;
    TutorialHooks(scene()).ShouldShowPanel(showPanel);
    if (cam != nullptr) {
        cam->StartZoomingToScore([this] { StartAfterZoomingToScore(); });
    } else {
        // Without a camera there is no arrival to wait for, so the next step is called directly.
        // The other zooms with such a branch do the same, or the game would stop here.
        StartAfterZoomingToScore();
    }
    if (social_ != nullptr) {
        social_->CheckRankNow(0);
        social_->PostScore(totalScore);
        social_->PostWinStreak(NumOfWins);
        social_->LoadScoreList(true);
    }
    // The delay counts from this call, not from the arrival of the zoom.
    if (showPanel) Invoke("ShowPanel", SHOW_PANEL_DELAY, [this] { ShowPanel(); });
    redraws = 0;
    currentLevel = -1;
    // Makes the next level screen show as the first of a game. The total score is left alone,
    // because the game-over screen reads it when the zoom arrives; GameStart clears it.
    firstTime = true;
    gameLost = true;
    showSixButton = false;
}

void GST::StartAfterZoomingToScore() {
    if (gui != nullptr) gui->ToggleGameOver(showPanel, totalScore);
    TutorialHooks(scene()).GameOverScreen(showPanel);
    VolumeDown();
}

void GST::GameWon() {
    if (objectiveData_ != nullptr) objectiveData_->UpdateWinMatches(1);
    wonLastMatch = true;
    inMatch = false;
    SendEvent(AnalKeys::WonMatch, currentLevel);

    ITutorialHooks& tutorial = TutorialHooks(scene());
    // The perfect runs are not cleared after a win, so progress towards a power shot carries into
    // the next over.
    tutorial.MatchOver(currentPerfectRuns);
    tutorial.WonMatch();
    if (cam != nullptr) {
        cam->DontFollow();
        cam->StartZooming(nullptr);
    }
    if (social_ != nullptr) social_->CheckRankNow(totalScore);
    // The way to the next over: 3 s here, the zoom to the score, the celebration from StartNewGame
    // for 2.5 s, then GAME_LEVEL.
    Invoke("CameraZoomAfterWinning", WON_ZOOM_DELAY, [this] { CameraZoomAfterWinning(); });

    if (firstEverWon == 0) {
        firstEverWon = 1;
        prefs_.Set(Keys::FirstEverWon, 1);
        SendEvent(AnalKeys::FirstGameWon, NO_ANALYTICS_VALUE);
        TutorialHooks(scene()).ZoomedInToVictory();
    }
}

void GST::CameraZoomAfterWinning() {
    if (cam != nullptr) {
        cam->StartZoomingToScore([this] { StartNewGame(); });
    } else {
        StartNewGame();
    }
    if (social_ != nullptr) {
        social_->PostScore(totalScore);
        social_->PostWinStreak(NumOfWins);
    }
}

void GST::StartNewGame() {
    VolumeDown();
    // True selects the celebration mode, unlike the call made from GameLevel.
    ShowLevelData(true);
    Invoke("StartNewLevel", NEW_LEVEL_DELAY, [this] { StartNewLevel(); });
}

void GST::StartNewLevel() {
    SetState(GAME_LEVEL);
}

void GST::GoToThirdUmpire(bool isOut) {
    SetState(isOut ? GAME_THIRD_UMPIRE_OUT : GAME_THIRD_UMPIRE_NOT_OUT);
}

void GST::GoBackToGame() {
    SetState(GAME_PLAY);
}

void GST::GoToGameOver() {
    if (levels_ != nullptr) {
        // With a level generator the loss goes through it; the state is set directly when there is
        // none.
        levels_->lostGame(0);
    } else {
        SetState(GAME_OVER);
    }
}

void GST::DRS() {
    if (gui != nullptr) gui->Active_DRS_ThirdUmpire();
}

void GST::ReallyShowPanel(bool em) {
    if (gui != nullptr) gui->TogglePanel(em);
}

void GST::GameOverScreenDone() {
    prefs_.Set(Keys::FirstGameOverEver, 0);
}

Routine GST::ThirdUmpireNotOut() {
    co_await WaitForSeconds{REVIEW_WAIT};
    // The review replaces whatever else was waiting, a start animation included.
    StopAllCoroutines();
    if (cam != nullptr) {
        cam->StartZooming([this] { ZoomInThirdUmpireNotOut(); });
    } else {
        ZoomInThirdUmpireNotOut();
    }
}

Routine GST::ThirdUmpireOut() {
    co_await WaitForSeconds{REVIEW_WAIT};
    // No co_await may follow: the rest has to run through in this same call, since the stop covers
    // the coroutines of this object.
    StopAllCoroutines();
    if (cam != nullptr) {
        cam->StartZooming([this] { ZoomToThirdUmpireOut(); });
    } else {
        ZoomToThirdUmpireOut();
    }
}

void GST::ZoomInThirdUmpireNotOut() {
    // The second of two zooms in a row: the first ended in this callback, and the verdict is shown
    // when this one arrives.
    if (cam != nullptr) {
        cam->StartZoomingToScore([this] { ShowNotOut(); });
    } else {
        ShowNotOut();
    }
}

void GST::ZoomToThirdUmpireOut() {
    if (cam != nullptr) {
        cam->StartZoomingToScore([this] { ShowOut(); });
    } else {
        ShowOut();
    }
}

void GST::ShowOut() {
    VolumeDown();
    // No timer is started here, unlike in ShowNotOut, which takes the game back to play by itself.
    if (gui != nullptr) gui->ToggleThirdUmpire(true);
}

void GST::ShowNotOut() {
    VolumeDown();
    if (gui != nullptr) gui->ToggleThirdUmpire(false);
    Invoke("GoBackToGame", BACK_TO_GAME_DELAY, [this] { GoBackToGame(); });
}

void GST::RedrawnOver(float balls) {
    // A redraw weighs more the fewer balls it covers: 4 balls add 0.25, 2 balls add 0.5. Zero or
    // less is ignored, which also avoids the division by zero. CalculateLevel reads the sum and
    // clears it.
    if (balls > 0) redraws += 1.0f / balls;
}

int GST::PowerShotK() {
    // Read from the prefs at each call, so a changed threshold takes effect at once. The field and
    // the tutorial get the stored value as it is; the limit below is for the callers' modulo.
    int k = prefs_.Get(Keys::ObjectiveRewad_Sixes, powerShotThreshold);
    powerShotThreshold = k;
    TutorialHooks(scene()).PowerShotThreshold(k);
    // A stored 0 or a negative value would divide by zero; one perfect run per power shot instead.
    return std::max(k, 1);
}

void GST::IncrementPerfectRuns() {
    // The objective and the generator are told before the early return, so they hear of perfect
    // runs made while a power shot is waiting too.
    if (objectiveData_ != nullptr) objectiveData_->UpdatePerfectRuns(1);
    if (levels_ != nullptr) levels_->TookPerfectRun();
    const int k = PowerShotK();
    // With k = 3 the third run brings the count to 3 and gains the shot. Further runs then leave
    // it at 3, because a step to 4 would make ShouldSpawnPowerUp say no and lose the waiting shot.
    const bool powerShotWaiting = currentPerfectRuns > 0 && currentPerfectRuns % k == 0;
    if (powerShotWaiting) return;
    ++currentPerfectRuns;
    if (currentPerfectRuns % k == 0) TutorialHooks(scene()).SixGained();
}

bool GST::ShouldSpawnPowerUp() {
    const int k = PowerShotK();
    // Asking does not use the shot up: the answer stays true until the count or the threshold
    // changes. Zero is excluded because 0 % k is 0 too.
    return currentPerfectRuns > 0 && currentPerfectRuns % k == 0;
}
