#pragma once

#include <vector>

#include "core/AnalKeys.h"
#include "core/ILevelGenerator.h"
#include "core/Prefs.h"
#include "platform/runtime/Component.h"

class Analytics;
class GST;
class IBatsman;
class IBowl;
class IHUDControl;
class IPlaceFielders;
class ISaveObjectiveData;
class OverLog;
class Random;

// Plans every over before its first ball (a target, a number of balls and the runs each ball will
// allow, so that the over can be won), keeps the ball-by-ball bookkeeping, re-plans the rest of the
// over when the player falls behind, and declares the over won or lost.
class LevelGenerator : public Component, public ILevelGenerator {
public:
    static LevelGenerator* instance;

    // The values one ball may be planned at.
    static constexpr int PLAN_VALUES[4] = {1, 2, 3, 4};

    IPlaceFielders* p = nullptr;
    IBatsman* b1 = nullptr;
    IBatsman* b2 = nullptr;
    IBowl* bowler = nullptr;
    std::vector<float> runs;
    int currentBall = 0;
    std::vector<int> runsTaken;
    int totalBalls = 0;
    int totalRunsRequired = 0;
    int currentRuns = 0;
    float giveUpThreshold = 5;
    int extras = 0;
    // The extra runs the over's first plan was drawn with: the plan sums to them and the target, even
    // when the tutorial set `extras` to its own count for the re-plans.
    int drawnExtras = 0;
    bool gameWon = false;
    IHUDControl* hudControl = nullptr;
    int _countNormalRuns_Objectives = 0;
    // No run has been credited since the ball in play was bowled.
    bool _isDotBall = true;
    int savedBallNum = 0;
    int tempRunCount = 0;
    bool isFourRunsTaken = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void generateLevel(float SR, int b, int extraRuns, float giveUp, int stars) override;
    int CurrentBall() const override { return currentBall; }
    void TookPerfectRun() override;
    void TookNormalRun();
    void lostGame(int outHoGaya) override;
    void ThrowBall();
    void WideBall();
    void incrementScore(int n);
    void redrawOver(bool& showThird);
    // True while at least one ball of the over is still to be bowled.
    bool isLastBall() const { return totalBalls - currentBall > 0; }
    void ThirdUmpireOut();
    void ThirdUmpireNotOut();
    int getScore() const { return currentRuns; }
    // 1 when the striker bats right-handed; 0 when neither batsman is the striker.
    int GetBatsmenSide() const;
    bool GetOverThrowStatus() const;
    void PlaceFielderStore();
    void checkForFourRun(int em, int ballNum);

    // The rest of the over is worth re-planning while the runs needed per ball left (whole runs)
    // stay below the give-up threshold.
    static bool WorthReplanning(float giveUp, int needed, int ballsLeft) {
        return ballsLeft > 0 && giveUp > static_cast<float>(needed / ballsLeft);
    }

    // Every way of writing each sum up to `runs` as a non-decreasing sum of 1..4, by increasing sum;
    // the result holds the ways of `runs` itself.
    static std::vector<std::vector<int>> GetSumWays(int runs);
    // A plan of `balls` values of 1..4 summing to `runs`, every way equally likely, shuffled;
    // the one-value plan {-1} when there is none.
    static std::vector<int> randomList(int balls, int runs, Random& random);

private:
    void wonGame();
    // The legal ball in play has ended: with no run credited on it, it is a dot ball. A ball ends when
    // the next is bowled or the over is lost (a ball that wins the over has a run); ending it when
    // the throw reaches the stumps would be too early, as a run may still be completed then.
    void CloseBall();
    // The ball in play still allows more runs than were scored on it.
    bool CurrentBallHasRunsLeft() const;
    void FindCollaborators();
    void SendAnalytics(AnalKeys key, float n) const;

    GST* gst_ = nullptr;
    ISaveObjectiveData* objectives_ = nullptr;
    Analytics* analytics_ = nullptr;
    OverLog* overLog_ = nullptr;
    Prefs prefs_;
    bool ballInPlay_ = false;
};
