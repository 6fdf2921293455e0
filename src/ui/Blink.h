#pragma once

#include "ui/BobLoop.h"

// One quick swell when shown.
class Blink : public BobLoop {
protected:
    void Play() override;
};
