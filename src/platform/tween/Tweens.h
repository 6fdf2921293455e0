#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/runtime/Color.h"
#include "platform/runtime/Vector3.h"
#include "platform/tween/Ease.h"

struct Time;
class Transform;
class GameObject;
class Tweens;
struct TweenNode;

enum class LoopType { Restart, Yoyo };

// A weak handle to a tween or a sequence: safe to keep and call after the tween has ended
// (calls on an ended tween do nothing). Setters return the handle so calls can be chained.
// Set delay and loops before adding a tween to a sequence: its place on the timeline is counted then.
class Tween {
public:
    Tween() = default;

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    // count -1 loops for ever.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    Tween& OnComplete(std::function<void()> fn);
    // true: advances on real time, ignoring the time scale.
    Tween& SetUpdate(bool realTime);
    // The value is relative to the start value (move by rather than move to).
    Tween& SetRelative(bool relative = true);
    // Tweens with a target are killed when the target object is destroyed.
    Tween& SetTarget(const GameObject* target);

    // Stops the tween. With complete, it jumps to its end value and calls its completion first;
    // without, its completion is never called.
    void Kill(bool complete = false);
    bool IsActive() const;
    // Seconds played since the tween started (delay excluded), for one loop.
    float Elapsed() const;
    float Duration() const;

    bool operator==(const Tween& o) const { return id_ == o.id_ && owner_ == o.owner_; }
    explicit operator bool() const { return IsActive(); }

protected:
    friend class Tweens;
    friend class Sequence;
    Tween(Tweens* owner, uint64_t id) : owner_(owner), id_(id) {}
    TweenNode* Node() const;
    Tweens* owner_ = nullptr;
    uint64_t id_ = 0;
};

// A timeline of tweens, intervals and callbacks. Tweens added to a sequence are played by it (an
// endless nested tween plays once). A sequence is fixed once it starts playing or is nested itself:
// later additions are ignored. Callbacks fire again on every loop.
class Sequence : public Tween {
public:
    Sequence() = default;

    // At the end of the timeline.
    Sequence& Append(Tween t);
    // At the start time of the last appended or inserted item (an appended interval counts, at its start).
    Sequence& Join(Tween t);
    Sequence& Insert(float atSeconds, Tween t);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> fn);
    Sequence& InsertCallback(float atSeconds, std::function<void()> fn);

private:
    friend class Tweens;
    Sequence(Tweens* owner, uint64_t id) : Tween(owner, id) {}
};

// The tween library: builds tweens and advances them each frame (game or real time per tween).
// A tween reads its start value when it first plays (after its delay), not when it is made. Tweens
// use DEFAULT_EASE unless told otherwise. Zero-length tweens and empty sequences complete on the next
// Update; a tween made during an Update first advances in the next one.
class Tweens {
public:
    explicit Tweens(Time& time);
    Tweens(const Tweens&) = delete;
    Tweens& operator=(const Tweens&) = delete;
    ~Tweens();

    Tween Move(Transform& t, Vector3 to, float duration);
    Tween LocalMove(Transform& t, Vector3 to, float duration);
    Tween Scale(Transform& t, Vector3 to, float duration);
    // Euler degrees, each axis interpolated from the current local angles.
    Tween LocalRotate(Transform& t, Vector3 to, float duration);
    Tween Rotate(Transform& t, Vector3 to, float duration);
    Tween Float(std::function<float()> get, std::function<void(float)> set, float to, float duration);
    Tween Vector(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 to, float duration);
    Tween Colour(std::function<Color()> get, std::function<void(Color)> set, Color to, float duration);
    // Tweens the scene's global time scale; on real time unless told otherwise (it must finish at 0),
    // and never below 0.
    Tween TimeScale(float to, float duration);
    Sequence NewSequence();

    // Kills every tween whose target is this object.
    void KillTarget(const GameObject* target, bool complete = false);
    void KillAll(bool complete = false);
    int ActiveCount() const;

    // Advances every playing tween by this frame's game and real deltas.
    void Update(float deltaTime, float unscaledDeltaTime);

private:
    friend class Tween;
    friend class Sequence;
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
