/*
 * Plans an over as a list of runs per ball, then keeps score against it until the over is won or
 * lost. generateLevel draws the plan, ThrowBall bowls its next entry, incrementScore credits runs
 * and declares a win, and redrawOver either declares the loss or adjusts the balls still to come.
 * The shared state is currentBall with the lists runs and runsTaken: before a throw currentBall is
 * the index of the next ball, and afterwards it is the number of the ball in play, whose entry is
 * at currentBall - 1.
 */
#include "levels/LevelGenerator.h"

#include <algorithm>
#include <cmath>

#include "core/GST.h"
#include "core/IBatsman.h"
#include "core/IBowl.h"
#include "core/IHUDControl.h"
#include "core/IPlaceFielders.h"
#include "core/ISaveObjectiveData.h"
#include "core/ITutorialHooks.h"
#include "core/Keys.h"
#include "core/OverLog.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "services/Analytics.h"

LevelGenerator* LevelGenerator::instance = nullptr;

namespace {

// The leeway the bowling gives every planned ball.
constexpr float BOWL_LEEWAY = 2;
// The batsmen's winning celebration.
constexpr int CELEBRATION_ANIM_STATE = 19;

}  // namespace

void LevelGenerator::Awake() {
    instance = this;
    prefs_ = Prefs(scene().services().prefs);
    b1 = scene().FindOnTagged<IBatsman>("Batsman1");
    b2 = scene().FindOnTagged<IBatsman>("Batsman2");
    hudControl = scene().FindOnTagged<IHUDControl>("HudObject");
    FindCollaborators();
}

void LevelGenerator::Start() {
    p = scene().FindOnTagged<IPlaceFielders>("FieldList");
    FindCollaborators();
}

void LevelGenerator::OnDestroy() {
    // A newer generator may have taken over the pointer, so it is cleared only if it still refers
    // to this one.
    if (instance == this) instance = nullptr;
}

// Looks up only what is still missing, so it can be repeated: Awake, Start and generateLevel all
// call it, which picks up objects that were not there earlier.
void LevelGenerator::FindCollaborators() {
    if (gst_ == nullptr) gst_ = scene().FindComponent<GST>();
    if (objectives_ == nullptr) objectives_ = scene().FindComponent<ISaveObjectiveData>();
    if (analytics_ == nullptr) analytics_ = Analytics::instance;
    if (overLog_ == nullptr) overLog_ = scene().FindComponent<OverLog>();
}

void LevelGenerator::SendAnalytics(AnalKeys key, float n) const {
    if (analytics_ != nullptr) analytics_->SendEvent(key, n);
}

void LevelGenerator::generateLevel(float SR, int b, int extraRuns, float giveUp, int stars) {
    FindCollaborators();
    _countNormalRuns_Objectives = 0;
    ballInPlay_ = false;
    _isDotBall = true;

    // Each batsman's hand is drawn on its own; both draws happen even without a figure, so that a
    // run is the same with or without the field.
    for (IBatsman* batsman : {b1, b2}) {
        const bool mirrored = scene().random().Range(0, 100) < 50;
        if (batsman == nullptr) continue;
        batsman->SetBatXScale(mirrored ? -1.0f : 1.0f);
        batsman->SetShadowPosition();
    }

    bool tut = false;
    TutorialHooks(scene()).PlacingFielders(tut);
    if (p == nullptr) p = scene().FindOnTagged<IPlaceFielders>("FieldList");
    if (p != nullptr) {
        if (tut) {
            p->setFieldConfig(1, 1, 0, 0, 1, 0);
        } else {
            p->setFieldConfig(1, 1, 1, 1, 2, stars);
        }
        p->place();
    }

    bowler = scene().FindOnTagged<IBowl>("Bowler");
    if (bowler != nullptr) bowler->resetBatsmen(false);

    runs.clear();
    runsTaken.clear();
    extras = extraRuns;

    int balls = b;
    float target = static_cast<float>(b) * SR;
    // The tutorial gets the ball count, target and extras before anything is derived from them, so
    // its changes reach the plan, the HUD and the log.
    TutorialHooks(scene()).MakingOver(balls, target, extras);

    // The plan's margin is the drawn extra runs; a tutorial's own count only feeds later re-plans.
    const int required = static_cast<int>(std::trunc(target));
    // With 6 balls, a rate of 1.5 and 3 extra runs, the target is 9 and the plan is six values
    // summing to 12, which leaves the player 3 runs to spare. The sum must lie between one and
    // four runs per ball, or randomList returns {-1}.
    const std::vector<int> plan = randomList(balls, extraRuns + required, scene().random());

    totalRunsRequired = required;
    drawnExtras = extraRuns;
    runs.assign(plan.begin(), plan.end());
    currentBall = 0;
    currentRuns = 0;
    totalBalls = balls;

    if (hudControl != nullptr) hudControl->SetHUDVariables(totalRunsRequired, 0, totalBalls, 0);

    giveUpThreshold = giveUp;
    if (b1 != nullptr) b1->Reset(false);
    if (b2 != nullptr) b2->Reset(false);
    gameWon = false;

    if (overLog_ != nullptr) overLog_->PlanOver(totalRunsRequired, totalBalls, plan);
}

std::vector<std::vector<int>> LevelGenerator::GetSumWays(int runs) {
    if (runs < 0) return {};
    // ways[i]: every non-decreasing sequence of 1..4 summing to i, built from the smaller sums.
    std::vector<std::vector<std::vector<int>>> ways(static_cast<size_t>(runs) + 1);
    // The empty way of making 0 is the seed: it lets a single value v count as a way of making v.
    ways[0].push_back({});
    for (int i = 1; i <= runs; ++i) {
        for (int v : PLAN_VALUES) {
            // Stopping here relies on PLAN_VALUES being in ascending order.
            if (v > i) break;
            for (const std::vector<int>& w : ways[static_cast<size_t>(i - v)]) {
                // Putting a larger value in front of a smaller one would repeat a way already
                // found. For a sum of 3, the value 1 gives {1,1,1} and {1,2}, the value 2 before
                // {1} is skipped, and the value 3 gives {3}.
                if (!w.empty() && w.front() < v) continue;
                std::vector<int> way;
                way.reserve(w.size() + 1);
                way.push_back(v);
                way.insert(way.end(), w.begin(), w.end());
                ways[static_cast<size_t>(i)].push_back(std::move(way));
            }
        }
    }
    return std::move(ways[static_cast<size_t>(runs)]);
}

std::vector<int> LevelGenerator::randomList(int balls, int runs, Random& random) {
    // Above 4 per ball (or below 1) there is no way at all; skip building the list.
    if (balls < 1 || runs < balls || runs > 4 * balls) return {-1};
    std::vector<std::vector<int>> fitting;
    // Only the ways with one value per ball are kept. For 2 balls and 5 runs these are {1,4} and
    // {2,3}.
    for (std::vector<int>& w : GetSumWays(runs)) {
        if (static_cast<int>(w.size()) == balls) fitting.push_back(std::move(w));
    }
    if (fitting.empty()) return {-1};
    std::vector<int> plan = fitting[static_cast<size_t>(random.Range(0, static_cast<int>(fitting.size())))];
    const int n = static_cast<int>(plan.size());
    // The ways come sorted, so without this shuffle the small values would always be bowled first.
    // Each position swaps with itself or a later one, which keeps the values and their sum
    // unchanged.
    for (int i = 0; i < n; ++i) {
        const int j = random.Range(i, n);
        std::swap(plan[static_cast<size_t>(i)], plan[static_cast<size_t>(j)]);
    }
    return plan;
}

void LevelGenerator::ThrowBall() {
    if (gst_ == nullptr || gst_->CurrentState() != GST::GAME_PLAY) return;
    if (currentBall < 0 || currentBall >= static_cast<int>(runs.size())) return;
    float planned = runs[static_cast<size_t>(currentBall)];
    TutorialHooks(scene()).ThrowingBallWithRuns(planned, currentBall);
    if (bowler == nullptr) bowler = scene().FindOnTagged<IBowl>("Bowler");
    // A refused ball leaves here before any count changes, so the same entry of the plan is used
    // at the next attempt.
    if (bowler == nullptr || !bowler->bowl(planned, BOWL_LEEWAY)) return;
    // The ball before is over for good: no run of it can still come.
    CloseBall();
    ballInPlay_ = true;
    _isDotBall = true;
    runsTaken.push_back(0);
    ++currentBall;
    if (hudControl != nullptr) hudControl->UpdateBalls(currentBall);
    checkForFourRun(1, currentBall);
}

// The count steps back before the run is credited, so checkForFourRun sees a different ball number
// from the one it saved and leaves the wide's run out of its tally.
void LevelGenerator::WideBall() {
    // A wide is no ball of the over: neither its run nor the lack of one makes a dot ball.
    ballInPlay_ = false;
    // The ball is bowled again; a wide before any ball cannot take the count below zero.
    if (currentBall > 0) --currentBall;
    if (hudControl != nullptr) hudControl->UpdateBalls(currentBall);
    incrementScore(1);
}

void LevelGenerator::incrementScore(int n) {
    _isDotBall = false;
    currentRuns += n;
    if (gst_ != nullptr) gst_->UpdateScore(n);
    if (objectives_ != nullptr) {
        objectives_->UpdateRuns(n);
        if (GetOverThrowStatus()) objectives_->UpdateOverthrowRuns(n);
        if (GetBatsmenSide() == 1) {
            objectives_->UpdateRighthandRuns(n);
        } else {
            objectives_->UpdateLefthandRuns(n);
        }
    }
    checkForFourRun(0, currentBall);
    TutorialHooks(scene()).RunTaken(currentRuns);
    if (hudControl != nullptr) hudControl->UpdateScore(gst_ != nullptr ? gst_->GetScore() : 0, currentRuns);

    // A run completed after the over was already lost (the stumps were broken) stays lost.
    const bool overLost = gst_ != nullptr && gst_->CurrentState() == GST::GAME_OVER;
    // The winning run returns before it is added to runsTaken. redrawOver does not read that
    // entry, because it stops once the target is reached. The gameWon flag keeps later runs from
    // declaring the win again.
    if (currentRuns >= totalRunsRequired && !gameWon && !overLost) {
        gameWon = true;
        wonGame();
        if (gst_ != nullptr) gst_->UpdateStreak(1);
        if (overLog_ != nullptr) overLog_->EndOver(true, currentBall, currentRuns);
        return;
    }
    if (currentBall > 0 && currentBall <= static_cast<int>(runsTaken.size())) {
        runsTaken[static_cast<size_t>(currentBall - 1)] += n;
    }
}

// Clearing ballInPlay_ keeps a later CloseBall from counting the winning ball. The objective for
// winning without slow runs is met only if TookNormalRun was not called during the over.
void LevelGenerator::wonGame() {
    ballInPlay_ = false;
    if (_countNormalRuns_Objectives == 0 && objectives_ != nullptr)
        objectives_->UpdateWinMatchesWithoutSlowRuns(1);
    for (IBatsman* batsman : {b1, b2}) {
        if (batsman == nullptr) continue;
        batsman->SetAnimState(CELEBRATION_ANIM_STATE);
        batsman->StopRunning();
    }
    if (gst_ != nullptr) gst_->SetState(GST::GAME_WON);
}

void LevelGenerator::redrawOver(bool& showThird) {
    int ball = currentBall;
    TutorialHooks(scene()).OverRedrawn(ball, totalBalls);
    // The over is lost once the ball number reaches the length of the plan without a win, for
    // example ball 6 of 6. Clearing showThird tells the caller so.
    if (ball >= static_cast<int>(runs.size()) && !gameWon) {
        showThird = false;
        lostGame(0);
        return;
    }
    if (currentBall <= 0 || currentRuns >= totalRunsRequired) return;
    if (currentBall > static_cast<int>(runs.size()) || currentBall > static_cast<int>(runsTaken.size()))
        return;

    // One spare run is used up for each finished ball that gets this far, down to zero, so later
    // plans leave a smaller margin.
    if (extras > 0) --extras;
    const size_t finished = static_cast<size_t>(currentBall - 1);
    const float planned = runs[finished];
    const int taken = runsTaken[finished];
    SendAnalytics(AnalKeys::RunsScored, static_cast<float>(taken));
    SendAnalytics(AnalKeys::RunsGenerated, planned);
    SendAnalytics(AnalKeys::Difference, planned - static_cast<float>(taken));

    const int ballsLeft = totalBalls - currentBall;
    const int needed = totalRunsRequired - currentRuns;
    if (ballsLeft < 2) {
        // The last ball allows exactly what is still needed, even above 4.
        if (totalBalls >= 1 && totalBalls <= static_cast<int>(runs.size())) {
            runs[static_cast<size_t>(totalBalls - 1)] = static_cast<float>(needed);
        }
        return;
    }
    // A new plan is drawn only if the last ball brought less than planned and the chase is still
    // within the threshold. With a target of 12, 2 runs after 3 of 6 balls and 1 extra left, 10
    // are needed; 10 / 3 is 3 in whole runs, below a threshold of 5. Three values summing to 11,
    // such as 3, 4 and 4, then replace entries 3 to 5.
    if (!(planned > static_cast<float>(taken)) || !WorthReplanning(giveUpThreshold, needed, ballsLeft))
        return;
    const std::vector<int> plan =
        randomList(ballsLeft, totalRunsRequired + extras - currentRuns, scene().random());
    // A plan of {-1} means the sum does not fit the balls left, so the old plan stays.
    if (plan.empty() || plan.front() < 0) return;
    for (size_t i = 0; i < plan.size() && static_cast<size_t>(currentBall) + i < runs.size(); ++i) {
        runs[static_cast<size_t>(currentBall) + i] = static_cast<float>(plan[i]);
    }
    if (gst_ != nullptr) gst_->redrawnOver(static_cast<float>(totalBalls));
    if (overLog_ != nullptr) overLog_->Replanned();
}

void LevelGenerator::lostGame(int outHoGaya) {
    // Before the game over is told: the last ball's dot counts in the game it was played in.
    CloseBall();
    prefs_.Set(Keys::drsOneTime, 0);
    prefs_.Set(Keys::drsDecision, 0);
    if (overLog_ != nullptr) overLog_->EndOver(false, currentBall, currentRuns);
    if (gst_ != nullptr) gst_->SetState(GST::GAME_OVER);
    // Only a call with 1 reports the planned runs of the ball that ended the over; redrawOver
    // passes 0 when the balls have run out.
    if (outHoGaya == 1 && currentBall > 0 && currentBall <= static_cast<int>(runs.size())) {
        SendAnalytics(AnalKeys::GotOutOn, runs[static_cast<size_t>(currentBall - 1)]);
    }
}

bool LevelGenerator::CurrentBallHasRunsLeft() const {
    if (currentBall <= 0 || currentBall > static_cast<int>(runs.size()) ||
        currentBall > static_cast<int>(runsTaken.size())) {
        return false;
    }
    // Strictly more must be planned than was taken: 3 planned and 2 taken leaves a run, 3 and 3
    // does not.
    return runs[static_cast<size_t>(currentBall - 1)] >
           static_cast<float>(runsTaken[static_cast<size_t>(currentBall - 1)]);
}

void LevelGenerator::TookPerfectRun() {
    if (CurrentBallHasRunsLeft()) SendAnalytics(AnalKeys::PerfectRun, NO_ANALYTICS_VALUE);
}

void LevelGenerator::TookNormalRun() {
    if (CurrentBallHasRunsLeft()) SendAnalytics(AnalKeys::NormalRun, NO_ANALYTICS_VALUE);
    // Counted even when the ball had no runs left, unlike the analytics event, because wonGame
    // needs the over's full tally.
    ++_countNormalRuns_Objectives;
}

// Clearing ballInPlay_ makes a repeated call harmless, so a ball closed by the next throw or by
// the loss adds at most one dot ball.
void LevelGenerator::CloseBall() {
    if (ballInPlay_ && _isDotBall && objectives_ != nullptr) objectives_->UpdateDotBalls(1);
    ballInPlay_ = false;
}

void LevelGenerator::ThirdUmpireOut() {
    if (gst_ != nullptr) gst_->GoToThirdUmpire(true);
}

void LevelGenerator::ThirdUmpireNotOut() {
    if (gst_ != nullptr) gst_->GoToThirdUmpire(false);
}

int LevelGenerator::GetBatsmenSide() const {
    if (b1 != nullptr && b1->IsStriker()) return b1->GetSide() ? 1 : 0;
    if (b2 != nullptr && b2->IsStriker()) return b2->GetSide() ? 1 : 0;
    return 0;
}

bool LevelGenerator::GetOverThrowStatus() const {
    return bowler != nullptr && bowler->checkOverThrow();
}

void LevelGenerator::PlaceFielderStore() {
    if (p != nullptr) p->place();
}

// With em = 1 a new ball's tally starts; any other value counts one credit for that ball, whatever
// number of runs it carried. The fourth credit reports the objective, and isFourRunsTaken keeps a
// fifth from reporting it again. Credits for another ball number are ignored.
void LevelGenerator::checkForFourRun(int em, int ballNum) {
    if (em == 1) {
        savedBallNum = ballNum;
        tempRunCount = 0;
        isFourRunsTaken = false;
        return;
    }
    if (ballNum != savedBallNum) return;
    tempRunCount = std::min(tempRunCount + 1, 4);
    if (tempRunCount > 3 && !isFourRunsTaken) {
        isFourRunsTaken = true;
        if (objectives_ != nullptr) objectives_->UpdateFourRuns(1);
    }
}
