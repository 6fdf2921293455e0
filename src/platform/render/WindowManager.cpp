/*
 * Looks for a window manager's check property on the X root window, and answers true when it
 * cannot ask: no window, no window info, or no X11.
 */
#include "platform/render/WindowManager.h"

#include <SDL.h>
#include <SDL_syswm.h>
#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xatom.h>
#endif

bool WindowManager::Runs(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    // SDL checks this version before filling the struct, so it must be set first.
    SDL_VERSION(&info.version);
    if (window == nullptr || SDL_GetWindowWMInfo(window, &info) != SDL_TRUE ||
        info.subsystem != SDL_SYSWM_X11 || info.info.x11.display == nullptr)
        return true;
    // A manager that follows the freedesktop rules names its own window on the root window.
    Display* display = info.info.x11.display;
    // True looks the name up without creating it; None means no client has set such a property.
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None) return false;
    Atom type = None;
    int format = 0;
    unsigned long items = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    const int status = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW,
                                          &type, &format, &items, &after, &data);
    const bool named = status == Success && type == XA_WINDOW && items == 1 && data != nullptr;
    // Xlib can hand back a buffer even when the type does not match, so freeing does not depend on
    // named.
    if (data != nullptr) XFree(data);
    return named;
#else
    (void)window;
    return true;
#endif
}
