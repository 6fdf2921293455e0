#pragma once

// The overlay shown behind pop-up screens.
class IPanelControl {
public:
    virtual ~IPanelControl() = default;
    virtual void ShowPanel(bool em) = 0;
};
