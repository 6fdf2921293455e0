#pragma once

#include <string>

#include "core/TeamID.h"

class Random;
class Scene;

// What the team prizes (the toss, the free-team gift, the objective reward) share: the draw of a team
// and its award.
namespace TeamPrize {

// The paid tosses cost this many coins.
inline constexpr int TOSS_COST = 100;

// A team drawn uniformly among the 66 values, again until it is neither remove-ads nor the default
// team; it may already be owned.
TeamID Choose(Random& random);

// Gives the team when not yet owned (marking the first team won and telling analytics, with the
// name `eventName`) and makes it the batting side either way. True when it was new.
bool Award(Scene& scene, TeamID team, const std::string& eventName);

// What a player with this many coins lacks for a toss: "63 COINS TO GO".
std::string CoinsToGo(int coins);

// The coin balance, 0 without an economy.
int Coins(const Scene& scene);

}  // namespace TeamPrize
