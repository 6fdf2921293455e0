#pragma once

#include <cstdint>
#include <vector>

#include <SDL.h>

#include "platform/render/CameraProjection.h"
#include "platform/render/ClipVertex.h"
#include "platform/render/DrawnState.h"
#include "platform/render/GroundMesh.h"
#include "platform/render/KeptBackdrop.h"
#include "platform/render/PixelRows.h"
#include "platform/render/SpanFiller.h"
#include "platform/render/TextRasterizer.h"
#include "platform/render/UnturnedCopy.h"
#include "platform/render/ViewClipper.h"
#include "platform/render/WorldTextCache.h"
#include "platform/runtime/Color.h"

class GroundRenderer;
class Scene;
class SpriteRenderer;
class TextMesh;
class TextureCache;
class TrailRenderer;

// Draws the scene's world through its main camera: the ground shapes, flat marks and shadows on
// the ground, then sprites, 3D texts and trails from far to near. Keeps its buffers between frames,
// so a steady scene allocates nothing.
class WorldRenderer {
public:
    struct Stats {
        int drawn = 0;  // sprites, texts and trails
        int triangles = 0;
    };

    WorldRenderer(SDL_Renderer* renderer, TextureCache* textures);
    WorldRenderer(const WorldRenderer&) = delete;
    WorldRenderer& operator=(const WorldRenderer&) = delete;
    ~WorldRenderer();

    // Clears to the main camera's background and draws the world; with no main camera, only clears.
    void Draw(const Scene& scene);
    // Draws the world through any view (its screen size is replaced by the output's), over a sky
    // fading from background overhead to horizon at the horizon.
    void Draw(const Scene& scene, CameraProjection view, Color background, Color horizon);
    const Stats& lastStats() const { return stats_; }
    // Folds in what Draw(scene) would read: the camera, and each shown figure, text, trail and
    // ground. A trail fades with time, so a frame with one never matches the last.
    void AddDrawnState(const Scene& scene, DrawnState& state) const;
    // The pixel format of the renderer's own output when it draws into a surface it does not name
    // (offscreen), so the ground can be kept between frames there too; 0 when unknown.
    void SetOutputFormat(uint32_t format) { backdrop_.SetOutputFormat(format); }

    TextRasterizer& text() { return texts_.rasterizer(); }

    // A sprite of the last frame and the rectangle of the output it was drawn over (y down).
    struct Drawn {
        const SpriteRenderer* sprite = nullptr;
        SDL_FRect rect{};
    };
    // Keeps, from the next frame on, where each sprite was drawn: for whatever measures what the
    // player sees. Off by default; a frame that keeps nothing pays nothing.
    void KeepDrawn(bool keep) { keepDrawn_ = keep; }
    const std::vector<Drawn>& drawn() const { return drawn_; }

private:
    enum class Kind : uint8_t { Sprite, Text, Trail };
    struct Item {
        float depth = 0;
        uint64_t order = 0;
        Kind kind = Kind::Sprite;
        const void* what = nullptr;
    };
    void Collect(const Scene& scene);
    // Clears and draws the sky and the ground shapes, the layer under everything that moves.
    void DrawBackdrop(Color background, Color horizon);
    // Copies the backdrop kept from an earlier frame, first drawing it afresh when the view, the
    // colours or the ground have changed. False when it cannot be kept here: then draw it directly.
    bool CopyBackdrop(Color background, Color horizon);
    void DrawSky(Color overhead, Color horizon);
    void DrawGround(const GroundRenderer& ground);
    void DrawFlat(const SpriteRenderer& s);
    void DrawShadow(const SpriteRenderer& s);
    void DrawSprite(const SpriteRenderer& s);
    void DrawText(const TextMesh& t);
    void DrawTrail(const TrailRenderer& t);
    // A world-space quad grid (corner, two edge vectors) textured with uv ranges, clipped and queued.
    void QueueGrid(Vector3 origin, Vector3 edgeU, Vector3 edgeV, float u0, float v0, float u1, float v1,
                   Color c, int cells);
    // A screen-parallel quad around a camera-space anchor.
    void QueueBillboard(Vector3 anchor, float left, float bottom, float width, float height, bool mirror,
                        Color c);
    // Draws an untinted billboard as one scaled copy where that is quicker; false when it is not.
    bool CopyBillboard(SDL_Texture* texture, Vector3 anchor, float left, float bottom, float width,
                       float height, bool mirror, Color c);
    // Notes the output rectangle round a sprite's camera-space corners, when they are kept.
    void NoteDrawn(const SpriteRenderer& s, const Vector3* corners, int n);
    // The same for a world-space quad (corner and two edge vectors).
    void NoteQuad(const SpriteRenderer& s, Vector3 corner, Vector3 edgeU, Vector3 edgeV);
    // A camera-space point in output pixels (y down).
    SDL_FPoint ToOutput(Vector3 cameraPoint) const;
    // Clips a camera-space polygon and queues its triangles.
    void QueuePolygon(const ClipVertex* corners, int n);
    // Clips a camera-space polygon of one colour and adds the rows it covers (the software renderer).
    void QueueSpans(const ClipVertex* corners, int n);
    // Fills the rows queued so far.
    void FlushSpans();
    // Fills rectangles of the backdrop: into the kept picture's memory while it is open for that,
    // else by SDL.
    void FillRects(const SDL_Rect* rects, int count, SDL_Color colour, SDL_BlendMode mode);
    void Flush(SDL_Texture* texture);
    // A white texel for untextured triangles on the software renderer, whose blended untextured
    // triangles each go through a temporary surface of their own (some 900 allocations a frame).
    SDL_Texture* PlainTexture();

    SDL_Renderer* renderer_;
    TextureCache* textures_;
    UnturnedCopy copy_;
    // On the software renderer the ground is filled row by row rather than drawn as triangles.
    bool fillGroundRows_ = false;
    SpanFiller spans_;
    SDL_Color spanColor_{};
    SDL_BlendMode spanMode_ = SDL_BLENDMODE_BLEND;
    KeptBackdrop backdrop_;
    // The kept backdrop's pixels while it is being drawn on the software renderer, else null.
    PixelRows* backdropRows_ = nullptr;
    WorldTextCache texts_;
    CameraProjection view_;
    // Of view_, worked out once a frame rather than for every corner drawn.
    float focal_ = 1;
    ViewClipper clipper_{CameraProjection{}};
    Stats stats_;

    std::vector<Item> items_;
    std::vector<const GroundRenderer*> grounds_;
    std::vector<const SpriteRenderer*> flats_;
    std::vector<const SpriteRenderer*> shadows_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    GroundMesh mesh_;
    std::vector<Vector3> groundCamera_;
    std::vector<uint8_t> groundOutside_;  // ViewClipper::Outside of each camera-space point
    double now_ = 0;
    SDL_Texture* plain_ = nullptr;
    bool keepDrawn_ = false;
    std::vector<Drawn> drawn_;
};
