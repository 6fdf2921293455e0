/*
 * Chooses the save folder and makes it ready in two steps. Resolve only builds a path, without
 * touching the disk, and an empty path means no place was found. Ensure turns that empty path into
 * a message and false, and otherwise creates the folder.
 */
#include "platform/save/SaveDirectory.h"

#include <cstdlib>
#include <iostream>
#include <system_error>

namespace {

constexpr const char* GAME_FOLDER = "zintara";

bool IsSet(const char* value) {
    return value != nullptr && value[0] != '\0';
}

}  // namespace

std::filesystem::path SaveDirectory::Resolve(const std::string& explicitDir, const char* xdgDataHome,
                                             const char* home) {
    // Taken as given, relative or not, and without GAME_FOLDER added.
    if (!explicitDir.empty()) return std::filesystem::path(explicitDir);
    // A relative XDG_DATA_HOME is invalid and must be ignored, or the save would follow the
    // working folder around.
    if (IsSet(xdgDataHome) && std::filesystem::path(xdgDataHome).is_absolute()) {
        return std::filesystem::path(xdgDataHome) / GAME_FOLDER;
    }
    if (IsSet(home)) return std::filesystem::path(home) / ".local" / "share" / GAME_FOLDER;
    return {};
}

std::filesystem::path SaveDirectory::Resolve(const std::string& explicitDir) {
    return Resolve(explicitDir, std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

bool SaveDirectory::Ensure(const std::filesystem::path& dir) {
    if (dir.empty()) {
        std::cerr
            << "zintara: no save folder (set HOME, XDG_DATA_HOME or --data-dir); progress will not be kept\n";
        return false;
    }
    // With an error code these calls report failure instead of throwing. A folder already there is
    // no error for create_directories, so later starts pass too.
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    if (error || !std::filesystem::is_directory(dir, error)) {
        std::cerr << "zintara: cannot create the save folder " << dir << ": "
                  << (error ? error.message() : "not a folder") << "; progress will not be kept\n";
        return false;
    }
    return true;
}
