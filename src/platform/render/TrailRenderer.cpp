#include "platform/render/TrailRenderer.h"

#include "platform/runtime/Scene.h"

void TrailRenderer::LateUpdate() {
    const double now = scene().time().time;
    while (count_ > 0 && now - point(0).time > time) {
        start_ = (start_ + 1) % CAPACITY;
        --count_;
    }
    if (!emitting) return;
    const Vector3 here = transform().position();
    if (count_ > 0) {
        const Point& last = points_[(start_ + count_ - 1) % CAPACITY];
        if (Vector3::Distance(last.position, here) < minVertexDistance) return;
    }
    Push({here, now});
}

void TrailRenderer::Push(Point p) {
    if (count_ == CAPACITY) {
        start_ = (start_ + 1) % CAPACITY;
        --count_;
    }
    points_[(start_ + count_) % CAPACITY] = p;
    ++count_;
}
