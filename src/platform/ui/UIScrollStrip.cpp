/*
 * Moves a strip's content sideways by drag, fling and snap, changing its local x through MoveTo,
 * which applies the limits and calls onDrag. The drag calls run in the order BeginDrag, DragTo,
 * EndDrag, and build up a speed estimate. After release, Update plays out that speed and then,
 * with snapping on, eases the nearest item to the centre. A drag, a fling and a snap exclude one
 * another, so starting one clears the state of the others.
 */
#include "platform/ui/UIScrollStrip.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/ui/UICanvas.h"
#include "platform/ui/UIEventSystem.h"
#include "platform/ui/UIRect.h"

namespace {

// How much of a new drag speed sample counts against the running estimate.
constexpr float VELOCITY_SMOOTHING = 0.6f;
// Close enough to the snap target to sit on it.
constexpr float SNAP_EPSILON = 0.5f;

}  // namespace

void UIScrollStrip::Awake() {
    // Content assigned before Awake is kept.
    if (content == nullptr && !transform().children().empty()) content = transform().children().front();
}

// Drops the drag, fling and snap, so the strip does not resume an old movement when enabled again.
void UIScrollStrip::OnDisable() {
    if (UICanvas* canvas = UICanvas::Of(gameObject())) {
        if (UIEventSystem* events = canvas->gameObject().GetComponent<UIEventSystem>()) events->Forget(this);
    }
    dragging_ = false;
    velocity_ = 0;
    snapping_ = false;
}

float UIScrollStrip::contentOffset() const {
    return content != nullptr ? content->localPosition.x : 0;
}

float UIScrollStrip::CenterX() const {
    const UIRect* r = gameObject().GetComponent<UIRect>();
    // A centred pivot gives 0; a 400 wide window with pivot x 0 gives 200.
    return r != nullptr ? (0.5f - r->pivot.x) * r->size.x : 0;
}

// Includes the content's scale but not its offset, so the result does not change as the strip
// scrolls.
float UIScrollStrip::ItemX(const Transform& item) const {
    return content != nullptr ? item.localPosition.x * content->localScale.x : 0;
}

float UIScrollStrip::MinOffset() const {
    if (content == nullptr) return 0;
    float maxItem = -std::numeric_limits<float>::infinity();
    for (const Transform* item : content->children()) {
        if (item->gameObject().activeSelf()) maxItem = std::max(maxItem, ItemX(*item));
    }
    // The last item in the centre gives the lowest offset: items at 0, 100 and 200 with centre 0
    // give -200 here and 0 in MaxOffset. With no active item both return the current offset, so
    // the strip cannot move.
    return std::isfinite(maxItem) ? CenterX() - maxItem : contentOffset();
}

float UIScrollStrip::MaxOffset() const {
    if (content == nullptr) return 0;
    float minItem = std::numeric_limits<float>::infinity();
    for (const Transform* item : content->children()) {
        if (item->gameObject().activeSelf()) minItem = std::min(minItem, ItemX(*item));
    }
    return std::isfinite(minItem) ? CenterX() - minItem : contentOffset();
}

void UIScrollStrip::MoveTo(float offset) {
    if (content == nullptr) return;
    // std::clamp requires an upper bound that is not below the lower one.
    const float clamped = std::clamp(offset, MinOffset(), std::max(MinOffset(), MaxOffset()));
    // An offset that stays put, for example at a limit, makes no onDrag call.
    if (clamped == content->localPosition.x) return;
    content->localPosition.x = clamped;
    if (onDrag) onDrag();
}

void UIScrollStrip::SetContentOffset(float x) {
    velocity_ = 0;
    snapping_ = false;
    MoveTo(x);
}

bool UIScrollStrip::moving() const {
    return dragging_ || velocity_ != 0 || snapping_;
}

void UIScrollStrip::ArrangeItems(float spacing) {
    if (content == nullptr) return;
    float x = 0;
    for (Transform* item : content->children()) {
        item->localPosition.x = x;
        x += spacing;
    }
}

Transform* UIScrollStrip::CenteredItem() const {
    if (content == nullptr) return nullptr;
    Transform* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    // An item is centred when offset plus ItemX equals CenterX. At offset -90 and centre 0 the
    // target is 90, so an item at 100 wins over one at 0; on a tie the earlier child is kept.
    const float target = CenterX() - contentOffset();
    for (Transform* item : content->children()) {
        if (!item->gameObject().activeSelf()) continue;
        const float d = std::fabs(ItemX(*item) - target);
        if (d < bestDistance) {
            bestDistance = d;
            best = item;
        }
    }
    return best;
}

void UIScrollStrip::CenterOn(const Transform& item, bool animated) {
    const float target = CenterX() - ItemX(item);
    if (!animated) {
        SetContentOffset(target);
        return;
    }
    // Update tests the speed before the snap, so a leftover fling would delay the snap.
    velocity_ = 0;
    snapping_ = true;
    snapTarget_ = target;
}

float UIScrollStrip::ToLocal(float screenDelta) const {
    const float scale = transform().lossyScale().x;
    // At scale 2, 20 screen pixels are 10 local units; a collapsed strip yields 0 instead of
    // dividing by zero.
    return std::fabs(scale) > 1e-6f ? screenDelta / scale : 0;
}

void UIScrollStrip::BeginDrag(float screenX) {
    dragging_ = true;
    snapping_ = false;
    velocity_ = 0;
    lastX_ = screenX;
}

void UIScrollStrip::DragTo(float screenX) {
    if (!dragging_) return;
    const float delta = ToLocal(screenX - lastX_);
    // Stored even when a limit holds the content, so turning back moves it at once.
    lastX_ = screenX;
    const float dt = scene().time().unscaledDeltaTime;
    // From rest, 10 units in 0.02 seconds is a sample of 500 and gives 300; a second such sample
    // gives 420. A zero time step adds no sample.
    if (dt > 0) velocity_ += (delta / dt - velocity_) * VELOCITY_SMOOTHING;
    MoveTo(contentOffset() + delta);
}

void UIScrollStrip::EndDrag() {
    if (!dragging_) return;
    dragging_ = false;
    // A slow release snaps right away, while a faster one leaves the snap to Update once the fling
    // ends.
    if (std::fabs(velocity_) < stopSpeed) velocity_ = 0;
    if (velocity_ == 0 && snap) {
        if (const Transform* item = CenteredItem()) CenterOn(*item, true);
    }
}

void UIScrollStrip::Update() {
    if (dragging_ || content == nullptr) return;
    // Real time: the store is used while the game stands still.
    const float dt = scene().time().unscaledDeltaTime;
    if (velocity_ != 0) {
        const float before = contentOffset();
        MoveTo(before + velocity_ * dt);
        // Exponential decay makes the slowdown depend on elapsed time and not on the frame rate.
        velocity_ *= std::exp(-deceleration * dt);
        // Stopped by a limit, or slow enough to rest.
        if (contentOffset() == before || std::fabs(velocity_) < stopSpeed) {
            velocity_ = 0;
            if (snap) {
                if (const Transform* item = CenteredItem()) CenterOn(*item, true);
            }
        }
        return;
    }
    if (!snapping_) return;
    const float gap = snapTarget_ - contentOffset();
    if (std::fabs(gap) <= SNAP_EPSILON) {
        // Cleared before the last MoveTo, so an onDrag handler already sees moving() as false.
        snapping_ = false;
        MoveTo(snapTarget_);
        return;
    }
    // At rate 12 a frame of 1/60 second closes a fifth of the gap. The cap at 1 stops a long frame
    // from overshooting.
    MoveTo(contentOffset() + gap * std::min(1.0f, snapRate * dt));
    // A target outside the limits is as close as it gets.
    if (contentOffset() == MinOffset() || contentOffset() == MaxOffset()) {
        if (std::fabs(snapTarget_ - contentOffset()) > SNAP_EPSILON) snapping_ = false;
    }
}
