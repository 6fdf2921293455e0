#pragma once

#include <string>

#include "core/TeamID.h"

// Which sheet the fielding side wears against a batting side: its own, or a change kit when the
// two sides would look alike on the field.
class IFieldingKit {
public:
    virtual ~IFieldingKit() = default;
    virtual std::string FieldingSheet(TeamID fielding, TeamID batting) const = 0;
};
