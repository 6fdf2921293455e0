#pragma once

#include <string>
#include <vector>

class DataFile;

// The difficulty modes that objective levels draw their slots from.
enum class Modes { Easy1 = 0, Easy2 = 1, Medium1 = 2, Medium2 = 3, Hard1 = 4, Hard2 = 5 };
// What completing a level's three objectives hands out; any other value gives nothing.
enum class Rewards { NewTeams = 1, PerfectRunCount = 2, OverthrowsPercentage = 3 };

// One objective kind within one mode.
struct ObjectivesData {
    std::string displayText;
    // Where the target number goes into displayText; 0: no number, the target is the high score.
    int detailPlace = 0;
    // The objective level from which the kind may be chosen in this mode.
    int limit = 1;
    std::vector<int> details;
};

// One difficulty mode: its kinds, index = kind number = counter number.
struct Objectives {
    std::string modeName;
    int mode = 0;
    std::vector<ObjectivesData> objectives;
};

// The wording shared by every mode's kind of the same index.
struct UIObjectivesDetail {
    std::string displayText;
    int detailPlace = 0;
};

// One objective level: the mode of each slot and the reward.
struct LevelObjective {
    std::string levelName;
    int Objective1 = 0;
    int Objective2 = 0;
    int Objective3 = 0;
    int Reward = 0;
    int RewardData = 0;
};

// The whole catalogue, as the data file gives it.
struct ObjectiveCatalogue {
    std::vector<UIObjectivesDetail> UIObjectiveTextDetails;
    std::vector<Objectives> DifficultiesMode;
    std::vector<LevelObjective> Level;

    // Reads data/objectives.json (or another file of that shape); anything missing or mistyped is
    // reported with the file and key and left out or defaulted.
    static ObjectiveCatalogue Load(const DataFile& file);
    static ObjectiveCatalogue Load();
};
