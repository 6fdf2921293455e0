#pragma once

// The hint overlay, as the tutorial controller drives it.
class ITutGUI {
public:
    virtual ~ITutGUI() = default;
    // Clears the overlay (the commentator stays), then plays hint state n.
    virtual void SetState(int n) = 0;
    virtual void ToggleTapIcon(bool on) = 0;
    // The pause panel on and the HUD, countdown and six meter off; or the reverse.
    virtual void TogglePause(bool on) = 0;
};
