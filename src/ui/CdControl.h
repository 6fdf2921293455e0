#pragma once

#include "platform/runtime/Component.h"
#include "platform/tween/Tweens.h"
#include "ui/ICDControl.h"

class GameObject;

// The coin and dive counter bar: it slides in from the left (1) or from the right (2) with the
// balances of the store library written on it.
class CdControl : public Component, public ICDControl {
public:
    // The bar (a strip across the top, as wide as its layout gives) and, under it, the two icons and their
    // counts.
    GameObject* bar = nullptr;
    GameObject* Coin = nullptr;
    GameObject* Dive = nullptr;
    GameObject* coinText = nullptr;
    GameObject* diveText = nullptr;
    float slideTime = 0.1f;
    int diveNumber = 0;
    int coinNumber = 0;

    void SetState(int n) override;

private:
    Tween slide_;

    void KeepBandBesideIcons(bool left, float w);
};
