#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Vector3.h"

// A body moved by the physics step: velocity integrated each fixed step, gravity added when on.
// Only bodies report contacts, with any collider they touch. Contacts are swept from where the body
// was at the last step, so whatever moved it (velocity or a tween) cannot skip a thin volume.
class Rigidbody : public Component {
public:
    Vector3 velocity{};
    bool useGravity = true;
    // Kinematic bodies are moved by the game (tweens), not by velocity, but still report contacts.
    bool isKinematic = false;

    // The body was placed, not moved: the next step does not sweep the way from its last place.
    void Teleported() { tracked_ = false; }

protected:
    void OnEnable() override { tracked_ = false; }

private:
    friend class Physics;
    Vector3 lastPosition_{};
    bool tracked_ = false;
};
