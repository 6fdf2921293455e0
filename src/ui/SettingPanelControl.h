#pragma once

#include <array>

#include "core/Prefs.h"
#include "platform/runtime/Component.h"
#include "ui/ISettingControl.h"

class GameObject;
class IAndroidBackButton;

// The settings panel: sound, shake for the power shot, the dive button and the side of the match
// buttons, each a pair of pictures of which one shows, and the two back buttons (before a game and
// after one), REDUCE MOTION and LARGER TEXT. "ShakeOn" reads 1 = shaking gives the power shot, here and at
// the start of a game.
class SettingPanelControl : public Component, public ISettingControl {
public:
    static SettingPanelControl* instance;

    // The panel itself.
    GameObject* panel = nullptr;
    GameObject* MuteON = nullptr;
    GameObject* MuteOFF = nullptr;
    GameObject* DiveON = nullptr;
    GameObject* DiveOFF = nullptr;
    GameObject* ShakeON = nullptr;
    GameObject* ShakeOFF = nullptr;
    GameObject* ToggleON = nullptr;
    GameObject* ToggleOFF = nullptr;
    // REDUCE MOTION and LARGER TEXT: the ON button shows while the setting is on.
    GameObject* MotionON = nullptr;
    GameObject* MotionOFF = nullptr;
    GameObject* TextON = nullptr;
    GameObject* TextOFF = nullptr;
    GameObject* BackOver = nullptr;
    GameObject* BackPlay = nullptr;
    // The main-screen pieces the panel covers.
    GameObject* Hud = nullptr;
    GameObject* StoreButton = nullptr;
    GameObject* LeaderButton = nullptr;
    GameObject* Cd = nullptr;
    GameObject* SettingButton = nullptr;
    GameObject* TapTap = nullptr;
    GameObject* Panel = nullptr;
    GameObject* Ticker = nullptr;
    GameObject* ObjectiveButton = nullptr;
    int sixState = 0;
    int swipeState = 1;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void ShowSetting(bool em) override;
    void PlaySetting(bool em) override;
    void ToggleMute(bool em) override;
    void ToggleDive(bool em) override;
    void ToggleShake(bool em) override;
    void ToggleButton(bool em) override;
    // Stores the setting and shows its button; a change reaches what is on screen at once.
    void ToggleMotion(bool reduced);
    void ToggleLargerText(bool larger);

    bool shown() const;

private:
    // The covered pieces of the level screen, in the order PlaySetting shows them again.
    std::array<GameObject*, 7> Covered() const;
    static void Pair(GameObject* on, GameObject* off, bool showOff);

    Prefs prefs_;
    IAndroidBackButton* back_ = nullptr;
    // Which covered pieces were on screen when the panel opened: only those come back.
    std::array<bool, 7> coveredShown_{true, true, true, true, true, true, true};
};
