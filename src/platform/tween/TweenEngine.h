#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/tween/TweenNode.h"

// The pool behind Tweens: stores nodes with stable addresses and plays them.
//
// Game code runs inside tweens (setters, callbacks) and may kill or create tweens there, so nodes are
// never freed while anything is running: killed nodes wait in a list until the outermost call returns.
class TweenEngine {
public:
    explicit TweenEngine(Time& time);

    Time& time() { return time_; }

    // A fresh playing node; its handle id is Id(slot).
    uint32_t Create(TweenNode::Kind kind);
    TweenNode* Find(uint64_t id);
    const TweenNode* Find(uint64_t id) const;
    uint64_t Id(uint32_t slot) const;
    TweenNode& At(uint32_t slot) { return *nodes_[slot]; }

    // Adds a tween to a sequence's timeline at a time; false when it cannot be nested there.
    bool Nest(uint32_t sequenceSlot, uint64_t childId, double at);
    void Kill(uint64_t id, bool complete);
    void KillTarget(const GameObject* target, bool complete);
    void KillAll(bool complete);
    int ActiveCount() const;
    void Update(float deltaTime, float unscaledDeltaTime);

private:
    struct Pending {
        TweenNode* node;
        uint32_t generation;
        int item;     // a sequence callback, or -1 for the node's completion
        bool finish;  // a top-level node that ends with this completion
    };

    TweenNode* Child(const TweenNode::Item& item);
    void Advance(TweenNode& n, double localT);
    void Apply(TweenNode& n, double localT);
    void ReadStart(TweenNode& n);
    void Write(TweenNode& n, const TweenNode::Values& v);
    void AdvanceSequence(TweenNode& n, double localT);
    void Sweep(TweenNode& seq, double from, double to);
    void Retire(TweenNode& n);
    void RunPending(size_t first);
    void Enter() { ++busy_; }
    void Leave();

    Time& time_;
    std::vector<std::unique_ptr<TweenNode>> nodes_;
    std::vector<uint32_t> free_;
    std::vector<uint32_t> retired_;
    std::vector<Pending> pending_;
    int busy_ = 0;
    uint64_t update_ = 0;
    bool updating_ = false;
};
