/*
 * Keeps one open SDL handle for each plugged-in controller, because SDL sends button and stick
 * events only for opened ones. Handle does nothing until Start has succeeded.
 */
#include "platform/input/Gamepads.h"

#include <cstdio>

#include <SDL.h>

Gamepads::~Gamepads() {
    Stop();
}

bool Gamepads::Start() {
    if (started_) return true;
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        std::fprintf(stderr, "zintara: gamepads cannot be used (%s)\n", SDL_GetError());
        return false;
    }
    started_ = true;
    return true;
}

// Pads are closed before their subsystem quits. A second call finds nothing to do, so the
// destructor may follow an explicit Stop.
void Gamepads::Stop() {
    for (auto& [id, pad] : open_) SDL_GameControllerClose(pad);
    open_.clear();
    if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    started_ = false;
}

void Gamepads::Handle(const SDL_Event& event) {
    if (!started_) return;
    if (event.type == SDL_CONTROLLERDEVICEADDED) {
        // `which` is a device index here, an instance id in every other controller event.
        SDL_GameController* pad = SDL_GameControllerOpen(event.cdevice.which);
        if (pad == nullptr) return;
        const int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
        // SDL counts the opens of a pad, so this close only undoes the extra one.
        if (open_.contains(id)) {
            SDL_GameControllerClose(pad);
            return;
        }
        open_[id] = pad;
    } else if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
        const auto it = open_.find(event.cdevice.which);
        if (it == open_.end()) return;
        SDL_GameControllerClose(it->second);
        open_.erase(it);
    }
}
