#pragma once

// The level generator as the game-state controller drives it: plan an over, end it, count a perfect run.
class ILevelGenerator {
public:
    virtual ~ILevelGenerator() = default;

    virtual void generateLevel(float SR, int b, int extraRuns, float giveUp, int stars) = 0;
    // The ball being played in the over (1 for the first).
    virtual int CurrentBall() const = 0;
    virtual void lostGame(int outHoGaya) = 0;
    virtual void TookPerfectRun() = 0;
};
