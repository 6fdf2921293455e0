#pragma once

#include <filesystem>
#include <string>

// The save in dir as one JSON object: every key with its type and value, and every balance, each
// sorted by name. Reads only: nothing is created or changed, and a missing save dumps as empty.
std::string DumpStore(const std::filesystem::path& dir);
