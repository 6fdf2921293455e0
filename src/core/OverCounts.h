#pragma once

#include <nlohmann/json.hpp>

#include "platform/runtime/Component.h"

class OverLog;

// What happened on the field in the over being played, for the over's line in the log.
class OverCounts : public Component {
public:
    static OverCounts* instance;

    int sixes = 0;
    int overthrows = 0;
    int reviews = 0;
    int wides = 0;
    int perfect_runs = 0;
    int slow_runs = 0;
    int short_runs = 0;
    int dives = 0;
    int coins = 0;

    void Awake() override { instance = this; }
    void Start() override;
    // Adds one to a count of this over (and to the over's line).
    static void Add(int OverCounts::*count, const char* name);
    // Every count shows in the over's line, zeros included.
    void OverStarted();
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

    // A new over starts from nothing.
    void Reset();
    // Adds the counts, by name, to an over's line.
    void AddTo(nlohmann::ordered_json& line) const;

private:
    OverLog* log_ = nullptr;
};
