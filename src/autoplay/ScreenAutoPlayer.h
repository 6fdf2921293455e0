#pragma once

#include <vector>

#include "platform/runtime/Component.h"
#include "platform/runtime/Vector2.h"

class AutoPlayer;
class DRSControl;
class GameObject;
class IAndroidBackButton;
class IAutoPlayHand;
class UIEventSystem;

// The built-in player's hand on the screens: it taps the level screen's tap button, buys the
// review when it can pay for it (and declines it otherwise), closes the pop-ups after a game over,
// and leaves the game-over screen with the back key for a new game. Like a person it presses only
// what is on screen and on top, with touches at the buttons' places, so a recording captures it.
class ScreenAutoPlayer : public Component {
public:
    // Seconds it looks at a screen before it acts on it.
    float readTime = 1.0f;
    // Seconds it takes in the game-over menu before it goes back to a new game.
    float gameOverTime = 2.0f;

    void Start() override;
    void LateUpdate() override;

    // Presses at the object's place when it is the topmost element there; false when it is not.
    bool Press(const GameObject* button);
    // Shown, pressable and the topmost element at its place.
    bool Reachable(const GameObject* button) const;

private:
    enum class Screen { None, Level, SignIn, Offer, Share, OtherPopUp, GameOverMenu };

    Screen Showing() const;
    void Act(Screen screen);
    void PressBack();

    UIEventSystem* events_ = nullptr;
    IAndroidBackButton* back_ = nullptr;
    DRSControl* offer_ = nullptr;
    GameObject* shareClose_ = nullptr;
    // The other hands (IAutoPlayHand) in the scene.
    std::vector<const IAutoPlayHand*> hands_;
    Screen screen_ = Screen::None;
    double since_ = 0;
    bool done_ = false;
};
