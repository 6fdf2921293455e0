#pragma once

#include <array>

#include "ui/BobLoop.h"

class GameObject;

// Up to three buttons that nudge in turn, without end, two seconds after being shown.
class StripButton : public BobLoop {
public:
    std::array<GameObject*, 3> buttons{};

protected:
    void Play() override;
    void Rest() override;
};
