#pragma once

#include <array>

#include "platform/runtime/Component.h"

class UIImage;

// A flag picture that cycles through twelve sides' flags while it is shown.
class ImageTween : public Component {
public:
    static constexpr std::array<const char*, 12> FLAGS{"HYD", "SA",  "ENG", "IND", "AUS", "BAN",
                                                       "NZ",  "CHE", "NAM", "KOL", "UAE", "PUN"};
    static constexpr float STEP = 0.2f;

    int position = 0;

    void OnEnable() override;
    void OnDisable() override;

    // The flag name at a position of the cycle ("IND" outside it).
    static const char* FlagAt(int i);
    // Shows the flag at `position`, then moves on.
    void Next();

private:
    UIImage* image_ = nullptr;
};
