#include "core/Keys.h"

#include <deque>

namespace Keys {

const std::string& ObjectiveSlot(int n, std::string_view field) {
    struct Slot {
        int n;
        std::string field;
        std::string key;
    };
    // A deque keeps its elements in place as it grows: the references handed out stay good.
    static std::deque<Slot> made;
    for (const Slot& s : made) {
        if (s.n == n && s.field == field) return s.key;
    }
    made.push_back({n, std::string(field), "Objective" + std::to_string(n) + "_" + std::string(field)});
    return made.back().key;
}

std::string ModeObjectiveDetails(std::string_view mode) {
    return std::string(mode) + "ObjectiveDetails";
}

std::string TempModeObjectiveDetails(std::string_view mode) {
    return "temp" + std::string(mode) + "ObjectiveDetails";
}

}  // namespace Keys
