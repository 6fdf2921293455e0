#pragma once

#include "ui/BobLoop.h"

// Grows from half size with a bounce when shown.
class JustTween : public BobLoop {
protected:
    void Play() override;
};
