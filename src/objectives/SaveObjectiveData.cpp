/*
 * Keeps the objective counters in memory and in the store, and copies the relevant ones to the
 * three current slots. Each Update method passes its counter numbers to Add, which changes memory,
 * writes everything out, reads it back and ends in SetFinalData. The resets go the other way: they
 * zero the store first and then reload memory from it.
 */
#include "objectives/SaveObjectiveData.h"

#include "platform/runtime/Scene.h"

SaveObjectiveData* SaveObjectiveData::instance = nullptr;

void SaveObjectiveData::Awake() {
    instance = this;
    prefs_ = Prefs(scene().services().prefs);
    // The names must be in place before the reset below, because reloading looks each counter up
    // by its dataName.
    for (size_t i = 0; i < COUNTERS; ++i) savedData[i].dataName = dataName[i];
    ResetPerGameData();
}

void SaveObjectiveData::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void SaveObjectiveData::ResetPerGameData() {
    // Counters that grow in pairs part here: 2 and 3 both count the same sixes, but 3 starts again
    // from 0 while 2 carries on.
    for (const int k : resetData) prefs_.SetInt(dataName[k], 0);
    GetUpdatedData();
}

void SaveObjectiveData::ResetAllGameData() {
    for (const std::string_view name : dataName) prefs_.SetInt(name, 0);
    GetUpdatedData();
}

void SaveObjectiveData::Add(std::initializer_list<int> counters, int n) {
    for (const int k : counters) savedData[k].data += n;
    SetUpdatedData();
}

void SaveObjectiveData::UpdateRuns(int n) {
    Add({0, 1}, n);
    // Counter 19 gets the same runs through a second Add, so n = 4 raises 0, 1 and 19 by 4 each.
    UpdateBeatScore(n);
}

void SaveObjectiveData::UpdateBeatScore(int n) {
    Add({19}, n);
}
void SaveObjectiveData::UpdateSixes(int n) {
    Add({2, 3}, n);
}
void SaveObjectiveData::UpdateRighthandBatsmenSix(int n) {
    Add({12}, n);
}
void SaveObjectiveData::UpdateLefthandBatsmenSix(int n) {
    Add({13}, n);
}
void SaveObjectiveData::UpdatePerfectRuns(int n) {
    Add({4, 5}, n);
}
void SaveObjectiveData::UpdateWinMatches(int n) {
    Add({6, 7}, n);
}
void SaveObjectiveData::UpdateOverthrowRuns(int n) {
    Add({8, 9}, n);
}
void SaveObjectiveData::UpdateFourRuns(int n) {
    Add({10, 11}, n);
}
void SaveObjectiveData::UpdateRighthandRuns(int n) {
    Add({14}, n);
}
void SaveObjectiveData::UpdateLefthandRuns(int n) {
    Add({15}, n);
}
void SaveObjectiveData::UpdateWinMatchesWithoutSlowRuns(int n) {
    Add({16}, n);
}
void SaveObjectiveData::UpdateDotBalls(int n) {
    Add({17, 18}, n);
}
void SaveObjectiveData::UpdateTakeShortRuns(int n) {
    Add({20, 21}, n);
}

void SaveObjectiveData::SetUpdatedData() {
    for (const DataInformation& d : savedData) prefs_.SetInt(d.dataName, d.data);
    GetUpdatedData();
}

void SaveObjectiveData::GetUpdatedData() {
    for (DataInformation& d : savedData) d.data = prefs_.GetInt(d.dataName, 0);
    SetFinalData();
}

void SaveObjectiveData::SetFinalData() {
    for (int n = 1; n <= 3; ++n) {
        const int kind = prefs_.GetInt(Keys::ObjectiveSlot(n, "Number"), 0);
        // A kind number from an older catalogue or a damaged save has no counter: no progress.
        const bool known = kind >= 0 && kind < static_cast<int>(COUNTERS);
        // A slot whose stored kind is 2 gets the value of savedData[2]. Memory must be up to date
        // by now, which is why GetUpdatedData calls this last.
        prefs_.SetInt(Keys::ObjectiveSlot(n, "Data"), known ? savedData[kind].data : 0);
    }
}
