#pragma once

#include "platform/runtime/Vector3.h"

// A wicket as the fielders see it: where to throw, and its trigger that takes the throw.
class IWicket {
public:
    virtual ~IWicket() = default;

    virtual Vector3 getPos() const = 0;
    // Switches the wicket's trigger on or off.
    virtual void setEnabled(bool em) = 0;
};
