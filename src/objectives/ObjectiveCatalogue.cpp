/*
 * Turns the objectives data file into the catalogue of texts, modes and levels. The three sections
 * are read alike: the keys are checked, values get defaults, and problems are reported under a
 * path such as modes[2].objectives[0]. Position carries meaning, since text i and kind i of a mode
 * both belong to counter i, so a faulty entry is kept with defaults instead of being dropped,
 * which would shift those after it.
 */
#include "objectives/ObjectiveCatalogue.h"

#include <initializer_list>
#include <string_view>

#include "objectives/SaveObjectiveData.h"
#include "platform/runtime/DataFile.h"

namespace {

// Texts joined by appending (g++ 12 warns wrongly on sums of a literal and a temporary).
std::string Join(std::initializer_list<std::string_view> parts) {
    std::string text;
    for (const std::string_view p : parts) text.append(p);
    return text;
}

std::string At(std::string_view list, size_t i) {
    return Join({list, "[", std::to_string(i), "]"});
}

}  // namespace

ObjectiveCatalogue ObjectiveCatalogue::Load() {
    return Load(DataFile::Load("objectives.json"));
}

ObjectiveCatalogue ObjectiveCatalogue::Load(const DataFile& f) {
    ObjectiveCatalogue c;
    // The result is then an empty catalogue; with no levels, ObjectiveScript chooses no
    // objectives.
    if (!f.ok()) return c;
    const nlohmann::json& root = f.root();
    f.CheckKeys(root, {"comment", "texts", "modes", "levels"});
    const auto texts = f.Get<nlohmann::json>(root, "texts", nlohmann::json::array());
    for (size_t i = 0; i < texts.size(); ++i) {
        const nlohmann::json& t = texts[i];
        const std::string where = At("texts", i);
        f.CheckKeys(t, {"counter", "displayText", "detailPlace"}, where);
        UIObjectivesDetail d;
        d.displayText = f.GetOptional<std::string>(t, "displayText", "", where);
        d.detailPlace = f.GetOptional<int>(t, "detailPlace", 0, where);
        // A place equal to the text's length is allowed and inserts at the end: for 10 characters,
        // 0 to 10 pass while -1 and 11 are reported. The fallback 0 makes it a kind without a
        // number, whose target is the high score.
        if (d.detailPlace < 0 || d.detailPlace > static_cast<int>(d.displayText.size())) {
            f.Report(Join({where, ".detailPlace"}), "lies outside its text");
            d.detailPlace = 0;
        }
        // The counter's name is there for the reader of the file; it must name the right counter.
        const std::string counter = f.GetOptional<std::string>(t, "counter", "", where);
        if (i < SaveObjectiveData::dataName.size() && counter != SaveObjectiveData::dataName[i])
            f.Report(Join({where, ".counter"}), Join({"should be \"", SaveObjectiveData::dataName[i], "\""}));
        c.UIObjectiveTextDetails.push_back(d);
    }
    // A wrong count is only reported; ObjectiveScript later copies as many texts as both the list
    // and the mode have.
    if (c.UIObjectiveTextDetails.size() != SaveObjectiveData::COUNTERS)
        f.Report("texts",
                 Join({"needs ", std::to_string(SaveObjectiveData::COUNTERS), " entries, one per counter"}));

    const auto modes = f.Get<nlohmann::json>(root, "modes", nlohmann::json::array());
    for (size_t i = 0; i < modes.size(); ++i) {
        const nlohmann::json& m = modes[i];
        const std::string where = At("modes", i);
        f.CheckKeys(m, {"modeName", "mode", "objectives"}, where);
        Objectives mode;
        mode.modeName = f.GetOptional<std::string>(m, "modeName", Join({"Mode", std::to_string(i)}), where);
        // The default -1 differs from the 0 that a level's missing slot gets, so the two do not
        // match by accident in FindMode.
        mode.mode = f.GetOptional<int>(m, "mode", -1, where);
        const auto kinds = f.GetOptional<nlohmann::json>(m, "objectives", nlohmann::json::array(), where);
        for (size_t k = 0; k < kinds.size(); ++k) {
            const std::string kw = Join({where, ".", At("objectives", k)});
            f.CheckKeys(kinds[k], {"limit", "details"}, kw);
            ObjectivesData d;
            // Limit 1 opens the kind from the first level, and an empty details list makes the
            // high score its target.
            d.limit = f.GetOptional<int>(kinds[k], "limit", 1, kw);
            d.details = f.GetOptional<std::vector<int>>(kinds[k], "details", {}, kw);
            mode.objectives.push_back(d);
        }
        // Kind numbers double as counter numbers, so a surplus kind would have no counter to
        // measure it. Cutting from the end leaves the other kinds' numbers unchanged.
        if (mode.objectives.size() > SaveObjectiveData::COUNTERS) {
            f.Report(Join({where, ".objectives"}), "has more kinds than there are counters");
            mode.objectives.resize(SaveObjectiveData::COUNTERS);
        }
        c.DifficultiesMode.push_back(std::move(mode));
    }

    const auto levels = f.Get<nlohmann::json>(root, "levels", nlohmann::json::array());
    for (size_t i = 0; i < levels.size(); ++i) {
        const nlohmann::json& l = levels[i];
        const std::string where = At("levels", i);
        f.CheckKeys(l, {"levelName", "Objective1", "Objective2", "Objective3", "Reward", "RewardData"},
                    where);
        LevelObjective level;
        level.levelName = f.GetOptional<std::string>(l, "levelName", "", where);
        level.Objective1 = f.GetOptional<int>(l, "Objective1", 0, where);
        level.Objective2 = f.GetOptional<int>(l, "Objective2", 0, where);
        level.Objective3 = f.GetOptional<int>(l, "Objective3", 0, where);
        // 0 is none of the Rewards values, so a level without this key hands out nothing.
        level.Reward = f.GetOptional<int>(l, "Reward", 0, where);
        level.RewardData = f.GetOptional<int>(l, "RewardData", 0, where);
        c.Level.push_back(level);
    }
    return c;
}
