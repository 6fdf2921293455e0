#pragma once

#include <array>
#include <string>

#include "core/PrefKey.h"

// Every key the game keeps in the persistent key-value store, spelled once, with its type and the
// default its readers use. Flags are 0 false, 1 true; a few use 2 for "done".
namespace Keys {

inline constexpr IntKey FirstEverMatch{"FirstEverMatch", 0};
inline constexpr IntKey FirstEverWon{"FirstEverWon", 0};
inline constexpr IntKey FirstEverLost{"FirstEverLost", 0};
// 0 until the first game over; the HUD treats 0 as the player's first over.
inline constexpr IntKey FirstOver{"FirstOver", 0};
// No reader: written 0 when the player leaves the game-over screen.
inline constexpr IntKey FirstGameOverEver{"FirstGameOverEver", 0};
inline constexpr IntKey ShakeOn{"ShakeOn", 0};
// The settings for calm and for reading: 1 leaves out shakes, flashes and bobbing; 1 draws texts larger.
inline constexpr IntKey ReduceMotion{"ReduceMotion", 0};
inline constexpr IntKey LargerText{"LargerText", 0};
// 1: clips are made half the size each way (270x480), as the player last chose in the clip's preview.
inline constexpr IntKey ClipSmall{"ClipSmall", 0};
inline constexpr IntKey DrsCount{"DrsCount", 0};
inline constexpr IntKey drsDecision{"drsDecision", 0};
inline constexpr IntKey drsOneTime{"drsOneTime", 0};
inline constexpr IntKey ViewAd{"ViewAd", 0};
inline constexpr IntKey AdCount{"AdCount", 0};
inline constexpr IntKey SeenAVideo{"SeenAVideo", 0};
inline constexpr IntKey numHai{"numHai", 0};
inline constexpr IntKey num{"num", 0};
inline constexpr IntKey numCheck{"numCheck", 0};
// The default is the scene's power-shot threshold; readers pass it (see GST::powerShotThreshold).
inline constexpr IntKey ObjectiveRewad_Sixes{"ObjectiveRewad_Sixes", 1};
inline constexpr IntKey ObjectiveRewad_Overthrow{"ObjectiveRewad_Overthrow", 5};
inline constexpr IntKey currentBattingTeam{"currentBattingTeam", 23};
inline constexpr TextKey saveTime{"saveTime", ""};
inline constexpr IntKey mini{"mini", 1};
inline constexpr IntKey LoseCount{"LoseCount", 0};
inline constexpr IntKey CountPush{"CountPush", 0};
inline constexpr IntKey SessionCount{"SessionCount", 0};
inline constexpr IntKey ratekro{"ratekro", 0};
inline constexpr IntKey JustStarted{"JustStarted", 1};
inline constexpr IntKey GlobalRate{"GlobalRate", 4};
inline constexpr IntKey rate{"rate", 0};
inline constexpr IntKey Session{"Session", 0};
inline constexpr IntKey plus30{"plus30", 0};
inline constexpr IntKey Scram{"Scram", 2};
// Scores are never below 0: a stored one that is reads as 0.
inline constexpr IntKey highscore{"highscore", 0, 0};
inline constexpr IntKey oldScore{"oldScore", 0, 0};
inline constexpr IntKey GetScore{"GetScore", 0, 0};
// The keys whose stored values are looked at when the game starts (see StoredValueCheck).
inline constexpr std::array<IntKey, 3> Scores{highscore, oldScore, GetScore};
inline constexpr IntKey above25{"above25", 0};
inline constexpr IntKey above50{"above50", 0};
inline constexpr IntKey above100{"above100", 0};
inline constexpr IntKey CheckSignIn{"CheckSignIn", 0};
inline constexpr IntKey LeftRight{"LeftRight", 0};
inline constexpr IntKey DiveButtonActive{"DiveButtonActive", 1};
inline constexpr IntKey Objective_ShowButton{"Objective_ShowButton", 0};
inline constexpr IntKey currentFirstMatchs{"currentFirstMatchs", 0};
inline constexpr IntKey currPlay{"currPlay", 0};
inline constexpr IntKey MuteCheckPrefs{"MuteCheckPrefs", 0};
inline constexpr IntKey TapFirstTime{"TapFirstTime", 0};
inline constexpr IntKey TapSecTime{"TapSecTime", 0};
inline constexpr IntKey IsRemoveAds{"IsRemoveAds", 0};
inline constexpr IntKey unlockedFirstTeam{"unlockedFirstTeam", 0};
// The store offer's running trial, as team values: the team tried (0 when none) and the player's
// own team, which comes back when the trial ends (the default team when absent).
inline constexpr IntKey StorePushTrialTeam{"StorePushTrialTeam", 0};
inline constexpr IntKey StorePushOldTeam{"StorePushOldTeam", 65};
inline constexpr IntKey Objective_GameOn{"Objective_GameOn", 0};
inline constexpr IntKey Objective_AllComplete{"Objective_AllComplete", 0};
inline constexpr IntKey Objective_currentLevel{"Objective_currentLevel", 1};
// The default is "now": the reader substitutes the local clock's present moment.
inline constexpr TextKey nextDayInString{"nextDayInString", ""};
inline constexpr IntKey NeedNotificationForObjectives{"NeedNotificationForObjectives", 0};
inline constexpr IntKey shownNotify{"shownNotify", 0};
inline constexpr IntKey Objective_SendAnalytics{"Objective_SendAnalytics", 0};
inline constexpr IntKey tempObjectiveDone{"tempObjectiveDone", 0};
inline constexpr IntKey AssignedDetails{"AssignedDetails", 0};
inline constexpr TextKey Objective_GiveGiftName{"Objective_GiveGiftName", ""};
inline constexpr IntKey Objective_GiveGift{"Objective_GiveGift", 0};
inline constexpr IntKey Objective_starts{"Objective_starts", 0};
inline constexpr IntKey Objective_finger{"Objective_finger", 0};
inline constexpr IntKey unlockedFirstObjective{"unlockedFirstObjective", 0};
// Written, never read back.
inline constexpr IntKey CurrentTutorialState{"CurrentTutorialState", 0};
inline constexpr IntKey shownPerfectRuns{"shownPerfectRuns", 0};
inline constexpr IntKey shownSlowRuns{"shownSlowRuns", 0};
// 1 once the first launch of a fresh save has asked LEARN TO PLAY? and had an answer.
inline constexpr IntKey LearnToPlayAsked{"LearnToPlayAsked", 0};
// 1 once the level screen has shown how to run, before the first ball of a player who knew the game.
inline constexpr IntKey shownHowToRun{"shownHowToRun", 0};
inline constexpr IntKey WinningFirstTeam{"WinningFirstTeam", 0};
inline constexpr IntKey FirstMoM{"FirstMoM", 0};
inline constexpr TextKey NextTargetPlayerName{"NextTargetPlayerName", "none"};
inline constexpr TextKey NextTargetPlayerScore{"NextTargetPlayerScore", "-1"};
// The over a level screen showed when the game was set aside (to watch a kept run): the game built
// again from the save shows that over, not a new one. Read and emptied at the first over drawn.
inline constexpr TextKey ResumeLevel{"ResumeLevel", ""};

// The 22 objective counters, in kind order (kind k is measured by counter k).
inline constexpr IntKey scorePerDay{"scorePerDay", 0};
inline constexpr IntKey scorePerGame{"scorePerGame", 0};
inline constexpr IntKey sixPerDay{"sixPerDay", 0};
inline constexpr IntKey sixPerGame{"sixPerGame", 0};
inline constexpr IntKey perfectPerDay{"perfectPerDay", 0};
inline constexpr IntKey perfectPerGame{"perfectPerGame", 0};
inline constexpr IntKey winConsecutiveMatches{"winConsecutiveMatches", 0};
inline constexpr IntKey winMatchesPerDay{"winMatchesPerDay", 0};
inline constexpr IntKey overthrowsRunPerDay{"overthrowsRunPerDay", 0};
inline constexpr IntKey overthrowsRunPerGame{"overthrowsRunPerGame", 0};
inline constexpr IntKey runFourRunPerDay{"runFourRunPerDay", 0};
inline constexpr IntKey runFourRunPerGame{"runFourRunPerGame", 0};
// Day and game counters stop alternating here: indexes 12 to 16 of ObjectiveCounters are all day
// counters, so the span of a counter cannot be told from an odd or even index.
inline constexpr IntKey rightHandBatsmanSixesPerDay{"rightHandBatsmanSixesPerDay", 0};
inline constexpr IntKey leftHandBatsmanSixesPerDay{"leftHandBatsmanSixesPerDay", 0};
inline constexpr IntKey rightHandBatsmanRunsPerDay{"rightHandBatsmanRunsPerDay", 0};
inline constexpr IntKey leftHandBatsmanRunsPerDay{"leftHandBatsmanRunsPerDay", 0};
inline constexpr IntKey winMatchWithoutSlowRunsPerDay{"winMatchWithoutSlowRunsPerDay", 0};
inline constexpr IntKey playDotBallsPerDay{"playDotBallsPerDay", 0};
inline constexpr IntKey playDotBallsPerGame{"playDotBallsPerGame", 0};
inline constexpr IntKey beatHighScorePerDay{"beatHighScorePerDay", 0};
inline constexpr IntKey shortRunsPerDay{"shortRunsPerDay", 0};
inline constexpr IntKey shortRunsPerGame{"shortRunsPerGame", 0};
// The order is part of the meaning: index 0 is scorePerDay, 6 is winConsecutiveMatches and 21 is
// shortRunsPerGame, so inserting or swapping an entry changes which counter a kind is measured by.
// The size is written out, so one entry too many fails to compile, while one too few compiles and
// leaves a last key with no name and a default of 0.
inline constexpr std::array<IntKey, 22> ObjectiveCounters{scorePerDay,
                                                          scorePerGame,
                                                          sixPerDay,
                                                          sixPerGame,
                                                          perfectPerDay,
                                                          perfectPerGame,
                                                          winConsecutiveMatches,
                                                          winMatchesPerDay,
                                                          overthrowsRunPerDay,
                                                          overthrowsRunPerGame,
                                                          runFourRunPerDay,
                                                          runFourRunPerGame,
                                                          rightHandBatsmanSixesPerDay,
                                                          leftHandBatsmanSixesPerDay,
                                                          rightHandBatsmanRunsPerDay,
                                                          leftHandBatsmanRunsPerDay,
                                                          winMatchWithoutSlowRunsPerDay,
                                                          playDotBallsPerDay,
                                                          playDotBallsPerGame,
                                                          beatHighScorePerDay,
                                                          shortRunsPerDay,
                                                          shortRunsPerGame};

// The three objective slots, n = 1..3: "Objective<n>_String" and the like (default empty / 0).
// Made once a slot and field: the objectives read them every frame.
const std::string& ObjectiveSlot(int n, std::string_view field);
// The targets already given per difficulty mode ("<mode>ObjectiveDetails") and its backup.
std::string ModeObjectiveDetails(std::string_view mode);
std::string TempModeObjectiveDetails(std::string_view mode);

}  // namespace Keys
