#pragma once

#include "platform/runtime/Component.h"

class Gui;
class UICanvas;

// A widget that draws itself every frame (a news ticker): its OnGUI runs in the GUI pass after the
// UI tree is drawn, while it is enabled under a canvas.
class GuiBehaviour : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    virtual void OnGUI(Gui& gui) = 0;
    // The canvas is going away.
    void ForgetCanvas(const UICanvas* canvas) {
        if (canvas_ == canvas) canvas_ = nullptr;
    }

private:
    UICanvas* canvas_ = nullptr;
};
