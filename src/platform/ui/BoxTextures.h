#pragma once

#include <map>
#include <utility>

struct SDL_Renderer;
struct SDL_Texture;

// A box or shadow texture and the opacity (0 to 255) of its middle, which is one flat colour.
struct BoxTexture {
    SDL_Texture* texture = nullptr;
    int centreAlpha = 255;
};

// White boxes with smooth rounded corners, and their blurred shadows, drawn by our own code as
// nine-slice textures: one per corner radius (and blur), shared by every box of that shape.
class BoxTextures {
public:
    explicit BoxTextures(SDL_Renderer* renderer) : renderer_(renderer) {}
    BoxTextures(const BoxTextures&) = delete;
    BoxTextures& operator=(const BoxTextures&) = delete;
    ~BoxTextures();

    // The largest corner and blur made, in pixels; callers clamp to these so that their nine-slice
    // borders match the texture.
    static constexpr int MAX_RADIUS = 128;
    static constexpr int MAX_BLUR = 64;

    // A (2 radius + 2) pixel square whose corners are quarter circles of the radius; its nine-slice
    // border is the radius. A null texture if it cannot be made.
    BoxTexture Box(int radius);
    // The box's soft shadow: a (2 (radius + blur) + 2) pixel square, border radius + blur.
    BoxTexture Shadow(int radius, int blur);

private:
    BoxTexture Make(int radius, int blur);

    SDL_Renderer* renderer_;
    std::map<std::pair<int, int>, BoxTexture> made_;
};
