/*
 * Follows the match by comparing the game's counters with the values remembered from the frame
 * before, and turns the differences into events: a new game, an over begun, runs booked, a ball
 * delivered, an over ended. The events feed a tally kept apart from the game's own score, and the
 * game is checked against it. Calls must come after every frame, as a change that comes and goes
 * between two of them is not seen.
 */
#include "app/MatchInvariants.h"

#include <cstdio>
#include <numeric>

#include "core/GST.h"
#include "core/Keys.h"
#include "core/OverLog.h"
#include "field/Batsman.h"
#include "levels/LevelGenerator.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"

namespace {}  // namespace

MatchInvariants::MatchInvariants(Scene& scene)
    : scene_(scene),
      gst_(scene.FindComponent<GST>()),
      levels_(scene.FindComponent<LevelGenerator>()),
      overLog_(scene.FindComponent<OverLog>()),
      b1_(scene.FindOnTagged<Batsman>("Batsman1")),
      b2_(scene.FindOnTagged<Batsman>("Batsman2")),
      prefs_(scene.services().prefs) {}

std::string MatchInvariants::Check() {
    std::string line;
    for (const std::string& broken : CheckFrame()) line += (line.empty() ? "broken rule: " : "; ") + broken;
    return line;
}

std::vector<std::string> MatchInvariants::CheckFrame() {
    found_.clear();
    // Without these three there is nothing to compare, so the result is empty; a missing batsman
    // only skips the check of the runners' ends.
    if (gst_ == nullptr || levels_ == nullptr || overLog_ == nullptr) return found_;
    if (gst_->gamesSinceLaunch() != game_) NewGame();
    const bool inPlay = overLog_->overInPlay();
    // Comes before the comparisons below because it takes the current runs and balls as the
    // starting point, so what is already in them is not counted for the new over.
    if (inPlay && !inOver_) OverBegan();

    // Going from 4 to 6 books 2 runs; a drop books nothing and is only remembered. Booking comes
    // before the deliveries because their score check counts on this frame's runs.
    if (levels_->currentRuns > runsSeen_) {
        const int n = levels_->currentRuns - runsSeen_;
        if (!inOver_) Fail(std::to_string(n) + " run(s) booked after the over ended");
        bookedInGame_ += n;
    }
    runsSeen_ = levels_->currentRuns;

    while (inOver_ && ballsSeen_ < levels_->runsTaken.size()) {
        ++ballsSeen_;
        Delivery();
    }
    // Comes after the runs and balls since it clears inOver_: those that arrive in the over's
    // final frame still belong to it.
    if (inOver_ && !inPlay) OverEnded();

    // Only play counts: the level screen and a review offer may wait on the player for as long as he
    // likes, but a ball in play always comes to an end by itself.
    if (inOver_ && gst_->CurrentState() == GST::GAME_PLAY) overPlaySeconds_ += scene_.time().deltaTime;
    if (inOver_ && !overTooLong_ && overPlaySeconds_ > MAX_OVER_GAME_SECONDS) {
        overTooLong_ = true;
        char line[160];
        std::snprintf(line, sizeof line, "has not ended after %.0f s of play", MAX_OVER_GAME_SECONDS);
        Fail(line);
    }
    return found_;
}

// The tallies follow one game's score, so they start from 0 with it; overs_ and deliveries_ run on
// across games.
void MatchInvariants::NewGame() {
    game_ = gst_->gamesSinceLaunch();
    bookedInGame_ = 0;
    bonusOwed_ = 0;
}

void MatchInvariants::OverBegan() {
    inOver_ = true;
    ++overs_;
    overPlaySeconds_ = 0;
    overTooLong_ = false;
    ballsSeen_ = levels_->runsTaken.size();
    runsSeen_ = levels_->currentRuns;

    // The plan: one value of 1..4 per ball summing to the target and the extra runs it was drawn with,
    // or the single -1 of an over that has no plan.
    const std::vector<float>& plan = levels_->runs;
    if (plan.size() == 1 && plan[0] < 0) return;
    bool wellFormed = static_cast<int>(plan.size()) == levels_->totalBalls;
    for (const float v : plan) wellFormed = wellFormed && v >= 1 && v <= 4;
    const float sum = std::accumulate(plan.begin(), plan.end(), 0.0f);
    // For a target of 12 drawn with 2 extras, six balls of 2, 1, 4, 3, 1 and 3 pass with a sum of
    // 14. Small whole numbers add up exactly in a float, so no tolerance is needed.
    if (!wellFormed || sum != static_cast<float>(levels_->totalRunsRequired + levels_->drawnExtras)) {
        Fail("plans " + std::to_string(plan.size()) + " ball(s) summing to " +
             std::to_string(static_cast<int>(sum)) + " for " + std::to_string(levels_->totalBalls) +
             " ball(s), target " + std::to_string(levels_->totalRunsRequired) + " and " +
             std::to_string(levels_->drawnExtras) + " extra");
    }
}

void MatchInvariants::Delivery() {
    ++deliveries_;
    if (b1_ != nullptr && b2_ != nullptr && b1_->IsStriker() == b2_->IsStriker()) {
        Fail(std::string("bowled with both runners at the ") +
             (b1_->IsStriker() ? "striker's" : "non-striker's") + " end");
    }
    // The last ball allows exactly what the over still needs.
    const int ball = levels_->currentBall;
    // Balls count from 1, plan entries from 0. With 9 of 12 runs booked, the last entry must be 3.
    // The size test also passes over the lone -1 of an over without a plan.
    if (ball == levels_->totalBalls && ball >= 2 && ball <= static_cast<int>(levels_->runs.size())) {
        const float planned = levels_->runs[static_cast<size_t>(ball - 1)];
        const int needed = levels_->totalRunsRequired - levels_->currentRuns;
        if (planned != static_cast<float>(needed)) {
            Fail("last ball planned at " + std::to_string(static_cast<int>(planned)) + " run(s) with " +
                 std::to_string(needed) + " needed");
        }
    }
    CheckScore("at the delivery");
}

void MatchInvariants::OverEnded() {
    inOver_ = false;
    const bool won = levels_->gameWon;
    if (won && levels_->currentBall < 1) Fail("won without a legal ball");
    // Both a win short of the target and a loss at or past it break the rule.
    if (won != (levels_->currentRuns >= levels_->totalRunsRequired)) {
        Fail(std::string(won ? "won" : "lost") + " with " + std::to_string(levels_->currentRuns) + " of " +
             std::to_string(levels_->totalRunsRequired));
    }
    if (levels_->currentBall > levels_->totalBalls) {
        Fail(std::to_string(levels_->currentBall) + " balls bowled of " +
             std::to_string(levels_->totalBalls));
    }
    // Checked before this win's bonus joins bonusOwed_, so the score must not hold it yet.
    CheckScore("at its end");
    // The next over's delivery finds the bonus of this win counted in.
    if (won) bonusOwed_ += gst_->GetStreak();
}

void MatchInvariants::CheckScore(const char* when) {
    const int score = gst_->GetScore();
    // With 14 runs booked and 3 in bonuses, the score must be exactly 17.
    if (score != bookedInGame_ + bonusOwed_) {
        Fail(std::string("score ") + std::to_string(score) + " " + when + ", but the overs booked " +
             std::to_string(bookedInGame_) + " run(s) and " + std::to_string(bonusOwed_) + " bonus");
    }
    // As stored: a reader's floor of 0 must not hide a stored top score that went wrong in play.
    const int high = prefs_.GetInt(Keys::highscore.name, Keys::highscore.defaultValue);
    if (high < score) {
        Fail("\"highscore\" " + std::to_string(high) + " below the score " + std::to_string(score) + " " +
             when);
    }
}

std::string MatchInvariants::Where() const {
    return "over " + std::to_string(overs_) + " (game " + std::to_string(game_) + ", ball " +
           std::to_string(levels_ != nullptr ? levels_->currentBall : 0) + ")";
}

// Only collects, so the remaining checks still run and one frame can yield several broken rules.
void MatchInvariants::Fail(const std::string& what) {
    found_.push_back(Where() + ": " + what);
}
