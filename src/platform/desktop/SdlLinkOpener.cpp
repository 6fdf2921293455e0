#include "platform/desktop/SdlLinkOpener.h"

#include <SDL.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string_view>

namespace {

// On Linux SDL hands links to xdg-open in a child process and reports success before it has run, so
// a desktop without it would seem to open every link: look for it first.
bool HaveOpener() {
#ifdef __linux__
    const char* path = std::getenv("PATH");
    if (path == nullptr) return false;
    std::string_view rest(path);
    while (!rest.empty()) {
        const size_t colon = rest.find(':');
        const std::string_view dir = rest.substr(0, colon);
        if (!dir.empty()) {
            const std::filesystem::path program = std::filesystem::path(dir) / "xdg-open";
            if (::access(program.c_str(), X_OK) == 0) return true;
        }
        if (colon == std::string_view::npos) break;
        rest.remove_prefix(colon + 1);
    }
    return false;
#else
    return true;
#endif
}

}  // namespace

bool SdlLinkOpener::Copy(const std::string& address) {
    return !address.empty() && SDL_WasInit(SDL_INIT_VIDEO) != 0 && SDL_SetClipboardText(address.c_str()) == 0;
}

bool SdlLinkOpener::Open(const std::string& address) {
    if (address.empty()) return false;
    if (!HaveOpener()) {
        std::fprintf(stderr, "zintara: %s could not be opened: no xdg-open on this system\n",
                     address.c_str());
        return false;
    }
    if (SDL_OpenURL(address.c_str()) == 0) return true;
    std::fprintf(stderr, "zintara: %s could not be opened: %s\n", address.c_str(), SDL_GetError());
    return false;
}
