/*
 * Hands a link to the system through SDL; failures are printed, except for an empty address.
 */
#include "platform/render/SdlLinkOpener.h"

#include <SDL.h>

#include <cstdio>

bool SdlLinkOpener::Open(const std::string& address) {
    if (address.empty()) return false;
    if (SDL_OpenURL(address.c_str()) == 0) return true;
    std::fprintf(stderr, "zintara: %s could not be opened: %s\n", address.c_str(), SDL_GetError());
    return false;
}
