#pragma once

#include <array>
#include <string_view>

#include "core/ISaveObjectiveData.h"
#include "core/Keys.h"
#include "core/Prefs.h"
#include "platform/runtime/Component.h"

// One counter: its stored key and its value in memory.
struct DataInformation {
    std::string_view dataName;
    int data = 0;
};

// The 22 objective counters the match feeds, kept in the store, and the three current objectives'
// progress copies ("Objective<n>_Data"), refreshed after every change.
class SaveObjectiveData : public Component, public ISaveObjectiveData {
public:
    static SaveObjectiveData* instance;
    static constexpr size_t COUNTERS = Keys::ObjectiveCounters.size();

    // The counters' names, index = kind number.
    static constexpr std::array<std::string_view, COUNTERS> dataName = [] {
        std::array<std::string_view, COUNTERS> names{};
        for (size_t i = 0; i < COUNTERS; ++i) names[i] = Keys::ObjectiveCounters[i].name;
        return names;
    }();
    // The counters zeroed at every game start.
    static constexpr std::array<int, 8> resetData{1, 3, 5, 6, 9, 11, 18, 21};

    std::array<DataInformation, COUNTERS> savedData{};

    void Awake() override;
    void OnDestroy() override;

    void ResetPerGameData() override;
    void ResetAllGameData() override;
    void UpdateRuns(int n) override;
    void UpdateBeatScore(int n);
    void UpdateSixes(int n) override;
    void UpdateRighthandBatsmenSix(int n) override;
    void UpdateLefthandBatsmenSix(int n) override;
    void UpdatePerfectRuns(int n) override;
    void UpdateWinMatches(int n) override;
    void UpdateOverthrowRuns(int n) override;
    void UpdateFourRuns(int n) override;
    void UpdateRighthandRuns(int n) override;
    void UpdateLefthandRuns(int n) override;
    void UpdateWinMatchesWithoutSlowRuns(int n) override;
    void UpdateDotBalls(int n) override;
    void UpdateTakeShortRuns(int n) override;

    // Writes the counters in memory to the store, then reads them back.
    void SetUpdatedData();
    // Reads the counters from the store, then refreshes the progress copies.
    void GetUpdatedData();
    // Each slot's progress = the stored counter of its kind (a kind number out of range gives 0).
    void SetFinalData();

private:
    void Add(std::initializer_list<int> counters, int n);

    Prefs prefs_;
};
