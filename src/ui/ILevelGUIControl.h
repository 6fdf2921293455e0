#pragma once

#include <string>

// A screen shown between overs (or after the last one), driven by the GUI controller.
class ILevelGUIControl {
public:
    virtual ~ILevelGUIControl() = default;
    // 1 before a game's first over, 2 between overs, 3 after a won over, 4 nothing visible, -1 hidden.
    virtual void SetState(int n) = 0;
    virtual void SetScore(int sc) = 0;
    // The match caption ("IND VS AUS").
    virtual void SetFieldName(const std::string& st) = 0;
    // Seconds before the screen hides.
    virtual void SetWaitTime(float wt) = 0;
    // Keeps the tap button hidden (a screen is going over it).
    virtual void KillAllTap() = 0;
};
