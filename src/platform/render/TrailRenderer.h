#pragma once

#include <array>

#include "platform/runtime/Color.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Vector3.h"

// A short fading ribbon behind a moving object (the ball), recorded in game time.
class TrailRenderer : public Component {
public:
    struct Point {
        Vector3 position{};
        double time = 0;
    };
    static constexpr int CAPACITY = 48;

    // How long a point stays on the trail, in game seconds.
    float time = 0.15f;
    // World widths at the head (the object) and at the tail.
    float startWidth = 0.08f;
    float endWidth = 0.0f;
    // The head's colour; the tail fades to transparent.
    Color color{1, 1, 1, 0.6f};
    bool emitting = true;
    // Points closer than this to the last one are not added.
    float minVertexDistance = 0.02f;

    void OnEnable() override { Clear(); }
    void LateUpdate() override;
    // Forgets the trail (after a jump, so that no streak crosses the field).
    void Clear() {
        count_ = 0;
        hasLast_ = false;
    }

    int pointCount() const { return count_; }
    // Oldest first.
    const Point& point(int i) const { return points_[(start_ + i) % CAPACITY]; }

private:
    void Push(Point p);

    std::array<Point, CAPACITY> points_{};
    int start_ = 0;
    int count_ = 0;
    Vector3 last_{};
    bool hasLast_ = false;
};
