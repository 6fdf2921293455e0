#pragma once

// The store's scrolling panel, with the main-menu elements it covers.
class IScrollControl {
public:
    virtual ~IScrollControl() = default;
    virtual void ToggleActivate(bool em) = 0;
    virtual void Deactive_SettingButton() = 0;
    virtual void DeactiveYourself() = 0;
};
