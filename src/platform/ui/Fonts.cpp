/*
 * Opens the two DejaVu Sans weights on demand and keeps each size open for the life of the cache.
 * Get starts SDL_ttf on first use and returns null when the library or the font fails. The cache
 * owns the fonts, so callers must not close them.
 */
#include "platform/ui/Fonts.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int MIN_PIXEL_SIZE = 4;
constexpr int MAX_PIXEL_SIZE = 512;

}  // namespace

Fonts::~Fonts() {
    // Fonts must close before TTF_Quit shuts the library down.
    for (auto& [key, font] : open_) {
        if (font != nullptr) TTF_CloseFont(font);
    }
    if (libraryReady_) TTF_Quit();
}

Fonts& Fonts::Shared() {
    static Fonts fonts;
    return fonts;
}

// Call before the first Get: entries already cached, failed ones included, keep the old
// directory's result.
void Fonts::SetDirectory(std::string dir) {
    directory_ = std::move(dir);
}

bool Fonts::EnsureLibrary() {
    if (libraryTried_) return libraryReady_;
    libraryTried_ = true;
    libraryReady_ = TTF_Init() == 0;
    if (!libraryReady_)
        std::fprintf(stderr, "ui: the font library did not start (%s); texts are estimated\n",
                     TTF_GetError());
    return libraryReady_;
}

TTF_Font* Fonts::Get(bool bold, int pixelSize) {
    if (!EnsureLibrary()) return nullptr;
    // Clamping before the lookup lets sizes 2 and 4 share one entry.
    const int size = std::clamp(pixelSize, MIN_PIXEL_SIZE, MAX_PIXEL_SIZE);
    const auto key = std::make_pair(bold, size);
    if (auto it = open_.find(key); it != open_.end()) return it->second;
    const std::string path = directory_ + (bold ? "/DejaVuSans-Bold.ttf" : "/DejaVuSans.ttf");
    TTF_Font* font = TTF_OpenFont(path.c_str(), size);
    if (font == nullptr && !reportedMissing_[bold ? 1 : 0]) {
        reportedMissing_[bold ? 1 : 0] = true;
        std::fprintf(stderr, "ui: cannot open the font %s (%s); texts are estimated\n", path.c_str(),
                     TTF_GetError());
    }
    // A missing font is remembered too, so that it is not tried again every frame.
    open_.emplace(key, font);
    return font;
}
