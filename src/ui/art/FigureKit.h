#pragma once

#include "platform/runtime/Color.h"

// The colours one figure is painted in, and the number on its back.
struct FigureKit {
    Color shirt = Color::FromHex("#2E8BCB");
    Color trousers = Color::FromHex("#1F5E8C");
    Color trim = Color::White();
    Color headgear = Color::FromHex("#1F5E8C");
    Color skin = Color::FromHex("#C68642");
    int number = 7;
};
