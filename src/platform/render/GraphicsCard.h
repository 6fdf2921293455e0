#pragma once

struct SDL_Window;

// Whether a window's display can give OpenGL a graphics card. An X server without direct rendering
// (Xvfb, a remote display, a machine with no card) leaves OpenGL to Mesa's software rasteriser,
// which maps a compiler's worth of memory (about 90 MB more at its peak) and threads, and draws
// this game no faster than SDL's own software renderer. Displays other than X11 are taken to have
// a card: there the choice stays SDL's.
class GraphicsCard {
public:
    static bool Behind(SDL_Window* window);
};
