/*
 * Throws both bails from one spot in mirrored arcs: Fly restarts the clock age_, and Update moves
 * the bails by hand until that clock reaches FLY_TIME.
 */
#include "field/FlyingBails.h"

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"

void FlyingBails::Fly() {
    age_ = 0;
    velocity_ = {speed, Vector3{-speed.x, speed.y * 0.85f, -speed.z}};
    for (GameObject* b : bails) {
        if (b != nullptr) b->transform.localPosition = restPosition;
    }
    Show(true);
}

void FlyingBails::Update() {
    if (!flying()) return;
    const float dt = scene().time().deltaTime;
    age_ += dt;
    // Asked again once the clock has advanced, so the bails are hidden once, on the frame that
    // ends the flight.
    if (!flying()) {
        Show(false);
        return;
    }
    for (size_t i = 0; i < bails.size(); ++i) {
        if (bails[i] == nullptr) continue;
        velocity_[i].y -= GRAVITY * dt;
        Vector3& p = bails[i]->transform.localPosition;
        p = p + velocity_[i] * dt;
        // They land and lie on the ground (the stumps' foot is the local origin).
        if (p.y < 0) {
            p.y = 0;
            // Gravity takes a landed bail below zero again on the next frame, and this clamp puts
            // it back.
            velocity_[i] = Vector3{};
        }
    }
}

void FlyingBails::Show(bool on) {
    for (GameObject* b : bails) {
        if (b != nullptr) b->SetActive(on);
    }
}
