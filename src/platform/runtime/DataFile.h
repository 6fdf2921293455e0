#pragma once

#include <cmath>
#include <initializer_list>
#include <limits>
#include <string>
#include <type_traits>
#include <utility>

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
        return Read(obj.at(key), key, std::move(fallback));
    }
    // obj[key] as T for a key that may be left out: the fallback, silently, when it is absent; reported
    // as where.key when it is of another type.
    template <class T>
    T GetOptional(const nlohmann::json& obj, const char* key, T fallback, const std::string& where) const {
        if (!obj.is_object() || !obj.contains(key)) return fallback;
        return Read(obj.at(key), where.empty() ? std::string(key) : where + "." + key, std::move(fallback));
    }
    // A file that could not be read was reported once when loaded: its keys need no line each.
    template <class T>
    T Get(const char* key, T fallback) const {
        if (!ok_) return fallback;
        return Get<T>(root_, key, fallback);
    }
    // Reports every key of obj not in the known list (a typo in a data file should not pass silently).
    void CheckKeys(const nlohmann::json& obj, std::initializer_list<const char*> known,
                   const std::string& where = "") const;
    void Report(const std::string& key, const std::string& problem) const;

private:
    template <class T>
    T Read(const nlohmann::json& value, const std::string& key, T fallback) const {
        if (Fits<T>(value)) {
            try {
                return value.get<T>();
            } catch (const nlohmann::json::exception&) {
            }
        }
        Report(key, "has the wrong type");
        return fallback;
    }

    // The JSON library turns any number or truth value into any arithmetic type: 2.5 would read
    // as 2 and true as 1, and a whole number too large for its type is undefined behaviour.
    template <class T>
    static bool Fits(const nlohmann::json& value) {
        if constexpr (std::is_same_v<T, bool>) {
            return value.is_boolean();
        } else if constexpr (std::is_integral_v<T>) {
            if (value.is_number_unsigned()) {
                return std::in_range<T>(value.get<nlohmann::json::number_unsigned_t>());
            }
            return value.is_number_integer() &&
                   std::in_range<T>(value.get<nlohmann::json::number_integer_t>());
        } else if constexpr (std::is_floating_point_v<T>) {
            return value.is_number() &&
                   std::fabs(value.get<double>()) <= static_cast<double>(std::numeric_limits<T>::max());
        } else {
            return true;
        }
    }

    std::string name_;
    nlohmann::json root_ = nlohmann::json::object();
    bool ok_ = false;
};
