#pragma once

#include <string_view>

// A stored integer: its name and the value its readers use when it is absent.
struct IntKey {
    std::string_view name;
    int defaultValue;
};

// A stored text: its name and the value its readers use when it is absent.
struct TextKey {
    std::string_view name;
    std::string_view defaultValue;
};
