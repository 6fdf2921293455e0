#pragma once

#include <initializer_list>
#include <string>

#include <nlohmann/json.hpp>

// One data file of data/: scene values kept out of the code. Anything missing, mistyped or unknown
// is reported on stderr with the file and key, and the reader's fallback is used instead.
class DataFile {
public:
    // Reads data/<name> (from the folder set with SetDirectory, else the source tree's data/).
    static DataFile Load(const std::string& name);
    static void SetDirectory(const std::string& dir);
    static std::string Directory();

    bool ok() const { return ok_; }
    const std::string& name() const { return name_; }
    const nlohmann::json& root() const { return root_; }

    // obj[key] as T; the fallback (reported) when it is absent or of another type.
    template <class T>
    T Get(const nlohmann::json& obj, const char* key, T fallback) const {
        if (!obj.is_object() || !obj.contains(key)) {
            Report(key, "is missing");
            return fallback;
        }
        try {
            return obj.at(key).get<T>();
        } catch (const nlohmann::json::exception&) {
            Report(key, "has the wrong type");
            return fallback;
        }
    }
    template <class T>
    T Get(const char* key, T fallback) const {
        return Get<T>(root_, key, fallback);
    }
    // Reports every key of obj not in the known list (a typo in a data file should not pass silently).
    void CheckKeys(const nlohmann::json& obj, std::initializer_list<const char*> known,
                   const std::string& where = "") const;
    void Report(const std::string& key, const std::string& problem) const;

private:
    std::string name_;
    nlohmann::json root_ = nlohmann::json::object();
    bool ok_ = false;
};
