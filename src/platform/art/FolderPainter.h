#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/art/Picture.h"

// Makes the pictures of the folders under one prefix. The folder is given relative to the
// prefix it was registered with ("sheetIN1" for "Teams/sheetIN1" under "Teams/").
class FolderPainter {
public:
    virtual ~FolderPainter() = default;
    // The picture names of a folder in clip order; empty for a folder this painter does not know.
    virtual std::vector<std::string> Frames(std::string_view folder) const = 0;
    // Paints one of those pictures; false leaves that name without a picture.
    virtual bool Paint(std::string_view folder, std::string_view frame, Picture& out) const = 0;
};
