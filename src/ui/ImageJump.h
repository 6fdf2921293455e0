#pragma once

#include "ui/BobLoop.h"

// A picture that bobs up and down without end, starting after 0 or 1 s at random.
class ImageJump : public BobLoop {
public:
    float lowHeight = 0.31f;
    float highHeight = 0.32f;

protected:
    void Play() override;
};
