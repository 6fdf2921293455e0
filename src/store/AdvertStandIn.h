#pragma once

#include "core/IAdverts.h"
#include "platform/runtime/Component.h"

// Stands for the rewarded-video service until the store's adverts come: no video is ever ready, so
// nothing is offered that could not be delivered.
class AdvertStandIn : public Component, public IAdverts {
public:
    bool CanShowVideoAd() const override { return false; }
    void ShowIncentivisedVideoAdd() override {}
};
