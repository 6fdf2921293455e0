#pragma once

// The credits panel.
class ICreditPanelControl {
public:
    virtual ~ICreditPanelControl() = default;
    virtual void ShowPanel(bool em) = 0;
};
