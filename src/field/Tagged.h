#pragma once

#include <string_view>

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"

// The component (or interface) T on the live object with this tag, or nullptr.
template <class T>
T* FindTagged(const Scene& scene, std::string_view tag) {
    GameObject* o = scene.FindWithTag(tag);
    return o != nullptr ? o->GetComponent<T>() : nullptr;
}
