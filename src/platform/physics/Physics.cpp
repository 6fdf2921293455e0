#include "platform/physics/Physics.h"

#include <algorithm>

#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/Volume.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"

namespace {

// Lets a resting body keep touching the surface it was pushed back onto.
constexpr float SKIN = 1e-3f;
// A body that got further than this since the last step was placed there, not moved: sweeping the
// whole way would fire every trigger between (a ball parked back at the bowler after a six).
constexpr float MAX_SWEEP = 5.0f;

enum class Kind { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter, CollisionStay, CollisionExit };

void Send(GameObject& o, Kind kind, Collider& other) {
    // Index each time: a handler may add components.
    for (size_t i = 0; i < o.components().size(); ++i) {
        Component* c = o.components()[i].get();
        if (!c->isActiveAndEnabled()) continue;
        switch (kind) {
            case Kind::TriggerEnter:
                c->OnTriggerEnter(other);
                break;
            case Kind::TriggerStay:
                c->OnTriggerStay(other);
                break;
            case Kind::TriggerExit:
                c->OnTriggerExit(other);
                break;
            case Kind::CollisionEnter:
                c->OnCollisionEnter(other);
                break;
            case Kind::CollisionStay:
                c->OnCollisionStay(other);
                break;
            case Kind::CollisionExit:
                c->OnCollisionExit(other);
                break;
        }
    }
}

// The collider's own object hears of it, and so does its body's object when that is another one.
void Notify(Collider& self, Kind kind, Collider& other) {
    Send(self.gameObject(), kind, other);
    Rigidbody* body = self.attachedRigidbody();
    if (body != nullptr && &body->gameObject() != &self.gameObject()) Send(body->gameObject(), kind, other);
}

}  // namespace

struct Physics::Impl {
    struct Entry {
        Collider* collider;
        int body;  // index into bodies, or -1
        Volume volume;
    };
    struct Motion {
        Vector3 from, to;
    };
    struct Contact {
        Collider* mine;  // the body's collider
        Collider* other;
        bool solid;
        bool touched;
    };
    struct Event {
        Kind kind;
        Collider* mine;
        Collider* other;
    };

    std::vector<Rigidbody*> bodies;
    std::vector<Motion> motions;
    std::vector<Entry> entries;
    std::vector<Contact> contacts;
    std::vector<Event> events;

    std::vector<Rigidbody*> allBodies;  // every body in the scene, live or not, in scene order
    std::vector<Collider*> allColliders;
    uint64_t cachedVersion = 0;
    bool cacheValid = false;

    void Gather(Scene& scene);
    void Move(Vector3 gravity, float dt);
    void Detect();
    void Dispatch();
    int BodyIndex(const Rigidbody* body) const;
};

int Physics::Impl::BodyIndex(const Rigidbody* body) const {
    for (size_t i = 0; i < bodies.size(); ++i) {
        if (bodies[i] == body) return static_cast<int>(i);
    }
    return -1;
}

void Physics::Impl::Gather(Scene& scene) {
    // Finding the bodies and colliders means a cast over every component, so do it only when the
    // scene's set of components has changed; each step then keeps the live ones.
    if (!cacheValid || cachedVersion != scene.structureVersion()) {
        allBodies.clear();
        allColliders.clear();
        for (const auto& o : scene.objects()) {
            for (const auto& c : o->components()) {
                if (auto* body = dynamic_cast<Rigidbody*>(c.get())) allBodies.push_back(body);
            }
        }
        for (const auto& o : scene.objects()) {
            for (const auto& c : o->components()) {
                if (auto* col = dynamic_cast<Collider*>(c.get())) allColliders.push_back(col);
            }
        }
        cachedVersion = scene.structureVersion();
        cacheValid = true;
    }
    bodies.clear();
    entries.clear();
    for (Rigidbody* body : allBodies) {
        if (body->isActiveAndEnabled()) bodies.push_back(body);
    }
    for (Collider* col : allColliders) {
        if (col->isActiveAndEnabled()) entries.push_back({col, BodyIndex(col->attachedRigidbody()), {}});
    }
}

void Physics::Impl::Move(Vector3 gravity, float dt) {
    motions.resize(bodies.size());
    for (size_t i = 0; i < bodies.size(); ++i) {
        Rigidbody& b = *bodies[i];
        Transform& t = b.transform();
        Vector3 pos = t.position();
        const bool placed = !b.tracked_ || (pos - b.lastPosition_).Magnitude() > MAX_SWEEP;
        const Vector3 from = placed ? pos : b.lastPosition_;
        if (!b.isKinematic) {
            // Exact under constant gravity, so a launch lands when its formula says it will.
            const Vector3 g = b.useGravity ? gravity : Vector3{};
            pos += b.velocity * dt + g * (0.5f * dt * dt);
            b.velocity += g * dt;
            t.SetPosition(pos);
        }
        motions[i] = {from, pos};
    }
    for (Entry& e : entries) e.volume = Volume::Of(*e.collider);
}

void Physics::Impl::Detect() {
    for (Contact& c : contacts) c.touched = false;
    for (size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].body < 0) continue;
        const int bi = entries[i].body;
        Rigidbody& body = *bodies[static_cast<size_t>(bi)];
        for (size_t j = 0; j < entries.size(); ++j) {
            const Entry& other = entries[j];
            // Each pair once: a body meets unbodied colliders and bodies that come after it.
            if (j == i || other.body == bi || (other.body >= 0 && other.body < bi)) continue;
            Entry& mine = entries[i];
            const bool solid = !mine.collider->isTrigger && !other.collider->isTrigger;
            const bool otherMoves = other.body >= 0 && !bodies[static_cast<size_t>(other.body)]->isKinematic;
            if (solid && body.isKinematic && !otherMoves) continue;
            const Motion& m = motions[static_cast<size_t>(bi)];
            const Vector3 to = mine.volume.center;
            const Vector3 from = to - (m.to - m.from);
            const Volume::Contact hit = other.volume.Sweep(mine.volume, from, to, SKIN);
            if (!hit.touching) continue;
            // Lifting off a surface it rested on is leaving it, not touching it anew.
            const bool leaving = hit.t <= 0 && !hit.pushed && Vector3::Dot(m.to - m.from, hit.normal) > 0;
            if (solid && leaving) continue;
            if (solid && !body.isKinematic) {
                // Pushed out, and what carried it into the surface is taken away: no bounce.
                const Vector3 correction = hit.resolved - to;
                if (hit.pushed) {
                    body.transform().SetPosition(body.transform().position() + correction);
                    motions[static_cast<size_t>(bi)].to += correction;
                    for (Entry& e : entries) {
                        if (e.body == bi) e.volume.center += correction;
                    }
                }
                const float into = Vector3::Dot(body.velocity, hit.normal);
                if (into < 0) body.velocity -= hit.normal * into;
            }
            auto found = std::find_if(contacts.begin(), contacts.end(), [&](const Contact& c) {
                return c.mine == mine.collider && c.other == other.collider;
            });
            if (found != contacts.end()) {
                found->touched = true;
                events.push_back(
                    {solid ? Kind::CollisionStay : Kind::TriggerStay, mine.collider, other.collider});
            } else {
                contacts.push_back({mine.collider, other.collider, solid, true});
                events.push_back(
                    {solid ? Kind::CollisionEnter : Kind::TriggerEnter, mine.collider, other.collider});
            }
        }
    }
    for (const Contact& c : contacts) {
        if (!c.touched)
            events.push_back({c.solid ? Kind::CollisionExit : Kind::TriggerExit, c.mine, c.other});
    }
    std::erase_if(contacts, [](const Contact& c) { return !c.touched; });
    for (size_t i = 0; i < bodies.size(); ++i) {
        bodies[i]->lastPosition_ = bodies[i]->transform().position();
        bodies[i]->tracked_ = true;
    }
}

void Physics::Impl::Dispatch() {
    // Handlers may disable or destroy either side (destroyed objects stay in memory until the frame
    // ends): each event checks both are still live before it is sent.
    for (size_t i = 0; i < events.size(); ++i) {
        const Event e = events[i];
        if (!e.mine->isActiveAndEnabled() || !e.other->isActiveAndEnabled()) continue;
        Notify(*e.mine, e.kind, *e.other);
        if (!e.mine->isActiveAndEnabled() || !e.other->isActiveAndEnabled()) continue;
        Notify(*e.other, e.kind, *e.mine);
    }
    events.clear();
}

Physics::Physics() : impl_(std::make_unique<Impl>()) {}
Physics::~Physics() = default;

void Physics::Step(Scene& scene, float dt) {
    impl_->Gather(scene);
    impl_->Move(gravity, dt);
    impl_->Detect();
    impl_->Dispatch();
}

void Physics::Forget(const Collider* collider) {
    std::erase_if(impl_->contacts,
                  [collider](const Impl::Contact& c) { return c.mine == collider || c.other == collider; });
}
