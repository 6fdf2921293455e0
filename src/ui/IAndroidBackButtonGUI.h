#pragma once

// The GUI controller's actions that the back key runs (the object tagged "GUI"): each closes the
// screen it names the way its own back button does.
class IAndroidBackButtonGUI {
public:
    virtual ~IAndroidBackButtonGUI() = default;
    virtual void StoreBackButton() = 0;
    virtual void SettingPlay() = 0;
    virtual void BackButton() = 0;
    virtual void UI_CreditBackButton() = 0;
    virtual void WinPrizeBackButton() = 0;
    virtual void PlayGiftButton() = 0;
    virtual void FeedBackNo() = 0;
    // The HUD comes back for the new game.
    virtual void AndroidBackButton_OnPlayButton() = 0;
    virtual void EarnDisable() = 0;
};
