#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/runtime/Color.h"
#include "platform/runtime/DataFile.h"

// A rectangle of a screen: its centre and its size, as fractions of the screen's width and height.
struct LayoutBox {
    float x = 0.5f, y = 0.5f, w = 0.2f, h = 0.05f;
};

// A screen's data file as every assembly reads it. Sections are the file's top-level tables ("layout",
// "texts", "toss" ...; "" is the top level itself). A box is [x, y, width, height]. A box, number, word
// or colour that a screen asks for and the file lacks is a fault of the data file, named by the file and
// the key path (the game does not start on one); the reader gets a plain stand-in and goes on.
class LayoutFile {
public:
    explicit LayoutFile(const std::string& file);

    const DataFile& data() const { return data_; }
    const nlohmann::json& Section(const char* section) const;

    LayoutBox Box(const char* section, const std::string& key) const;
    // A box of the file's "layout" table.
    LayoutBox Box(const std::string& key) const { return Box("layout", key); }
    // A value of the file that should be a box, named by its path for a fault.
    LayoutBox BoxAt(const nlohmann::json& value, const std::string& path) const;
    float Number(const char* section, const char* key) const;
    std::string Text(const char* section, const char* key) const;
    std::vector<std::string> Texts(const char* section, const char* key) const;
    // "#rrggbb", "#rrggbbaa", or the name of a colour of the game's palette.
    Color Colour(const char* section, const char* key) const;

private:
    DataFile data_;
};

// A colour of the game's palette (the "ui" table of data/art.json) by name ("gold", "plate" ...); a fault
// of that file, and white, for a name it does not hold.
Color Palette(const std::string& name);
