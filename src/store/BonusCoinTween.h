#pragma once

#include "platform/runtime/Component.h"
#include "platform/tween/Tweens.h"

class UIImage;

// The bonus coin on the level screen after a won over: each time it comes up it glows in, waits,
// fades and pays 2 coins, one and then another half a second later. Sent away before it is done, it
// pays what is left at once, so every showing gives exactly 2.
class BonusCoinTween : public Component {
public:
    static constexpr int COINS = 2;

    Sequence seq;
    UIImage* coin = nullptr;

    void OnEnable() override;
    void OnDisable() override;

    int coinsGiven() const { return given_; }

private:
    void Give(int coins);

    int paidThisShowing_ = 0;
    int given_ = 0;
    bool showing_ = false;
};
