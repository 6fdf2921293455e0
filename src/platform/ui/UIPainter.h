#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/SeeThroughFill.h"
#include "platform/render/UnturnedCopy.h"
#include "platform/runtime/Color.h"
#include "platform/runtime/Vector2.h"
#include "platform/ui/BoxTextures.h"
#include "platform/ui/ScreenRect.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/TextStyle.h"
#include "platform/ui/UIImage.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Rect;
struct SDL_FRect;
class UIRect;

// Where an element lands on the output: its pivot in output pixels (y down), output pixels per local
// unit on each axis (negative flips), and its clockwise angle in degrees as SDL counts it.
struct Placement {
    float pivotX = 0, pivotY = 0;
    float scaleX = 1, scaleY = 1;
    double angle = 0;
};

// Where a text's shadow and its eight rim copies land, in whole output pixels from the letters.
struct TextDress {
    int shadowX = 0, shadowY = 0;
    std::array<int, 8> rimX{}, rimY{};
    bool operator==(const TextDress&) const = default;
};

// A rendered text in output pixels: glyphs in its ink (its colour, or white for a text drawn in
// several colours, as an outlined one is), faded or tinted when drawn. Drawn in its ink at full
// opacity it is a plain copy. On the software renderer the other tints it is drawn in at full
// opacity (its shadow's) are kept as copies already tinted: a tinted copy costs SDL five times a
// plain one, by the pixel.
struct TextTexture {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    uint32_t ink = 0xFFFFFFu;  // 0xRRGGBB
    struct Tinted {
        SDL_Texture* texture = nullptr;
        uint32_t tint = 0;  // 0xRRGGBBAA
    };
    mutable std::array<Tinted, 3> tinted{};
    // The letters' coverage (0 to 255), row by row: what a dressed copy is made from.
    std::vector<uint8_t> coverage;
    // The text with its shadow and outline worked in, drawn as one copy where it is steady; made
    // in these colours (0xRRGGBBAA), padded by `pad` pixels on every side.
    struct Dressed {
        SDL_Texture* texture = nullptr;
        uint32_t ink = 0;
        uint32_t rim = 0;
        bool shadow = false;
        int pad = 0;
        TextDress offsets;
        // How many times it was composed: a text that keeps moving its copies is left to them.
        int remade = 0;
    };
    mutable Dressed dressed;
};

// The drawing primitives of the UI over one SDL renderer: textured quads, nine-slices, rounded
// boxes with shadows and texts, all placed by local rectangles around an element's pivot.
class UIPainter {
public:
    explicit UIPainter(SDL_Renderer* renderer);
    UIPainter(const UIPainter&) = delete;
    UIPainter& operator=(const UIPainter&) = delete;
    ~UIPainter();

    SDL_Renderer* renderer() const { return renderer_; }
    // Output pixels per screen pixel: the window may draw at a different size than the screen it reports.
    Vector2 outputScale() const { return outputScale_; }
    // Reads the output size for this frame.
    void BeginFrame(Vector2 screenSize);

    Placement Place(const UIRect& rect) const;
    // An unrotated, unscaled place at a screen point (the per-frame labels).
    Placement PlaceAt(Vector2 screenPoint) const;

    void Quad(SDL_Texture* texture, const SDL_Rect* source, ScreenRect local, const Placement& at,
              Color tint);
    // source borders in texture pixels, destination borders in local units; without its centre when
    // something opaque will cover it. box: the texture is this box texture, whose plain pieces are filled.
    void NineSlice(SDL_Texture* texture, int textureWidth, int textureHeight, SliceBorders source,
                   SliceBorders destination, ScreenRect local, const Placement& at, Color tint,
                   bool centre = true, const BoxTexture* box = nullptr, const SDL_Rect* hole = nullptr);
    // hole: output pixels something opaque drawn next will cover, which the box's plain parts may skip.
    void Box(ScreenRect local, const Placement& at, float cornerRadius, Color color,
             const SDL_Rect* hole = nullptr);
    // The output pixels an opaque box certainly covers (inside its corners); false when it is turned.
    bool OpaqueInside(ScreenRect local, const Placement& at, float cornerRadius, SDL_Rect& inside) const;
    // underOpaqueBox: an opaque box of the same place and corners is drawn over it next, so the part
    // of the shadow it hides is not drawn (on the software renderer a large blended area costs).
    void Shadow(ScreenRect local, const Placement& at, float cornerRadius, const SoftShadow& shadow,
                float alpha, bool underOpaqueBox = false);

    // The ink a text of this style is rendered in (0xRRGGBB): a text whose ink differs is made again.
    static uint32_t InkOf(const TextStyle& style);
    // Renders a text at the current output scale; the old texture (if any) is freed.
    void MakeText(TextTexture& into, TextLayout& layout, std::string_view text, const TextStyle& style);
    // Draws a rendered text aligned inside a local rectangle.
    void Text(const TextTexture& text, ScreenRect local, const TextStyle& style, const Placement& at,
              float alpha);
    // Where Text puts the rendered block inside the element's local rectangle, by its alignment.
    ScreenRect TextBlock(const TextTexture& text, ScreenRect local, const TextStyle& style) const;
    static void Free(TextTexture& text);

    // Limits drawing to a screen rectangle (within any limit already set) until the matching PopClip.
    struct Clip {
        bool enabled = false;
        int x = 0, y = 0, w = 0, h = 0;
        // The limits pushed alone, without the area a frame drawn in part is confined to.
        bool ownEnabled = false;
        SDL_Rect own{0, 0, 0, 0};
    };
    // How many box and shadow tints are kept as textures of their own (see TintedBox).
    int keptTints() const;

    Clip PushClip(ScreenRect screen);
    // Whether a local rectangle lands wholly outside the limit PushClip set, so that nothing of it
    // could show (false when it is turned, or no limit is set).
    bool OutsideClip(ScreenRect local, const Placement& at) const;
    void PopClip(const Clip& previous);

private:
    // The output rectangle of a local one; false when it covers no pixel.
    static bool Destination(ScreenRect local, const Placement& at, SDL_FRect& dst);
    // Fills output pixels as a tinted copy of a white texel of opacity texelAlpha (0 to 255) would.
    void Fill(const SDL_FRect& dst, Color tint, int texelAlpha, const SDL_Rect* hole = nullptr);
    // One fill in the draw blend mode: a large see-through one by a strip's copy (a step or two of
    // rounding from SDL's own fill, several times as fast on the software renderer).
    void FillRect(const SDL_FRect& dst, SDL_Color colour);
    // Draws one piece of a box texture by fills, to the pixels a stretched copy would give, on the
    // software renderer; false (nothing drawn) when it cannot.
    bool FillPiece(const BoxTexture& box, int piece, const SDL_Rect& source, ScreenRect local,
                   const Placement& at, Color tint, const SDL_Rect* hole);

    bool InsideClip(const SDL_FRect& dst) const;
    // A copy of a texture with the tint worked into its texels, to be drawn untinted; nullptr on failure.
    SDL_Texture* MakeTinted(SDL_Texture* source, Color tint);
    // The box texture already in this tint on the software renderer, once the tint has been drawn
    // two frames running (a fading box changes its tint every frame: that is left to SDL's tinted
    // copy); else nullptr.
    SDL_Texture* TintedBox(const BoxTexture& box, Color tint);
    // The text's glyphs already in this tint (made on first use), or nullptr where not kept.
    SDL_Texture* PreTinted(const TextTexture& text, Color tint);
    // The steady text in its colour over its outline over its shadow, composed once as the copies
    // one over another would blend (a shadow, eight rim copies and the letters were ten copies a
    // frame); nullptr where that cannot be made.
    const TextTexture::Dressed* Dressed(const TextTexture& text, const TextStyle& style,
                                        const TextDress& dress);
    static constexpr int MOST_DRESSINGS = 4;
    // Draws a text's glyphs in a tint, by its kept copy where there is one; steady: at full opacity,
    // a tint the text keeps from frame to frame.
    void Glyphs(const TextTexture& text, ScreenRect block, const Placement& at, Color tint, bool steady);

    // The largest text kept in a tint of its own: 2 MB.
    static constexpr long MAX_TINTED_TEXT_PIXELS = 512L * 1024;
    // Larger than the largest title at 1080x1920, smaller than the ticker's strip at 540x960.
    static constexpr long MAX_DRESSED_TEXT_PIXELS = 256L * 1024;

    SDL_Renderer* renderer_;
    BoxTextures boxes_;
    UnturnedCopy copy_;
    SeeThroughFill seeThrough_;
    struct KeptTint {
        SDL_Texture* source = nullptr;   // a box texture, which lives as long as the painter
        uint32_t tint = 0;               // 0xRRGGBBAA
        SDL_Texture* texture = nullptr;  // null while the tint has only been seen
        int64_t lastFrame = -2;
    };
    // The tints of the boxes and shadows on screen: a handful of colours, steady from frame to frame.
    std::array<KeptTint, 48> keptTints_{};
    int64_t frame_ = 0;
    Clip clip_;  // the limit SDL has: PushClip's within the frame's area
    Vector2 screenSize_{1, 1};
    Vector2 outputScale_{1, 1};
    std::string lineScratch_;
};
