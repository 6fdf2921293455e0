/*
 * Counts how many of the things to watch in play a screen rectangle would cover. Covered grows the
 * rectangle and puts it to six tests, each of which projects a figure, the ball or a crease
 * through the main camera into a screen box and compares the two with Overlap. No result is kept
 * between calls.
 */
#include "ui/WatchedPlay.h"

#include <algorithm>

#include "platform/render/Camera.h"
#include "platform/render/ScreenSizeFloor.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"

namespace {

// How far the figures' pictures reach beside their middle, as a share of their height (bat and arms).
constexpr float FIGURE_ASPECT = 0.5f;
// The crease line's own thickness on the screen, either side of it.
constexpr float CREASE_PIXELS = 4.0f;

// Strict comparisons: boxes that only share an edge do not overlap.
bool Overlap(const ScreenRect& a, float left, float bottom, float right, float top) {
    return a.x < right && left < a.right() && a.y < top && bottom < a.top();
}

}  // namespace

// Looks at the object itself, then down through its children in order, depth first, and returns
// the first floor found.
const ScreenSizeFloor* WatchedPlay::FloorIn(const GameObject& o) {
    if (const auto* f = o.GetComponent<ScreenSizeFloor>()) return f;
    for (const Transform* child : o.transform.children()) {
        if (const auto* f = FloorIn(child->gameObject())) return f;
    }
    return nullptr;
}

int WatchedPlay::Covered(const ScreenRect& r, float margin) const {
    const ScreenRect grown{r.x - margin, r.y - margin, r.width + 2 * margin, r.height + 2 * margin};
    const bool over[] = {FigureCovers("Batsman1", grown), FigureCovers("Batsman2", grown),
                         FigureCovers("Umpire", grown),   BallCovers(grown),
                         CreaseCovers(creaseZ_, grown),   CreaseCovers(-creaseZ_, grown)};
    int n = 0;
    for (const bool o : over) n += o ? 1 : 0;
    return n;
}

bool WatchedPlay::FigureCovers(const char* tag, const ScreenRect& r) const {
    const GameObject* o = scene_.FindWithTag(tag);
    const ScreenSizeFloor* f = o != nullptr && o->activeInHierarchy() ? FloorIn(*o) : nullptr;
    const Camera* camera = Camera::Main(scene_);
    if (f == nullptr || camera == nullptr || !f->gameObject().activeInHierarchy()) return false;
    const Vector3 foot = camera->WorldToScreen(f->transform().position());
    // A point at or behind the camera has no place on the screen, so it covers nothing.
    if (foot.z <= 0) return false;
    const float h = f->ScreenHeight();
    // A figure drawn 80 pixels tall gets a box 40 wide, 20 to each side of its foot.
    const float w = h * FIGURE_ASPECT;
    return Overlap(r, foot.x - w / 2, foot.y, foot.x + w / 2, foot.y + h);
}

bool WatchedPlay::BallCovers(const ScreenRect& r) const {
    const GameObject* ball = scene_.FindWithTag("Ball");
    const ScreenSizeFloor* f = ball != nullptr ? FloorIn(*ball) : nullptr;
    const Camera* camera = Camera::Main(scene_);
    if (f == nullptr || camera == nullptr) return false;
    const Vector3 c = camera->WorldToScreen(f->transform().position());
    if (c.z <= 0) return false;
    const float half = f->ScreenHeight() / 2;
    return Overlap(r, c.x - half, c.y - half, c.x + half, c.y + half);
}

bool WatchedPlay::CreaseCovers(float z, const ScreenRect& r) const {
    const Camera* camera = Camera::Main(scene_);
    if (camera == nullptr) return false;
    const Vector3 a = camera->WorldToScreen({-creaseHalfWidth_, 0, z});
    const Vector3 b = camera->WorldToScreen({creaseHalfWidth_, 0, z});
    if (a.z <= 0 || b.z <= 0) return false;
    // The ends may project in either order and at different heights, hence the least and greatest
    // of both. A level crease would have no height without CREASE_PIXELS: at y 200 it spans 196 to
    // 204.
    return Overlap(r, std::min(a.x, b.x), std::min(a.y, b.y) - CREASE_PIXELS, std::max(a.x, b.x),
                   std::max(a.y, b.y) + CREASE_PIXELS);
}
