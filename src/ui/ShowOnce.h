#pragma once

#include "platform/runtime/Component.h"

// Shown the first time its parent shows it, then never again (the game's title on the intro backdrop:
// a player who plays again has seen it this launch).
class ShowOnce : public Component {
public:
    // Counted as seen once it has been up for a frame (not when it is merely built).
    void Update() override { shown_ = true; }
    void OnDisable() override;

private:
    bool shown_ = false;
};
