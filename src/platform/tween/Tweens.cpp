/*
 * Turns the public calls into nodes of the engine's pool and edits them through weak handles. A
 * factory call creates a node, fills in its end value and duration, and wraps the node's id in a
 * handle; playing it is the engine's work. Handle calls look the node up by that id afresh, so a
 * call whose node is gone changes nothing. Sequence calls place items by the node's duration,
 * which is the current end of the timeline, and by lastInsert, where Join puts the next tween.
 */
#include "platform/tween/Tweens.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/Time.h"
#include "platform/runtime/Transform.h"
#include "platform/tween/TweenEngine.h"

struct Tweens::Impl : TweenEngine {
    using TweenEngine::TweenEngine;
};

namespace {

TweenNode::Values Pack(Vector3 v) {
    return {v.x, v.y, v.z, 0};
}

}  // namespace

// Null for a default handle or an ended tween. Use the pointer within the call only, as the pool
// can reuse the slot.
TweenNode* Tween::Node() const {
    return owner_ != nullptr ? owner_->impl_->Find(id_) : nullptr;
}

Tween& Tween::SetEase(Ease ease) {
    if (TweenNode* n = Node()) n->ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    TweenNode* n = Node();
    // Local time counts the delay, so changing it after the start would shift the position being
    // played.
    if (n != nullptr && !n->started) n->delay = std::max(0.0f, seconds);
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
    if (TweenNode* n = Node()) {
        // Any negative count becomes -1 and 0 becomes 1, so a played length is never zero loops.
        n->loops = count < 0 ? -1 : std::max(1, count);
        n->loopType = type;
    }
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> fn) {
    if (TweenNode* n = Node()) n->onComplete = std::move(fn);
    return *this;
}

Tween& Tween::SetUpdate(bool realTime) {
    if (TweenNode* n = Node()) n->realTime = realTime;
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    TweenNode* n = Node();
    if (n != nullptr && !n->started) n->relative = relative;
    return *this;
}

Tween& Tween::SetTarget(const GameObject* target) {
    if (TweenNode* n = Node()) n->target = target;
    return *this;
}

void Tween::Kill(bool complete) {
    if (owner_ != nullptr) owner_->impl_->Kill(id_, complete);
}

bool Tween::IsActive() const {
    return Node() != nullptr;
}

float Tween::Elapsed() const {
    const TweenNode* n = Node();
    if (n == nullptr || n->duration <= 0) return 0;
    const double u = std::max(0.0, n->t - n->delay);
    const int loops = n->PlayedLoops();
    // At or past the end the answer is one full loop: with duration 2 and 3 loops, u = 6.5 gives
    // 2, where the remainder below would give 0.5. Endless tweens skip this.
    if (loops >= 0 && u >= static_cast<double>(n->duration) * loops) return n->duration;
    const double pos = u - std::floor(u / n->duration) * n->duration;
    // A remainder of 0 after the start is the end of a loop, not the beginning of the next: with
    // duration 2, u = 4 gives 2 and u = 5 gives 1.
    return static_cast<float>(pos <= 0 && u > 0 ? n->duration : pos);
}

float Tween::Duration() const {
    const TweenNode* n = Node();
    return n != nullptr ? n->duration : 0;
}

Sequence& Sequence::Append(Tween t) {
    const TweenNode* n = Node();
    // Ids mean something only to the engine that issued them, so a tween of another owner is
    // ignored.
    if (n != nullptr && t.owner_ == owner_) owner_->impl_->Nest(n->slot, t.id_, n->duration);
    return *this;
}

Sequence& Sequence::Join(Tween t) {
    const TweenNode* n = Node();
    if (n != nullptr && t.owner_ == owner_) owner_->impl_->Nest(n->slot, t.id_, n->lastInsert);
    return *this;
}

Sequence& Sequence::Insert(float atSeconds, Tween t) {
    const TweenNode* n = Node();
    if (n != nullptr && t.owner_ == owner_) owner_->impl_->Nest(n->slot, t.id_, atSeconds);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    TweenNode* n = Node();
    if (n == nullptr || n->started || n->parent != TweenNode::NO_PARENT) return *this;
    // Join then starts with the interval and Append after it: at duration 3, adding 2 leaves
    // lastInsert at 3 and duration at 5.
    n->lastInsert = n->duration;
    n->duration += std::max(0.0f, seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    TweenNode* n = Node();
    if (n == nullptr || n->started || n->parent != TweenNode::NO_PARENT) return *this;
    // Clamped first, as a negative shift could put items before 0. With items at 1 and 4 and
    // duration 5, prepending 2 gives 3, 6 and 7, and a following Join starts at 0 with the
    // interval.
    const float s = std::max(0.0f, seconds);
    for (auto& item : n->items) item.at += s;
    n->duration += s;
    n->lastInsert = 0;
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
    const TweenNode* n = Node();
    // The callback lands exactly at the current end, so the length stays the same and the next
    // Append starts at that same time.
    return n != nullptr ? InsertCallback(n->duration, std::move(fn)) : *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> fn) {
    TweenNode* n = Node();
    if (n == nullptr || n->started || n->parent != TweenNode::NO_PARENT) return *this;
    const float at = std::max(0.0f, atSeconds);
    TweenNode::Item item;
    item.at = at;
    item.callback = std::move(fn);
    item.isCallback = true;
    n->items.push_back(std::move(item));
    // A callback beyond the end stretches the timeline to reach it: at duration 3, one at 5 makes
    // it 5, one at 1 leaves 3.
    n->duration = std::max(n->duration, at);
    n->lastInsert = at;
    return *this;
}

Tweens::Tweens(Time& time) : impl_(std::make_unique<Impl>(time)) {}
// Defined here because unique_ptr needs the complete Impl to delete it.
Tweens::~Tweens() = default;

namespace {

uint32_t MakeTransformTween(TweenEngine& engine, TweenNode::Kind kind, Transform& t, Vector3 to,
                            float duration) {
    const uint32_t slot = engine.Create(kind);
    TweenNode& n = engine.At(slot);
    n.transform = &t;
    // The scene kills tweens by target when an object goes, so a moved object can never dangle.
    n.target = &t.gameObject();
    n.to = Pack(to);
    n.duration = std::max(0.0f, duration);
    return slot;
}

// Sets no target, so killing by object passes these tweens by until SetTarget names one.
uint32_t MakeTween(TweenEngine& engine, TweenNode::Kind kind, TweenNode::Values to, float duration) {
    const uint32_t slot = engine.Create(kind);
    TweenNode& n = engine.At(slot);
    n.to = to;
    n.duration = std::max(0.0f, duration);
    return slot;
}

}  // namespace

Tween Tweens::Move(Transform& t, Vector3 to, float duration) {
    return Tween(this, impl_->Id(MakeTransformTween(*impl_, TweenNode::Kind::Position, t, to, duration)));
}

Tween Tweens::LocalMove(Transform& t, Vector3 to, float duration) {
    return Tween(this,
                 impl_->Id(MakeTransformTween(*impl_, TweenNode::Kind::LocalPosition, t, to, duration)));
}

Tween Tweens::Scale(Transform& t, Vector3 to, float duration) {
    return Tween(this, impl_->Id(MakeTransformTween(*impl_, TweenNode::Kind::Scale, t, to, duration)));
}

Tween Tweens::LocalRotate(Transform& t, Vector3 to, float duration) {
    return Tween(this,
                 impl_->Id(MakeTransformTween(*impl_, TweenNode::Kind::LocalRotation, t, to, duration)));
}

Tween Tweens::Rotate(Transform& t, Vector3 to, float duration) {
    return Tween(this, impl_->Id(MakeTransformTween(*impl_, TweenNode::Kind::Rotation, t, to, duration)));
}

// Whatever get and set capture must live until the tween ends, as the node keeps both functions.
Tween Tweens::Float(std::function<float()> get, std::function<void(float)> set, float to, float duration) {
    const uint32_t slot = MakeTween(*impl_, TweenNode::Kind::Float, {to, 0, 0, 0}, duration);
    impl_->At(slot).getFloat = std::move(get);
    impl_->At(slot).setFloat = std::move(set);
    return Tween(this, impl_->Id(slot));
}

Tween Tweens::Vector(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 to,
                     float duration) {
    const uint32_t slot = MakeTween(*impl_, TweenNode::Kind::Vector, Pack(to), duration);
    impl_->At(slot).getVector = std::move(get);
    impl_->At(slot).setVector = std::move(set);
    return Tween(this, impl_->Id(slot));
}

Tween Tweens::Colour(std::function<Color()> get, std::function<void(Color)> set, Color to, float duration) {
    const uint32_t slot = MakeTween(*impl_, TweenNode::Kind::Colour, {to.r, to.g, to.b, to.a}, duration);
    impl_->At(slot).getColour = std::move(get);
    impl_->At(slot).setColour = std::move(set);
    return Tween(this, impl_->Id(slot));
}

Tween Tweens::TimeScale(float to, float duration) {
    const uint32_t slot = MakeTween(*impl_, TweenNode::Kind::TimeScale, {to, 0, 0, 0}, duration);
    impl_->At(slot).time = &impl_->time();
    // On game time a tween towards 0 would slow itself down and never arrive.
    impl_->At(slot).realTime = true;
    return Tween(this, impl_->Id(slot));
}

Sequence Tweens::NewSequence() {
    return Sequence(this, impl_->Id(impl_->Create(TweenNode::Kind::Sequence)));
}

void Tweens::KillTarget(const GameObject* target, bool complete) {
    impl_->KillTarget(target, complete);
}

void Tweens::KillAll(bool complete) {
    impl_->KillAll(complete);
}

int Tweens::ActiveCount() const {
    return impl_->ActiveCount();
}

void Tweens::Update(float deltaTime, float unscaledDeltaTime) {
    impl_->Update(deltaTime, unscaledDeltaTime);
}
