#pragma once

#include "autoplay/IAutoPlayHand.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Random.h"

class GameObject;
class IAndroidBackButton;
class ScreenAutoPlayer;

// The built-in player's hand on the main menu and its screens: it claims the prize when it is due and
// opens the gift, tosses for a team or a prize when it has 100 coins, watches an advert now and then
// and closes one early now and then. Like the screen player it presses only what is on top, with
// touches at the buttons' places (the back key for an advert it skips by that key).
class MenuAutoPlayer : public Component, public IAutoPlayHand {
public:
    // Seconds it looks at a screen before it acts.
    float readTime = 0.8f;
    // How often it goes for each offer when the menu shows it (the prize it always takes).
    float teamChance = 0.5f;
    float videoChance = 0.5f;
    float againChance = 0.3f;
    float coinTossChance = 0.4f;
    // How often it closes an advert early, and how often by the back key rather than the close button.
    float skipChance = 0.3f;
    float backKeyChance = 0.5f;

    void Start() override;
    void LateUpdate() override;
    bool Busy() const override;

    int videosWatched() const { return videosWatched_; }
    int videosSkipped() const { return videosSkipped_; }

private:
    enum class Screen { None, Menu, Advert, Gift, FreeTeam, CoinToss };

    Screen Showing() const;
    // Acts once on the screen; true when it did something (or decided to leave the screen alone).
    bool Act(Screen screen);
    bool ActOnMenu();
    bool ActOnAdvert();
    bool ActOnGift();
    bool ActOnFreeTeam();
    bool ActOnCoinToss();
    bool Press(const GameObject* button);
    bool Chance(float p);

    Random random_{7};
    ScreenAutoPlayer* hand_ = nullptr;
    IAndroidBackButton* back_ = nullptr;
    Screen screen_ = Screen::None;
    double since_ = 0;
    // A decision on the menu is made once per showing.
    bool menuDecided_ = false;
    bool menuLeft_ = false;
    bool advertDecided_ = false;
    bool skipThisAdvert_ = false;
    double skipAt_ = 0;
    int videosWatched_ = 0;
    int videosSkipped_ = 0;
    int lastAdvertCount_ = -1;
};
