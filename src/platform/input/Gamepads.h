#pragma once

#include <map>

union SDL_Event;
struct _SDL_GameController;

// The game controllers plugged in, through SDL's game-controller API (one button layout for every
// make): each is opened when it is plugged in, also while the game runs, and closed when it goes.
// Their buttons then arrive as controller events, which InputMapper turns into the game's input.
class Gamepads {
public:
    Gamepads() = default;
    ~Gamepads();
    Gamepads(const Gamepads&) = delete;
    Gamepads& operator=(const Gamepads&) = delete;

    // Starts the controller subsystem; those already plugged in are announced as added events.
    // False (reported) when it cannot start: the game plays on without gamepads.
    bool Start();
    void Stop();
    // Opens or closes a controller on its plug event; other events are left alone.
    void Handle(const SDL_Event& event);
    int count() const { return static_cast<int>(open_.size()); }

private:
    bool started_ = false;
    std::map<int, _SDL_GameController*> open_;  // by joystick instance id
};
