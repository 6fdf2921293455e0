/*
 * Keeps the dive and coin counters in step with the economy store and answers static questions
 * about items. Start subscribes to balance changes; each matching change rewrites its number and
 * makes its icon pop. The static methods work without an object and read EconomyStore::instance.
 */
#include "store/STI.h"

#include "core/MotionSetting.h"
#include "core/Store.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/save/EconomyStore.h"
#include "platform/ui/ScreenParts.h"

namespace {

constexpr float POP_SCALE = 0.7f;
constexpr float POP_HALF_SECONDS = 0.2f;

EconomyStore* Economy() {
    return EconomyStore::instance;
}

}  // namespace

void STI::Start() {
    economy_ = scene().services().economy != nullptr ? scene().services().economy : EconomyStore::instance;
    if (economy_ != nullptr) {
        goodToken_ =
            economy_->SubscribeGoodBalanceChanged([this](const EconomyItem& item, int balance, int added) {
                onGoodBalanceChanged(item, balance, added);
            });
        currencyToken_ = economy_->SubscribeCurrencyBalanceChanged(
            [this](const EconomyItem& item, int balance, int added) {
                onCurrencyBalanceChanged(item, balance, added);
            });
    }
    // The rest sizes are taken once. Read at each pop, a change arriving in mid-pop would take the
    // shrunken size as normal.
    if (dive != nullptr) diveOriginalScale = dive->transform.localScale;
    if (coins != nullptr) coinsOriginalScale = coins->transform.localScale;
}

void STI::OnDestroy() {
    // Unsubscribes only while the store from Start is still the current one, as the kept pointer
    // may otherwise outlive its store.
    if (economy_ == nullptr || EconomyStore::instance != economy_) return;
    economy_->Unsubscribe(goodToken_);
    economy_->Unsubscribe(currencyToken_);
}

// Shrinks the icon to 0.7 of its size in 0.2 s and is back after 0.4 s.
void STI::Pop(GameObject* icon, Vector3 originalScale) {
    if (icon == nullptr || MotionReduced(scene())) return;
    Tweens& tweens = scene().tweens();
    Sequence pop = tweens.NewSequence();
    pop.SetTarget(icon);
    pop.Append(
        tweens.Scale(icon->transform, originalScale * POP_SCALE, POP_HALF_SECONDS).SetEase(Ease::OutCubic));
    pop.Append(tweens.Scale(icon->transform, originalScale, POP_HALF_SECONDS).SetEase(Ease::InCubic));
}

void STI::onGoodBalanceChanged(const EconomyItem& good, int balance, int) {
    // Goods other than dives are ignored here, so they do not move the dive icon.
    if (good.itemId != Store::DIVE_ID) return;
    diveNumber = std::to_string(balance);
    ScreenParts::SetText(diveText, diveNumber);
    Pop(dive, diveOriginalScale);
}

void STI::onCurrencyBalanceChanged(const EconomyItem& currency, int balance, int) {
    if (currency.itemId != Store::GOLD_COIN_ID) return;
    coinNumber = std::to_string(balance);
    ScreenParts::SetText(coinText, coinNumber);
    Pop(coins, coinsOriginalScale);
}

// A team without an item id gets a fixed name, so callers never look up an empty one.
std::string STI::GetTeamID(TeamID t, bool) {
    const std::string id = Store::TeamItemId(t);
    return id.empty() ? "team_null" : id;
}

std::string STI::GetDiveID(DiveID d) {
    switch (d) {
        case DiveID::DIVE3:
            return "dive_3";
        case DiveID::DIVE5:
            return "dive_5";
        case DiveID::DIVE8:
            return "dive_8";
    }
    return "dive";
}

// Owning at least one of the team's item unlocks it; without a store a team reads as locked.
bool STI::IsTeamUnlocked(TeamID t) {
    const EconomyStore* economy = Economy();
    return economy != nullptr && economy->GetBalance(GetTeamID(t)) > 0;
}

int STI::GetNumberOfDives() {
    const EconomyStore* economy = Economy();
    return economy != nullptr ? economy->GetBalance(Store::DIVE_ID) : 0;
}
