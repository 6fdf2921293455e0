#include "platform/physics/Collider.h"

#include "platform/physics/Rigidbody.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"

Rigidbody* Collider::attachedRigidbody() const {
    for (const Transform* t = &transform(); t != nullptr; t = t->parent()) {
        if (auto* body = t->gameObject().GetComponent<Rigidbody>()) return body;
    }
    return nullptr;
}

void Collider::OnDisable() {
    scene().physics().Forget(this);
}
