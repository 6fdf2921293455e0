/*
 * Picks sets of three objectives from a levelled catalogue, keeps them in the prefs, notices when
 * they are met and pays out the level's reward. A renewal settles the level, draws a kind and a
 * target for each slot and stores the result; the completion check later ticks the slots, and the
 * reward falls due once all three are ticked. Used targets are remembered in one text per mode, a
 * '0' or '1' for each target, and a snapshot of it lets a replaced set return what it took. The
 * catalogue has to be filled before Awake, which copies the shared wordings into it.
 */
#include "objectives/ObjectiveScript.h"

#include <algorithm>

#include "core/GST.h"
#include "core/Keys.h"
#include "objectives/ObjectiveOverthrow.h"
#include "objectives/ObjectiveSixes.h"
#include "objectives/ObjectiveTimer.h"
#include "objectives/SaveObjectiveData.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/save/SaveBatch.h"
#include "services/Analytics.h"
#include "ui/IFreeTeamGift.h"

ObjectiveScript* ObjectiveScript::instance = nullptr;

namespace {

// Indexed by the level's Reward value, so the order must follow the Rewards enum; the blank entry
// fills index 0.
constexpr const char* GIFT_NAMES[] = {"", "REWARD : NEW TEAM", "REWARD : SIX METER UPGRADE",
                                      "REWARD : INCREASE OVERTHROW CHANCES"};

}  // namespace

void ObjectiveScript::UseCatalogue(const ObjectiveCatalogue& catalogue) {
    DifficultiesMode = catalogue.DifficultiesMode;
    UIObjectiveTextDetails = catalogue.UIObjectiveTextDetails;
    Level = catalogue.Level;
}

void ObjectiveScript::Awake() {
    instance = this;
    prefs_ = Prefs(scene().services().prefs);
    if (objectiveData == nullptr) objectiveData = gameObject().GetComponent<SaveObjectiveData>();
    if (objectiveTimer == nullptr) objectiveTimer = gameObject().GetComponent<ObjectiveTimer>();
    AssignObjectiveText();
}

void ObjectiveScript::Start() {
    if (teamGift == nullptr) teamGift = scene().FindComponent<IFreeTeamGift>();
}

void ObjectiveScript::OnDestroy() {
    // If another instance has taken over in the meantime, its pointer must survive this one's
    // destruction.
    if (instance == this) instance = nullptr;
}

void ObjectiveScript::AssignObjectiveText() {
    // The usage texts are built once per save; on later starts the marks of targets already given
    // must be kept. The wordings are copied at every start, since they live in memory.
    const bool build = prefs_.Get(Keys::AssignedDetails) == 0;
    for (Objectives& mode : DifficultiesMode) {
        const size_t n = std::min(UIObjectiveTextDetails.size(), mode.objectives.size());
        for (size_t k = 0; k < n; ++k) {
            mode.objectives[k].displayText = UIObjectiveTextDetails[k].displayText;
            mode.objectives[k].detailPlace = UIObjectiveTextDetails[k].detailPlace;
        }
        // One '0' per target: a mode whose kinds have 3, 2 and 4 targets gets nine zeros.
        if (build)
            prefs_.SetString(Keys::ModeObjectiveDetails(mode.modeName), std::string(TargetCount(mode), '0'));
    }
    prefs_.Set(Keys::AssignedDetails, 1);
}

void ObjectiveScript::StartTimer_Objective() {
    if (objectiveTimer != nullptr) objectiveTimer->StartObjectiveTimer();
}

int ObjectiveScript::CurrentLevel() const {
    // The inner max keeps the clamp's bounds in order for an empty catalogue. The result is then
    // 1, which is no valid entry, so callers test Level.empty() before they index with it.
    return std::clamp(prefs_.Get(Keys::Objective_currentLevel), 1, std::max(1, LevelCount()));
}

bool ObjectiveScript::AllThreeComplete() const {
    for (int n = 1; n <= 3; ++n) {
        if (prefs_.GetInt(Keys::ObjectiveSlot(n, "Complete"), 0) != 1) return false;
    }
    return true;
}

// Works in a fixed order: settle the level, return the replaced set's targets, take the snapshot,
// choose, then store. Returning targets after the snapshot or after the choice would mix the old
// set's marks with the new one's.
void ObjectiveScript::CurrentObjectives() {
    if (Level.empty()) return;
    const SaveBatch batch(scene().services().prefs);
    ++renewals_;
    _hasObjectiveData.clear();
    _hasObjectiveNumber = 0;
    const int stored = prefs_.Get(Keys::Objective_currentLevel);
    // Past the last level there is nothing left to choose (older saves went one past it).
    if (stored > LevelCount()) {
        // With 20 levels, a stored 21 is brought back to 20.
        prefs_.Set(Keys::Objective_currentLevel, LevelCount());
        prefs_.Set(Keys::Objective_AllComplete, 1);
        return;
    }
    int level = CurrentLevel();
    // tempObjectiveDone is set at the end of a renewal, so it tells that a set has been given out;
    // completion flags without one do not raise the level.
    const bool complete = prefs_.Get(Keys::tempObjectiveDone) == 1 && AllThreeComplete();
    if (complete && level >= LevelCount()) {
        // The last level's set is done: the objectives are finished for good, at the last level.
        prefs_.Set(Keys::Objective_AllComplete, 1);
        prefs_.Set(Keys::Objective_starts, 0);
        return;
    }
    if (complete) {
        ++level;
        prefs_.Set(Keys::Objective_currentLevel, level);
        // A new level may send its event again. A set replaced at the same level leaves the flag
        // at 1, so no second event goes out for it.
        prefs_.Set(Keys::Objective_SendAnalytics, 0);
    } else {
        // Writes the clamped value back, so a stored 0 becomes 1.
        prefs_.Set(Keys::Objective_currentLevel, level);
        if (prefs_.Get(Keys::tempObjectiveDone) == 1) {
            // The replaced set gives back the targets it had taken.
            const LevelObjective& entry = Level[level - 1];
            for (const Objectives& mode : DifficultiesMode) {
                if (mode.mode != entry.Objective1 && mode.mode != entry.Objective2 &&
                    mode.mode != entry.Objective3)
                    continue;
                const std::string backup =
                    prefs_.GetString(Keys::TempModeObjectiveDetails(mode.modeName), "");
                // The snapshot counts only if its length matches the catalogue. If it holds 7
                // marks and the mode now has 9 targets, its positions would belong to other
                // targets, so the present marks stay.
                if (backup.size() == TargetCount(mode))
                    prefs_.SetString(Keys::ModeObjectiveDetails(mode.modeName), backup);
            }
        }
    }
    if (prefs_.Get(Keys::Objective_SendAnalytics) == 0) {
        SendAnalytics(level);
        prefs_.Set(Keys::Objective_SendAnalytics, 1);
    }
    if (objectiveData != nullptr) objectiveData->ResetAllGameData();
    currentLevelObjective = level;
    // One snapshot of the usage before this set marks anything: replacing the set restores it.
    for (const Objectives& mode : DifficultiesMode)
        prefs_.SetString(Keys::TempModeObjectiveDetails(mode.modeName), UsageText(mode));

    const LevelObjective& entry = Level[level - 1];
    // The slots are chosen one after another because each choice looks at the kinds already taken;
    // _hasObjectiveData was emptied above for this.
    ChooseSlot(0, entry.Objective1, level);
    ChooseSlot(1, entry.Objective2, level);
    ChooseSlot(2, entry.Objective3, level);

    // Sorts a copy by text length, shortest first, with equal lengths staying in their order:
    // lengths 30, 18 and 24 end as 18, 24 and 30. The stored slot number is therefore the display
    // order and need not match Objective1 to Objective3 of the level.
    std::array<SortData, 3> sorted = obj;
    for (size_t i = 0; i < sorted.size(); ++i) {
        for (size_t j = 0; j + 1 < sorted.size() - i; ++j) {
            if (sorted[j + 1].tempString.size() < sorted[j].tempString.size())
                std::swap(sorted[j], sorted[j + 1]);
        }
    }
    for (int n = 1; n <= 3; ++n) {
        const SortData& s = sorted[n - 1];
        prefs_.SetString(Keys::ObjectiveSlot(n, "String"), s.tempString);
        prefs_.SetInt(Keys::ObjectiveSlot(n, "Details"), s.tempDetail);
        prefs_.SetInt(Keys::ObjectiveSlot(n, "Number"), s.tempObjectiveNum);
        prefs_.SetInt(Keys::ObjectiveSlot(n, "Complete"), 0);
    }
    const int reward = entry.Reward;
    prefs_.Set(Keys::Objective_GiveGiftName, reward >= 1 && reward <= 3 ? GIFT_NAMES[reward] : "");
    // Opens the reward for the new set; RewardDue refuses as long as this is not 0.
    prefs_.Set(Keys::Objective_GiveGift, 0);
    prefs_.Set(Keys::tempObjectiveDone, 1);
    prefs_.Set(Keys::Objective_starts, 1);
    // Called once the slots hold the new kinds and targets, whereas ResetAllGameData ran before
    // the choice.
    if (objectiveData != nullptr) objectiveData->SetFinalData();
}

const Objectives* ObjectiveScript::FindMode(int modeNumber) const {
    for (const Objectives& m : DifficultiesMode) {
        if (m.mode == modeNumber) return &m;
    }
    return nullptr;
}

// A kind without targets gives 0, which must not be used as an index into its empty details.
int ObjectiveScript::DrawTarget(const Objectives& mode, int kind) {
    const int n = static_cast<int>(mode.objectives[kind].details.size());
    return n > 0 ? scene().random().Range(0, n) : 0;
}

// Tries three passes until one decides: kinds that unlock at this level, then random draws, then
// the first unlocked kind outside the set with its marks cleared. The finished text, kind and
// target go into obj[slot].
void ObjectiveScript::ChooseSlot(int slot, int modeNumber, int level) {
    const Objectives* found = FindMode(modeNumber);
    if (found == nullptr || found->objectives.empty()) return;
    const Objectives& mode = *found;
    const int kinds = static_cast<int>(mode.objectives.size());
    Random& random = scene().random();
    int k = random.Range(0, kinds);
    int t = DrawTarget(mode, k);
    bool decided = false;
    // A kind that unlocks at this very level comes first.
    for (int i = 0; i < kinds && !decided; ++i) {
        if (mode.objectives[i].limit != level) continue;
        // A result of 2 has also recorded the kind as taken. If TakeTarget then fails, the random
        // draws below refuse that kind, and only the last pass can bring it back.
        if (checkIfCurrentObjectiveExist(mode.objectives[i], level, i) != 2) continue;
        k = i;
        t = DrawTarget(mode, k);
        decided = TakeTarget(mode, k, t);
    }
    // The bound is needed because the draws may keep hitting kinds that are locked or taken,
    // perhaps with no other kind left.
    for (int draw = 0; !decided && draw < MAX_DRAWS; ++draw) {
        if (checkIfCurrentObjectiveExist(mode.objectives[k], level, k) == 2) {
            t = DrawTarget(mode, k);
            decided = TakeTarget(mode, k, t);
        }
        if (!decided) k = random.Range(0, kinds);
    }
    // Every draw failed (the unlocked kinds are taken or their targets used up): the first kind
    // that is not in the set starts its targets afresh.
    for (int i = 0; i < kinds && !decided; ++i) {
        // Locked kinds stay out even in this last pass.
        if (mode.objectives[i].limit > level) continue;
        if (std::find(_hasObjectiveData.begin(), _hasObjectiveData.end(), i) != _hasObjectiveData.end()) {
            // Taken in this renewal but given up for want of targets: it may still fill this slot.
            bool inSet = false;
            for (int s = 0; s < slot; ++s) inSet = inSet || obj[s].tempObjectiveNum == i;
            if (inSet) continue;
        } else {
            _hasObjectiveData.push_back(i);
            ++_hasObjectiveNumber;
        }
        k = i;
        // After clearing, the first target drawn is free, even for a kind with a single target,
        // which TakeTarget gives up once it is used.
        ClearMarks(mode, k);
        t = DrawTarget(mode, k);
        decided = TakeTarget(mode, k, t);
    }
    if (!decided) return;

    const ObjectivesData& kind = mode.objectives[k];
    const int highscore = prefs_.Get(Keys::highscore);
    // The number goes in with a space after it: "SCORE RUNS" with place 6 and target 50 becomes
    // "SCORE 50 RUNS".
    int value = kind.details.empty() ? highscore : kind.details[t];
    std::string text = kind.displayText;
    if (kind.detailPlace != 0 && kind.detailPlace <= static_cast<int>(text.size())) {
        text.insert(static_cast<size_t>(kind.detailPlace), std::to_string(value).append(" "));
    } else {
        // Without a usable place the text shows no number, and the high score replaces any target
        // drawn from details.
        value = highscore;
    }
    obj[slot] = SortData{text, k, value};
}

// The target is both input and output: the caller's draw is tried first, and on success it holds
// the index that was marked.
bool ObjectiveScript::TakeTarget(const Objectives& mode, int kind, int& target) {
    const ObjectivesData& data = mode.objectives[kind];
    if (data.details.empty()) return true;
    const int n = static_cast<int>(data.details.size());
    const std::string usage = UsageText(mode);
    const int first = Position(mode, kind, 0);
    // Looks at this kind's stretch of the usage text only. With kinds of 3 and 2 targets and the
    // text "10111", kind 1 starts at 3 and reads "11", so it is exhausted; clearing it gives
    // "10100".
    const bool exhausted = usage.compare(first, n, std::string(n, '1')) == 0;
    if (exhausted) {
        // A lone target would come straight back after clearing, so the kind is given up and the
        // slot looks for another.
        if (n < 2) return false;
        // Every target of this kind has been given: they all come round again.
        ClearMarks(mode, kind);
    }
    // At least one target is free by now. A failed try marks nothing, so repeating the draw costs
    // no targets.
    for (int draw = 0; draw < MAX_DRAWS; ++draw) {
        if (SaveDetails(mode, kind, target) == 2) return true;
        target = DrawTarget(mode, kind);
    }
    // Unlucky draws: the first target still unmarked.
    for (target = 0; target < n; ++target) {
        if (SaveDetails(mode, kind, target) == 2) return true;
    }
    return false;
}

// Other kinds of the mode keep their marks. UsageText returns a text of the catalogue's length,
// which keeps the replaced stretch within bounds.
void ObjectiveScript::ClearMarks(const Objectives& mode, int kind) {
    std::string usage = UsageText(mode);
    const int n = static_cast<int>(mode.objectives[kind].details.size());
    usage.replace(static_cast<size_t>(Position(mode, kind, 0)), static_cast<size_t>(n), std::string(n, '0'));
    prefs_.SetString(Keys::ModeObjectiveDetails(mode.modeName), usage);
}

int ObjectiveScript::checkIfCurrentObjectiveExist(const ObjectivesData& data, int currentLevel,
                                                  int objectiveNumber) {
    if (currentLevel < data.limit) return 1;
    if (std::find(_hasObjectiveData.begin(), _hasObjectiveData.end(), objectiveNumber) !=
        _hasObjectiveData.end())
        return 1;
    // A successful test also takes the kind, so call this only when the kind is really wanted.
    // Only the number is kept, without the mode: kind 4 taken from one mode is refused in the
    // others as well.
    _hasObjectiveData.push_back(objectiveNumber);
    ++_hasObjectiveNumber;
    return 2;
}

int ObjectiveScript::SaveDetails(const Objectives& mode, int objectiveNum, int objectivedetailNum) {
    const ObjectivesData& data = mode.objectives[objectiveNum];
    if (data.details.empty()) return 2;
    // An index past the kind's last target would fall on the marks of the next kind.
    if (objectivedetailNum < 0 || objectivedetailNum >= static_cast<int>(data.details.size())) return 1;
    std::string usage = UsageText(mode);
    const size_t p = static_cast<size_t>(Position(mode, objectiveNum, objectivedetailNum));
    if (usage[p] == '1') return 1;
    usage[p] = '1';
    prefs_.SetString(Keys::ModeObjectiveDetails(mode.modeName), usage);
    return 2;
}

// The kinds' targets lie end to end in the usage text. With 3, 2 and 4 targets, target 1 of kind 2
// is at 3 + 2 + 1 = 6. Changing the order or number of targets in the catalogue shifts these
// positions.
int ObjectiveScript::Position(const Objectives& mode, int kind, int target) {
    int p = 0;
    for (int i = 0; i < kind; ++i) p += static_cast<int>(mode.objectives[i].details.size());
    return p + target;
}

size_t ObjectiveScript::TargetCount(const Objectives& mode) {
    size_t n = 0;
    for (const ObjectivesData& d : mode.objectives) n += d.details.size();
    return n;
}

std::string ObjectiveScript::UsageText(const Objectives& mode) const {
    std::string usage = prefs_.GetString(Keys::ModeObjectiveDetails(mode.modeName), "");
    // The repaired text is only returned; it reaches the prefs when a caller stores it.
    const bool fits = usage.size() == TargetCount(mode) &&
                      std::all_of(usage.begin(), usage.end(), [](char c) { return c == '0' || c == '1'; });
    // Written by an older catalogue, or damaged: every target of the mode is fresh again.
    return fits ? usage : std::string(TargetCount(mode), '0');
}

void ObjectiveScript::SendAnalytics(int level) {
    if (level < 1 || level > 20) return;
    Analytics* analytics = Analytics::instance;
    if (analytics == nullptr) return;
    // The level's key is found by counting on from ObjectiveLevel_1, so level 3 is two further on;
    // the keys for levels 1 to 20 must stay consecutive.
    analytics->SendEvent(static_cast<AnalKeys>(static_cast<int>(AnalKeys::ObjectiveLevel_1) + level - 1),
                         -10);
}

float ObjectiveScript::Ratio(int n) const {
    const int data = prefs_.GetInt(Keys::ObjectiveSlot(n, "Data"), 0);
    const int details = prefs_.GetInt(Keys::ObjectiveSlot(n, "Details"), 0);
    return static_cast<float>(static_cast<double>(data) / static_cast<double>(details == 0 ? 1 : details));
}

// Each entry holds a slot's text only in the call that ticks it and is empty otherwise, so a
// completed objective is reported once per set.
std::vector<std::string> ObjectiveScript::CompleteFirstObjective() {
    std::vector<std::string> result(3);
    bool all = true;
    for (int n = 1; n <= 3; ++n) {
        const bool achieved = Ratio(n) >= 1;
        const bool ticked = prefs_.GetInt(Keys::ObjectiveSlot(n, "Complete"), 0) == 1;
        // A slot ticked earlier stays done when a new game zeroes its per-game counter.
        all = all && (achieved || ticked);
        if (achieved && !ticked) {
            result[n - 1] = prefs_.GetString(Keys::ObjectiveSlot(n, "String"), "");
            prefs_.SetInt(Keys::ObjectiveSlot(n, "Complete"), 1);
        }
    }
    // The finger and the hint send the player to collect the reward: not once it has been.
    if (all && prefs_.Get(Keys::Objective_GiveGift) == 0 && prefs_.Get(Keys::unlockedFirstObjective) == 0) {
        // unlockedFirstObjective is set together with the finger, so later sets do not bring the
        // finger up again from here.
        prefs_.Set(Keys::Objective_finger, 1);
        prefs_.Set(Keys::unlockedFirstObjective, 1);
    }
    return result;
}

// The level test refuses a stored level past the last one, which has no entry to take a reward
// from.
bool ObjectiveScript::RewardDue() const {
    return prefs_.Get(Keys::tempObjectiveDone) == 1 &&
           prefs_.Get(Keys::Objective_currentLevel) <= LevelCount() && AllThreeComplete() &&
           prefs_.Get(Keys::Objective_GiveGift) == 0;
}

void ObjectiveScript::ObjectiveReward() {
    if (Level.empty() || !RewardDue()) return;
    // Set before anything is handed out, so a second call stops at RewardDue and pays nothing.
    prefs_.Set(Keys::Objective_GiveGift, 1);
    // Reads the level just completed, so the reward must be collected before CurrentObjectives
    // raises the level.
    const LevelObjective& entry = Level[CurrentLevel() - 1];
    switch (entry.Reward) {
        case static_cast<int>(Rewards::NewTeams):
            if (teamGift != nullptr) teamGift->OnPressedObjectiveReward();
            break;
        case static_cast<int>(Rewards::PerfectRunCount): {
            // An upgrade only ever lowers the perfect runs a power shot needs (never below 1): a level's
            // value above the one in force would make the upgrade a loss.
            const int fallback =
                GST::instance != nullptr ? GST::instance->powerShotThreshold : entry.RewardData;
            // The first upgrade compares with the fallback, later ones with the stored threshold.
            // The lower bound of 1 also keeps the limits of the clamp below in order.
            const int before = std::max(1, prefs_.Get(Keys::ObjectiveRewad_Sixes, fallback));
            // With 4 in force, a level value of 3 gives 3, 6 stays at 4 and 0 becomes 1. The
            // screen reads this value back, so it must be stored before the screen opens.
            prefs_.Set(Keys::ObjectiveRewad_Sixes, std::clamp(entry.RewardData, 1, before));
            if (sixGift != nullptr) {
                sixGift->thresholdBefore = before;
                sixGift->OnRewarButtonPressed();
            }
            break;
        }
        case static_cast<int>(Rewards::OverthrowsPercentage):
            // Unlike the threshold above, this value replaces the earlier one as it stands, higher
            // or lower.
            prefs_.Set(Keys::ObjectiveRewad_Overthrow, entry.RewardData);
            if (overthrowGift != nullptr) overthrowGift->OnRewarButtonPressed();
            break;
        default:
            break;
    }
}
