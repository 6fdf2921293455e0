/*
 * Reads a button and panel style from a JSON data file and picks button heights from it. Load
 * opens the file and passes it to FromData, which reads each key with a default-built UIStyle's
 * value as the fallback, so a partial file still gives a complete style. ButtonHeight then works
 * on the loaded list alone.
 */
#include "platform/ui/UIStyle.h"

#include "platform/runtime/DataFile.h"

#include <cmath>

namespace {

Color ReadColor(const DataFile& data, const char* key, Color fallback) {
    return data.Get<Color>(key, fallback);
}

SoftShadow ReadShadow(const DataFile& data, const char* key, SoftShadow fallback) {
    const nlohmann::json& root = data.root();
    // Checked before at(), which throws on an absent key; a value that is no object also leaves
    // the whole fallback in place.
    if (!root.contains(key) || !root.at(key).is_object()) {
        data.Report(key, "is missing");
        return fallback;
    }
    const nlohmann::json& s = root.at(key);
    data.CheckKeys(s, {"on", "offsetX", "offsetY", "blur", "alpha"}, key);
    SoftShadow out = fallback;
    out.on = data.Get<bool>(s, "on", fallback.on);
    out.offset = {data.Get<float>(s, "offsetX", fallback.offset.x),
                  data.Get<float>(s, "offsetY", fallback.offset.y)};
    out.blur = data.Get<float>(s, "blur", fallback.blur);
    // Only the alpha comes from the file; red, green and blue stay the fallback's.
    out.color.a = data.Get<float>(s, "alpha", fallback.color.a);
    return out;
}

}  // namespace

UIStyle UIStyle::Load(const std::string& file) {
    const DataFile data = DataFile::Load(file);
    if (!data.ok()) return UIStyle{};
    return FromData(data);
}

UIStyle UIStyle::FromData(const DataFile& data) {
    const UIStyle d;
    data.CheckKeys(data.root(), {"buttonColor", "buttonTextColor", "buttonCornerRadius", "buttonFontSize",
                                 "buttonShadow", "buttonHeights", "panelColor", "panelCornerRadius",
                                 "panelShadow", "textColor", "titleFontSize", "bodyFontSize"});
    UIStyle s;
    s.buttonColor = ReadColor(data, "buttonColor", d.buttonColor);
    s.buttonTextColor = ReadColor(data, "buttonTextColor", d.buttonTextColor);
    s.buttonCornerRadius = data.Get<float>("buttonCornerRadius", d.buttonCornerRadius);
    s.buttonFontSize = data.Get<float>("buttonFontSize", d.buttonFontSize);
    s.buttonShadow = ReadShadow(data, "buttonShadow", d.buttonShadow);
    const std::vector<float> heights = data.Get<std::vector<float>>("buttonHeights", d.buttonHeights);
    // An empty list is refused and s keeps its initial heights, so ButtonHeight still has some to
    // choose from.
    if (heights.empty()) {
        data.Report("buttonHeights", "is empty");
    } else {
        s.buttonHeights = heights;
    }
    s.panelColor = ReadColor(data, "panelColor", d.panelColor);
    s.panelCornerRadius = data.Get<float>("panelCornerRadius", d.panelCornerRadius);
    s.panelShadow = ReadShadow(data, "panelShadow", d.panelShadow);
    s.textColor = ReadColor(data, "textColor", d.textColor);
    s.titleFontSize = data.Get<float>("titleFontSize", d.titleFontSize);
    s.bodyFontSize = data.Get<float>("bodyFontSize", d.bodyFontSize);
    return s;
}

float UIStyle::ButtonHeight(float wanted, float screenHeight) const {
    float best = wanted;
    // Negative means nothing compared yet: the first height is taken however far off it is, and an
    // empty list returns wanted unchanged.
    float gap = -1;
    for (const float fraction : buttonHeights) {
        const float h = fraction * screenHeight;
        // With a screen height of 1000 and the default fractions, a wanted 100 is compared with
        // 60, 70, 90 and 120 and gives 90. On an exact tie the earlier entry stays.
        if (gap < 0 || std::fabs(h - wanted) < gap) {
            gap = std::fabs(h - wanted);
            best = h;
        }
    }
    return best;
}
