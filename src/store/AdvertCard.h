#pragma once

#include "platform/runtime/Component.h"

class GameObject;
class LocalAdvertService;
class UIImage;
class UIText;

// The full-screen "house" advert the local advert service shows instead of a network video: a team
// to collect or the dive store, a countdown, and a close button. It runs the service's countdown in
// real time; the close button and the back key close it early, which is a skip. While it is up the
// back key and the touches belong to it alone (it is the scene's screen on top).
class AdvertCard : public Component {
public:
    GameObject* card = nullptr;
    UIImage* picture = nullptr;
    UIText* headline = nullptr;
    UIText* caption = nullptr;
    UIText* countdown = nullptr;
    GameObject* closeButton = nullptr;

    void Awake() override;
    void Update() override;
    void OnBackKey() override;

    // The close button.
    void CloseButton();
    bool shown() const { return shown_; }
    // The card's layer of screens on top: over every screen of the game, pop-ups included.
    static constexpr int LAYER = 1;

private:
    void ShowCard();
    void HideCard();

    LocalAdvertService* service_ = nullptr;
    bool shown_ = false;
    bool closeRequested_ = false;
    int shownSecond_ = -1;
};
