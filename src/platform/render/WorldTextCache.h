#pragma once

#include <cstdint>
#include <map>
#include <string>

#include <SDL.h>

#include "platform/render/TextRasterizer.h"

class TextMesh;

// The textures of the world's 3D texts, made when a text first shows or changes and given back once
// it has not been drawn for a while.
class WorldTextCache {
public:
    explicit WorldTextCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    WorldTextCache(const WorldTextCache&) = delete;
    WorldTextCache& operator=(const WorldTextCache&) = delete;
    ~WorldTextCache();

    // Starts a frame of drawing.
    void BeginFrame() { ++frame_; }
    // The texture of the text as it reads now, with its size; null when it cannot be made.
    SDL_Texture* Texture(const TextMesh& t, int* width, int* height);
    // Ends a frame, now and then giving back the textures of texts no longer drawn.
    void EndFrame();

    TextRasterizer& rasterizer() { return text_; }

private:
    struct Entry {
        std::string text;
        bool bold = false;
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        int64_t lastFrame = 0;
    };

    void Sweep();

    SDL_Renderer* renderer_;
    TextRasterizer text_;
    int64_t frame_ = 0;
    std::map<const TextMesh*, Entry> texts_;
};
