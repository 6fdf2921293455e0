#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/runtime/Component.h"
#include "platform/runtime/Transform.h"

class Scene;

// A scene object: a name, a tag, an active flag, a transform and components.
class GameObject {
public:
    GameObject(Scene& scene, std::string name, std::string tag, uint64_t id);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    std::string name;
    std::string tag;
    Transform transform{*this};

    Scene& scene() const { return scene_; }
    uint64_t id() const { return id_; }
    bool activeSelf() const { return active_; }
    // Active with all its parents and not destroyed; kept until the scene's activity changes.
    bool activeInHierarchy() const;
    void SetActive(bool on);
    bool destroyed() const { return destroyed_; }
    bool CompareTag(std::string_view t) const { return tag == t; }

    // Adds a component; once the scene has begun, its Awake (and OnEnable) run at once.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        static_cast<Component*>(raw)->phases_ = Component::PhasesOf<T>();
        Attach(std::move(owned));
        return raw;
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get()); t != nullptr && !c->destroyed_) return t;
        }
        return nullptr;
    }

    // This object first, then its children depth first.
    template <class T>
    T* GetComponentInChildren() const {
        if (T* t = GetComponent<T>()) return t;
        for (Transform* child : transform.children()) {
            if (T* t = child->gameObject().GetComponentInChildren<T>()) return t;
        }
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // The descendant with this name, searching depth first, or nullptr.
    GameObject* FindDescendant(std::string_view childName) const;

private:
    friend class Scene;
    void Attach(std::unique_ptr<Component> c);

    Scene& scene_;
    uint64_t id_;
    bool active_ = true;
    bool destroyed_ = false;
    mutable bool activeInHierarchy_ = true;
    mutable uint64_t activityVersion_ = UINT64_MAX;
    std::vector<std::unique_ptr<Component>> components_;
};
