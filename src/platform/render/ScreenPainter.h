#pragma once

#include <string_view>

#include <SDL.h>

#include "platform/runtime/Color.h"
#include "platform/runtime/Vector2.h"

class TextureCache;

// Drawing on the screen over the world, for the UI: rectangles in pixels from the bottom-left
// corner (y up), pictures by name, and raw triangles for anything else.
class ScreenPainter {
public:
    ScreenPainter(SDL_Renderer* renderer, TextureCache* textures)
        : renderer_(renderer), textures_(textures) {}

    // The output in pixels.
    Vector2 size() const;
    void FillRect(float x, float y, float width, float height, Color color);
    // A picture stretched over the rectangle; the texture region u0..u1, v0..v1 (v down the picture)
    // picks a part of it (fill bars, nine-slice pieces). False when the picture is unknown.
    bool DrawPicture(std::string_view name, float x, float y, float width, float height, Color tint,
                     float u0 = 0, float v0 = 0, float u1 = 1, float v1 = 1);
    // The same, turned by degrees (counter-clockwise) about the rectangle's centre, mirrored if asked.
    bool DrawPictureTurned(std::string_view name, float x, float y, float width, float height, Color tint,
                           float degrees, bool mirror);
    // Triangles whose positions are already in pixels from the bottom-left (y up); flipped here.
    void DrawTriangles(SDL_Texture* texture, SDL_Vertex* vertices, int count, const int* indices,
                       int indexCount);
    // Limits drawing to a rectangle (y up) until ClearClip.
    void Clip(float x, float y, float width, float height);
    void ClearClip();

    SDL_Renderer* sdl() const { return renderer_; }
    TextureCache* textures() const { return textures_; }

private:
    SDL_Renderer* renderer_;
    TextureCache* textures_;
};
