/*
 * Makes a uniquely named temporary folder on construction and deletes it on destruction, unless
 * none could be made.
 */
#include "app/ThrowawaySave.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

ThrowawaySave::ThrowawaySave() {
    std::error_code error;
    std::string pattern = (std::filesystem::temp_directory_path(error) / "zintara-demo-XXXXXX").string();
    if (error) return;
    // mkdtemp writes the final name over the X's, so it needs a writable copy ending in a null.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (mkdtemp(name.data()) != nullptr) path_ = name.data();
}

ThrowawaySave::~ThrowawaySave() {
    if (path_.empty()) return;
    std::error_code error;
    std::filesystem::remove_all(path_, error);
}
