#pragma once

#include <string_view>

// Every sound effect of the game by number; each value plays the clip of the same name.
enum class SoundList : int {
    BG = 0,
    CollectCoin = 1,
    CollectDive = 2,
    NotOut = 3,
    Out = 4,
    PerfectRun = 5,
    RandomCrowd1 = 6,  // stands for one of RandomCrowd1 to RandomCrowd4 at random
    RandomCrowd2 = 7,
    RandomCrowd3 = 8,
    RandomCrowd4 = 9,
    ShortRun = 10,
    ShotHit1 = 11,  // stands for one of ShotHit1 to ShotHit3 at random
    ShotHit2 = 12,
    ShotHit3 = 13,
    ShotHitSix = 14,
    SixVortle = 15,
    SlowRun = 16,
    ThirdUmpireTickTock = 17,
    UseDive = 18,
    IntroFX = 19,
    CoinToss = 20,
    ButtonClick = 21,
    StumpsBreak = 22,
    Victory = 23,
    WinGift = 24,
    WinPrize = 25,
    GiftBounce = 26,
};

inline constexpr int SOUND_LIST_COUNT = 27;

// The value's name as written in the data file; empty for a number outside the list.
std::string_view SoundListName(int value);
