#pragma once

#include <map>

#include "platform/runtime/Component.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/Vector3.h"
#include "platform/tween/Tweens.h"
#include "tutorial/ITutGUI.h"

class GameObject;

// The hint overlay the tutorial drives: Vortle the commentator rising from the bottom of the screen,
// a hint picture sliding in from the right, a tap button to go on, the tap and swipe icons, two
// pointers at the perfect-run display and the six meter, and the pause panel. Every hint is a
// numbered state, a short routine on real time, so that it plays while the match stands still.
class TutGUI : public Component, public ITutGUI {
public:
    static TutGUI* instance;

    GameObject* Panel = nullptr;
    GameObject* TapTap = nullptr;
    GameObject* Perfect_UI_animation = nullptr;
    GameObject* Meter_UI_animation = nullptr;
    GameObject* TapIcon = nullptr;
    GameObject* SwipeIcon = nullptr;
    GameObject* Vortle = nullptr;
    GameObject* tutTexts = nullptr;
    GameObject* tapButton = nullptr;
    // The hint pictures by number (1 to 12 without 5), and 19 for the objective reward; each is a
    // child of tutTexts.
    std::map<int, GameObject*> hints;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void SetState(int n) override;
    void ToggleTapIcon(bool on) override;
    void TogglePause(bool on) override;

    void ToggleVortle(bool on, bool showPanel);
    void ToggleTutText(bool on, GameObject* picture);
    void ToggleButton(bool on);
    void ToggleSwipe(bool on);
    // false clears: tap button, hint picture (sliding out), icons and pointers; Vortle stays.
    void HideEverything(bool on);

    // The tap button is up and takes a tap (the built-in player reads it).
    bool IsTapButtonUp() const;
    // The hint picture showing now, or nullptr.
    const GameObject* ShownPicture() const { return shown_; }
    int state() const { return state_; }

private:
    Routine Play(int n);
    // State 0 from inside a routine (the routine ends by itself).
    void Close();
    // The level screen's tap-to-play comes back after a level-screen hint, even one cut short.
    void RestoreTapTap();
    GameObject* Hint(int n) const;
    void SetBackState(int st) const;
    bool HoldsBackKey() const;

    Vector3 oldVortlePos;
    Vector3 oldTextPos;
    Tween vortleTween_;
    Tween textTween_;
    RoutineId routine_;
    GameObject* shown_ = nullptr;
    GameObject* lastShown_ = nullptr;
    int state_ = 0;
    bool tapTapHidden_ = false;
};
