/*
 * Snapshots a camera's pose, lens and screen size into a value, and finds the scene's main camera
 * by tag.
 */
#include "platform/render/Camera.h"

#include "platform/runtime/Scene.h"

CameraProjection Camera::Projection() const {
    CameraProjection p;
    p.position = transform().position() + viewShift;
    p.rotation = transform().rotation();
    // Multiplied on the right, so the turn is about the camera's own axes, not the world's.
    if (viewTurn.SqrMagnitude() > 0) p.rotation = p.rotation * Quaternion::Euler(viewTurn);
    p.fieldOfView = fieldOfView;
    p.nearClip = nearClipPlane;
    p.farClip = farClipPlane;
    p.screen = scene().screenSize();
    return p;
}

Camera* Camera::Main(const Scene& scene) {
    for (const auto& o : scene.objects()) {
        if (o->destroyed() || !o->CompareTag("MainCamera") || !o->activeInHierarchy()) continue;
        // A tagged object without an enabled Camera doesn't end the search; the first match in
        // scene order wins.
        if (Camera* c = o->GetComponent<Camera>(); c != nullptr && c->enabled()) return c;
    }
    return nullptr;
}
