#pragma once

#include <string>

#include "core/TeamID.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Vector3.h"
#include "store/DiveID.h"

class EconomyStore;
class GameObject;
struct EconomyItem;

// The coin and dive counters of the menus, which follow the balances, and the lookups that turn
// the game's enumerations into item ids.
class STI : public Component {
public:
    std::string coinNumber;
    std::string diveNumber;
    // The visible counts the balances are written into (the counter bar's), when there are any.
    GameObject* coinText = nullptr;
    GameObject* diveText = nullptr;
    GameObject* coins = nullptr;
    GameObject* dive = nullptr;
    Vector3 diveOriginalScale{1, 1, 1};
    Vector3 coinsOriginalScale{1, 1, 1};

    void Start() override;
    void OnDestroy() override;

    void onGoodBalanceChanged(const EconomyItem& good, int balance, int amountAdded);
    void onCurrencyBalanceChanged(const EconomyItem& currency, int balance, int amountAdded);

    // The item id of a team; "team_null" outside 0-65. isItem has no effect.
    static std::string GetTeamID(TeamID t, bool isItem = false);
    // "dive_3", "dive_5", "dive_8"; "dive" for any other value.
    static std::string GetDiveID(DiveID d);
    static bool IsTeamUnlocked(TeamID t);
    static int GetNumberOfDives();

private:
    void Pop(GameObject* icon, Vector3 originalScale);
    EconomyStore* economy_ = nullptr;
    int goodToken_ = 0;
    int currencyToken_ = 0;
};
