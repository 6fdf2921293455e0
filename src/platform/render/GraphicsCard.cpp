#include "platform/render/GraphicsCard.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <array>
#include <filesystem>
#include <string_view>

#if defined(SDL_VIDEO_DRIVER_X11)
namespace {

// A /dev/dri/renderD* device: a card (or a virtual one) that can draw, not only show.
bool HasRenderNode() {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error)) {
        if (entry.path().filename().string().starts_with("renderD")) return true;
    }
    return false;
}

}  // namespace
#endif

bool GraphicsCard::SoftwareRasterised(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (renderer == nullptr || SDL_GetRendererInfo(renderer, &info) != 0 || info.name == nullptr ||
        std::string_view(info.name).substr(0, 6) != "opengl")
        return false;
    // The renderer's context is current: its GL_RENDERER string names the rasteriser.
    using GetString = const unsigned char* (*)(unsigned int);
    constexpr unsigned int GL_RENDERER_NAME = 0x1F01;
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString != nullptr ? getString(GL_RENDERER_NAME) : nullptr;
    if (name == nullptr) return false;
    const std::string_view rasteriser(reinterpret_cast<const char*>(name));
    constexpr std::array<std::string_view, 4> SOFTWARE{"llvmpipe", "softpipe", "swrast",
                                                       "Software Rasterizer"};
    for (std::string_view s : SOFTWARE) {
        if (rasteriser.find(s) != std::string_view::npos) return true;
    }
    return false;
}

bool GraphicsCard::Behind(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (window == nullptr || SDL_GetWindowWMInfo(window, &info) != SDL_TRUE ||
        info.subsystem != SDL_SYSWM_X11 || info.info.x11.display == nullptr)
        return true;
    // NVIDIA's own driver reaches the card through NV-GLX; Mesa's through DRI3 or the older DRI2,
    // and then only where this machine has a render node: a display driver with no engine to draw
    // with (a virtual machine's, a plain framebuffer's) has none, and Mesa would rasterise in software.
    const auto has = [&](const char* extension) {
        int opcode = 0;
        int event = 0;
        int error = 0;
        return XQueryExtension(info.info.x11.display, extension, &opcode, &event, &error) != 0;
    };
    if (has("NV-GLX")) return true;
    return (has("DRI3") || has("DRI2")) && HasRenderNode();
#else
    (void)window;
    return true;
#endif
}
