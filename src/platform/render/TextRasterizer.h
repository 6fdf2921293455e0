#pragma once

#include <string>
#include <string_view>

typedef struct _TTF_Font TTF_Font;
struct SDL_Renderer;
struct SDL_Texture;

// Turns text into white textures (tinted when drawn) with DejaVu Sans at one pixel size.
class TextRasterizer {
public:
    // The pixel height text is drawn at before it is scaled into the world.
    static constexpr int PIXEL_SIZE = 48;

    TextRasterizer() = default;
    TextRasterizer(const TextRasterizer&) = delete;
    TextRasterizer& operator=(const TextRasterizer&) = delete;
    ~TextRasterizer();

    // Where DejaVuSans.ttf and DejaVuSans-Bold.ttf are found.
    void SetDirectory(std::string dir) { directory_ = std::move(dir); }
    // A texture of the text ('\n' breaks lines), with its size; nullptr when no font can be opened
    // (reported once) or the text is empty. The caller owns the texture.
    SDL_Texture* Render(SDL_Renderer* renderer, std::string_view text, bool bold, int* width, int* height);

private:
    TTF_Font* Font(bool bold);

    std::string directory_ = "/usr/share/fonts/truetype/dejavu";
    TTF_Font* fonts_[2] = {nullptr, nullptr};
    bool tried_[2] = {false, false};
    bool ownsLibrary_ = false;
};
