#pragma once

// What the two batsmen know together: one copy for the pair.
struct BatsmanShared {
    bool inCrease = false;
    bool enteredCrease = false;
    bool canBat = true;
    bool canStartRunning = true;
    bool boosterState = false;
    bool isSlow = false;
    int currentBallScore = 0;
    bool didStartRunning = false;
    bool isRightHandBatsmen = false;
    bool resetSides = false;
};
