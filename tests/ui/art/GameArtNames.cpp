/*
 * Reads sprite names and side records straight from the JSON in the data folder, so that tests ask
 * the art for what the data names. A missing or malformed file does not throw: Read returns a
 * discarded value, which Collect passes over and Sides turns into an empty list.
 */
#include "GameArtNames.h"

#include <algorithm>
#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/runtime/DataFile.h"

namespace {

nlohmann::json Read(const std::string& name) {
    std::ifstream in(DataFile::Directory() + "/" + name);
    return nlohmann::json::parse(in, nullptr, false);
}

// Walks to any depth. A "sprite" key holding a string is taken once; one holding anything else is
// descended into. Object keys come in sorted order, array items in file order.
void Collect(const nlohmann::json& node, std::vector<std::string>& out) {
    if (node.is_object()) {
        for (auto it = node.begin(); it != node.end(); ++it) {
            if (it.key() == "sprite" && it->is_string()) {
                const std::string s = it->get<std::string>();
                if (std::find(out.begin(), out.end(), s) == out.end()) out.push_back(s);
            } else {
                Collect(*it, out);
            }
        }
    } else if (node.is_array()) {
        for (const auto& child : node) Collect(child, out);
    }
}

}  // namespace

std::vector<std::string> GameArtNames::ClipSprites() {
    std::vector<std::string> names;
    Collect(Read("animations.json"), names);
    return names;
}

std::vector<std::string> GameArtNames::PoseSprites() {
    return {"Batsman_Front",     "Batsman_Back",  "Bowler_Pose1", "Wicketkeeper_Sitting",
            "Fielder_StandSide", "Fielder_Front", "Fielder_Back"};
}

std::vector<GameArtNames::Side> GameArtNames::Sides() {
    std::vector<Side> sides;
    const nlohmann::json root = Read("teams.json");
    if (!root.is_object() || !root.contains("teams")) return sides;
    for (const auto& t : root["teams"]) {
        sides.push_back(
            {t.value("id", -1), t.value("sheet", ""), t.value("storeName", ""), t.value("shortName", "")});
    }
    return sides;
}
