#pragma once

#include <filesystem>
#include <string>

// Where the save lives: the folder given on the command line, else $XDG_DATA_HOME/zintara, else
// ~/.local/share/zintara.
class SaveDirectory {
public:
    // The folder chosen from an explicit folder and the two environment values (either may be null).
    // Empty when none of them names a usable place.
    static std::filesystem::path Resolve(const std::string& explicitDir, const char* xdgDataHome,
                                         const char* home);
    // The same, reading XDG_DATA_HOME and HOME from the environment.
    static std::filesystem::path Resolve(const std::string& explicitDir);
    // Creates the folder and its parents when missing; false (reported once on stderr) when it cannot.
    static bool Ensure(const std::filesystem::path& dir);
};
