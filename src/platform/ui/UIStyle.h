#pragma once

#include <string>
#include <vector>

#include "platform/runtime/Color.h"
#include "platform/ui/UIImage.h"

class DataFile;

// The default look of built elements: clean, bold and readable on a phone held upright.
struct UIStyle {
    Color buttonColor = Color::FromHex("#f5a623");
    Color buttonTextColor = Color::FromHex("#ffffff");
    float buttonCornerRadius = 22;
    float buttonFontSize = 30;
    SoftShadow buttonShadow{true, {0, -5}, 10, Color{0, 0, 0, 0.35f}};
    // The heights a button may have, as fractions of the screen height (small to large): one family of
    // buttons on every screen, whatever box a layout gives it.
    std::vector<float> buttonHeights{0.06f, 0.07f, 0.09f, 0.12f};
    Color panelColor = Color::FromHex("#1d2b4ce6");
    float panelCornerRadius = 28;
    SoftShadow panelShadow{true, {0, -8}, 18, Color{0, 0, 0, 0.45f}};
    Color textColor = Color::FromHex("#ffffff");
    float titleFontSize = 44;
    float bodyFontSize = 26;

    // The family's height nearest to a wanted one, in screen pixels.
    float ButtonHeight(float wanted, float screenHeight) const;

    // From data/<file>; missing keys keep the defaults above (and are reported).
    static UIStyle Load(const std::string& file = "ui_style.json");
    static UIStyle FromData(const DataFile& data);
};
