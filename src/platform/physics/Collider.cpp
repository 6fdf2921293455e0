/*
 * Finds the body a collider belongs to, caching the answer against two scene versions, and has
 * physics drop the collider's contacts when it is disabled.
 */
#include "platform/physics/Collider.h"

#include "platform/physics/Rigidbody.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"

Rigidbody* Collider::attachedRigidbody() const {
    const Scene& s = scene();
    // Finding no body is cached too.
    if (bodyStructure_ == s.structureVersion() && bodyHierarchy_ == s.hierarchyVersion()) return body_;
    body_ = nullptr;
    for (const Transform* t = &transform(); t != nullptr && body_ == nullptr; t = t->parent()) {
        body_ = t->gameObject().GetComponent<Rigidbody>();
    }
    bodyStructure_ = s.structureVersion();
    bodyHierarchy_ = s.hierarchyVersion();
    return body_;
}

void Collider::OnDisable() {
    scene().physics().Forget(this);
}
