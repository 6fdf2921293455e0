#include "app/DataLocation.h"

#include <filesystem>
#include <system_error>

std::string InstalledDataDirectory() {
    std::error_code error;
    const std::filesystem::path binary = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return "";
    const std::filesystem::path data = binary.parent_path().parent_path() / "share" / "zintara";
    // Any of the game's data files marks the folder; stress.json is read by every run.
    if (!std::filesystem::is_regular_file(data / "stress.json", error)) return "";
    return data.string();
}
