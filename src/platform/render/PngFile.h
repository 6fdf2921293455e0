#pragma once

#include <filesystem>
#include <string>

struct Picture;

// Pictures saved as PNG files, whole or not at all: a file that could not be written to its last
// byte (a full disk, a device that refuses it) is reported and never left behind, empty or cut short.
class PngFile {
public:
    // "" when the file is written whole, else why not in a few words.
    static std::string Write(const Picture& picture, const std::filesystem::path& path);
};
