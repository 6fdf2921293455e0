/*
 * Walks a data file and its schema side by side and reports values that do not fit their
 * declaration. A schema has the shape of the data, with type names, lists and objects in place of
 * values. Check picks the rule by the form of the declaration, and the rules for named types,
 * lists and objects call it again for what lies inside, extending the path text as they descend.
 * Faults of the data are reported through the data file, bad declarations through the schema.
 * CheckEveryFile pairs data and schemas by file name.
 */
#include "platform/runtime/DataSchema.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <limits>
#include <map>
#include <set>
#include <vector>

#include "platform/runtime/DataFile.h"

namespace {

using json = nlohmann::json;

// A named type refers to others; a chain this long can only be a loop.
constexpr int MAX_TYPE_DEPTH = 32;

// "min..max", either end left out for no bound.
struct Range {
    double min = -std::numeric_limits<double>::infinity();
    double max = std::numeric_limits<double>::infinity();
    bool Contains(double v) const { return v >= min && v <= max; }
    bool bounded() const { return std::isfinite(min) || std::isfinite(max); }
};

bool ParseBound(const std::string& text, double& out) {
    // Leaves out as it was, so the caller's preset stands for the missing end.
    if (text.empty()) return true;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

bool ParseRange(const std::string& text, Range& range) {
    const size_t dots = text.find("..");
    if (dots == std::string::npos) {
        // One number: exactly that.
        if (text.empty() || !ParseBound(text, range.min)) return false;
        range.max = range.min;
        return true;
    }
    // "0..10" splits into "0" and "10". A reversed range such as "10..0" is refused, since no
    // value could lie in it. After a refusal range may be half filled, so callers must not use it.
    return ParseBound(text.substr(0, dots), range.min) && ParseBound(text.substr(dots + 2), range.max) &&
           range.min <= range.max;
}

std::string Number(double v) {
    char text[32];
    const auto [end, ec] = std::to_chars(text, text + sizeof text, v);
    return ec == std::errc() ? std::string(text, end) : "?";
}

// "from 0 to 10", "of at least 1", "of at most 5", "of exactly 4".
std::string Bounds(const Range& r) {
    // Equal ends are tested first, or a range of "4" would read as "from 4 to 4". This is called
    // only after a finite value fell outside the range, so at least one end is finite.
    if (r.min == r.max) return "of exactly " + Number(r.min);
    if (!std::isfinite(r.max)) return "of at least " + Number(r.min);
    if (!std::isfinite(r.min)) return "of at most " + Number(r.max);
    return "from " + Number(r.min) + " to " + Number(r.max);
}

// "3 values", "1 to 64 values", "at least 1 character".
std::string Count(const Range& r, const std::string& unit) {
    const auto of = [&](double n, const std::string& text) { return text + (n == 1 ? unit : unit + "s"); };
    if (r.min == r.max) return of(r.min, Number(r.min) + " ");
    if (!std::isfinite(r.max)) return of(r.min, "at least " + Number(r.min) + " ");
    return of(r.max, Number(r.min) + " to " + Number(r.max) + " ");
}

std::string Join(const std::string& path, const std::string& key) {
    return path.empty() ? key : path + "." + key;
}

std::string At(const std::string& path, size_t i) {
    return path + "[" + std::to_string(i) + "]";
}

// Serves one pair of files. It keeps references to both, so they must outlive it, while types_ is
// its own copy.
class Checker {
public:
    Checker(const DataFile& file, const DataFile& schema)
        : file_(file), schema_(schema), types_(schema.root().value("$types", json::object())) {}

    void Check(const json& value, const json& spec, const std::string& path, int depth = 0) {
        // Only following a named type adds to depth; lists and objects hand it on unchanged. A
        // type declared as its own name is thus stopped at depth 33 rather than recursing until
        // the stack is used up.
        if (depth > MAX_TYPE_DEPTH)
            return SchemaFault(path, "nests its types too deep (a type that names itself?)");
        if (spec.is_string()) return CheckNamed(value, spec.get_ref<const std::string&>(), path, depth);
        // Short form: an element type, then perhaps a size. ["integer 0..9", 4] is four such
        // numbers, ["text"] any count of texts, and [] a list of anything.
        if (spec.is_array())
            return CheckList(value, spec.empty() ? json("any") : spec[0], spec.size() > 1 ? spec[1] : json(),
                             json::object(), path, depth);
        // Must come before the plain object case, which would take "$list" for a key the data has
        // to hold. The whole declaration goes along as options, since "$index" and "$unique" stand
        // beside "$list".
        if (spec.is_object() && spec.contains("$list"))
            return CheckList(value, spec["$list"], spec.value("$size", json()), spec, path, depth);
        if (spec.is_object()) return CheckObject(value, spec, path, depth);
        SchemaFault(path, "is declared with " + DataFile::Describe(spec) + ", which is no type");
    }

private:
    void CheckNamed(const json& value, const std::string& spec, const std::string& path, int depth) {
        const size_t space = spec.find(' ');
        // "integer 0..40" gives the name "integer" and the range text "0..40". Without a space,
        // substr takes the whole text and range stays open at both ends.
        const std::string name = spec.substr(0, space);
        Range range;
        if (space != std::string::npos && !ParseRange(spec.substr(space + 1), range))
            return SchemaFault(path, "has an unreadable range in \"" + spec + "\"");
        if (name == "any") return;
        if (name == "bool") {
            if (!value.is_boolean()) WrongType(path, "true or false", value);
            return;
        }
        if (name == "colour") {
            if (!value.is_string() || !DataFile::IsColour(value.get_ref<const std::string&>()))
                WrongType(path, "a colour of the form #rrggbb or #rrggbbaa", value);
            return;
        }
        if (name == "text") {
            if (!value.is_string()) return WrongType(path, "a text", value);
            const double length = static_cast<double>(value.get_ref<const std::string&>().size());
            if (!range.Contains(length))
                file_.Report(path, "has the wrong length: expected a text of " + Count(range, "character") +
                                       ", found " + Number(length));
            return;
        }
        if (name == "number" || name == "integer") {
            const bool whole = name == "integer";
            const char* what = whole ? "a whole number" : "a number";
            // is_number_integer holds for signed and unsigned values alike; 3.0 is parsed as
            // floating point and so does not pass as whole.
            const bool typed = whole ? value.is_number_integer() : value.is_number();
            if (!typed || !std::isfinite(value.get<double>())) return WrongType(path, what, value);
            if (!range.Contains(value.get<double>()))
                file_.Report(path, "is out of range: expected " + std::string(what) + " " + Bounds(range) +
                                       ", found " + DataFile::Describe(value));
            return;
        }
        // The built-in names were tried first, so a "$types" entry cannot replace one. The lookup
        // further down is on a const object and needs the key to exist.
        if (!types_.contains(name)) return SchemaFault(path, "names no known type \"" + name + "\"");
        // Only types_[name] is passed on to Check, so a range given here would be lost without a
        // word.
        if (range.bounded()) return SchemaFault(path, "gives a range to the named type \"" + name + "\"");
        Check(value, types_[name], path, depth + 1);
    }

    // A list of element, its length within size (a count or "min..max"); options is the long form's
    // object, for "$index" and "$unique".
    void CheckList(const json& value, const json& element, const json& size, const json& options,
                   const std::string& path, int depth) {
        if (!value.is_array()) return WrongType(path, "a list", value);
        // Starting from 0 makes "..8" mean 0 to 8. A null size, which both forms give when none is
        // written, leaves any length allowed.
        Range length{0, std::numeric_limits<double>::infinity()};
        if (size.is_number_unsigned()) {
            length.min = length.max = size.get<double>();
        } else if (size.is_string() && !ParseRange(size.get<std::string>(), length)) {
            return SchemaFault(path, "has an unreadable list size \"" + size.get<std::string>() + "\"");
        }
        // A list of the wrong length gives this one fault; its items are not looked at.
        if (!length.Contains(static_cast<double>(value.size())))
            return file_.Report(path, "has the wrong length: expected a list of " + Count(length, "value") +
                                          ", found " + std::to_string(value.size()));
        for (size_t i = 0; i < value.size(); ++i) Check(value[i], element, At(path, i), depth);
        if (options.contains("$index")) CheckIndex(value, options["$index"], path);
        // A single text iterates once as itself, so "$unique": "id" works like ["id"].
        for (const json& field : options.value("$unique", json::array())) {
            if (!field.is_string()) return SchemaFault(path, "has a $unique that is not a list of key names");
            CheckUnique(value, field.get<std::string>(), path);
        }
    }

    // Each row's key holds the row's own number: "teams[20].id" is 20.
    void CheckIndex(const json& list, const json& field, const std::string& path) {
        if (!field.is_string()) return SchemaFault(path, "has an $index that is not a key name");
        const std::string key = field;
        for (size_t i = 0; i < list.size(); ++i) {
            // Such rows are left to the element's own declaration, which has already been checked
            // against them.
            if (!list[i].is_object() || !list[i].contains(key)) continue;
            const json& v = list[i][key];
            // The type is tested first because get would throw for a text.
            if (!v.is_number_integer() || v.get<double>() != static_cast<double>(i))
                file_.Report(Join(At(path, i), key), "must be the row's own number " + std::to_string(i) +
                                                         ", found " + DataFile::Describe(v));
        }
    }

    // "." stands for the values of the list themselves.
    void CheckUnique(const json& list, const std::string& key, const std::string& path) {
        std::map<std::string, size_t> first;
        for (size_t i = 0; i < list.size(); ++i) {
            const json* v = &list[i];
            if (key != ".") {
                if (!v->is_object() || !v->contains(key)) continue;
                v = &(*v)[key];
            }
            const std::string where = key == "." ? At(path, i) : Join(At(path, i), key);
            // Keyed by the JSON text, so values of different types share one map and the number 7
            // differs from the text "7". emplace keeps the first row: with ids 5, 6, 5, row 2 is
            // reported as also at row 0.
            const auto [it, isNew] = first.emplace(v->dump(), i);
            if (!isNew)
                file_.Report(where,
                             "is used twice: " + DataFile::Describe(*v) + " is also at " +
                                 (key == "." ? At(path, it->second) : Join(At(path, it->second), key)) +
                                 ", and each must be used once");
        }
    }

    void CheckObject(const json& value, const json& spec, const std::string& path, int depth) {
        if (!value.is_object()) return WrongType(path, "an object", value);
        for (auto it = spec.begin(); it != spec.end(); ++it) {
            const std::string& key = it.key();
            if (key == "*" || key == "$keys" || key == "$types") continue;
            // A trailing question mark belongs to the declaration, not to the name: "shirt?" lets
            // "shirt" be absent, but a "shirt" that is there must still fit its type.
            const bool optional = !key.empty() && key.back() == '?';
            const std::string name = optional ? key.substr(0, key.size() - 1) : key;
            if (value.contains(name)) {
                Check(value[name], it.value(), Join(path, name), depth);
            } else if (!optional) {
                file_.Report(Join(path, name), "is missing");
            }
        }
        const json* other = spec.contains("*") ? &spec["*"] : nullptr;
        for (auto it = value.begin(); it != value.end(); ++it) {
            const std::string& key = it.key();
            // Declared keys were checked above; the second test finds those declared optional.
            if (spec.contains(key) || spec.contains(key + "?")) continue;
            if (other == nullptr) {
                file_.Report(Join(path, key), "is not a known key");
                continue;
            }
            if (spec.contains("$keys")) CheckKeyName(key, spec["$keys"], Join(path, key), depth);
            Check(it.value(), *other, Join(path, key), depth);
        }
    }

    // The names of a free-form object's keys: "integer 0..40" for keys that are state numbers.
    void CheckKeyName(const std::string& key, const json& spec, const std::string& path, int depth) {
        // JSON keys are texts, so a key that is wholly a number is turned into one first. Under
        // "integer 0..40", "7" passes, "41" is reported as out of range, and "7a" stays a text and
        // gets the message below.
        json asValue = key;
        long long n = 0;
        const auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), n);
        if (ec == std::errc() && end == key.data() + key.size()) asValue = n;
        if (spec.is_string() && spec.get_ref<const std::string&>().rfind("integer", 0) == 0 &&
            !asValue.is_number())
            return file_.Report(path, "is not a known key: expected a whole number as its name");
        Check(asValue, spec, path, depth);
    }

    void WrongType(const std::string& path, const std::string& expected, const json& found) {
        file_.Report(path,
                     "has the wrong type: expected " + expected + ", found " + DataFile::Describe(found));
    }

    void SchemaFault(const std::string& path, const std::string& problem) {
        // Said once per place: a faulty declaration of a list's element would otherwise be said for every
        // row.
        if (said_.insert(path + problem).second)
            schema_.Report("", "declares \"" + path + "\" badly: it " + problem);
    }

    const DataFile& file_;
    const DataFile& schema_;
    const json types_;
    std::set<std::string> said_;
};

}  // namespace

void DataSchema::Check(const DataFile& file, const DataFile& schema) {
    // Load has already reported a file that failed, and checking its empty root would only add a
    // fault for each required key.
    if (!file.ok() || !schema.ok()) return;
    json spec = schema.root();
    // The checker takes the named types from the schema itself. With "$types" removed here, a key
    // of that name in the data does not count as declared.
    spec.erase("$types");
    Checker(file, schema).Check(file.root(), spec, "");
}

void DataSchema::CheckEveryFile() {
    namespace fs = std::filesystem;
    const fs::path folder = DataFile::Directory();
    std::error_code error;
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder / FOLDER, error)) {
        if (entry.path().extension() == ".json") names.push_back(entry.path().filename().string());
    }
    // A folder that cannot be opened gives an empty loop above, so the error is looked at
    // afterwards.
    if (error) {
        DataFile::ReportFile(FOLDER, "cannot be listed (" + (folder / FOLDER).string() + ")");
        return;
    }
    // binary_search below needs this order, and it also keeps the order of the checks independent
    // of how the folder is listed.
    std::sort(names.begin(), names.end());
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (entry.path().extension() == ".json" && !std::binary_search(names.begin(), names.end(), name))
            DataFile::ReportFile(name, "has no schema in data/" + std::string(FOLDER) + "/");
    }
    for (const std::string& name : names) {
        const DataFile schema = DataFile::Load(std::string(FOLDER) + "/" + name);
        // A schema whose data file is missing becomes a fault here, through Load; Check then
        // returns at once for the pair.
        const DataFile file = DataFile::Load(name);
        Check(file, schema);
    }
}
