#pragma once

#include <string>

#include "core/Prefs.h"
#include "platform/runtime/Component.h"
#include "platform/tween/Tweens.h"
#include "ui/IGiftControl.h"

class GameObject;
class UIImage;
class UIText;

// The Man of the Match gift: when the prize clock has run out, a gift box drops in, bounces, and
// opens into a random number of coins; then the next, longer countdown starts. Coins are paid only
// when the prize clock says the gift is due, in the same save step that starts the next countdown.
class GiftControl : public Component, public IGiftControl {
public:
    static GiftControl* instance;

    static constexpr int COIN_LIST[] = {40, 65, 70, 75, 80, 90, 100, 120, 150, 200};

    GameObject* FreeGift = nullptr;
    GameObject* Motm = nullptr;
    GameObject* CoinGift = nullptr;
    GameObject* GetGiftButton = nullptr;
    GameObject* GetGiftButton2 = nullptr;
    GameObject* NextGift = nullptr;
    GameObject* GiftPlayButton = nullptr;
    GameObject* GiftPlayButton2 = nullptr;
    UIText* CoinText = nullptr;
    // The caption of the next-gift panel (written from the prize clock's text).
    UIText* NextGiftText = nullptr;
    // The box's lid: its picture changes when the box opens (the box animator's "play").
    UIImage* boxPicture = nullptr;
    std::string closedPicture = "giftBox";
    std::string openPicture = "giftBoxOpen";
    // The screen's root, shown and hidden with the screen.
    GameObject* screen = nullptr;
    Sequence mySequence;
    Sequence mySequence2;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    void SetState(int n) override;
    void ToggleActivate(bool em) override;
    void NextGiftIn();

    // The table of the gift: a is the roll 0..99, pick the small amount's index 0..6 (for rolls 6..99).
    static int CoinsForRoll(int a, int pick);
    // The coins of the last gift opened (0 when it was not due).
    int lastCoins() const { return lastCoins_; }
    int giftsOpened() const { return giftsOpened_; }
    bool opening() const { return opening_; }

private:
    Routine Opening();
    void Offering();
    // Every piece off screen, where the offer brings it in from.
    void ResetPlaces();
    // Pays the gift if it is due; the coins given (0 when not due).
    int PayGift();

    Prefs prefs_;
    int lastCoins_ = 0;
    int giftsOpened_ = 0;
    bool opening_ = false;
    RoutineId routine_;
};
