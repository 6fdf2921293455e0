/*
 * Draws a string with one of two fonts and hands back a white texture with its pixel size. Render
 * asks Font for the regular or bold face, which is opened on its first request and then kept until
 * destruction. The destructor closes the fonts before it gives up the library they depend on.
 */
#include "platform/render/TextRasterizer.h"

#include <cstdio>
#include <string>

#include <SDL.h>
#include <SDL_ttf.h>

TextRasterizer::~TextRasterizer() {
    for (TTF_Font*& f : fonts_) {
        // A font can no longer be closed once the library has shut down.
        if (f != nullptr && TTF_WasInit() != 0) TTF_CloseFont(f);
        f = nullptr;
    }
    if (ownsLibrary_ && TTF_WasInit() != 0) TTF_Quit();
}

TTF_Font* TextRasterizer::Font(bool bold) {
    const int i = bold ? 1 : 0;
    if (tried_[i]) return fonts_[i];
    // Set before the attempt, so a failed face is neither retried nor reported again; a directory
    // set later does not reach it.
    tried_[i] = true;
    if (!ownsLibrary_) {
        // The library counts its starts, so every owner (the UI's fonts too) quits once for itself.
        if (TTF_Init() != 0) {
            std::fprintf(stderr, "zintara: the font library does not start: %s\n", TTF_GetError());
            return nullptr;
        }
        ownsLibrary_ = true;
    }
    const std::string path = directory_ + (bold ? "/DejaVuSans-Bold.ttf" : "/DejaVuSans.ttf");
    fonts_[i] = TTF_OpenFont(path.c_str(), PIXEL_SIZE);
    if (fonts_[i] == nullptr)
        std::fprintf(stderr, "zintara: cannot open the font %s: %s\n", path.c_str(), TTF_GetError());
    return fonts_[i];
}

SDL_Texture* TextRasterizer::Render(SDL_Renderer* renderer, std::string_view text, bool bold, int* width,
                                    int* height) {
    if (renderer == nullptr || text.empty()) return nullptr;
    TTF_Font* font = Font(bold);
    if (font == nullptr) return nullptr;
    // The C call needs a terminating zero, which a string_view does not promise.
    const std::string owned(text);
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended_Wrapped(font, owned.c_str(), SDL_Color{255, 255, 255, 255}, 0);
    if (surface == nullptr) return nullptr;
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, surface);
    if (t != nullptr) {
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        if (width != nullptr) *width = surface->w;
        if (height != nullptr) *height = surface->h;
    }
    SDL_FreeSurface(surface);
    return t;
}
