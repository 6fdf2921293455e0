#pragma once

#include "platform/physics/Collider.h"
#include "platform/runtime/Quaternion.h"
#include "platform/runtime/Vector3.h"

// A collider's shape placed in the world for one physics step.
struct Volume {
    Collider::Shape shape = Collider::Shape::Box;
    Vector3 center{};
    Vector3 half{};  // boxes: half the scaled size; spheres: the radius on each axis
    Quaternion rotation{};
    bool rotated = false;
    float radius = 0;

    static Volume Of(const Collider& c);

    // Where a moving volume, swept from one centre to another, first meets this one.
    struct Contact {
        bool touching = false;
        float t = 0;          // fraction of the sweep at first touch (0 when it starts touching)
        Vector3 normal{};     // out of this volume, at the touch
        Vector3 resolved{};   // the mover's end centre pushed back out to this volume's surface
        bool pushed = false;  // the end centre was inside and had to be moved
    };
    // The mover is reduced to its centre by growing this volume by the mover's size; skin lets a
    // resting mover keep touching.
    Contact Sweep(const Volume& mover, Vector3 from, Vector3 to, float skin) const;
};
