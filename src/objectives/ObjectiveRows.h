#pragma once

#include <array>
#include <string>

#include "core/Prefs.h"

class GameObject;
class Transform;

// The three objective rows of a view (the objective screen or the pause panel's section): each row
// "objective<n>" with its badge "num", its text "text", its progress bar "greenBar" (scaled in x)
// with the bar's background "blackBar" and the count beside it "count", found by name; the badges' own
// pictures are remembered so that a tick can be taken off again.
class ObjectiveRows {
public:
    struct Row {
        GameObject* row = nullptr;
        GameObject* num = nullptr;
        GameObject* text = nullptr;
        GameObject* greenBar = nullptr;
        GameObject* blackBar = nullptr;
        // "done/needed" beside the bar.
        GameObject* count = nullptr;
    };

    std::string tickImage;
    std::array<Row, 3> rows{};
    std::array<std::string, 3> badges{};

    // Finds the rows under parent and remembers their badges.
    void Find(Transform& parent);
    // Every row at full opacity with its badge, an empty bar.
    void Reset();
    // Row n shows "Objective<n>_String".
    void Texts(const Prefs& prefs);
    // Each row's bar at its ratio, or the completed look (dimmed, ticked) once the ratio reaches 1
    // or the slot is marked complete; with markComplete the slot's completion flag is then set.
    // True when all three are complete.
    bool Meter(const Prefs& prefs, bool markComplete);
    // Every part of the rows shown or hidden.
    void Show(bool on);

    static float Ratio(const Prefs& prefs, int n);
    // Row n's progress as the player reads it: "66/150", never past what is needed, full once done;
    // empty while the slot has no target.
    static std::string Count(const Prefs& prefs, int n);

private:
    void Completed(Row& r);
};
