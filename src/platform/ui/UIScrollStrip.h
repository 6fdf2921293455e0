#pragma once

#include <functional>

#include "platform/runtime/Component.h"

class Transform;

// A horizontal strip of items that the player drags and flings. The strip's UIRect is the window
// that takes the drag; the content (by default its first child) holds the items, and the content's
// local x is the content offset. The offset is kept so that every item can reach the window's
// centre and no further, and with snapping the strip comes to rest with an item in the centre.
class UIScrollStrip : public Component {
public:
    // The dragged object; found as the first child when left unset.
    Transform* content = nullptr;
    bool snap = false;
    // How fast a fling slows down, per second (the speed falls by e each 1/deceleration seconds).
    float deceleration = 4;
    // Below this speed in pixels per second a fling stops (and snapping takes over).
    float stopSpeed = 30;
    // How fast the snap closes the gap to its item, per second.
    float snapRate = 12;
    // Called whenever the offset moves: by a drag, a fling or a snap.
    std::function<void()> onDrag;

    void Awake() override;
    void Update() override;
    void OnDisable() override;

    float contentOffset() const;
    // Moves the content at once (within the limits), stopping any fling or snap.
    void SetContentOffset(float x);
    float MinOffset() const;
    float MaxOffset() const;
    bool dragging() const { return dragging_; }
    // Dragged, flung or snapping.
    bool moving() const;
    // Places the content's children side by side, spacing pixels apart from x = 0.
    void ArrangeItems(float spacing);
    // The active item nearest the window's centre, or nullptr.
    Transform* CenteredItem() const;
    // Brings an item to the window's centre: at once, or by snapping when animated.
    void CenterOn(const Transform& item, bool animated);

    // Called by the event system with the touch's screen x.
    void BeginDrag(float screenX);
    void DragTo(float screenX);
    void EndDrag();

private:
    // The window's centre in the strip's own units.
    float CenterX() const;
    float ItemX(const Transform& item) const;
    void MoveTo(float offset);
    float ToLocal(float screenDelta) const;

    bool dragging_ = false;
    float lastX_ = 0;
    float velocity_ = 0;  // local pixels per second
    bool snapping_ = false;
    float snapTarget_ = 0;
};
