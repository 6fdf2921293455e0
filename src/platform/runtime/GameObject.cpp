#include "platform/runtime/GameObject.h"

#include "platform/runtime/Scene.h"

GameObject::GameObject(Scene& scene, std::string name_, std::string tag_, uint64_t id)
    : name(std::move(name_)), tag(std::move(tag_)), scene_(scene), id_(id) {}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
    // Asked for every component several times a frame: worked out again only after something
    // was switched, re-parented or destroyed anywhere in the scene.
    const uint64_t version = scene_.activityVersion_;
    if (activityVersion_ != version) {
        const Transform* parent = transform.parent();
        activeInHierarchy_ =
            active_ && !destroyed_ && (parent == nullptr || parent->gameObject().activeInHierarchy());
        activityVersion_ = version;
    }
    return activeInHierarchy_;
}

void GameObject::SetActive(bool on) {
    if (active_ == on) return;
    const bool wasLive = activeInHierarchy();
    active_ = on;
    ++scene_.activityVersion_;
    const bool isLive = activeInHierarchy();
    if (wasLive == isLive || !scene_.begun()) return;
    // Tell every enabled component below, as their hierarchy state changed with this object's.
    std::vector<GameObject*> stack{this};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        if (o != this && !o->active_) continue;
        // By index: OnEnable may add components to this object.
        for (size_t i = 0; i < o->components_.size(); ++i) {
            Component* c = o->components_[i].get();
            if (c->destroyed_) continue;
            // Routines end with the deactivation itself, so switching back on in the same frame
            // cannot revive them.
            if (!isLive) scene_.routines().StopAll(c);
            if (!c->enabled_) continue;
            if (isLive) {
                if (!c->awoken_) scene_.AwakeComponent(*c);
                c->OnEnable();
            } else {
                c->OnDisable();
            }
        }
        for (Transform* child : o->transform.children()) stack.push_back(&child->gameObject());
    }
}

GameObject* GameObject::FindDescendant(std::string_view childName) const {
    for (Transform* child : transform.children()) {
        if (child->gameObject().name == childName) return &child->gameObject();
        if (GameObject* found = child->gameObject().FindDescendant(childName)) return found;
    }
    return nullptr;
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    Component& ref = *c;
    ref.owner_ = this;
    components_.push_back(std::move(c));
    scene_.AddToPhases(ref);
    ++scene_.structureVersion_;
    if (scene_.begun() && activeInHierarchy()) {
        scene_.AwakeComponent(ref);
        if (ref.enabled_) ref.OnEnable();
    }
}
