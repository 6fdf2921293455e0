#pragma once

#include <span>
#include <string>
#include <vector>

#include "core/PrefKey.h"

class Prefs;

// Looks once, as the game starts, at stored values that a person or another program may have changed,
// so that none of them is read otherwise than it says without a word: a number stored as text is
// stored again as the number, any other text counts as the key's default, and a value below the
// key's least is set to that least (which every reader sees in any case).
class StoredValueCheck {
public:
    // One line for each value found wrong (what it was and how it is read), and the numbers stored as
    // text and the values below their least put right.
    static std::vector<std::string> Run(const Prefs& prefs, std::span<const IntKey> keys);
};
