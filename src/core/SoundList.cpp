/*
 * Turns a sound's number into its name through a table that runs parallel to the SoundList enum.
 */
#include "core/SoundList.h"

#include <array>

namespace {

// The position is the enum value: entry 21 is "ButtonClick". A new sound needs its name at the
// same position here and a higher SOUND_LIST_COUNT.
constexpr std::array<std::string_view, SOUND_LIST_COUNT> NAMES{
    "BG",           "CollectCoin",  "CollectDive",  "NotOut",       "Out",         "PerfectRun",
    "RandomCrowd1", "RandomCrowd2", "RandomCrowd3", "RandomCrowd4", "ShortRun",    "ShotHit1",
    "ShotHit2",     "ShotHit3",     "ShotHitSix",   "SixVortle",    "SlowRun",     "ThirdUmpireTickTock",
    "UseDive",      "IntroFX",      "CoinToss",     "ButtonClick",  "StumpsBreak", "Victory",
    "WinGift",      "WinPrize",     "GiftBounce"};

}  // namespace

// Takes a plain int, so numbers outside the enum can arrive; -1 and 27 both give an empty view.
std::string_view SoundListName(int value) {
    if (value < 0 || value >= SOUND_LIST_COUNT) return {};
    return NAMES[static_cast<std::size_t>(value)];
}
