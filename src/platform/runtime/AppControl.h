#pragma once

#include <string>

// What the game may ask of the application around it (the window on a desktop, the activity on a
// phone).
class AppControl {
public:
    virtual ~AppControl() = default;
    // Puts the application behind the others without quitting (minimises the window).
    virtual void SendToBackground() = 0;
    // Whether the player may quit from inside the game: a desktop window may, a phone's application
    // is left by its own home key.
    virtual bool CanQuit() const { return false; }
    // Ends the run as closing the window does.
    virtual void Quit() {}
    // Asks for a kept run to be played back in the window; the game is set aside meanwhile and comes
    // back on its leaderboard. Does nothing where there is no window to play it in.
    virtual void PlayRun(const std::string& file) { (void)file; }
};
