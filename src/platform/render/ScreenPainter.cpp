/*
 * Draws UI shapes through SDL's renderer, taking positions with y up and turning them into SDL's
 * y-down ones by subtracting from the output height. That height is asked for again in each call
 * that needs it, so a resized output is picked up at once. Rectangles use SDL's own fill, while
 * pictures and triangles go through SDL_RenderGeometry. A clip is kept by the renderer, so it
 * limits later calls until it is cleared or replaced.
 */
#include "platform/render/ScreenPainter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/render/TextureCache.h"

namespace {

// Clamped first, since converting an out-of-range float to Uint8 is undefined; the added half
// rounds to nearest, so 0.5 becomes 128.
SDL_Color ToSdl(Color c) {
    auto ch = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return {ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
}

}  // namespace

Vector2 ScreenPainter::size() const {
    int w = 0;
    int h = 0;
    if (renderer_ != nullptr) SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

void ScreenPainter::FillRect(float x, float y, float width, float height, Color color) {
    if (renderer_ == nullptr || color.a <= 0) return;
    const SDL_Color c = ToSdl(color);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    // SDL wants the top edge: with y 10 and height 20 on a 600-pixel output it is 570.
    const SDL_FRect r{x, size().y - y - height, width, height};
    SDL_RenderFillRectF(renderer_, &r);
}

bool ScreenPainter::DrawPicture(std::string_view name, float x, float y, float width, float height,
                                Color tint, float u0, float v0, float u1, float v1) {
    SDL_Texture* t = textures_ != nullptr ? textures_->Texture(name) : nullptr;
    if (t == nullptr) return false;
    const float top = size().y - y - height;
    const SDL_Color c = ToSdl(tint);
    // v runs down the picture, so the bottom corners take v1 and the top ones v0.
    SDL_Vertex v[4] = {
        {{x, top + height}, c, {u0, v1}},
        {{x + width, top + height}, c, {u1, v1}},
        {{x + width, top}, c, {u1, v0}},
        {{x, top}, c, {u0, v0}},
    };
    // Two triangles sharing the diagonal from corner 0 to corner 2.
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, t, v, 4, idx, 6);
    return true;
}

bool ScreenPainter::DrawPictureTurned(std::string_view name, float x, float y, float width, float height,
                                      Color tint, float degrees, bool mirror) {
    SDL_Texture* t = textures_ != nullptr ? textures_->Texture(name) : nullptr;
    if (t == nullptr) return false;
    const float a = degrees * std::numbers::pi_v<float> / 180.0f;
    const float cs = std::cos(a);
    const float sn = std::sin(a);
    const float cx = x + width * 0.5f;
    const float cy = y + height * 0.5f;
    const float screenH = size().y;
    const float u0 = mirror ? 1.0f : 0.0f;
    const float u1 = 1.0f - u0;
    const SDL_Color c = ToSdl(tint);
    // Turns an offset from the centre while y is still up and flips only afterwards; flipping
    // first would reverse the turn. At 90 degrees the offset (hw, 0) becomes (0, hw), straight
    // above the centre.
    auto corner = [&](float dx, float dy, float u, float v) {
        const float px = cx + dx * cs - dy * sn;
        const float py = cy + dx * sn + dy * cs;
        return SDL_Vertex{{px, screenH - py}, c, {u, v}};
    };
    const float hw = width * 0.5f;
    const float hh = height * 0.5f;
    SDL_Vertex v[4] = {corner(-hw, -hh, u0, 1), corner(hw, -hh, u1, 1), corner(hw, hh, u1, 0),
                       corner(-hw, hh, u0, 0)};
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, t, v, 4, idx, 6);
    return true;
}

void ScreenPainter::DrawTriangles(SDL_Texture* texture, SDL_Vertex* vertices, int count, const int* indices,
                                  int indexCount) {
    if (renderer_ == nullptr || vertices == nullptr || count <= 0) return;
    const float h = size().y;
    // Flipped in place, so the array must be writable. Going by vertex rather than by index flips
    // a shared vertex only once, and the second loop gives the caller y-up positions again.
    for (int i = 0; i < count; ++i) vertices[i].position.y = h - vertices[i].position.y;
    SDL_RenderGeometry(renderer_, texture, vertices, count, indices, indexCount);
    for (int i = 0; i < count; ++i) vertices[i].position.y = h - vertices[i].position.y;
}

void ScreenPainter::Clip(float x, float y, float width, float height) {
    if (renderer_ == nullptr) return;
    const SDL_Rect r{static_cast<int>(std::floor(x)), static_cast<int>(std::floor(size().y - y - height)),
                     static_cast<int>(std::ceil(width)), static_cast<int>(std::ceil(height))};
    SDL_RenderSetClipRect(renderer_, &r);
}

void ScreenPainter::ClearClip() {
    if (renderer_ != nullptr) SDL_RenderSetClipRect(renderer_, nullptr);
}
