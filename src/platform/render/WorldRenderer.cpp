#include "platform/render/WorldRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "platform/art/Picture.h"
#include "platform/render/Camera.h"
#include "platform/render/GroundRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/render/TextureCache.h"
#include "platform/render/TrailRenderer.h"
#include "platform/render/ViewClipper.h"
#include "platform/runtime/Scene.h"

namespace {

constexpr float TWO_PI = 2.0f * std::numbers::pi_v<float>;
// Cells per side of a textured quad that does not face the screen, so the texture does not swim.
constexpr int TILTED_CELLS = 4;
// Pieces of a shadow's rim.
constexpr int SHADOW_SEGMENTS = 20;
// Shadows sit a hair above the ground so that they are never hidden by a ground shape.
constexpr float SHADOW_LIFT = 0.002f;
// The largest side of a piece of flat ground, in world units, for SDL's triangle rasteriser, which
// visits a triangle's whole bounding box: long slivers across the screen cost far more than their
// area. Ground filled as rows of pixels costs by its area alone, so there a flat shape is one piece
// (the rows a shape covers do not depend on how it is cut).
constexpr float GROUND_CELL = 1.0f;
constexpr float WHOLE_PIECE = 1e6f;
// Marks a ground point not yet turned into camera space (beside the planes it is outside of).
constexpr uint8_t UNPLACED = 0x80;
// Rows of the picture of kept figure copies (1024 wide, 2 MB at 512): the figures of a still view at
// every frame of their animations.
constexpr int KEPT_FIGURE_ROWS = 512;

// Clamps before the cast, so that an overbright colour does not wrap round, and adds a half to
// round to nearest: 0.5 gives 127.5 + 0.5 = 128.
Uint8 Channel(float v) {
    return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// The position is expected in camera space, not world space. The colour stays in floats until the
// clipped piece is queued, where Channel turns it into bytes.
ClipVertex Corner(Vector3 p, float u, float v, Color c) {
    return {p, u, v, c.r, c.g, c.b, c.a};
}

// The size of a scale with its sign dropped. A scale of nearly zero gives the fallback: 1 where
// the result is a divisor, 0 where the thing should shrink to nothing.
float AbsOr(float v, float fallback) {
    return std::fabs(v) > 1e-6f ? std::fabs(v) : fallback;
}

// How large a sprite stands in the world and where its corner lies from its spot.
struct SpriteExtent {
    // World units, with the object's scale already applied.
    float width = 0;
    float height = 0;
    // Offsets from the object's spot to the lower left corner of the picture, so they are negative
    // or zero while the pivot lies inside the picture.
    float left = 0;
    float bottom = 0;
};

// The picture's size at its own pixels per unit, or the fallback size when it has no picture. A
// mirrored picture turns about its pivot, so the figure stays on its spot.
SpriteExtent ExtentOf(const Picture* picture, Vector3 scale, Vector2 fallback, float fallbackPivotY,
                      bool mirror) {
    // The fallback arrives already scaled by the caller; the scale below is applied to the
    // picture's size alone. A 200 x 300 picture at 100 pixels per unit, scale 1 and pivot (0.5, 0)
    // gives 2 x 3 units with left -1 and bottom 0.
    SpriteExtent e{fallback.x, fallback.y, 0, 0};
    float pivotX = 0.5f;
    float pivotY = fallbackPivotY;
    if (picture != nullptr) {
        // A missing or negative density would divide by zero or turn the size negative, so 100
        // stands in.
        const float ppu = picture->pixelsPerUnit > 0 ? picture->pixelsPerUnit : 100.0f;
        e.width = static_cast<float>(picture->width) / ppu * std::fabs(scale.x);
        e.height = static_cast<float>(picture->height) / ppu * std::fabs(scale.y);
        pivotX = picture->pivotX;
        pivotY = picture->pivotY;
    }
    // Mirroring moves the pivot to the other side: with a width of 2 and pivotX 0.2, left is -0.4
    // as drawn and -1.6 mirrored.
    e.left = -(mirror ? 1.0f - pivotX : pivotX) * e.width;
    e.bottom = -pivotY * e.height;
    return e;
}

// The sprite's texture with its picture; both null when either is missing.
SDL_Texture* SpriteTexture(TextureCache* textures, const SpriteRenderer& s, const Picture*& picture) {
    // Cleared first, so the caller does not read an old pointer when there is no cache. A texture
    // without its picture counts as missing, because the size and pivot come from the picture; the
    // sprite is then a plain rectangle in its own colour.
    picture = nullptr;
    SDL_Texture* texture = textures != nullptr ? textures->Texture(s.ShownSprite(), &picture) : nullptr;
    if (texture == nullptr || picture == nullptr) {
        picture = nullptr;
        return nullptr;
    }
    return texture;
}

}  // namespace

WorldRenderer::WorldRenderer(SDL_Renderer* renderer, TextureCache* textures)
    : renderer_(renderer),
      textures_(textures),
      copy_(renderer, KEPT_FIGURE_ROWS),
      fillGroundRows_(copy_.software()),
      backdrop_(renderer, fillGroundRows_),
      texts_(renderer) {
    items_.reserve(256);
    vertices_.reserve(4096);
    indices_.reserve(8192);
}

WorldRenderer::~WorldRenderer() {
    if (plain_ != nullptr) SDL_DestroyTexture(plain_);
}

SDL_Texture* WorldRenderer::PlainTexture() {
    if (!copy_.software()) return nullptr;
    if (plain_ == nullptr) {
        plain_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1);
        if (plain_ == nullptr) return nullptr;
        const uint32_t white = 0xffffffffu;
        SDL_UpdateTexture(plain_, nullptr, &white, 4);
        SDL_SetTextureBlendMode(plain_, SDL_BLENDMODE_BLEND);
    }
    return plain_;
}

void WorldRenderer::Draw(const Scene& scene) {
    Camera* cam = Camera::Main(scene);
    if (cam == nullptr) {
        if (renderer_ == nullptr) return;
        // Filled rather than cleared: a clear would pass over the clip of a frame drawn in part.
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderFillRect(renderer_, nullptr);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        return;
    }
    Draw(scene, cam->Projection(), cam->backgroundColor, cam->horizonColor);
}

void WorldRenderer::Draw(const Scene& scene, CameraProjection view, Color background, Color horizon) {
    if (renderer_ == nullptr) return;
    texts_.BeginFrame();
    stats_ = {};
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    view.screen = {static_cast<float>(w), static_cast<float>(h)};
    view_ = view;
    focal_ = view_.FocalLength();
    clipper_ = ViewClipper(view_);
    now_ = scene.time().time;

    drawn_.clear();
    Collect(scene);
    if (!CopyBackdrop(background, horizon)) DrawBackdrop(background, horizon);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    for (const SpriteRenderer* s : flats_) DrawFlat(*s);
    for (const SpriteRenderer* s : shadows_) DrawShadow(*s);
    Flush(nullptr);
    for (const Item& item : items_) {
        switch (item.kind) {
            case Kind::Sprite:
                DrawSprite(*static_cast<const SpriteRenderer*>(item.what));
                break;
            case Kind::Text:
                DrawText(*static_cast<const TextMesh*>(item.what));
                break;
            case Kind::Trail:
                DrawTrail(*static_cast<const TrailRenderer*>(item.what));
                break;
        }
    }
    texts_.EndFrame();
}

void WorldRenderer::AddDrawnState(const Scene& scene, DrawnState& state) const {
    const Camera* cam = Camera::Main(scene);
    state.Add(cam != nullptr);
    if (cam != nullptr) {
        const CameraProjection view = cam->Projection();
        state.Add(view.position);
        state.Add(view.rotation);
        state.Add(view.fieldOfView);
        state.Add(view.nearClip);
        state.Add(view.farClip);
        state.Add(cam->backgroundColor);
        state.Add(cam->horizonColor);
    }
    for (const auto& object : scene.objects()) {
        if (object->destroyed() || !object->activeInHierarchy()) continue;
        const Transform& tf = object->transform;
        const auto addPlace = [&] {
            state.Add(object->id());
            state.Add(tf.position());
            state.Add(tf.rotation());
            state.Add(tf.lossyScale());
        };
        for (const auto& c : object->components()) {
            if (!c->isActiveAndEnabled()) continue;
            const Component* comp = c.get();
            if (const auto* s = dynamic_cast<const SpriteRenderer*>(comp)) {
                if (!s->ShouldDraw()) continue;
                addPlace();
                state.Add(s->ShownSprite());
                state.Add(s->color);
                state.Add(static_cast<int>(s->facing));
                state.Add(s->sortBias);
                state.Add(s->shadow);
                state.Add(s->shadowSize);
                state.Add(s->shadowOffset);
                state.Add(s->shadowOpacity);
                state.Add(s->fallbackSize);
                if (textures_ != nullptr)
                    state.Add(static_cast<uint64_t>(textures_->DrawnVersion(s->ShownSprite())));
            } else if (const auto* t = dynamic_cast<const TextMesh*>(comp)) {
                if (!t->ShouldDraw()) continue;
                addPlace();
                state.Add(t->text);
                state.Add(t->characterSize);
                state.Add(t->color);
                state.Add(static_cast<int>(t->anchor));
                state.Add(t->bold);
                state.Add(t->lineSpacing);
                state.Add(t->sortBias);
                state.Add(t->outline);
                state.Add(t->outlineWidth);
            } else if (const auto* tr = dynamic_cast<const TrailRenderer*>(comp)) {
                if (tr->pointCount() == 0) continue;
                state.Add(object->id());
                state.Add(scene.time().time);
            } else if (const auto* g = dynamic_cast<const GroundRenderer*>(comp)) {
                if (!g->visible) continue;
                addPlace();
                state.Add(static_cast<uint64_t>(g->version()));
                state.Add(g->circleSegments);
            }
        }
    }
}

// Paints into the current render target, or into locked texture memory while backdropRows_ is set,
// because FillRects chooses between them. Either branch covers the whole area, which the kept
// texture relies on: its earlier content is not cleared first.
void WorldRenderer::DrawBackdrop(Color background, Color horizon) {
    // The sky, opaque and from edge to edge, leaves nothing of a clear to see.
    if (horizon.a > 0 && !(horizon == background)) {
        DrawSky(background, horizon);
    } else {
        int w = 0;
        int h = 0;
        SDL_GetRendererOutputSize(renderer_, &w, &h);
        const SDL_Rect all{0, 0, w, h};
        FillRects(&all, 1, {Channel(background.r), Channel(background.g), Channel(background.b), 255},
                  SDL_BLENDMODE_NONE);
    }
    // In scene order and with no depth test, so a later ground paints over an earlier one.
    for (const GroundRenderer* g : grounds_) DrawGround(*g);
}

bool WorldRenderer::CopyBackdrop(Color background, Color horizon) {
    if (!backdrop_.Prepare(view_, background, horizon, grounds_)) return false;
    if (!backdrop_.UpToDate()) {
        PixelRows* rows = nullptr;
        if (!backdrop_.BeginRedraw(&rows)) return false;
        backdropRows_ = rows;
        DrawBackdrop(background, horizon);
        backdropRows_ = nullptr;
        backdrop_.EndRedraw();
    }
    return backdrop_.Copy();
}

// Finds the rows where the horizon and the point overhead fall and blends the two colours evenly
// between them. On a 960 row screen with a level camera the horizon is at row 480 and overhead
// falls back to -960, so the top row is (0.5 + 960) / 1440, about two thirds, of the way to the
// horizon's colour.
void WorldRenderer::DrawSky(Color overhead, Color horizon) {
    // The horizon is where directions level with the ground meet the screen; straight up is overhead.
    Vector3 ahead = view_.Forward();
    ahead.y = 0;
    // Looking straight up or down leaves no level part in the forward direction, and normalising
    // it would fail; the camera's own up axis lies level then.
    if (ahead.SqrMagnitude() < 1e-8f) ahead = view_.Up();
    ahead.y = 0;
    ahead = ahead.Normalized();
    // The inverse rotation takes world directions into the camera's axes, where z runs into the
    // screen.
    const Vector3 level = view_.rotation.Inverse() * ahead;
    const Vector3 up = view_.rotation.Inverse() * Vector3{0, 1, 0};
    const float w = view_.screen.x;
    const float h = view_.screen.y;
    // Screen y runs upwards from the bottom but rows are counted from the top, hence h minus y. A
    // direction beside or behind the camera meets no row and gets the fallback.
    auto rowOf = [&](Vector3 dir, float fallback) {
        return dir.z > 1e-4f ? h - view_.CameraToScreen(dir).y : fallback;
    };
    const float horizonRow = rowOf(level, h);
    // The sky's top colour a quarter turn above the horizon, or at the top edge when that is off screen.
    const float overheadRow = std::min(rowOf(up, -h), horizonRow - 1.0f);
    // When the overhead point projects very far away the blend is limited to start four screen
    // heights up. If the horizon lies higher still, the smallest span takes over and the whole
    // screen gets the horizon's colour.
    const float top = std::max(overheadRow, -4.0f * h);
    const float span = std::max(horizonRow - top, 1e-3f);
    // The colour changes only from row to row: the sky is filled as one rectangle for each run of
    // rows of one colour (below the horizon, one for all). Triangles across the screen would cost the
    // software renderer every pixel of their bounding boxes, twice over.
    auto rowColor = [&](int row) {
        // Measured at the middle of the row. Below the horizon the clamp holds it at 1.
        const float t = std::clamp((static_cast<float>(row) + 0.5f - top) / span, 0.0f, 1.0f);
        return std::array<Uint8, 3>{Channel(overhead.r + (horizon.r - overhead.r) * t),
                                    Channel(overhead.g + (horizon.g - overhead.g) * t),
                                    Channel(overhead.b + (horizon.b - overhead.b) * t)};
    };
    const int rows = static_cast<int>(h);
    int runStart = 0;
    std::array<Uint8, 3> run = rowColor(0);
    // Runs one step past the last row so that the final run is filled too; there c repeats the
    // run's colour and only the row count ends it. If rows 0 to 2 share a colour and row 3
    // differs, the band starts at 0 and is 3 high.
    for (int row = 1; row <= rows; ++row) {
        const std::array<Uint8, 3> c = row < rows ? rowColor(row) : run;
        if (row < rows && c == run) continue;
        const SDL_Rect band{0, runStart, std::max(static_cast<int>(w), 1), row - runStart};
        FillRects(&band, 1, {run[0], run[1], run[2], 255}, SDL_BLENDMODE_NONE);
        runStart = row;
        run = c;
    }
    // The bands were filled without blending; what is drawn next expects it on.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

// The one way solid colour reaches the backdrop. DrawSky and the ground's rows go through here so
// that the same code can paint either the output or locked texture memory.
void WorldRenderer::FillRects(const SDL_Rect* rects, int count, SDL_Color colour, SDL_BlendMode mode) {
    if (count <= 0) return;
    if (backdropRows_ != nullptr) {
        backdropRows_->Fill(rects, count, colour, mode);
        return;
    }
    SDL_SetRenderDrawBlendMode(renderer_, mode);
    SDL_SetRenderDrawColor(renderer_, colour.r, colour.g, colour.b, colour.a);
    SDL_RenderFillRects(renderer_, rects, count);
}

// Sorts the scene's visible components into lists for this frame. The lists hold borrowed
// pointers, so they are rebuilt for each frame and must not be read once the scene has changed.
void WorldRenderer::Collect(const Scene& scene) {
    items_.clear();
    grounds_.clear();
    flats_.clear();
    shadows_.clear();
    for (const auto& object : scene.objects()) {
        if (object->destroyed() || !object->activeInHierarchy()) continue;
        for (const auto& c : object->components()) {
            if (!c->isActiveAndEnabled()) continue;
            const Component* comp = c.get();
            if (const auto* s = dynamic_cast<const SpriteRenderer*>(comp)) {
                if (!s->ShouldDraw()) continue;
                // A shadow is listed apart from its sprite, so a sprite may be in two lists: its
                // shadow goes under every standing figure, not just under its own.
                if (s->shadow) shadows_.push_back(s);
                if (s->facing == SpriteRenderer::Facing::Flat) {
                    flats_.push_back(s);
                    continue;
                }
                // Depth along the view's axis, not distance. A positive bias draws the sprite
                // later, as if nearer: depth 10 with a bias of 0.5 sorts as 9.5.
                const float depth = view_.ToCameraSpace(object->transform.position()).z;
                items_.push_back({depth - s->sortBias, object->id(), Kind::Sprite, s});
            } else if (const auto* t = dynamic_cast<const TextMesh*>(comp)) {
                if (!t->ShouldDraw()) continue;
                const float depth = view_.ToCameraSpace(object->transform.position()).z;
                items_.push_back({depth - t->sortBias, object->id(), Kind::Text, t});
            } else if (const auto* tr = dynamic_cast<const TrailRenderer*>(comp)) {
                if (tr->pointCount() == 0) continue;
                const float depth = view_.ToCameraSpace(object->transform.position()).z;
                // Just behind its own object, so the ball is drawn over its trail.
                items_.push_back({depth + 0.001f, object->id(), Kind::Trail, tr});
            } else if (const auto* g = dynamic_cast<const GroundRenderer*>(comp)) {
                if (g->visible) grounds_.push_back(g);
            }
        }
    }
    // A figure sent to a non-number place is skipped: it would break the ordering of the sort.
    items_.erase(
        std::remove_if(items_.begin(), items_.end(), [](const Item& i) { return !std::isfinite(i.depth); }),
        items_.end());
    // Farthest first, so nearer things paint over farther ones. The id and then the kind settle
    // ties; std::sort keeps no order among equals, and without them two figures at one depth could
    // swap places from frame to frame.
    std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        if (a.depth != b.depth) return a.depth > b.depth;
        if (a.order != b.order) return a.order < b.order;
        return a.kind < b.kind;
    });
    // By bias, the scene's order kept among equals. In place: the library's stable sort takes a buffer
    // from the heap every frame, and the marks on the ground are few.
    for (size_t i = 1; i < flats_.size(); ++i) {
        // An insertion sort. The strict comparison stops at an equal bias, which keeps scene
        // order: biases 2, 1, 1 become 1, 1, 2 with the two ones as they were.
        const SpriteRenderer* mark = flats_[i];
        size_t j = i;
        for (; j > 0 && mark->sortBias < flats_[j - 1]->sortBias; --j) flats_[j] = flats_[j - 1];
        flats_[j] = mark;
    }
}

void WorldRenderer::DrawGround(const GroundRenderer& ground) {
    mesh_.Update(ground, fillGroundRows_ ? WHOLE_PIECE : GROUND_CELL);
    const std::vector<Vector3>& points = mesh_.points();
    const std::vector<Color>& colors = mesh_.colors();
    const std::vector<int>& triangles = mesh_.triangles();
    // Tens of thousands of points a frame the camera moves: turned by the rotation's matrix (the
    // turned axes) rather than a quaternion product each, and marked with the planes they lie outside,
    // so that the pieces out of sight (most of the terraces) are passed over before any clipping.
    const Quaternion toCamera = view_.rotation.Inverse();
    const Vector3 ax = toCamera * Vector3{1, 0, 0};
    const Vector3 ay = toCamera * Vector3{0, 1, 0};
    const Vector3 az = toCamera * Vector3{0, 0, 1};
    groundCamera_.resize(points.size());
    groundOutside_.resize(points.size());
    const auto place = [&](size_t i) {
        const Vector3 d = points[i] - view_.position;
        groundCamera_[i] = ax * d.x + ay * d.y + az * d.z;
        groundOutside_[i] = static_cast<uint8_t>(clipper_.Outside(groundCamera_[i]));
    };
    // A chunk of points whose box lies wholly beyond one of the planes is not turned at all: its
    // points are marked outside the planes the whole box is, a part of what each is outside of, and
    // turned only if a triangle that reaches into sight needs them.
    const std::vector<GroundMesh::Box>& chunks = mesh_.chunks();
    for (size_t c = 0; c < chunks.size(); ++c) {
        const GroundMesh::Box& b = chunks[c];
        unsigned all = ~0u;
        for (int k = 0; k < 8 && all != 0; ++k) {
            const Vector3 corner{(k & 1) != 0 ? b.max.x : b.min.x, (k & 2) != 0 ? b.max.y : b.min.y,
                                 (k & 4) != 0 ? b.max.z : b.min.z};
            const Vector3 d = corner - view_.position;
            all &= clipper_.Outside(ax * d.x + ay * d.y + az * d.z);
        }
        const size_t first = c * GroundMesh::CHUNK;
        const size_t last = std::min(points.size(), first + GroundMesh::CHUNK);
        for (size_t i = first; i < last; ++i) {
            if (all != 0) {
                groundOutside_[i] = static_cast<uint8_t>(all | UNPLACED);
            } else {
                place(i);
            }
        }
    }
    if (fillGroundRows_) {
        int width = 0;
        int height = 0;
        SDL_GetRendererOutputSize(renderer_, &width, &height);
        spans_.Begin(width, height);
    }
    for (const GroundMesh::Run& run : mesh_.runs()) {
        // Opaque shapes skip blending, which the software renderer does pixel by pixel.
        spanMode_ = run.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
        SDL_SetRenderDrawBlendMode(renderer_, spanMode_);
        for (int i = run.firstIndex; i + 2 < run.firstIndex + run.count; i += 3) {
            const int* corner = &triangles[static_cast<size_t>(i)];
            if ((groundOutside_[corner[0]] & groundOutside_[corner[1]] & groundOutside_[corner[2]] &
                 ~UNPLACED) != 0)
                continue;
            bool unplaced = false;
            for (int k = 0; k < 3; ++k) {
                if ((groundOutside_[corner[k]] & UNPLACED) == 0) continue;
                place(static_cast<size_t>(corner[k]));
                unplaced = true;
            }
            if (unplaced &&
                (groundOutside_[corner[0]] & groundOutside_[corner[1]] & groundOutside_[corner[2]]) != 0)
                continue;
            ClipVertex tri[3];
            for (int k = 0; k < 3; ++k) {
                const int idx = corner[k];
                tri[k] = Corner(groundCamera_[idx], 0, 0, colors[idx]);
            }
            if (fillGroundRows_) {
                QueueSpans(tri, 3);
            } else {
                QueuePolygon(tri, 3);
            }
        }
        Flush(nullptr);
        FlushSpans();
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

// Clips a piece and adds its outline to the rows being collected. The first corner's colour stands
// for the whole piece, so a piece must be of one colour, as those from BuildGround are.
void WorldRenderer::QueueSpans(const ClipVertex* corners, int n) {
    ClipVertex clipped[ViewClipper::MAX_OUT];
    const int count = clipper_.Clip(corners, n, clipped);
    if (count < 3) return;
    // The pieces of one colour are merged, so that each pixel is filled once.
    const SDL_Color c{Channel(clipped[0].r), Channel(clipped[0].g), Channel(clipped[0].b),
                      Channel(clipped[0].a)};
    // A see-through piece (the gaps between the crowd's heads) changes no pixel.
    if (c.a == 0) return;
    // The collected rows carry one colour between them, so those gathered so far must be filled
    // before a new colour is taken on.
    if (c.r != spanColor_.r || c.g != spanColor_.g || c.b != spanColor_.b || c.a != spanColor_.a) {
        FlushSpans();
        spanColor_ = c;
    }
    SDL_FPoint points[ViewClipper::MAX_OUT];
    for (int i = 0; i < count; ++i) points[i] = ToOutput(clipped[i].p);
    spans_.Add(points, count);
}

// Fills the collected rows in the colour and mode they were gathered under, and counts each
// rectangle in the triangle statistics. The rows are used before Clear empties the collection.
void WorldRenderer::FlushSpans() {
    if (spans_.empty()) return;
    const std::vector<SDL_Rect>& rows = spans_.Rows();
    FillRects(rows.data(), static_cast<int>(rows.size()), spanColor_, spanMode_);
    stats_.triangles += static_cast<int>(rows.size());
    spans_.Clear();
}

// Projects a camera space point to pixels counted from the top left. On a 540 x 960 output with a
// focal length of 800, (1, 2, 10) gives x = 270 + 80 = 350 and y = 960 - (480 + 160) = 320. The
// smallest z keeps the division finite.
SDL_FPoint WorldRenderer::ToOutput(Vector3 p) const {
    // As view_.CameraToScreen, with the focal length of the frame.
    const float z = p.z > 1e-6f ? p.z : 1e-6f;
    const Vector2 s{view_.screen.x * 0.5f + focal_ * p.x / z, view_.screen.y * 0.5f + focal_ * p.y / z};
    return {s.x, view_.screen.y - s.y};
}

// Clips a convex polygon and appends it to the queue; nothing is drawn until Flush. Clipping can
// take corners away or add some, hence the count it returns.
void WorldRenderer::QueuePolygon(const ClipVertex* corners, int n) {
    static_assert(ViewClipper::MAX_OUT >= 8);
    ClipVertex clipped[ViewClipper::MAX_OUT];
    const int count = clipper_.Clip(corners, n, clipped);
    if (count < 3) return;
    const int base = static_cast<int>(vertices_.size());
    for (int i = 0; i < count; ++i) {
        const ClipVertex& c = clipped[i];
        SDL_Vertex v;
        v.position = ToOutput(c.p);
        v.color = {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)};
        v.tex_coord = {c.u, c.v};
        vertices_.push_back(v);
    }
    // A fan from the first corner: five corners make the triangles 0 1 2, 0 2 3 and 0 3 4. It
    // covers the shape rightly because a clipped convex polygon stays convex.
    for (int i = 1; i + 1 < count; ++i) indices_.insert(indices_.end(), {base, base + i, base + i + 1});
}

void WorldRenderer::Flush(SDL_Texture* texture) {
    if (texture == nullptr && !indices_.empty()) texture = PlainTexture();
    if (!indices_.empty()) {
        SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()),
                           indices_.data(), static_cast<int>(indices_.size()));
        stats_.triangles += static_cast<int>(indices_.size()) / 3;
    }
    vertices_.clear();
    indices_.clear();
}

// Takes a world space corner and two edges and splits the quad evenly. SDL stretches a texture
// across a triangle without regard to depth, so smaller cells keep that error small. Four cells a
// side make 16 quads, each clipped on its own.
void WorldRenderer::QueueGrid(Vector3 origin, Vector3 edgeU, Vector3 edgeV, float u0, float v0, float u1,
                              float v1, Color c, int cells) {
    const float step = 1.0f / static_cast<float>(cells);
    for (int j = 0; j < cells; ++j) {
        for (int i = 0; i < cells; ++i) {
            const float a = step * static_cast<float>(i);
            const float b = step * static_cast<float>(j);
            const float a2 = a + step;
            const float b2 = b + step;
            auto at = [&](float s, float t) {
                return Corner(view_.ToCameraSpace(origin + edgeU * s + edgeV * t), u0 + (u1 - u0) * s,
                              v0 + (v1 - v0) * t, c);
            };
            const ClipVertex quad[4] = {at(a, b), at(a2, b), at(a2, b2), at(a, b2)};
            QueuePolygon(quad, 4);
        }
    }
}

// The anchor is in camera space and the offsets are added there, so all four corners share one
// depth and the texture needs no grid. Texture rows run downwards, hence v = 1 at the bottom.
void WorldRenderer::QueueBillboard(Vector3 anchor, float left, float bottom, float width, float height,
                                   bool mirror, Color c) {
    const float u0 = mirror ? 1.0f : 0.0f;
    const float u1 = mirror ? 0.0f : 1.0f;
    const ClipVertex quad[4] = {
        Corner(anchor + Vector3{left, bottom, 0}, u0, 1, c),
        Corner(anchor + Vector3{left + width, bottom, 0}, u1, 1, c),
        Corner(anchor + Vector3{left + width, bottom + height, 0}, u1, 0, c),
        Corner(anchor + Vector3{left, bottom + height, 0}, u0, 0, c),
    };
    QueuePolygon(quad, 4);
}

void WorldRenderer::NoteDrawn(const SpriteRenderer& s, const Vector3* corners, int n) {
    if (!keepDrawn_ || n <= 0) return;
    SDL_FPoint lo = ToOutput(corners[0]);
    SDL_FPoint hi = lo;
    for (int i = 1; i < n; ++i) {
        const SDL_FPoint p = ToOutput(corners[i]);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    drawn_.push_back({&s, SDL_FRect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}});
}

void WorldRenderer::NoteQuad(const SpriteRenderer& s, Vector3 corner, Vector3 edgeU, Vector3 edgeV) {
    if (!keepDrawn_) return;
    const Vector3 corners[4] = {view_.ToCameraSpace(corner), view_.ToCameraSpace(corner + edgeU),
                                view_.ToCameraSpace(corner + edgeV),
                                view_.ToCameraSpace(corner + edgeU + edgeV)};
    NoteDrawn(s, corners, 4);
}

void WorldRenderer::DrawSprite(const SpriteRenderer& s) {
    const Picture* picture = nullptr;
    SDL_Texture* texture = SpriteTexture(textures_, s, picture);
    const Transform& tf = s.transform();
    const Vector3 scale = tf.lossyScale();
    const bool mirror = scale.x < 0;
    const Vector2 fallback{s.fallbackSize.x * std::fabs(scale.x), s.fallbackSize.y * std::fabs(scale.y)};
    const SpriteExtent e = ExtentOf(picture, scale, fallback, 0.0f, mirror);
    if (e.width <= 0 || e.height <= 0) return;
    const Vector3 position = tf.position();
    if (s.facing == SpriteRenderer::Facing::Upright) {
        Vector3 right = view_.Right();
        right.y = 0;
        right = right.SqrMagnitude() > 1e-8f ? right.Normalized() : Vector3{1, 0, 0};
        const Vector3 up{0, 1, 0};
        const float u0 = mirror ? 1.0f : 0.0f;
        const Vector3 corner = position + right * e.left + up * e.bottom;
        QueueGrid(corner, right * e.width, up * e.height, u0, 1, 1.0f - u0, 0, s.color, TILTED_CELLS);
        NoteQuad(s, corner, right * e.width, up * e.height);
    } else {
        const Vector3 anchor = view_.ToCameraSpace(position);
        if (anchor.z <= view_.nearClip) return;
        if (keepDrawn_) {
            const Vector3 corners[2] = {anchor + Vector3{e.left, e.bottom, 0},
                                        anchor + Vector3{e.left + e.width, e.bottom + e.height, 0}};
            NoteDrawn(s, corners, 2);
        }
        if (CopyBillboard(texture, anchor, e.left, e.bottom, e.width, e.height, mirror, s.color)) {
            ++stats_.drawn;
            return;
        }
        QueueBillboard(anchor, e.left, e.bottom, e.width, e.height, mirror, s.color);
    }
    Flush(texture);
    ++stats_.drawn;
}

bool WorldRenderer::CopyBillboard(SDL_Texture* texture, Vector3 anchor, float left, float bottom, float width,
                                  float height, bool mirror, Color c) {
    // Parallel to the screen, a billboard lands as an upright rectangle: an untinted one is a plain
    // scaled copy, which the software renderer does far faster than two textured triangles.
    if (texture == nullptr || !copy_.software() || Channel(c.r) != 255 || Channel(c.g) != 255 ||
        Channel(c.b) != 255 || Channel(c.a) != 255 || anchor.z >= view_.farClip)
        return false;
    const SDL_FPoint topLeft = ToOutput(anchor + Vector3{left, bottom + height, 0});
    const SDL_FPoint bottomRight = ToOutput(anchor + Vector3{left + width, bottom, 0});
    const SDL_FRect dst{topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
    if (dst.w <= 0 || dst.h <= 0) return true;
    // A figure partly past the screen's edge is stretched whole (once, then kept) and blended cut
    // at the edge; one larger than the screen goes as triangles, clipped to it.
    const UnturnedCopy::Reach reach = copy_.ReachOf(dst);
    if (reach == UnturnedCopy::Reach::Larger) return false;
    if (reach == UnturnedCopy::Reach::Outside) return true;
    copy_.Copy(texture, nullptr, dst, mirror ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE, true);
    return true;
}

void WorldRenderer::DrawFlat(const SpriteRenderer& s) {
    const Picture* picture = nullptr;
    SDL_Texture* texture = SpriteTexture(textures_, s, picture);
    const Transform& tf = s.transform();
    const Vector3 scale = tf.lossyScale();
    const bool mirror = scale.x < 0;
    const Vector2 fallback{s.fallbackSize.x * std::fabs(scale.x), s.fallbackSize.y * AbsOr(scale.z, 1.0f)};
    const SpriteExtent e = ExtentOf(picture, scale, fallback, 0.5f, mirror);
    if (e.width <= 0 || e.height <= 0) return;
    const Quaternion rot = tf.rotation();
    const Vector3 right = rot * Vector3{1, 0, 0};
    const Vector3 ahead = rot * Vector3{0, 0, 1};
    const float u0 = mirror ? 1.0f : 0.0f;
    Flush(nullptr);
    const Vector3 corner = tf.position() + right * e.left + ahead * e.bottom;
    QueueGrid(corner, right * e.width, ahead * e.height, u0, 1, 1.0f - u0, 0, s.color, TILTED_CELLS);
    NoteQuad(s, corner, right * e.width, ahead * e.height);
    Flush(texture);
    ++stats_.drawn;
}

// Queues a soft ellipse under the sprite and leaves the flush to Draw, which sends all shadows
// together.
void WorldRenderer::DrawShadow(const SpriteRenderer& s) {
    const Transform& tf = s.transform();
    const Vector3 scale = tf.lossyScale();
    const Vector3 p = tf.position() + s.shadowOffset;
    // The shadow's size is its full width, so half of it is the radius.
    const float rx = s.shadowSize.x * 0.5f * std::fabs(scale.x);
    const float rz = s.shadowSize.y * 0.5f * std::fabs(scale.y);
    if (rx <= 0 || rz <= 0) return;
    // The object's height is left out: the shadow of a thing in the air stays at ground level
    // beneath it.
    const Vector3 centre{p.x, SHADOW_LIFT, p.z};
    // A sprite that fades out takes its shadow with it.
    const float opacity = s.shadowOpacity * s.color.a;
    const Color core{0, 0, 0, opacity};
    const Color rim{0, 0, 0, 0};
    // A dark core that fades to nothing at the rim: a soft edge from two rings.
    constexpr float CORE = 0.55f;
    // Each step adds a wedge: an even triangle out to 55% of the radius, then a quad whose alpha
    // falls to zero at the rim. The 20 steps make 60 triangles before clipping.
    for (int i = 0; i < SHADOW_SEGMENTS; ++i) {
        const float a0 = TWO_PI * static_cast<float>(i) / SHADOW_SEGMENTS;
        const float a1 = TWO_PI * static_cast<float>(i + 1) / SHADOW_SEGMENTS;
        const Vector3 e0{std::cos(a0) * rx, 0, std::sin(a0) * rz};
        const Vector3 e1{std::cos(a1) * rx, 0, std::sin(a1) * rz};
        auto cam = [&](Vector3 offset) { return view_.ToCameraSpace(centre + offset); };
        const ClipVertex inner[3] = {Corner(cam({}), 0, 0, core), Corner(cam(e0 * CORE), 0, 0, core),
                                     Corner(cam(e1 * CORE), 0, 0, core)};
        QueuePolygon(inner, 3);
        const ClipVertex outer[4] = {Corner(cam(e0 * CORE), 0, 0, core), Corner(cam(e0), 0, 0, rim),
                                     Corner(cam(e1), 0, 0, rim), Corner(cam(e1 * CORE), 0, 0, core)};
        QueuePolygon(outer, 4);
    }
}

void WorldRenderer::DrawText(const TextMesh& t) {
    int tw = 0;
    int th = 0;
    SDL_Texture* texture = texts_.Texture(t, &tw, &th);
    if (texture == nullptr || tw <= 0 || th <= 0) return;
    const Transform& tf = t.transform();
    const Vector3 scale = tf.lossyScale();
    const float perPixel =
        t.characterSize * AbsOr(scale.y, 0.0f) / static_cast<float>(TextRasterizer::PIXEL_SIZE);
    const float w = static_cast<float>(tw) * perPixel * AbsOr(scale.x, 0.0f) / AbsOr(scale.y, 1.0f);
    const float h = static_cast<float>(th) * perPixel;
    if (w <= 0 || h <= 0) return;
    const int a = static_cast<int>(t.anchor);
    const float fx = static_cast<float>(a % 3) * 0.5f;
    const float fy = 1.0f - static_cast<float>(a / 3) * 0.5f;
    const Vector3 anchor = view_.ToCameraSpace(tf.position());
    if (anchor.z <= view_.nearClip) return;
    if (t.outline.a > 0 && t.outlineWidth > 0) {
        // The letters drawn dark eight times around their place make the rim.
        const float d = t.outlineWidth * h;
        Color rim = t.outline;
        rim.a *= t.color.a;
        for (int i = 0; i < 8; ++i) {
            const float angle = static_cast<float>(i) * 0.785398f;
            QueueBillboard(anchor, -fx * w + d * std::cos(angle), -fy * h + d * std::sin(angle), w, h, false,
                           rim);
        }
    }
    QueueBillboard(anchor, -fx * w, -fy * h, w, h, false, t.color);
    Flush(texture);
    ++stats_.drawn;
}

// Draws a ribbon through the recorded points and on to where the object is now, so n points make n
// pieces. Widths and colours run from start to end with a point's age.
void WorldRenderer::DrawTrail(const TrailRenderer& t) {
    const int n = t.pointCount();
    if (n < 1 || t.time <= 0) return;
    const Vector3 head = view_.ToCameraSpace(t.transform().position());
    // Index n is not a recorded point but the object itself, which closes the gap between the last
    // record and the present place.
    auto pointAt = [&](int i) { return i < n ? view_.ToCameraSpace(t.point(i).position) : head; };
    auto ageAt = [&](int i) {
        // Age as a share of the trail's life: 0 is fresh and 1 is spent. The object's own end is
        // 0.
        const double age = i < n ? now_ - t.point(i).time : 0.0;
        return std::clamp(static_cast<float>(age / t.time), 0.0f, 1.0f);
    };
    // The direction across the ribbon on screen, at right angles to the line from the point before
    // to the point after: a line along x gives a side along y. Where these coincide there is no
    // direction, and straight up is used.
    auto sideAt = [&](int i) {
        const Vector3 a = pointAt(std::max(0, i - 1));
        const Vector3 b = pointAt(std::min(n, i + 1));
        Vector3 side{-(b.y - a.y), b.x - a.x, 0};
        return side.SqrMagnitude() > 1e-12f ? side.Normalized() : Vector3{0, 1, 0};
    };
    for (int i = 0; i <= n; ++i) {
        // One point at or before the near plane drops the whole trail for this frame. The test
        // runs before anything is queued, so leaving here strands no triangles.
        if (pointAt(i).z <= view_.nearClip) return;
    }
    for (int i = 0; i < n; ++i) {
        const float ta = ageAt(i);
        const float tb = ageAt(i + 1);
        // Half the width, as the ribbon extends to both sides. From 0.4 down to 0 at half the age,
        // the full width is 0.2 and this is 0.1; the alpha is halved too.
        const float wa = (t.startWidth + (t.endWidth - t.startWidth) * ta) * 0.5f;
        const float wb = (t.startWidth + (t.endWidth - t.startWidth) * tb) * 0.5f;
        const Color ca{t.color.r, t.color.g, t.color.b, t.color.a * (1.0f - ta)};
        const Color cb{t.color.r, t.color.g, t.color.b, t.color.a * (1.0f - tb)};
        const Vector3 pa = pointAt(i);
        const Vector3 pb = pointAt(i + 1);
        // A piece's end uses the same point, side and width as the next piece's start, so the
        // ribbon has no cracks at its bends.
        const Vector3 sa = sideAt(i) * wa;
        const Vector3 sb = sideAt(i + 1) * wb;
        const ClipVertex quad[4] = {Corner(pa - sa, 0, 0, ca), Corner(pb - sb, 0, 0, cb),
                                    Corner(pb + sb, 0, 0, cb), Corner(pa + sa, 0, 0, ca)};
        QueuePolygon(quad, 4);
    }
    Flush(nullptr);
    ++stats_.drawn;
}
