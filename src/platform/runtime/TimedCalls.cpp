/*
 * Holds delayed calls in an unsorted list that Add appends to, the Cancel overloads filter and
 * FireDue searches in full for the earliest due one before each firing. No call runs outside
 * FireDue.
 */
#include "platform/runtime/TimedCalls.h"

#include <algorithm>

void TimedCalls::Add(const Component* owner, std::string name, double due, std::function<void()> fn) {
    calls_.push_back({owner, std::move(name), due, nextOrder_++, std::move(fn)});
}

void TimedCalls::Cancel(const Component* owner) {
    std::erase_if(calls_, [owner](const Call& c) { return c.owner == owner; });
}

void TimedCalls::Cancel(const Component* owner, const std::string& name) {
    std::erase_if(calls_, [&](const Call& c) { return c.owner == owner && c.name == name; });
}

bool TimedCalls::IsPending(const Component* owner) const {
    return std::any_of(calls_.begin(), calls_.end(), [owner](const Call& c) { return c.owner == owner; });
}

bool TimedCalls::IsPending(const Component* owner, const std::string& name) const {
    return std::any_of(calls_.begin(), calls_.end(),
                       [&](const Call& c) { return c.owner == owner && c.name == name; });
}

void TimedCalls::FireDue(double now) {
    // A call may add or cancel calls, so pick the next one afresh each time.
    for (;;) {
        auto next = calls_.end();
        for (auto it = calls_.begin(); it != calls_.end(); ++it) {
            // The tolerance absorbs floating-point rounding: a call due at 0.3000000001 already
            // fires at 0.3.
            if (it->due > now + 1e-9) continue;
            if (next == calls_.end() || it->due < next->due ||
                (it->due == next->due && it->order < next->order)) {
                next = it;
            }
        }
        if (next == calls_.end()) return;
        // Moved out and erased before it runs, since fn may change calls_ and invalidate next. A
        // call it adds that is already due fires in this same pass.
        std::function<void()> fn = std::move(next->fn);
        calls_.erase(next);
        if (fn) fn();
    }
}
