#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Writes a file all at once or not at all: never a file cut short or left empty by a full disk or a
// failed write. The bytes go to a new file beside the target, which takes the target's name only once
// every byte is written and synced. A target that is not a file (a device, a pipe) is written
// straight, with every write checked.
class WholeFile {
public:
    // "" when every byte was written, else why not in a few words ("No space left on device").
    static std::string Write(const std::filesystem::path& path, std::string_view bytes);
};
