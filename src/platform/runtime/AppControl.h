#pragma once

// What the game may ask of the application around it (the window on a desktop, the activity on a
// phone).
class AppControl {
public:
    virtual ~AppControl() = default;
    // Puts the application behind the others without quitting (minimises the window).
    virtual void SendToBackground() = 0;
};
