#pragma once

struct SDL_Window;

// Whether a window manager looks after the window's display. Fullscreen on X11 is a request to the
// window manager: on a bare X server (no manager, as under Xvfb or a kiosk's X) SDL marks the window
// fullscreen and draws for the whole screen while the window keeps its size. Displays other than
// X11 are taken to have one.
class WindowManager {
public:
    static bool Runs(SDL_Window* window);
};
