#pragma once

#include <string>

#include "platform/runtime/Component.h"

class ISoundControl;

// A coin on the pitch: the first batsman to run through it collects one coin.
class Coin : public Component {
public:
    static constexpr const char* COIN_ITEM = "gold_coin";

    std::string batsman1Name = "Batsman1";
    std::string batsman2Name = "Batsman2";

    void Awake() override;
    void OnTriggerEnter(Collider& other) override;

    bool collected() const { return collected_; }

private:
    bool collected_ = false;
    ISoundControl* sound_ = nullptr;
};
