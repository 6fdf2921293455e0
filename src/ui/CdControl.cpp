#include "ui/CdControl.h"

#include <string>

#include "core/Store.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/save/EconomyStore.h"
#include "platform/ui/ScreenParts.h"

using namespace ScreenParts;

namespace {

constexpr float LEFT_ICONS = 0.06f;
constexpr float RIGHT_ICONS = 0.8f;

}  // namespace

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
    SetX(bar, n == 1 ? 0 : w);
    Show(bar, true);
    const EconomyStore* economy = s.services().economy;
    diveNumber = economy != nullptr ? economy->GetBalance(Store::DIVE_ID) : 0;
    coinNumber = economy != nullptr ? economy->GetBalance(Store::GOLD_COIN_ID) : 0;
    SetText(diveText, std::to_string(diveNumber));
    SetText(coinText, std::to_string(coinNumber));
    slide_ = MoveX(s, bar, 0.5f * w, slideTime);
}
