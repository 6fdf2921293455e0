/*
 * Reads screen data files into boxes, numbers, words and colours, with a default for what a file
 * lacks. Most getters find their table through Section and leave the checking to DataFile; Colour
 * also turns to the palette, which is cached from art.json and shared by all callers.
 */
#include "scene/LayoutFile.h"

#include <algorithm>
#include <array>
#include <optional>

LayoutFile::LayoutFile(const std::string& file) : data_(DataFile::Load(file)) {}

const nlohmann::json& LayoutFile::Section(const char* section) const {
    if (*section == '\0') return data_.root();
    return data_.Object(data_.root(), section);
}

LayoutBox LayoutFile::Box(const char* section, const std::string& key) const {
    // Read as [x, y, width, height]: a fault names the entry and the place in it.
    const std::array<float, 4> f =
        data_.Get<std::array<float, 4>>(Section(section), key.c_str(), {0.5f, 0.5f, 0.2f, 0.05f});
    return {f[0], f[1], f[2], f[3]};
}

// The shape is checked before the conversion, because get<float> throws on an element that is not
// a number. A bad value is reported under its path and gives the default box, centred at 0.5, 0.5.
LayoutBox LayoutFile::BoxAt(const nlohmann::json& v, const std::string& path) const {
    const bool numbers =
        v.is_array() && v.size() == 4 &&
        std::all_of(v.begin(), v.end(), [](const nlohmann::json& n) { return n.is_number(); });
    if (!numbers) {
        data_.Report(path, "needs four numbers: [x, y, width, height]");
        return {};
    }
    return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v[3].get<float>()};
}

float LayoutFile::Number(const char* section, const char* key) const {
    return data_.Get<float>(Section(section), key, 0.0f);
}

std::string LayoutFile::Text(const char* section, const char* key) const {
    return data_.Get<std::string>(Section(section), key, "");
}

std::vector<std::string> LayoutFile::Texts(const char* section, const char* key) const {
    return data_.Get<std::vector<std::string>>(Section(section), key, {});
}

Color LayoutFile::Colour(const char* section, const char* key) const {
    // A missing key reads as "#FFFFFF", so it takes the hex branch and ends as white without a
    // palette lookup.
    const std::string value = data_.Get<std::string>(Section(section), key, "#FFFFFF");
    if (!value.empty() && value[0] == '#') return data_.Get<Color>(Section(section), key, Color::White());
    return Palette(value);
}

Color Palette(const std::string& name) {
    // Read once for the data folder in use (tests may point the game at another).
    static std::string folder;
    static std::optional<DataFile> art;
    // On the first call folder is still empty, so the test of art forces the load whatever the
    // directory is called.
    if (!art || folder != DataFile::Directory()) {
        folder = DataFile::Directory();
        art = DataFile::Load("art.json");
    }
    const nlohmann::json& ui = art->Object(art->root(), "ui");
    return art->Get<Color>(ui, name.c_str(), Color::White());
}
