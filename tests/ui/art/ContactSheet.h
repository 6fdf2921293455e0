#pragma once

#include <string>
#include <vector>

#include "platform/art/Picture.h"
#include "platform/art/PictureSource.h"

// Lays pictures out on a grass-coloured grid so a person can look at many of them at once.
class ContactSheet {
public:
    static Picture Make(PictureSource& pictures, const std::vector<std::string>& names, int columns,
                        int cell);
    // Writes a PNG; false when it cannot be written.
    static bool WritePng(const Picture& sheet, const std::string& path);
};
