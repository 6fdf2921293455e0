#pragma once

// The block of the game-over menu and the main buttons.
class ISlidePanelControl {
public:
    virtual ~ISlidePanelControl() = default;
    virtual void ToggleActive(bool em) = 0;
};
