/*
 * Joins the parts unchanged and unchecked, so slot 2 with the field "String" gives
 * "Objective2_String"; letter case must match between calls.
 */
#include "core/Keys.h"

namespace Keys {

std::string ObjectiveSlot(int n, std::string_view field) {
    return "Objective" + std::to_string(n) + "_" + std::string(field);
}

std::string ModeObjectiveDetails(std::string_view mode) {
    return std::string(mode) + "ObjectiveDetails";
}

std::string TempModeObjectiveDetails(std::string_view mode) {
    return "temp" + std::string(mode) + "ObjectiveDetails";
}

}  // namespace Keys
