#pragma once

#include <climits>
#include <string_view>

// A stored integer: its name, the value its readers use when it is absent, and the least value it
// can mean (a stored value below it reads as that).
struct IntKey {
    std::string_view name;
    int defaultValue;
    int minimum = INT_MIN;
};

// A stored text: its name and the value its readers use when it is absent.
struct TextKey {
    std::string_view name;
    std::string_view defaultValue;
};
