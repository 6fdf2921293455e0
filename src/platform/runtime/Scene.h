#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/physics/Physics.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Input.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/RoutineRunner.h"
#include "platform/runtime/Services.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/TimedCalls.h"
#include "platform/runtime/Vector2.h"
#include "platform/tween/Tweens.h"

// The one scene: owns every object and runs the frame.
//
// A frame: touches and the back key are dispatched, components not yet started are started, fixed
// steps run as game time requires (FixedUpdate, physics contacts, routines waiting for a fixed step),
// then Update, timed calls, routines, tweens, LateUpdate, and last the objects destroyed this frame.
// Everything a frame saves is committed in one transaction at its end.
class Scene {
public:
    explicit Scene(uint64_t seed = 1);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    GameObject& CreateObject(std::string name, Transform* parent = nullptr, std::string tag = "Untagged");
    // Removed at the end of the frame (at once before the scene begins). Children go with it.
    void Destroy(GameObject& object);

    GameObject* Find(std::string_view name) const;
    GameObject* FindWithTag(std::string_view tag) const;
    // The component of type T on the object tagged `tag`, or nullptr.
    template <class T>
    T* FindOnTagged(std::string_view tag) const {
        GameObject* o = FindWithTag(tag);
        return o != nullptr ? o->GetComponent<T>() : nullptr;
    }
    // The first component of type T on the object tagged `tag` or under it, or nullptr.
    template <class T>
    T* FindUnderTagged(std::string_view tag) const {
        GameObject* o = FindWithTag(tag);
        return o != nullptr ? o->GetComponentInChildren<T>() : nullptr;
    }
    std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
    // The first live component of type T in the scene, in creation order. Game code asks for some every
    // frame: the answer is kept until a component is added or an object destroyed.
    template <class T>
    T* FindComponent() const {
        Found& found = found_[std::type_index(typeid(T))];
        if (!found.valid || found.version != structureVersion_) {
            found.component = nullptr;
            for (const auto& o : objects_) {
                if (o->destroyed()) continue;
                if (T* t = o->GetComponent<T>()) {
                    found.component = t;
                    break;
                }
            }
            found.version = structureVersion_;
            found.valid = true;
        }
        return static_cast<T*>(found.component);
    }

    // Resources loaded by name: a template builds an object (a fielder, a coin...).
    using Template = std::function<GameObject&(Scene&, Transform* parent)>;
    void RegisterTemplate(std::string name, Template build);
    // Builds a registered template at a world position; nullptr for an unknown name.
    GameObject* Instantiate(std::string_view templateName, Vector3 position, Transform* parent = nullptr);

    // Awakes and enables everything built so far. Objects added later awake when added.
    void Begin();
    bool begun() const { return begun_; }
    // Runs one frame of realDelta seconds of real time.
    void Step(float realDelta);
    // The application went to the background (true) or came back (false).
    void SendApplicationPause(bool paused);

    Time& time() { return time_; }
    const Time& time() const { return time_; }
    Random& random() { return random_; }
    Input& input() { return input_; }
    Tweens& tweens() { return tweens_; }
    Physics& physics() { return physics_; }
    TimedCalls& timedCalls() { return timedCalls_; }
    RoutineRunner& routines() { return routines_; }
    Services& services() { return services_; }
    const Services& services() const { return services_; }

    // Screens on top (pop-ups over the others). While one is open and shown it owns the input: the
    // back key goes only to the components on it and under it, and on the objects it hangs from (its
    // controller on the screen's root), the UI takes touches only there and draws it over everything
    // else. What comes up beneath meanwhile waits for it to close. A screen hidden without being
    // closed owns nothing while it is hidden.
    // A screen of a higher layer stays over those of lower ones: one opened while it is up comes up
    // beneath it and waits (an advert covers every screen of the game).
    void OpenOnTop(GameObject& screen, int layer = 0);
    void CloseOnTop(const GameObject& screen);
    // The shown screen on top (of the highest layer, the latest opened there), or nullptr.
    GameObject* TopScreen() const;
    // No screen is on top, or the object is on the top one's branch (under it or above it).
    bool OwnsInput(const GameObject& object) const;

    // Screen size in pixels; the window sets it, headless runs keep the portrait default.
    Vector2 screenSize() const { return screenSize_; }
    void SetScreenSize(Vector2 size) { screenSize_ = size; }

    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    // Changes whenever a component is added or an object is destroyed, so that systems can keep
    // lists of components and rebuild them only then.
    uint64_t structureVersion() const { return structureVersion_; }
    // Changes whenever an object is re-parented (and with structureVersion), for lists that depend on
    // who is whose parent.
    uint64_t hierarchyVersion() const { return hierarchyVersion_; }
    // Told by Transform when a parent changes.
    void HierarchyChanged() {
        ++hierarchyVersion_;
        ++activityVersion_;
    }

private:
    friend class GameObject;
    friend class Component;
    void AwakeComponent(Component& c);
    void DestroyNow(GameObject& object);
    void FlushDestroyed();
    void AddToPhases(Component& c);
    template <class F>
    void ForEachLive(F&& f);
    template <class F>
    static void ForEachLiveIn(const std::vector<Component*>& list, F&& f);

    Time time_;
    Random random_;
    Input input_;
    RoutineRunner routines_{time_};
    TimedCalls timedCalls_;
    Tweens tweens_{time_};
    Physics physics_;
    Services services_;
    Vector2 screenSize_{540, 960};

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> components_;  // every live component, in creation order
    // The same, each only with what a phase must visit, in creation order.
    std::vector<Component*> unstarted_;
    std::vector<Component*> fixedUpdaters_;
    std::vector<Component*> updaters_;
    std::vector<Component*> lateUpdaters_;
    std::map<std::string, Template, std::less<>> templates_;
    struct OnTop {
        GameObject* screen;
        int layer;
    };
    // Bottom to top.
    std::vector<OnTop> onTop_;
    // FindComponent's answers by type (as a T*), each valid for one structure version.
    struct Found {
        void* component = nullptr;
        uint64_t version = 0;
        bool valid = false;
    };
    mutable std::unordered_map<std::type_index, Found> found_;
    uint64_t nextId_ = 1;
    double fixedAccumulator_ = 0;
    bool begun_ = false;
    bool pendingDestroy_ = false;
    uint64_t structureVersion_ = 0;
    uint64_t hierarchyVersion_ = 0;
    // Bumped by whatever can change an object's activity in the hierarchy.
    uint64_t activityVersion_ = 0;
};
