/*
 * Lays tuning values from a JSON data file over the controller's current ones, using each current
 * value as the fallback, so a partial file is enough. The file must load and hold an "adaptation"
 * object before any field is touched. Ladder positions and the power-shot count pass a range test
 * before they are stored.
 */
#include "core/LevelAdaptation.h"

#include <tuple>

#include "core/GST.h"
#include "platform/runtime/DataFile.h"

namespace {

// Both sizes come from the array types, so the accepted range follows the ladders when they grow
// or shrink.
constexpr int SLOPES = static_cast<int>(std::tuple_size_v<decltype(GST::slopeList)>);
constexpr int CAPS = static_cast<int>(std::tuple_size_v<decltype(GST::maxLevelList)>);

// A stored index outside its ladder keeps the controller's own.
int Index(const DataFile& data, const nlohmann::json& obj, const char* key, int current, int size) {
    // With a size of 3, the values 0, 1 and 2 pass; -1 or 3 is reported and the current index
    // stays.
    const int value = data.Get<int>(obj, key, current);
    if (value >= 0 && value < size) return value;
    data.Report(std::string("adaptation.") + key, "is outside the ladder of " + std::to_string(size));
    return current;
}

}  // namespace

void LevelAdaptation::LoadInto(GST& gst, const std::string& file) {
    const DataFile data = DataFile::Load(file);
    if (!data.ok()) return;
    const nlohmann::json& root = data.root();
    // The presence test must come first, because operator[] on a const json object requires the
    // key to exist.
    if (!root.contains("adaptation") || !root["adaptation"].is_object()) {
        data.Report("adaptation", "is missing or not an object; the built-in values are used");
        return;
    }
    const nlohmann::json& obj = root["adaptation"];
    data.CheckKeys(obj,
                   {"thresholdBadLevel", "thresholdMediumLevel", "thresholdGoodLevel", "currentSlopeNo",
                    "currentMaxNo", "powerShotThreshold"},
                   "adaptation");
    gst.thresholdBadLevel = data.Get<float>(obj, "thresholdBadLevel", gst.thresholdBadLevel);
    gst.thresholdMediumLevel = data.Get<float>(obj, "thresholdMediumLevel", gst.thresholdMediumLevel);
    gst.thresholdGoodLevel = data.Get<float>(obj, "thresholdGoodLevel", gst.thresholdGoodLevel);
    gst.currentSlopeNo = Index(data, obj, "currentSlopeNo", gst.currentSlopeNo, SLOPES);
    gst.currentMaxNo = Index(data, obj, "currentMaxNo", gst.currentMaxNo, CAPS);
    // Below one perfect run a power shot would be earned by nothing.
    const int threshold = data.Get<int>(obj, "powerShotThreshold", gst.powerShotThreshold);
    if (threshold >= 1) {
        gst.powerShotThreshold = threshold;
    } else {
        data.Report("adaptation.powerShotThreshold", "is below 1");
    }
}
