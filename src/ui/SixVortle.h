#pragma once

#include <array>
#include <string>

#include "platform/runtime/Component.h"

// The commentator's picture: one of three, chosen at random each time it is shown.
class SixVortle : public Component {
public:
    std::array<std::string, 3> sprites{"cheerleader1", "cheerleader2", "cheerleader3"};

    void OnEnable() override;
};
