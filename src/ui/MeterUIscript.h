#pragma once

#include "core/IMeterUIscript.h"
#include "core/Prefs.h"
#include "platform/runtime/Component.h"
#include "platform/tween/Tweens.h"

class GameObject;
class GST;

// The power-shot meter: a bar that fills with the perfect runs of the game and a six icon that
// pulses once the bar is full. Put it on the meter's own object; it hides that object when created.
class MeterUIscript : public Component, public IMeterUIscript {
public:
    static MeterUIscript* instance;

    GameObject* ChangeUI = nullptr;
    GameObject* SixIconUI = nullptr;
    Sequence seq;
    Sequence seq2;
    bool istweening = true;
    float changeData = 0;

    void Awake() override;
    void OnDestroy() override;

    void MeterON() override;
    void MeterOFF() override;
    void ResetChange() override;
    // After each perfect-run pop-up: the bar shows the perfect runs towards the next power shot.
    void ChangeCount();

private:
    Prefs prefs_;
    GST* gst_ = nullptr;
};
