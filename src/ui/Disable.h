#pragma once

#include "platform/runtime/Vector3.h"

#include "ui/BobLoop.h"

// A pop that removes itself: grows from nothing to its size, then hides.
class Disable : public BobLoop {
public:
    void Awake() override;

protected:
    void Play() override;
    bool OnlyMotion() const override { return false; }

private:
    Vector3 size_{1, 1, 1};
};
