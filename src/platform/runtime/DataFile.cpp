#include "platform/runtime/DataFile.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace {

std::string& DirectorySetting() {
    static std::string dir;
    return dir;
}

}  // namespace

void DataFile::SetDirectory(const std::string& dir) {
    DirectorySetting() = dir;
}

std::string DataFile::Directory() {
    if (!DirectorySetting().empty()) return DirectorySetting();
    if (const char* env = std::getenv("ZINTARA_DATA")) return env;
#ifdef ZINTARA_DATA_DIR
    return ZINTARA_DATA_DIR;
#else
    return "data";
#endif
}

DataFile DataFile::Load(const std::string& name) {
    DataFile file;
    file.name_ = name;
    const std::string path = Directory() + "/" + name;
    std::ifstream in(path);
    if (!in) {
        std::fprintf(stderr, "zintara: data file %s cannot be read; using built-in values\n", path.c_str());
        return file;
    }
    try {
        file.root_ = nlohmann::json::parse(in);
        file.ok_ = true;
    } catch (const nlohmann::json::exception& e) {
        std::fprintf(stderr, "zintara: data file %s is not valid JSON (%s); using built-in values\n",
                     path.c_str(), e.what());
        file.root_ = nlohmann::json::object();
    }
    return file;
}

void DataFile::CheckKeys(const nlohmann::json& obj, std::initializer_list<const char*> known,
                         const std::string& where) const {
    if (!obj.is_object()) return;
    for (auto it = obj.begin(); it != obj.end(); ++it) {
        bool found = false;
        for (const char* k : known) found |= it.key() == k;
        if (!found) Report(where.empty() ? it.key() : where + "." + it.key(), "is not a known key");
    }
}

void DataFile::Report(const std::string& key, const std::string& problem) const {
    std::fprintf(stderr, "zintara: data/%s: key \"%s\" %s\n", name_.c_str(), key.c_str(), problem.c_str());
}
