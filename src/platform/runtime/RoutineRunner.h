#pragma once

#include <vector>

#include "platform/runtime/Routine.h"
#include "platform/runtime/Time.h"

class Component;

// Keeps the running routines of a scene and resumes each when its wait is met.
class RoutineRunner {
public:
    explicit RoutineRunner(const Time& time) : time_(time) {}
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;
    ~RoutineRunner();

    // Runs the routine at once up to its first wait.
    RoutineId Start(Component* owner, Routine routine);
    void Stop(RoutineId id);
    void StopAll(const Component* owner);
    bool IsRunning(RoutineId id) const;
    int CountFor(const Component* owner) const;

    // Resumes routines whose frame or time waits are met (called once a frame, after Update).
    void ResumeFrame();
    // Resumes routines waiting for a fixed step (called after each fixed step).
    void ResumeFixed();

    const Time& time() const { return time_; }

private:
    struct Entry {
        Component* owner;
        RoutineId id;
        Routine::Handle handle;
        bool stopped;
    };
    bool Ready(const Entry& e, bool fixedPhase) const;
    void Resume(size_t index);
    void Sweep();

    const Time& time_;
    std::vector<Entry> entries_;
    uint64_t nextId_ = 1;
    int depth_ = 0;
};
