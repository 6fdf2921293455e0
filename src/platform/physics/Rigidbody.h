#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Vector3.h"

// A body moved by the physics step: velocity integrated each fixed step, gravity added when on.
// Only bodies report contacts, with any collider they touch.
class Rigidbody : public Component {
public:
    Vector3 velocity{};
    bool useGravity = true;
    // Kinematic bodies are moved by the game (tweens), not by velocity, but still report contacts.
    bool isKinematic = false;
};
