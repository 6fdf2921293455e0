#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/runtime/Color.h"
#include "platform/runtime/Vector3.h"
#include "platform/tween/Ease.h"

struct Time;
class Transform;
class GameObject;
enum class LoopType;

// One tween or sequence in the pool, addressed by slot and generation through a Tween handle.
struct TweenNode {
    enum class Kind {
        Float,
        Vector,
        Colour,
        Position,
        LocalPosition,
        Scale,
        LocalRotation,
        Rotation,
        TimeScale,
        Sequence
    };
    enum class State { Free, Playing, Dead };
    static constexpr uint32_t NO_PARENT = UINT32_MAX;

    // A place on a sequence's timeline: a nested tween (slot and generation) or a callback.
    struct Item {
        double at = 0;
        uint32_t slot = 0;
        uint32_t generation = 0;
        std::function<void()> callback;
        bool isCallback = false;
        bool done = false;  // fired, or the nested tween reached its end, in this loop
    };

    using Values = std::array<float, 4>;

    uint32_t slot = 0;
    uint32_t generation = 1;
    State state = State::Free;
    Kind kind = Kind::Float;
    uint32_t parent = NO_PARENT;
    uint64_t bornInUpdate = 0;  // the update that created it, which must not advance it

    float duration = 0;
    float delay = 0;
    int loops = 1;
    LoopType loopType{};
    Ease ease = DEFAULT_EASE;
    bool realTime = false;
    bool relative = false;
    const GameObject* target = nullptr;

    double t = 0;          // local time, delay included
    bool started = false;  // start value read (tweens) or timeline locked (sequences)
    bool ended = false;    // reached its end this update; completion pending

    Values to{};
    Values from{};
    Values end{};
    Transform* transform = nullptr;
    Time* time = nullptr;
    std::function<float()> getFloat;
    std::function<void(float)> setFloat;
    std::function<Vector3()> getVector;
    std::function<void(Vector3)> setVector;
    std::function<Color()> getColour;
    std::function<void(Color)> setColour;
    std::function<void()> onComplete;

    std::vector<Item> items;
    double lastInsert = 0;
    int64_t lastLoop = 0;
    double lastHead = 0;

    // Loop count as played: nested endless tweens play once, as a timeline needs an end.
    int PlayedLoops() const { return loops < 0 && parent != NO_PARENT ? 1 : loops; }
    bool Endless() const { return PlayedLoops() < 0; }
    // Delay plus every loop; meaningless for endless tweens.
    double FullDuration() const { return delay + static_cast<double>(duration) * PlayedLoops(); }
};
