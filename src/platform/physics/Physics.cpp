#include "platform/physics/Physics.h"

#include "platform/runtime/Scene.h"

struct Physics::Impl {};

Physics::Physics() : impl_(std::make_unique<Impl>()) {}
Physics::~Physics() = default;

void Physics::Step(Scene&, float) {}
void Physics::Forget(const Collider*) {}
