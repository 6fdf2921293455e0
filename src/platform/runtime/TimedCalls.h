#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class Component;

// Calls by name after a delay in game time, cancellable by owner and name.
class TimedCalls {
public:
    void Add(const Component* owner, std::string name, double due, std::function<void()> fn);
    void Cancel(const Component* owner);
    void Cancel(const Component* owner, const std::string& name);
    bool IsPending(const Component* owner) const;
    bool IsPending(const Component* owner, const std::string& name) const;
    // Fires every call due at or before now, earliest first (ties in the order they were made).
    void FireDue(double now);

private:
    struct Call {
        const Component* owner;
        std::string name;
        double due;
        uint64_t order;
        std::function<void()> fn;
    };
    std::vector<Call> calls_;
    uint64_t nextOrder_ = 0;
};
