#include "ui/CdControl.h"

#include "core/MotionSetting.h"

#include <string>

#include "core/Store.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/save/EconomyStore.h"
#include "platform/ui/ScreenParts.h"
#include "platform/ui/UIRect.h"

using namespace ScreenParts;

namespace {

constexpr float LEFT_ICONS = 0.06f;
constexpr float RIGHT_ICONS = 0.8f;

}  // namespace

// The bar rests at W/2 whatever its width: a bar narrower than the screen is pivoted so that its band
// lies at the screen's edge on its icons' side, leaving the rest of the top free for the match HUD.
void CdControl::KeepBandBesideIcons(bool left, float w) {
    auto* rect = bar != nullptr ? bar->GetComponent<UIRect>() : nullptr;
    if (rect == nullptr || rect->size.x <= 0 || rect->size.x >= w) return;
    const float half = 0.5f * w / rect->size.x;
    rect->pivot.x = left ? half : 1.0f - half;
    // The icons are placed from the bar's pivot, which is where it rests.
}

void CdControl::SetState(int n) {
    slide_.Kill();
    if (n <= 0) {
        Show(bar, false);
        return;
    }
    if (bar == nullptr) return;
    Scene& s = scene();
    const float w = W(s);
    // The icons are under the bar, which ends centred on the screen: their place is given on the screen.
    const float iconX = (n == 1 ? LEFT_ICONS : RIGHT_ICONS) * w - 0.5f * w;
    SetX(Coin, iconX);
    SetX(Dive, iconX);
    KeepBandBesideIcons(n == 1, w);
    SetX(bar, n == 1 ? 0 : w);
    Show(bar, true);
    const EconomyStore* economy = s.services().economy;
    diveNumber = economy != nullptr ? economy->GetBalance(Store::DIVE_ID) : 0;
    coinNumber = economy != nullptr ? economy->GetBalance(Store::GOLD_COIN_ID) : 0;
    SetText(diveText, std::to_string(diveNumber));
    SetText(coinText, std::to_string(coinNumber));
    slide_ = MoveX(s, bar, 0.5f * w, MotionTime(s, slideTime));
}
