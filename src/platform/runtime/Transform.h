#pragma once

#include <string_view>
#include <vector>

#include "platform/runtime/Quaternion.h"
#include "platform/runtime/Vector3.h"

class GameObject;

// Position, rotation (Euler degrees) and scale of a scene object, local to its parent.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Vector3 localPosition{};
    Vector3 localEulerAngles{};
    Vector3 localScale{1, 1, 1};

    GameObject& gameObject() const { return owner_; }
    Transform* parent() const { return parent_; }
    const std::vector<Transform*>& children() const { return children_; }
    // Re-parents, keeping the local values (the world place changes with the new parent).
    void SetParent(Transform* newParent);
    // Moves it to this place among its parent's children (drawn in that order on a canvas); an index
    // past the end puts it last.
    void SetSiblingIndex(size_t index);
    // The direct child with this object name, or nullptr.
    Transform* Find(std::string_view name) const;
    // This transform is the ancestor or one of its descendants.
    bool IsUnder(const Transform& ancestor) const;

    Vector3 position() const;
    void SetPosition(Vector3 world);
    Quaternion rotation() const;
    Vector3 eulerAngles() const { return rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 worldDegrees);
    // Made from localEulerAngles, and made again only when they change.
    Quaternion localRotation() const;
    // The product of the local scales up to the root (rotation ignored, as the game needs only sizes).
    Vector3 lossyScale() const;

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 forward() const { return rotation() * Vector3{0, 0, 1}; }

private:
    GameObject& owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    // The rotation last made and the angles it was made from (compared bit for bit, so that the
    // cached value is always exactly the one a fresh computation would give).
    mutable Vector3 rotationAngles_{};
    mutable Quaternion rotation_{};
    mutable bool rotationMade_ = false;
};
