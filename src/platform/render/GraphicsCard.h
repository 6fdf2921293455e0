#pragma once

struct SDL_Renderer;
struct SDL_Window;

// Whether a window's display can give OpenGL a graphics card. An X server without direct rendering
// (Xvfb, a remote display, a machine with no card) leaves OpenGL to Mesa's software rasteriser,
// which maps a compiler's worth of memory (about 90 MB more at its peak) and threads, and draws
// this game no faster than SDL's own software renderer. Displays other than X11 are taken to have
// a card: there the choice stays SDL's.
class GraphicsCard {
public:
    static bool Behind(SDL_Window* window);
    // Whether a renderer draws through OpenGL on a software rasteriser (llvmpipe, softpipe, swrast):
    // so it does on a desktop with direct rendering but no card (a virtual machine, a server's
    // framebuffer), which Behind cannot tell from one with a card.
    static bool SoftwareRasterised(SDL_Renderer* renderer);
};
