#pragma once

#include <string>
#include <vector>

// One row of the difficulty table: the ranges an over of this difficulty is drawn from.
struct StressData {
    float minSR = 1;  // lowest target runs per ball
    float maxSR = 1;  // highest target runs per ball
    int minBalls = 3;
    int maxBalls = 4;  // bound: balls are drawn from minBalls to maxBalls - 1
    int minExtra = 1;
    int maxExtra = 2;  // bound: extra runs are drawn from minExtra to maxExtra - 1

    // Every over this row can draw has a plan: balls <= target + extra <= 4 x balls.
    bool AlwaysPlannable() const;

    // The table from data/<file>; the built-in table when the file is missing or has no usable row.
    static std::vector<StressData> LoadTable(const std::string& file = "stress.json");
    static std::vector<StressData> BuiltInTable();
};
