/*
 * Keeps scene objects in a tree and converts points, rotations and scales between local and world
 * space. World values are not stored: each query works through the parents up to the root, so
 * moving a parent moves all that hangs below it. Changes to the tree's links or order are reported
 * to the scene, while changes to the local values are not.
 */
#include "platform/runtime/Transform.h"

#include <algorithm>
#include <cstring>

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"

void Transform::SetParent(Transform* newParent) {
    if (newParent == parent_ || newParent == this) return;
    if (parent_ != nullptr) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    parent_ = newParent;
    if (parent_ != nullptr) parent_->children_.push_back(this);
    owner_.scene().HierarchyChanged();
}

void Transform::SetSiblingIndex(size_t index) {
    if (parent_ == nullptr) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    // The index counts places after the removal: with A, B, C, moving A to 1 gives B, A, C.
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(std::min(index, siblings.size())), this);
    owner_.scene().HierarchyChanged();
}

Quaternion Transform::localRotation() const {
    // A bitwise comparison lets NaN angles match their own copy, where == would rebuild the
    // rotation on every call.
    if (!rotationMade_ || std::memcmp(&rotationAngles_, &localEulerAngles, sizeof(Vector3)) != 0) {
        rotationAngles_ = localEulerAngles;
        rotation_ = Quaternion::Euler(localEulerAngles);
        rotationMade_ = true;
    }
    return rotation_;
}

Transform* Transform::Find(std::string_view name) const {
    for (Transform* child : children_) {
        if (child->owner_.name == name) return child;
    }
    return nullptr;
}

bool Transform::IsUnder(const Transform& ancestor) const {
    for (const Transform* t = this; t != nullptr; t = t->parent_) {
        if (t == &ancestor) return true;
    }
    return false;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    // The order is scale, rotate, move. Unrotated, with scale 2 and position 5, a local x of 1
    // becomes 7 in the parent's space.
    const Vector3 here = localRotation() * Vector3::Scale(local, localScale) + localPosition;
    return parent_ != nullptr ? parent_->TransformPoint(here) : here;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    // Undoes TransformPoint in reverse, starting at the root: 7 less the position 5 is 2, divided
    // by the scale 2 is 1.
    const Vector3 inParent = parent_ != nullptr ? parent_->InverseTransformPoint(world) : world;
    const Vector3 unrotated = localRotation().Inverse() * (inParent - localPosition);
    // An axis scaled to 0 has lost its coordinate, so it reads as 0 instead of dividing by zero.
    auto safeDiv = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
    return {safeDiv(unrotated.x, localScale.x), safeDiv(unrotated.y, localScale.y),
            safeDiv(unrotated.z, localScale.z)};
}

Vector3 Transform::position() const {
    return parent_ != nullptr ? parent_->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(Vector3 world) {
    localPosition = parent_ != nullptr ? parent_->InverseTransformPoint(world) : world;
}

Quaternion Transform::rotation() const {
    const Quaternion local = localRotation();
    return parent_ != nullptr ? parent_->rotation() * local : local;
}

void Transform::SetEulerAngles(Vector3 worldDegrees) {
    const Quaternion world = Quaternion::Euler(worldDegrees);
    const Quaternion local = parent_ != nullptr ? parent_->rotation().Inverse() * world : world;
    // A root keeps the angles as given, since a trip through a quaternion may return different
    // angles for the same rotation.
    localEulerAngles = parent_ != nullptr ? local.EulerAngles() : worldDegrees;
}

Vector3 Transform::lossyScale() const {
    return parent_ != nullptr ? Vector3::Scale(parent_->lossyScale(), localScale) : localScale;
}
