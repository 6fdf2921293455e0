#pragma once

// The power-shot meter that fills with perfect runs.
class IMeterUIscript {
public:
    virtual ~IMeterUIscript() = default;
    virtual void ResetChange() = 0;
    virtual void MeterON() = 0;
    virtual void MeterOFF() = 0;
};
