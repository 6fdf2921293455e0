#pragma once

#include <filesystem>
#include <string>

// The save in dir as one JSON object: every key with its type and value, and every balance, each
// sorted by name. Reads only: nothing is created, changed or moved, and a folder without a save dumps
// as empty. A save that cannot be read, or a folder that is not there, gives no JSON but the reason.
struct StoreDump {
    std::string json;
    std::string error;
    bool ok() const { return error.empty(); }
};
StoreDump DumpStoreChecked(const std::filesystem::path& dir);

// The JSON alone (empty objects for a save that cannot be read).
std::string DumpStore(const std::filesystem::path& dir);
