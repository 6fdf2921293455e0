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
    // Measured from the last point added even when it has faded: a ball at rest leaves no trail.
    if (hasLast_ && Vector3::Distance(last_, here) < minVertexDistance) return;
    Push({here, now});
    last_ = here;
    hasLast_ = true;
}

void TrailRenderer::Push(Point p) {
    if (count_ == CAPACITY) {
        start_ = (start_ + 1) % CAPACITY;
        --count_;
    }
    points_[(start_ + count_) % CAPACITY] = p;
    ++count_;
}
