/*
 * Goes through the given integer keys and repairs stored values in place, gathering one message
 * per finding. A key that is absent is skipped and gets no message. For the others the type is
 * checked first and the lower limit second, so a number recovered from text still has to pass the
 * limit.
 */
#include "core/StoredValueCheck.h"

#include <charconv>

#include "core/Prefs.h"

namespace {

// The whole text as an int, or nothing.
bool WholeNumber(const std::string& text, int& value) {
    const char* end = text.data() + text.size();
    // from_chars takes no leading space or plus sign and reports a number too large for int, so "
    // 12", "+5" and "12a" all fail here.
    const auto [at, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && at == end && !text.empty();
}

}  // namespace

std::vector<std::string> StoredValueCheck::Run(const Prefs& prefs, std::span<const IntKey> keys) {
    std::vector<std::string> lines;
    for (const IntKey& key : keys) {
        if (!prefs.HasKey(key.name)) continue;
        const std::string name = "\"" + std::string(key.name) + "\"";
        // A value that is not a number reads as whichever default its reader gives.
        const bool isNumber = prefs.GetInt(key.name, 0) == prefs.GetInt(key.name, 1);
        int value = prefs.GetInt(key.name, 0);
        if (!isNumber) {
            const std::string text = prefs.GetString(key.name, "");
            if (!WholeNumber(text, value)) {
                lines.push_back("the stored " + name + " is the text \"" + text.substr(0, 40) +
                                "\", not a number; it counts as " + std::to_string(key.defaultValue));
                continue;
            }
            // Stored before the limit is tested: with a minimum of 0 the text "-5" becomes -5,
            // then 0, and yields two messages.
            prefs.SetInt(key.name, value);
            lines.push_back("the stored " + name + " held the number " + text +
                            " as text; it is kept as the number");
        }
        if (value < key.minimum) {
            prefs.SetInt(key.name, key.minimum);
            lines.push_back("the stored " + name + " is " + std::to_string(value) + ", below " +
                            std::to_string(key.minimum) + "; it is set to " + std::to_string(key.minimum));
        }
    }
    return lines;
}
