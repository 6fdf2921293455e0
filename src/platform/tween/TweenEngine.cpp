/*
 * Plays tweens and sequences from a pool of reusable slots, addressed by ids that join a slot with
 * its generation. Update moves the clock of each top-level node; Advance turns that time into a
 * written value or, for a sequence, into sweeps that hand local times to its children. Sequence
 * callbacks and completions are queued in pending_ and run by RunPending after the values are
 * written. Retire ends a node at once, but its slot is wiped and reused only after the outermost
 * Leave, so handlers may create and kill tweens while nodes are still in use.
 */
#include "platform/tween/TweenEngine.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/runtime/Time.h"
#include "platform/runtime/Transform.h"
#include "platform/tween/Tweens.h"

namespace {

// Slack for comparing times: sums of frame steps can fall a hair short of the exact value.
constexpr double EPS = 1e-9;

TweenNode::Values FromVector(Vector3 v) {
    return {v.x, v.y, v.z, 0};
}
Vector3 ToVector(const TweenNode::Values& v) {
    return {v[0], v[1], v[2]};
}

}  // namespace

TweenEngine::TweenEngine(Time& time) : time_(time) {}

uint32_t TweenEngine::Create(TweenNode::Kind kind) {
    uint32_t slot;
    if (!free_.empty()) {
        slot = free_.back();
        free_.pop_back();
    } else {
        // Each node is its own allocation, so growing nodes_ does not move the nodes that callers
        // further up the stack refer to.
        slot = static_cast<uint32_t>(nodes_.size());
        nodes_.push_back(std::make_unique<TweenNode>());
        nodes_.back()->slot = slot;
    }
    TweenNode& n = *nodes_[slot];
    n.state = TweenNode::State::Playing;
    n.kind = kind;
    n.loopType = LoopType::Restart;
    // A reused slot can lie ahead of the walk in Update. The mark makes that walk skip the new
    // tween, so it does not receive time from before it existed.
    n.bornInUpdate = updating_ ? update_ : 0;
    return slot;
}

// Generation in the high half, slot in the low half: slot 5 in generation 2 is 0x200000005.
uint64_t TweenEngine::Id(uint32_t slot) const {
    return (static_cast<uint64_t>(nodes_[slot]->generation) << 32) | slot;
}

TweenNode* TweenEngine::Find(uint64_t id) {
    const auto slot = static_cast<uint32_t>(id & 0xffffffffu);
    if (slot >= nodes_.size()) return nullptr;
    TweenNode& n = *nodes_[slot];
    // Retire raises the generation, so the id of a finished tween does not match the next one in
    // its slot.
    if (n.generation != static_cast<uint32_t>(id >> 32) || n.state != TweenNode::State::Playing)
        return nullptr;
    return &n;
}

const TweenNode* TweenEngine::Find(uint64_t id) const {
    return const_cast<TweenEngine*>(this)->Find(id);
}

// Items name a child by slot and generation instead of a pointer, so a child killed on its own
// simply drops out of its sequence.
TweenNode* TweenEngine::Child(const TweenNode::Item& item) {
    if (item.isCallback || item.slot >= nodes_.size()) return nullptr;
    TweenNode& n = *nodes_[item.slot];
    if (n.generation != item.generation || n.state != TweenNode::State::Playing) return nullptr;
    return &n;
}

bool TweenEngine::Nest(uint32_t sequenceSlot, uint64_t childId, double at) {
    TweenNode& seq = *nodes_[sequenceSlot];
    // A timeline is fixed once it plays or sits inside another one: its length is already counted.
    if (seq.state != TweenNode::State::Playing || seq.started || seq.parent != TweenNode::NO_PARENT)
        return false;
    TweenNode* child = Find(childId);
    // The child must be unplayed and in no other sequence, since a parent drives its clock from
    // now on. Together with the check that seq has no parent, this also rules out cycles.
    if (child == nullptr || child == &seq || child->parent != TweenNode::NO_PARENT || child->started)
        return false;
    child->parent = seq.slot;
    at = std::max(0.0, at);
    seq.items.push_back({at, child->slot, child->generation, {}, false, false});
    // The sequence lasts to the furthest end of a child: with length 2 so far, a child of 1.5
    // placed at 1 makes it 2.5.
    seq.duration = static_cast<float>(std::max<double>(seq.duration, at + child->FullDuration()));
    seq.lastInsert = at;
    return true;
}

// Called when the delay is over, not at creation, so the tween starts from wherever its target is
// by then.
void TweenEngine::ReadStart(TweenNode& n) {
    using K = TweenNode::Kind;
    switch (n.kind) {
        case K::Float:
            n.from = {n.getFloat ? n.getFloat() : 0.0f, 0, 0, 0};
            break;
        case K::Vector:
            n.from = FromVector(n.getVector ? n.getVector() : Vector3{});
            break;
        case K::Colour: {
            const Color c = n.getColour ? n.getColour() : Color{};
            n.from = {c.r, c.g, c.b, c.a};
            break;
        }
        case K::Position:
            n.from = FromVector(n.transform->position());
            break;
        case K::LocalPosition:
            n.from = FromVector(n.transform->localPosition);
            break;
        case K::Scale:
            n.from = FromVector(n.transform->localScale);
            break;
        case K::LocalRotation:
            n.from = FromVector(n.transform->localEulerAngles);
            break;
        case K::Rotation:
            n.from = FromVector(n.transform->eulerAngles());
            break;
        case K::TimeScale:
            n.from = {n.time->timeScale, 0, 0, 0};
            break;
        case K::Sequence:
            break;
    }
    // From 2 with a to of 3, a relative tween ends at 5 and an absolute one at 3.
    for (size_t i = 0; i < n.end.size(); ++i) n.end[i] = n.relative ? n.from[i] + n.to[i] : n.to[i];
}

void TweenEngine::Write(TweenNode& n, const TweenNode::Values& v) {
    using K = TweenNode::Kind;
    switch (n.kind) {
        case K::Float:
            if (n.setFloat) n.setFloat(v[0]);
            break;
        case K::Vector:
            if (n.setVector) n.setVector(ToVector(v));
            break;
        case K::Colour:
            if (n.setColour) n.setColour(Color{v[0], v[1], v[2], v[3]});
            break;
        case K::Position:
            n.transform->SetPosition(ToVector(v));
            break;
        case K::LocalPosition:
            n.transform->localPosition = ToVector(v);
            break;
        case K::Scale:
            n.transform->localScale = ToVector(v);
            break;
        case K::LocalRotation:
            n.transform->localEulerAngles = ToVector(v);
            break;
        case K::Rotation:
            n.transform->SetEulerAngles(ToVector(v));
            break;
        // An overshooting curve must not run the game clock backwards.
        case K::TimeScale:
            n.time->timeScale = std::max(0.0f, v[0]);
            break;
        case K::Sequence:
            break;
    }
}

void TweenEngine::Advance(TweenNode& n, double localT) {
    if (n.kind == TweenNode::Kind::Sequence) {
        AdvanceSequence(n, localT);
    } else {
        Apply(n, localT);
    }
}

// Shows a plain tween at localT, a time that includes the delay. With delay 1 and duration 2,
// localT 6 gives u = 5, so k = 2, pos = 1 and p = 0.5.
void TweenEngine::Apply(TweenNode& n, double localT) {
    n.t = localT;
    if (!n.started) {
        if (localT < n.delay - EPS) return;
        n.started = true;
        ReadStart(n);
    }
    // A started tween rewound into its delay shows its start value.
    const double u = std::max(0.0, localT - n.delay);
    // A tween without duration goes straight to its end.
    double p = 1;
    if (n.duration > 0) {
        const int loops = n.PlayedLoops();
        double k = std::floor(u / n.duration);
        double pos = u - k * n.duration;
        // A frame landing exactly on a loop's end shows that end, not the next loop's start.
        if (pos <= 0 && k > 0) {
            k -= 1;
            pos = n.duration;
        }
        // A negative count means no limit. Otherwise time past the last pass rests at its end: 3
        // loops of 2 at u = 7 give k = 3, set back to k = 2 and pos = 2.
        if (loops >= 0 && k >= loops) {
            k = loops - 1;
            pos = n.duration;
        }
        p = pos / n.duration;
        // Mirrored before easing, so the way back retraces the same curve.
        if (n.loopType == LoopType::Yoyo && std::fmod(k, 2.0) == 1.0) p = 1 - p;
    }
    const float e = Evaluate(n.ease, static_cast<float>(p));
    TweenNode::Values v{};
    for (size_t i = 0; i < v.size(); ++i) v[i] = n.from[i] + (n.end[i] - n.from[i]) * e;
    Write(n, v);
}

// Moves the playhead from where the last call left it (lastLoop, lastHead) to the place for
// localT. Sweep does the work on the items; this method splits the move wherever it crosses from
// one pass into another.
void TweenEngine::AdvanceSequence(TweenNode& n, double localT) {
    n.t = localT;
    if (!n.started) {
        if (localT < n.delay - EPS) return;
        n.started = true;
        n.lastLoop = 0;
        n.lastHead = 0;
        for (auto& item : n.items) item.done = false;
    }
    const double u = std::max(0.0, localT - n.delay);
    const double dur = n.duration;
    const bool yoyo = n.loopType == LoopType::Yoyo;
    int64_t k = 0;
    double head = 0;
    if (dur > 0) {
        const int loops = n.PlayedLoops();
        k = static_cast<int64_t>(std::floor(u / dur));
        double pos = u - static_cast<double>(k) * dur;
        if (pos <= 0 && k > 0) {
            k -= 1;
            pos = dur;
        }
        if (loops >= 0 && k >= loops) {
            k = loops - 1;
            pos = dur;
        }
        // On odd yoyo passes the head runs back: with dur 3 and u = 4, k = 1 and pos = 1 put it at
        // 2.
        head = yoyo && k % 2 == 1 ? dur - pos : pos;
    }
    auto forward = [yoyo](int64_t loop) { return !(yoyo && loop % 2 == 1); };
    auto resetItems = [&n] {
        for (auto& item : n.items) item.done = false;
    };
    if (k == n.lastLoop) {
        Sweep(n, n.lastHead, head);
    } else if (k > n.lastLoop) {
        // Finish the old pass, rewind if needed, then play into the new one. A restarting sequence
        // of length 2 going from 1.5 to 2.5 sweeps 1.5 to 2, 2 to 0 and 0 to 0.5. A yoyo turns
        // round at 2 and needs no rewind.
        const double lastEnd = forward(n.lastLoop) ? dur : 0;
        Sweep(n, n.lastHead, lastEnd);
        const double nextStart = forward(k) ? 0 : dur;
        // A restarted loop rewinds every nested tween to its start before playing again.
        if (nextStart != lastEnd) Sweep(n, lastEnd, nextStart);
        // Lets callbacks and completions fire again in the new pass. A backward pass needs no
        // reset, because backward sweeps ignore the done marks.
        if (forward(k)) resetItems();
        Sweep(n, nextStart, head);
    } else {
        // Time went back into an earlier pass, for instance because a parent sequence rewound this
        // one. The same steps run mirrored: to the start of the later pass, over to the end of the
        // earlier one, then back to head.
        const double lastStart = forward(n.lastLoop) ? 0 : dur;
        Sweep(n, n.lastHead, lastStart);
        const double earlierEnd = forward(k) ? dur : 0;
        if (earlierEnd != lastStart) Sweep(n, lastStart, earlierEnd);
        Sweep(n, earlierEnd, head);
    }
    n.lastLoop = k;
    n.lastHead = head;
}

// Brings the items to the playhead position to; from only decides the direction. Equal values
// count as forward, so items at time 0 are reached on the very first step.
void TweenEngine::Sweep(TweenNode& seq, double from, double to) {
    const size_t count = seq.items.size();
    if (to >= from) {
        for (size_t i = 0; i < count; ++i) {
            TweenNode::Item& item = seq.items[i];
            if (item.done || to + EPS < item.at) continue;
            if (item.isCallback) {
                item.done = true;
                // Queued with its index and not called here, so the callback runs after this walk
                // over the items has ended.
                pending_.push_back({&seq, seq.generation, static_cast<int>(i), false});
                continue;
            }
            TweenNode* child = Child(item);
            if (child == nullptr) continue;
            const double full = child->FullDuration();
            // A child placed at 1 with length 2 gets 0.5 when the head is at 1.5, and 2 when a
            // long frame puts the head at 5, so it still lands on its end.
            const double local = std::clamp(to - item.at, 0.0, full);
            Advance(*child, local);
            // The state is read again because a setter called by Advance may have killed the
            // child. The entry has finish false: the child reports completion but stays alive, as
            // a later pass may play it again.
            if (local >= full - EPS && child->state == TweenNode::State::Playing) {
                item.done = true;
                pending_.push_back({child, child->generation, -1, false});
            }
        }
        return;
    }
    // Backwards (a yoyo, or a rewind): the last items first, so the earliest values win.
    for (size_t i = count; i-- > 0;) {
        const TweenNode::Item& item = seq.items[i];
        TweenNode* child = Child(item);
        // A child that has not started has no start value to go back to.
        if (child == nullptr || !child->started) continue;
        const double local = std::clamp(to - item.at, 0.0, child->FullDuration());
        if (local != child->t) Advance(*child, local);
    }
}

// Raising the generation makes ids, sequence items and queued entries for this node stop matching
// at once. The contents stay until Leave, because onComplete is still called on a retired node.
// Children end with their sequence.
void TweenEngine::Retire(TweenNode& n) {
    if (n.state != TweenNode::State::Playing) return;
    n.state = TweenNode::State::Dead;
    ++n.generation;
    retired_.push_back(n.slot);
    for (const auto& item : n.items) {
        if (TweenNode* child = Child(item)) Retire(*child);
    }
}

// Runs the entries from first onwards; those before it belong to a caller further up. Handlers may
// queue more, which can move the array, so the loop works by index on a copy and reads the size
// anew.
void TweenEngine::RunPending(size_t first) {
    for (size_t i = first; i < pending_.size(); ++i) {
        const Pending p = pending_[i];
        TweenNode& n = *p.node;
        // An earlier handler in the same queue may have ended this node.
        if (n.state != TweenNode::State::Playing || n.generation != p.generation) continue;
        if (p.item >= 0) {
            const auto& fn = n.items[static_cast<size_t>(p.item)].callback;
            if (fn) fn();
            continue;
        }
        // Retired before its handler runs, so a handler that kills this tween by id finds nothing
        // and cannot complete it twice.
        if (p.finish) Retire(n);
        if (n.onComplete) n.onComplete();
    }
    pending_.resize(first);
}

void TweenEngine::Leave() {
    // Only the outermost call cleans up; inside a nested one, callers still hold references to
    // these nodes.
    if (--busy_ > 0) return;
    for (uint32_t slot : retired_) {
        TweenNode& n = *nodes_[slot];
        std::vector<TweenNode::Item> items = std::move(n.items);
        items.clear();
        // The generation must survive the wipe, or old ids would match the slot's next tween.
        const uint32_t generation = n.generation;
        n = TweenNode{};
        n.slot = slot;
        n.generation = generation;
        n.items = std::move(items);
        free_.push_back(slot);
    }
    retired_.clear();
}

void TweenEngine::Kill(uint64_t id, bool complete) {
    TweenNode* n = Find(id);
    if (n == nullptr) return;
    Enter();
    if (complete) {
        // An endless tween completed by hand stops at the end of its first pass.
        if (n->Endless()) n->loops = 1;
        const uint32_t generation = n->generation;
        const size_t first = pending_.size();
        // Jumping to the end writes the final values and queues what a sequence passes on the way;
        // that runs before the tween's own onComplete.
        Advance(*n, n->FullDuration());
        RunPending(first);
        // One of those callbacks may already have killed this tween; then it must not be retired
        // or completed again.
        if (n->state == TweenNode::State::Playing && n->generation == generation) {
            Retire(*n);
            if (n->onComplete) n->onComplete();
        }
    } else {
        Retire(*n);
    }
    Leave();
}

void TweenEngine::KillTarget(const GameObject* target, bool complete) {
    if (target == nullptr) return;
    // Holding the engine busy keeps the slots of killed tweens from being reused during the walk.
    // The count is taken beforehand, so tweens that handlers add in new slots are not visited.
    Enter();
    const size_t count = nodes_.size();
    for (size_t slot = 0; slot < count; ++slot) {
        const TweenNode& n = *nodes_[slot];
        if (n.state == TweenNode::State::Playing && n.target == target)
            Kill(Id(static_cast<uint32_t>(slot)), complete);
    }
    Leave();
}

void TweenEngine::KillAll(bool complete) {
    Enter();
    const size_t count = nodes_.size();
    for (size_t slot = 0; slot < count; ++slot) {
        const TweenNode& n = *nodes_[slot];
        // Top-level nodes are enough, since Retire takes the children along.
        if (n.state == TweenNode::State::Playing && n.parent == TweenNode::NO_PARENT) {
            Kill(Id(static_cast<uint32_t>(slot)), complete);
        }
    }
    Leave();
}

// Counts nested tweens as well as the sequences that hold them, and those still in their delay.
int TweenEngine::ActiveCount() const {
    return static_cast<int>(std::count_if(
        nodes_.begin(), nodes_.end(), [](const auto& n) { return n->state == TweenNode::State::Playing; }));
}

void TweenEngine::Update(float deltaTime, float unscaledDeltaTime) {
    Enter();
    ++update_;
    updating_ = true;
    const size_t first = pending_.size();
    const size_t count = nodes_.size();
    for (size_t slot = 0; slot < count; ++slot) {
        TweenNode& n = *nodes_[slot];
        // Children get their time from their parent. An ended tween has its completion queued
        // already and must not be queued twice if a handler calls Update.
        if (n.state != TweenNode::State::Playing || n.parent != TweenNode::NO_PARENT || n.ended ||
            n.bornInUpdate == update_) {
            continue;
        }
        const bool endless = n.Endless();
        const double full = n.FullDuration();
        double t = n.t + (n.realTime ? unscaledDeltaTime : deltaTime);
        // Capping makes the last step land exactly on full, so the test below holds: 0.95 plus a
        // frame of 0.1 becomes 1 for a tween of length 1.
        if (!endless) t = std::min(t, full);
        Advance(n, t);
        if (!endless && t >= full && n.state == TweenNode::State::Playing) {
            n.ended = true;
            pending_.push_back({&n, n.generation, -1, true});
        }
    }
    updating_ = false;
    // Completions run once every value of the frame is set.
    RunPending(first);
    Leave();
}
