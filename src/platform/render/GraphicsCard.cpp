/*
 * Asks the X server whether it offers one of the known direct-rendering extensions. Whatever
 * cannot be determined, such as a null window or another display system, counts as having a card.
 */
#include "platform/render/GraphicsCard.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <array>

bool GraphicsCard::Behind(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    // SDL requires the version to be filled in before the call, to know the struct layout the
    // caller was built with.
    SDL_VERSION(&info.version);
    if (window == nullptr || SDL_GetWindowWMInfo(window, &info) != SDL_TRUE ||
        info.subsystem != SDL_SYSWM_X11 || info.info.x11.display == nullptr)
        return true;
    // Mesa's drivers reach the card through DRI3 or the older DRI2; NVIDIA's own through NV-GLX.
    constexpr std::array<const char*, 3> DIRECT{"DRI3", "DRI2", "NV-GLX"};
    for (const char* extension : DIRECT) {
        int opcode = 0;
        int event = 0;
        int error = 0;
        if (XQueryExtension(info.info.x11.display, extension, &opcode, &event, &error) != 0) return true;
    }
    return false;
#else
    (void)window;
    return true;
#endif
}
