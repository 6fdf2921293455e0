/*
 * Runs a scene's objects from creation to removal. Components are filed into per-phase lists as
 * they are added, and Step walks those lists in a fixed order, calling Begin first if nobody has.
 * Destruction has two stages: DestroyNow sends the callbacks and marks the object, then
 * FlushDestroyed drops the marked pointers from the lists and frees the memory. Once the scene has
 * begun, the flush comes only at the end of Step, so pointers held by a running phase stay valid
 * until then.
 */
#include "platform/runtime/Scene.h"

#include <algorithm>

#include "platform/physics/Collider.h"
#include "platform/save/SaveBatch.h"

Scene::Scene(uint64_t seed) : random_(seed) {}

Scene::~Scene() {
    // Routines and tweens may hold pointers into objects: stop them before the objects go.
    tweens_.KillAll(false);
    for (Component* c : components_) routines_.StopAll(c);
    // Every component hears OnDestroy, so that no instance it published outlives the scene.
    std::vector<GameObject*> roots;
    // Roots are collected before anything is destroyed, because OnDestroy runs game code that may
    // add to objects_ and upset this loop. DestroyNow reaches the children itself.
    for (auto& o : objects_) {
        if (!o->destroyed_ && o->transform.parent() == nullptr) roots.push_back(o.get());
    }
    for (GameObject* o : roots) DestroyNow(*o);
    objects_.clear();
}

GameObject& Scene::CreateObject(std::string name, Transform* parent, std::string tag) {
    objects_.push_back(std::make_unique<GameObject>(*this, std::move(name), std::move(tag), nextId_++));
    GameObject& o = *objects_.back();
    if (parent != nullptr) o.transform.SetParent(parent);
    return o;
}

void Scene::Destroy(GameObject& object) {
    if (object.destroyed_) return;
    // Before Begin no phase is walking the lists, so the object is freed here and the caller's
    // reference is dead on return. Afterwards it is only marked.
    if (!begun_) {
        DestroyNow(object);
        FlushDestroyed();
        return;
    }
    DestroyNow(object);
}

void Scene::DestroyNow(GameObject& object) {
    // Children first, so that each sees its parent still in place.
    std::vector<Transform*> children = object.transform.children();
    for (Transform* child : children) DestroyNow(child->gameObject());
    const bool wasLive = object.activeInHierarchy();
    object.destroyed_ = true;
    ++activityVersion_;
    ++structureVersion_;
    for (auto& c : object.components_) {
        // A child destroyed earlier in the same frame can still hang from its parent, as unlinking
        // waits for the flush. This check keeps its callbacks from running twice.
        if (c->destroyed_) continue;
        if (wasLive && c->enabled_ && begun_) c->OnDisable();
        if (begun_ && c->awoken_) c->OnDestroy();
        c->destroyed_ = true;
        timedCalls_.Cancel(c.get());
        routines_.StopAll(c.get());
        if (auto* col = dynamic_cast<Collider*>(c.get())) physics_.Forget(col);
    }
    tweens_.KillTarget(&object, false);
    pendingDestroy_ = true;
}

void Scene::OpenOnTop(GameObject& screen, int layer) {
    // Removing any earlier entry keeps a screen in the list once and lets reopening move it up.
    // With layers 0, 0, 5 open, a new layer 0 screen goes in at index 2, over its equals and under
    // the 5.
    CloseOnTop(screen);
    const auto above =
        std::find_if(onTop_.begin(), onTop_.end(), [layer](const OnTop& o) { return o.layer > layer; });
    onTop_.insert(above, OnTop{&screen, layer});
}

void Scene::CloseOnTop(const GameObject& screen) {
    std::erase_if(onTop_, [&screen](const OnTop& o) { return o.screen == &screen; });
}

GameObject* Scene::TopScreen() const {
    // Hidden screens keep their place in the list and are passed over, so one shown again can be
    // on top without being reopened.
    for (auto it = onTop_.rbegin(); it != onTop_.rend(); ++it) {
        if (!it->screen->destroyed_ && it->screen->activeInHierarchy()) return it->screen;
    }
    return nullptr;
}

bool Scene::OwnsInput(const GameObject& object) const {
    const GameObject* top = TopScreen();
    return top == nullptr || object.transform.IsUnder(top->transform) ||
           top->transform.IsUnder(object.transform);
}

void Scene::FlushDestroyed() {
    if (!pendingDestroy_) return;
    pendingDestroy_ = false;
    ++structureVersion_;
    ++hierarchyVersion_;
    // The pointer lists are filtered before objects_ is, since this test reads the component and
    // needs it still allocated.
    auto gone = [](Component* c) { return c->destroyed_; };
    std::erase_if(components_, gone);
    std::erase_if(unstarted_, gone);
    std::erase_if(fixedUpdaters_, gone);
    std::erase_if(updaters_, gone);
    std::erase_if(lateUpdaters_, gone);
    std::erase_if(onTop_, [](const OnTop& o) { return o.screen->destroyed_; });
    // This pass finishes before any object is freed, so no transform has to leave a parent whose
    // memory is gone.
    for (auto& o : objects_) {
        if (o->destroyed_) o->transform.SetParent(nullptr);
    }
    std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return o->destroyed_; });
}

// Scans in creation order: among objects of the same name the oldest active one is returned, and
// inactive ones are not found.
GameObject* Scene::Find(std::string_view name) const {
    for (const auto& o : objects_) {
        if (!o->destroyed_ && o->activeInHierarchy() && o->name == name) return o.get();
    }
    return nullptr;
}

GameObject* Scene::FindWithTag(std::string_view tag) const {
    for (const auto& o : objects_) {
        if (!o->destroyed_ && o->activeInHierarchy() && o->tag == tag) return o.get();
    }
    return nullptr;
}

std::vector<GameObject*> Scene::FindGameObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> found;
    for (const auto& o : objects_) {
        if (!o->destroyed_ && o->activeInHierarchy() && o->tag == tag) found.push_back(o.get());
    }
    return found;
}

void Scene::RegisterTemplate(std::string name, Template build) {
    // Registering a name again replaces its earlier template.
    templates_[std::move(name)] = std::move(build);
}

GameObject* Scene::Instantiate(std::string_view templateName, Vector3 position, Transform* parent) {
    auto it = templates_.find(templateName);
    if (it == templates_.end()) return nullptr;
    GameObject& o = it->second(*this, parent);
    // Set after the template returns, so code that runs while the object is being built doesn't
    // see this position yet.
    o.transform.SetPosition(position);
    return &o;
}

void Scene::AwakeComponent(Component& c) {
    if (c.awoken_ || c.destroyed_) return;
    // Marked before the call, so that Awake can't be entered a second time from within itself.
    c.awoken_ = true;
    c.Awake();
}

void Scene::Begin() {
    if (begun_) return;
    const SaveBatch batch(services_.prefs);
    // Set before the first Awake, so a Destroy called from one only marks its object and the loops
    // below keep valid indexes and pointers.
    begun_ = true;
    // Awake may create objects; those awake as they are added.
    const size_t count = components_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        if (c->owner_->activeInHierarchy()) AwakeComponent(*c);
    }
    // A second pass, so that every OnEnable here runs after all the Awakes of the first.
    for (size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        if (c->awoken_ && c->isActiveAndEnabled()) c->OnEnable();
    }
}

void Scene::AddToPhases(Component& c) {
    components_.push_back(&c);
    unstarted_.push_back(&c);
    // The phase bits are read only here; changing them later moves a component into no other list.
    if (c.phases_ & Component::FIXED_UPDATE) fixedUpdaters_.push_back(&c);
    if (c.phases_ & Component::UPDATE) updaters_.push_back(&c);
    if (c.phases_ & Component::LATE_UPDATE) lateUpdaters_.push_back(&c);
}

template <class F>
void Scene::ForEachLiveIn(const std::vector<Component*>& list, F&& f) {
    // Components added during the pass wait for the next frame; by index, as the list may grow.
    const size_t count = list.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = list[i];
        // Checked just before each call, so a component switched off by an earlier one in the same
        // pass is skipped.
        if (c->isActiveAndEnabled()) f(*c);
    }
}

template <class F>
void Scene::ForEachLive(F&& f) {
    ForEachLiveIn(components_, f);
}

void Scene::Step(float realDelta) {
    // A frame saves at most once, at its end: what it changed is kept whole or not at all.
    const SaveBatch batch(services_.prefs);
    if (!begun_) Begin();
    // A negative delta counts as 0 and a long stall as MAX_FRAME_DELTA, which also limits how many
    // fixed steps the loop below must catch up on.
    const float real = std::clamp(realDelta, 0.0f, MAX_FRAME_DELTA);
    time_.unscaledDeltaTime = real;
    time_.deltaTime = real * time_.timeScale;
    time_.unscaledTime += real;
    time_.time += time_.deltaTime;
    time_.frameCount += 1;

    if (!unstarted_.empty()) {
        ForEachLiveIn(unstarted_, [](Component& c) {
            // Begin passes over components on inactive objects, so one may reach its first live
            // frame without having awoken.
            if (!c.awoken_) c.scene().AwakeComponent(c);
            if (!c.started_) {
                c.started_ = true;
                c.Start();
            }
        });
        // Only started components leave the list. Inactive ones, and those added during the pass,
        // stay for a later frame.
        std::erase_if(unstarted_, [](Component* c) { return c->started_; });
    }

    if (input_.backKey()) {
        // One press, one screen: a screen on top takes it alone.
        ForEachLive([this](Component& c) {
            if (OwnsInput(c.gameObject())) c.OnBackKey();
        });
    }

    // Fixed steps catch up with game time; none run while the time scale is 0.
    fixedAccumulator_ += time_.deltaTime;
    const double step = time_.fixedDeltaTime;
    // With a step of 0.02 and 0.045 accumulated, two steps run and 0.005 carries over to the next
    // frame. The 1e-9 keeps a rounding shortfall from delaying a due step. The step must be above
    // zero, or the loop would not end.
    while (fixedAccumulator_ >= step - 1e-9) {
        fixedAccumulator_ -= step;
        time_.fixedTime += step;
        ForEachLiveIn(fixedUpdaters_, [](Component& c) {
            if (c.started_) c.FixedUpdate();
        });
        physics_.Step(*this, static_cast<float>(step));
        routines_.ResumeFixed();
    }

    // Components created since the start pass are already in this list; the started_ test holds
    // them back until Start has run.
    ForEachLiveIn(updaters_, [](Component& c) {
        if (c.started_) c.Update();
    });
    timedCalls_.FireDue(time_.time);
    routines_.ResumeFrame();
    tweens_.Update(time_.deltaTime, time_.unscaledDeltaTime);
    // Comes after the timed calls, routines and tweens, so LateUpdate sees what they changed this
    // frame.
    ForEachLiveIn(lateUpdaters_, [](Component& c) {
        if (c.started_) c.LateUpdate();
    });

    FlushDestroyed();
    // The input's frame ends only after every phase has run, so they all read the same input.
    input_.EndFrame();
}

void Scene::SendApplicationPause(bool paused) {
    // This runs outside Step and so needs its own batch. Objects destroyed by these handlers in a
    // begun scene stay allocated until the next Step flushes them.
    const SaveBatch batch(services_.prefs);
    ForEachLive([paused](Component& c) { c.OnApplicationPause(paused); });
}
