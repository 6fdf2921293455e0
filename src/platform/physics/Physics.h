#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/runtime/Vector3.h"

class Scene;
class Collider;

// Contacts and gravity, run once per fixed step.
class Physics {
public:
    Physics();
    Physics(const Physics&) = delete;
    Physics& operator=(const Physics&) = delete;
    ~Physics();

    Vector3 gravity{0, -9.81f, 0};

    // Integrates bodies over dt and sends enter/stay/exit for triggers and collisions, swept so a
    // fast body cannot pass through a thin volume between two steps.
    void Step(Scene& scene, float dt);
    // Drops contacts with a collider that was disabled or destroyed; no exit is sent for them.
    void Forget(const Collider* collider);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
