/*
 * Draws a prize team, awards it and words the coins lacking for a toss. Choose only picks a team;
 * Award does the lasting work, touching the economy, the first-team flag and the batting side.
 */
#include "store/TeamPrize.h"

#include "core/ITeamHandler.h"
#include "core/Keys.h"
#include "core/Prefs.h"
#include "core/Store.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Scene.h"
#include "platform/save/EconomyStore.h"
#include "services/Analytics.h"
#include "store/STI.h"

namespace {

constexpr int TEAM_VALUES = 66;

}  // namespace

TeamID TeamPrize::Choose(Random& random) {
    int t = 0;
    // Drawing again instead of shifting a barred number keeps the other teams equally likely.
    do {
        t = random.Range(0, TEAM_VALUES);
    } while (t == static_cast<int>(TeamID::RemoveAds) || t == static_cast<int>(TeamID::DEF));
    return static_cast<TeamID>(t);
}

bool TeamPrize::Award(Scene& scene, TeamID team, const std::string& eventName) {
    EconomyStore* economy = scene.services().economy;
    const std::string item = STI::GetTeamID(team);
    bool isNew = false;
    // Only a Give that succeeds makes the team new; an owned team, a refusal or no economy returns
    // false, yet the team is still selected below.
    if (economy != nullptr && economy->GetBalance(item) < 1 && economy->Give(item, 1)) {
        isNew = true;
        const Prefs prefs(scene.services().prefs);
        if (prefs.Get(Keys::unlockedFirstTeam) == 0) prefs.Set(Keys::unlockedFirstTeam, 1);
        if (Analytics::instance != nullptr) Analytics::instance->SendTeamUnlockedEvent(eventName);
    }
    if (auto* teams = scene.FindComponent<ITeamHandler>()) teams->SelectBatsmenTeam(team);
    return isNew;
}

int TeamPrize::Coins(const Scene& scene) {
    const EconomyStore* economy = scene.services().economy;
    return economy != nullptr ? economy->GetBalance(Store::GOLD_COIN_ID) : 0;
}

std::string TeamPrize::CoinsToGo(int coins) {
    // Meant for coins below TOSS_COST: 37 gives 63, while 120 would give -20.
    std::string text = std::to_string(TOSS_COST - coins);
    text += " COINS TO GO";
    return text;
}
