#pragma once

#include <cstdint>

#include "platform/runtime/Component.h"
#include "platform/runtime/Vector3.h"

class Rigidbody;

// A contact volume. Triggers report enter/stay/exit; solid colliders report collisions and stop
// rigid bodies from passing through them. Sizes are scaled by the object's world scale.
class Collider : public Component {
public:
    enum class Shape { Box, Sphere };

    bool isTrigger = true;
    Vector3 center{};

    virtual Shape shape() const = 0;
    // The body on this object or the nearest parent; looked up again only when the scene's components
    // or parents have changed.
    Rigidbody* attachedRigidbody() const;

protected:
    void OnDisable() override;

private:
    mutable Rigidbody* body_ = nullptr;
    mutable uint64_t bodyStructure_ = UINT64_MAX;
    mutable uint64_t bodyHierarchy_ = UINT64_MAX;
};

class BoxCollider : public Collider {
public:
    Vector3 size{1, 1, 1};
    Shape shape() const override { return Shape::Box; }
};

class SphereCollider : public Collider {
public:
    float radius = 0.5f;
    Shape shape() const override { return Shape::Sphere; }
};
