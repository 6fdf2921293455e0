#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

// How the texels of one nine-slice piece vary.
enum class PieceShape {
    Varied,   // every way (a corner)
    Flat,     // not at all
    Rows,     // only from row to row: each row is one colour (the top and bottom edges)
    Columns,  // only from column to column (the left and right edges)
};

// A white box or shadow texture, and the shape of its nine-slice pieces (rows top to bottom, columns
// left to right), so that pieces of one colour can be filled rather than stretched.
struct BoxTexture {
    SDL_Texture* texture = nullptr;
    std::array<PieceShape, 9> shapes{};
    // The opacity (0 to 255) of each texel down the texture's middle column and along its middle row:
    // the colours of a Rows or Columns piece, and of a Flat one.
    std::vector<uint8_t> middleColumn;
    std::vector<uint8_t> middleRow;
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
    const BoxTexture& Box(int radius);
    // The box's soft shadow: a (2 (radius + blur) + 2) pixel square, border radius + blur.
    const BoxTexture& Shadow(int radius, int blur);

private:
    const BoxTexture& Make(int radius, int blur);

    SDL_Renderer* renderer_;
    std::map<std::pair<int, int>, BoxTexture> made_;
};
