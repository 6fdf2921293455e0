/*
 * Reads JSON data files into trees and hands out values from them, putting what is wrong on a
 * program-wide list of fault lines. Load checks a file's kind, size, nesting, syntax and top level
 * in turn; the first failure leaves an empty object as root and ok_ false. Readers return
 * references into the tree or to shared empty values, and a fault's path is found afterwards by
 * searching the tree for the value's address, so callers must pass on references, not copies.
 * Folder and quiet settings must be made before the Load they are to govern.
 */
#include "platform/runtime/DataFile.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

std::string& DirectorySetting() {
    static std::string dir;
    return dir;
}

// One list for the whole program, so the faults of several files stand in the order found. Being
// built at first use, it is ready even for a report made while other static objects are being set
// up.
std::vector<std::string>& FaultList() {
    static std::vector<std::string> faults;
    return faults;
}

bool& Quiet() {
    static bool quiet = false;
    return quiet;
}

// Lives for the whole run, so Object can return a reference to it when the key is absent or holds
// something else.
const nlohmann::json& EmptyObject() {
    static const nlohmann::json empty = nlohmann::json::object();
    return empty;
}

const nlohmann::json& EmptyList() {
    static const nlohmann::json empty = nlohmann::json::array();
    return empty;
}

// Depth-first search for the node's address below value; the path is built on the way back.
bool FindPath(const nlohmann::json& value, const nlohmann::json* target, std::string& path) {
    // Identity, not equality: equal values may stand in many places of a file, and only the
    // address tells which one is meant. A copy is therefore not found, and the top level is found
    // with an empty path.
    if (&value == target) return true;
    if (value.is_object()) {
        for (auto it = value.begin(); it != value.end(); ++it) {
            std::string inner;
            if (FindPath(it.value(), target, inner)) {
                // An index follows its key without a dot. For the kit of team 20 the inner path is
                // "[20].kit", which starts with a bracket, so the result is "teams[20].kit"; an
                // inner "kit" would give "teams.kit".
                path = it.key() + (inner.empty() || inner[0] == '[' ? inner : "." + inner);
                return true;
            }
        }
    } else if (value.is_array()) {
        for (size_t i = 0; i < value.size(); ++i) {
            std::string inner;
            if (FindPath(value[i], target, inner)) {
                path =
                    "[" + std::to_string(i) + "]" + (inner.empty() || inner[0] == '[' ? inner : "." + inner);
                return true;
            }
        }
    }
    return false;
}

// How deep the lists and objects of a JSON text nest, counted before it is parsed so that no
// reader of the file (each walks it recursively) can be made to overflow its stack.
int DepthOf(const std::string& text) {
    int depth = 0;
    int deepest = 0;
    bool inText = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inText) {
            if (c == '\\') {
                // The character after a backslash is passed over, so that an escaped quote does
                // not end the text and let brackets inside it be counted.
                ++i;
            } else if (c == '"') {
                inText = false;
            }
        } else if (c == '"') {
            inText = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

}  // namespace

void DataFile::ReportFile(const std::string& name, const std::string& problem) {
    DataFile file;
    file.name_ = name;
    file.Report("", problem);
}

void DataFile::SetDirectory(const std::string& dir) {
    DirectorySetting() = dir;
}

std::string DataFile::Directory() {
    // An empty setting counts as not set, so SetDirectory("") goes back to the environment
    // variable or the built-in folder.
    if (!DirectorySetting().empty()) return DirectorySetting();
    if (const char* env = std::getenv("ZINTARA_DATA"); env != nullptr && *env != '\0') return env;
#ifdef ZINTARA_DATA_DIR
    return ZINTARA_DATA_DIR;
#else
    return "data";
#endif
}

const std::vector<std::string>& DataFile::Faults() {
    return FaultList();
}

void DataFile::ClearFaults() {
    FaultList().clear();
}

void DataFile::SetQuiet(bool quiet) {
    Quiet() = quiet;
}

DataFile DataFile::Load(const std::string& name) {
    DataFile file;
    file.name_ = name;
    const std::string path = Directory() + "/" + name;
    // Only a regular file of a sensible size is read: a folder or a device by the name would throw
    // from the stream or never end.
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    // A missing file gets past this test and is reported by the failed open below.
    if (!error && std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        file.Report("", "is not a file (" + path + ")");
        return file;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        file.Report("", "cannot be read (" + path + ")");
        return file;
    }
    const uintmax_t size = std::filesystem::file_size(path, error);
    if (!error && size > MAX_FILE_BYTES) {
        file.Report("", "is larger than " + std::to_string(MAX_FILE_BYTES >> 20) + " MiB (" + path + ")");
        return file;
    }
    // Read to its end, never past the bound, even if it grows meanwhile.
    std::string text(error ? 0 : static_cast<size_t>(size), '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // A file that shrank after its size was taken gives fewer bytes than asked for; the unfilled
    // zeros at the end are cut off before parsing.
    text.resize(static_cast<size_t>(in.gcount()));
    // A read that merely meets the end of the file sets other flags; bad() tells of a real input
    // error.
    if (in.bad()) {
        file.Report("", "cannot be read (" + path + ")");
        return file;
    }
    if (DepthOf(text) > MAX_DEPTH) {
        file.Report("", "is nested deeper than " + std::to_string(MAX_DEPTH) + " levels (" + path + ")");
        return file;
    }
    // With exceptions turned off, a syntax error comes back as a discarded value, which is
    // replaced by an object before the file is handed out, since lookups expect one.
    file.root_ = nlohmann::json::parse(text, nullptr, false);
    if (file.root_.is_discarded()) {
        file.root_ = nlohmann::json::object();
        file.Report("", "is not valid JSON (" + path + ")");
        return file;
    }
    if (!file.root_.is_object()) {
        const std::string found = Describe(file.root_);
        file.root_ = nlohmann::json::object();
        file.Report("", "must hold an object at its top level, found " + found);
        return file;
    }
    // Set last, so each early return above leaves it false and Get by a top-level key then falls
    // back without another fault.
    file.ok_ = true;
    return file;
}

const nlohmann::json& DataFile::Object(const nlohmann::json& obj, const char* key, bool optional) const {
    if (!obj.is_object() || !obj.contains(key)) {
        if (!optional && !Unread(obj)) Report(Join(PathOf(obj), key), "is missing");
        return EmptyObject();
    }
    const nlohmann::json& value = obj.at(key);
    if (value.is_object()) return value;
    // The optional flag excuses only an absent key. One that is there with another type, null
    // included, is still a fault.
    Report(Join(PathOf(obj), key), "has the wrong type: expected an object, found " + Describe(value));
    return EmptyObject();
}

const nlohmann::json& DataFile::List(const nlohmann::json& obj, const char* key, bool optional) const {
    if (!obj.is_object() || !obj.contains(key)) {
        if (!optional && !Unread(obj)) Report(Join(PathOf(obj), key), "is missing");
        return EmptyList();
    }
    const nlohmann::json& value = obj.at(key);
    if (value.is_array()) return value;
    Report(Join(PathOf(obj), key), "has the wrong type: expected a list, found " + Describe(value));
    return EmptyList();
}

void DataFile::CheckKeys(const nlohmann::json& obj, std::initializer_list<const char*> known,
                         const std::string& where) const {
    if (!obj.is_object()) return;
    for (auto it = obj.begin(); it != obj.end(); ++it) {
        bool found = false;
        for (const char* k : known) found |= it.key() == k;
        if (!found) Report(Join(where.empty() ? PathOf(obj) : where, it.key()), "is not a known key");
    }
}

void DataFile::Report(const std::string& key, const std::string& problem) const {
    // With a key the line reads: data/teams.json: key "teams[3].id" is used twice. Without one the
    // problem follows the file name directly.
    const std::string line =
        "data/" + name_ + (key.empty() ? std::string(" ") : ": key \"" + key + "\" ") + problem;
    FaultList().push_back(line);
    if (!Quiet()) std::fprintf(stderr, "zintara: %s\n", line.c_str());
}

std::string DataFile::PathOf(const nlohmann::json& value) const {
    std::string path;
    FindPath(root_, &value, path);
    return path;
}

bool DataFile::IsColour(const std::string& text) {
    // Any parsed colour has channels of 0..1: the fallback below cannot come out of a good text.
    constexpr Color UNREAD{-1, -1, -1, -1};
    return Color::FromHex(text.c_str(), UNREAD) != UNREAD;
}

std::string DataFile::Plural(const std::string& one) {
    if (one.empty()) return "values";
    std::string many = one.rfind("a ", 0) == 0 ? one.substr(2) : one;
    // The plural ending belongs before " of ": "a list of 3 numbers" becomes "lists of 3 numbers".
    if (const size_t of = many.find(" of "); of != std::string::npos) {
        return many.substr(0, of) + "s" + many.substr(of);
    }
    if (many == "true or false") return "truth values";
    return many + "s";
}

std::string DataFile::Describe(const nlohmann::json& value) {
    switch (value.type()) {
        case nlohmann::json::value_t::object:
            return "an object";
        case nlohmann::json::value_t::array:
            return "a list";
        case nlohmann::json::value_t::string: {
            // A long text is shown by its start, so that the message stays one readable line.
            constexpr size_t SHOWN = 60;
            const std::string& text = value.get_ref<const std::string&>();
            if (text.size() <= SHOWN) return "the text " + value.dump();
            // The cut may fall inside a multi-byte character, which dump would by default refuse
            // by throwing; the replace handler puts a substitute character there instead.
            return "a text of " + std::to_string(text.size()) + " characters starting " +
                   nlohmann::json(text.substr(0, SHOWN))
                       .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        }
        case nlohmann::json::value_t::boolean:
            return value.get<bool>() ? "true" : "false";
        case nlohmann::json::value_t::null:
            return "null";
        case nlohmann::json::value_t::number_integer:
        case nlohmann::json::value_t::number_unsigned:
        case nlohmann::json::value_t::number_float:
            return "the number " + value.dump();
        default:
            return "a value of no known type";
    }
}

// Follows the indexes that Check gathered. For "[2][0]" the first round takes item 2 and moves i
// to 3, the second takes item 0 and ends at 6. An index that does not fit stops the walk, giving
// the deepest value reached.
const nlohmann::json& DataFile::ValueAt(const nlohmann::json& value, const std::string& at) {
    const nlohmann::json* v = &value;
    size_t i = 0;
    while (i < at.size() && at[i] == '[') {
        const size_t close = at.find(']', i);
        if (close == std::string::npos || !v->is_array()) break;
        const size_t index = std::stoul(at.substr(i + 1, close - i - 1));
        if (index >= v->size()) break;
        v = &(*v)[index];
        i = close + 1;
    }
    return *v;
}
