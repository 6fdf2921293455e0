#pragma once

// The settings panel.
class ISettingControl {
public:
    virtual ~ISettingControl() = default;
    virtual void ShowSetting(bool em) = 0;
    virtual void PlaySetting(bool em) = 0;
    virtual void ToggleMute(bool em) = 0;
    virtual void ToggleDive(bool em) = 0;
    virtual void ToggleShake(bool em) = 0;
    // false puts the side buttons on the left, true on the right.
    virtual void ToggleButton(bool em) = 0;
};
