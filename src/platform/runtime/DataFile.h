#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <limits>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/runtime/Color.h"

// A colour of a data file is a text "#rrggbb" or "#rrggbbaa" (DataFile checks it before it is read).
inline void from_json(const nlohmann::json& j, Color& c) {
    c = Color::FromHex(j.get_ref<const std::string&>().c_str());
}

// One data file of data/: scene values kept out of the code, and the one place that checks them.
// Anything unreadable, missing, mistyped or unknown is a fault named by the file, the path of its key
// (with array indices, "teams[20].kit.shirt") and what was expected; the reader gets its fallback
// and goes on. Every fault is kept, so that the game can refuse to start on the first one (exit 2,
// one line) instead of playing with values nobody chose.
//
//     const DataFile file = DataFile::Load("fielding.json");
//     const nlohmann::json& rows = file.List(file.root(), "rows");   // [] and a fault when it is not a list
//     for (const nlohmann::json& row : rows) speed = file.Get<float>(row, "speed", 1.0f);
//     const Color kit = file.Get<Color>(row, "shirt", Color::White());     // "#rrggbb" or "#rrggbbaa"
class DataFile {
public:
    // Reads data/<name> (from the folder set with SetDirectory, else $ZINTARA_DATA, else the source
    // tree's data/). The top level must be an object.
    static DataFile Load(const std::string& name);
    static void SetDirectory(const std::string& dir);
    static std::string Directory();

    // Every fault found in any file since the start (or the last ClearFaults), one line each.
    static const std::vector<std::string>& Faults();
    static void ClearFaults();
    // Quiet: faults are only kept, for the caller to report (the game prints the first and stops).
    // Otherwise each is also printed on stderr as it is found.
    static void SetQuiet(bool quiet);

    bool ok() const { return ok_; }
    const std::string& name() const { return name_; }
    const nlohmann::json& root() const { return root_; }

    // obj[key] as T; the fallback (a fault) when it is absent or of another type.
    template <class T>
    T Get(const nlohmann::json& obj, const char* key, T fallback) const {
        if (!obj.is_object() || !obj.contains(key)) {
            if (!Unread(obj)) Report(Join(PathOf(obj), key), "is missing");
            return fallback;
        }
        return Read(obj.at(key), obj, "", key, std::move(fallback));
    }
    // obj[key] as T for a key that may be left out: the fallback, silently, when it is absent; a fault
    // (named where.key, or by its place in the file when where is empty) when it is of another type.
    template <class T>
    T GetOptional(const nlohmann::json& obj, const char* key, T fallback,
                  const std::string& where = "") const {
        if (!obj.is_object() || !obj.contains(key)) return fallback;
        return Read(obj.at(key), obj, where, key, std::move(fallback));
    }
    // A key of the top level. A file that could not be read was reported once when loaded: its keys
    // need no line each.
    template <class T>
    T Get(const char* key, T fallback) const {
        if (!ok_) return fallback;
        return Get<T>(root_, key, fallback);
    }
    // obj[key] when it is an object (or a list): else an empty one, and a fault unless it may be left
    // out and is.
    const nlohmann::json& Object(const nlohmann::json& obj, const char* key, bool optional = false) const;
    const nlohmann::json& List(const nlohmann::json& obj, const char* key, bool optional = false) const;
    // Reports every key of obj not in the known list (a typo in a data file should not pass silently).
    void CheckKeys(const nlohmann::json& obj, std::initializer_list<const char*> known,
                   const std::string& where = "") const;
    // A fault at this key path ("" for the file itself), e.g. Report("teams[3].id", "is used twice").
    void Report(const std::string& key, const std::string& problem) const;
    // Where a value of this file stands, e.g. "teams[20].kit"; "" for the top level or a value that is
    // not part of the file (a copy).
    std::string PathOf(const nlohmann::json& value) const;
    // A fault of a data file as a whole, by its name ("teams.json"), without loading it.
    static void ReportFile(const std::string& name, const std::string& problem);

    // "#rrggbb" or "#rrggbbaa" in hexadecimal digits.
    static bool IsColour(const std::string& text);
    // What a value is, for a message: "an object", "the text \"7\"", "the number 2.5".
    static std::string Describe(const nlohmann::json& value);
    // Bounds on what a data file may be: checked while it is read, before anything is built.
    static constexpr size_t MAX_FILE_BYTES = 4 << 20;
    static constexpr int MAX_DEPTH = 32;

private:
    // "" when value is a T, else what a T is ("a whole number") and, inside a list, where it failed.
    struct Mismatch {
        std::string expected;
        std::string at;  // "[2]" within the value
        bool ok() const { return expected.empty(); }
    };

    template <class T>
    struct IsVector : std::false_type {};
    template <class E>
    struct IsVector<std::vector<E>> : std::true_type {
        using Element = E;
    };
    template <class T>
    struct IsArray : std::false_type {};
    template <class E, size_t N>
    struct IsArray<std::array<E, N>> : std::true_type {
        using Element = E;
        static constexpr size_t SIZE = N;
    };

    // The path is found only for a fault: searching the file for every value read would be slow.
    template <class T>
    T Read(const nlohmann::json& value, const nlohmann::json& parent, const std::string& where,
           const char* key, T fallback) const {
        const Mismatch m = Check<T>(value);
        if (m.ok()) {
            try {
                return value.get<T>();
            } catch (const nlohmann::json::exception&) {
            }
        }
        const std::string path = Join(where.empty() ? PathOf(parent) : where, key);
        Report(path + m.at, "has the wrong type: expected " +
                                (m.ok() ? std::string("another type") : m.expected) + ", found " +
                                Describe(m.at.empty() ? value : ValueAt(value, m.at)));
        return fallback;
    }

    // The JSON library turns any number or truth value into any arithmetic type: 2.5 would read
    // as 2 and true as 1, and a whole number too large for its type is undefined behaviour.
    template <class T>
    static Mismatch Check(const nlohmann::json& value) {
        if constexpr (std::is_same_v<T, bool>) {
            return value.is_boolean() ? Mismatch{} : Mismatch{"true or false", ""};
        } else if constexpr (std::is_integral_v<T>) {
            const char* what = std::is_signed_v<T> ? "a whole number" : "a whole number of 0 or more";
            bool fits = false;
            if (value.is_number_unsigned()) {
                fits = std::in_range<T>(value.get<nlohmann::json::number_unsigned_t>());
            } else if (value.is_number_integer()) {
                fits = std::in_range<T>(value.get<nlohmann::json::number_integer_t>());
            }
            return fits ? Mismatch{} : Mismatch{what, ""};
        } else if constexpr (std::is_floating_point_v<T>) {
            const bool fits = value.is_number() && std::fabs(value.get<double>()) <=
                                                       static_cast<double>(std::numeric_limits<T>::max());
            return fits ? Mismatch{} : Mismatch{"a number", ""};
        } else if constexpr (std::is_same_v<T, std::string>) {
            return value.is_string() ? Mismatch{} : Mismatch{"a text", ""};
        } else if constexpr (std::is_same_v<T, Color>) {
            return value.is_string() && IsColour(value.get_ref<const std::string&>())
                       ? Mismatch{}
                       : Mismatch{"a colour of the form #rrggbb or #rrggbbaa", ""};
        } else if constexpr (IsVector<T>::value || IsArray<T>::value) {
            using E = typename T::value_type;
            std::string what = "a list of ";
            if constexpr (IsArray<T>::value) what += std::to_string(IsArray<T>::SIZE) + " ";
            what += Plural(Check<E>(nlohmann::json::object()).expected);
            if (!value.is_array()) return {what, ""};
            if constexpr (IsArray<T>::value) {
                if (value.size() != IsArray<T>::SIZE) return {what, ""};
            }
            for (size_t i = 0; i < value.size(); ++i) {
                const Mismatch inner = Check<E>(value[i]);
                if (!inner.ok()) return {inner.expected, "[" + std::to_string(i) + "]" + inner.at};
            }
            return {};
        } else {
            return {};
        }
    }

    // The top level of a file that could not be read: reported once when loaded, its keys need no
    // line each.
    bool Unread(const nlohmann::json& obj) const { return !ok_ && &obj == &root_; }
    static std::string Join(const std::string& path, const std::string& key) {
        return path.empty() ? key : path + "." + key;
    }
    // "a whole number" -> "whole numbers", for "a list of whole numbers".
    static std::string Plural(const std::string& one);
    // The value at a path within it such as "[2][0]".
    static const nlohmann::json& ValueAt(const nlohmann::json& value, const std::string& at);

    std::string name_;
    nlohmann::json root_ = nlohmann::json::object();
    bool ok_ = false;
};
