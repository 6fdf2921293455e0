#pragma once

#include <string>
#include <string_view>
#include <vector>

struct Picture;

// Pictures by name ("Teams/sheetIN1/Batsman_Front", "storeDive_x2", ...), made on first use.
class PictureSource {
public:
    virtual ~PictureSource() = default;
    // nullptr for a name the art does not know.
    virtual const Picture* Find(std::string_view name) = 0;
    // The names of every picture under a folder prefix ("Teams/sheetIN1"), in clip order.
    virtual std::vector<std::string> List(std::string_view folder) = 0;
    // Frees the pictures under a folder; they are made again when next asked for.
    virtual void Unload(std::string_view folder) = 0;
};
