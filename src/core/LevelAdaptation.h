#pragma once

#include <string>

class GST;

// The scene's values for how the difficulty level adapts to the player (the re-plan thresholds, the
// slope and cap a first game starts on, the perfect runs per power shot), kept beside the difficulty
// table in data/stress.json under "adaptation". The fixed ladders stay in the controller.
class LevelAdaptation {
public:
    // Sets the controller's values from data/<file> before the scene begins; what is missing or
    // unusable keeps the controller's own value (reported).
    static void LoadInto(GST& gst, const std::string& file = "stress.json");
};
