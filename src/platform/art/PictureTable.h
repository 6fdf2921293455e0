#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/art/FolderPainter.h"

// A painter for a fixed set of folders, each a list of named pictures with their paint function.
class PictureTable : public FolderPainter {
public:
    using Painting = std::function<Picture()>;

    // Adds a picture to a folder (relative to the prefix the table is registered with; "" for the
    // prefix itself). Names keep the order they were added in.
    void Add(std::string folder, std::string name, Painting paint);

    std::vector<std::string> Frames(std::string_view folder) const override;
    bool Paint(std::string_view folder, std::string_view frame, Picture& out) const override;

private:
    struct Entry {
        std::string folder;
        std::string name;
        Painting paint;
    };
    std::vector<Entry> entries_;
};
