#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/runtime/Routine.h"

class Collider;
class GameObject;
class Scene;
class Transform;

// Behaviour attached to a scene object. Override the lifecycle calls you need.
class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    Scene& scene() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    // Enabled, on an object that is active with all its parents, and not destroyed.
    bool isActiveAndEnabled() const;

    // When the object is created (or, for the scene built before it starts, when the scene begins).
    virtual void Awake() {}
    // Before the first Update.
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(Collider& /*other*/) {}
    virtual void OnCollisionStay(Collider& /*other*/) {}
    virtual void OnCollisionExit(Collider& /*other*/) {}
    // The application went to the background (true) or came back (false).
    virtual void OnApplicationPause(bool /*paused*/) {}
    // The back key was pressed this frame (sent before Update).
    virtual void OnBackKey() {}

    // Timed calls by name, in game time. A call is dropped when its component is destroyed.
    void Invoke(const std::string& name, float delay, std::function<void()> fn);
    void CancelInvoke();
    void CancelInvoke(const std::string& name);
    bool IsInvoking() const;
    bool IsInvoking(const std::string& name) const;

    // Resumable routines; they end with the object's deactivation or destruction.
    RoutineId StartCoroutine(Routine routine);
    void StopCoroutine(RoutineId id);
    void StopAllCoroutines();

    // Which of the stepped calls a component type overrides, seen from the type of the member found:
    // the scene steps only those. A type whose override cannot be seen from here (declared private or
    // protected, or ambiguous) counts as overriding.
    enum Phase : uint8_t { FIXED_UPDATE = 1, UPDATE = 2, LATE_UPDATE = 4 };
    template <class T>
    static constexpr uint8_t PhasesOf() {
        using Call = void (Component::*)();
        constexpr bool fixed = requires {
            requires std::same_as<decltype(&T::FixedUpdate), Call>;
        };
        constexpr bool update = requires {
            requires std::same_as<decltype(&T::Update), Call>;
        };
        constexpr bool late = requires {
            requires std::same_as<decltype(&T::LateUpdate), Call>;
        };
        return (fixed ? 0 : FIXED_UPDATE) | (update ? 0 : UPDATE) | (late ? 0 : LATE_UPDATE);
    }

private:
    friend class GameObject;
    friend class Scene;

    GameObject* owner_ = nullptr;
    uint8_t phases_ = FIXED_UPDATE | UPDATE | LATE_UPDATE;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool destroyed_ = false;
};
