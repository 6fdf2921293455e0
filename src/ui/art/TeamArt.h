#pragma once

#include <string>

#include "platform/runtime/Color.h"

// What the art needs to know of one side: its names and its kit.
struct TeamArt {
    int id = 0;
    std::string shortName;
    std::string storeName;
    std::string displayName;
    std::string sheet;
    Color shirt = Color::FromHex("#2E8BCB");
    Color trim = Color::White();
    Color headgear = Color::FromHex("#1F5E8C");
};
