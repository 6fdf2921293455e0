/*
 * Runs coroutines by polling: a co_await writes its wait into the promise, and each pass reads it
 * to decide whether to resume. Routine code runs through Resume, and it may start or stop routines
 * while a pass is under way. Stopping therefore only marks an entry, passes go by index, and Sweep
 * alone erases entries, once no routine is running.
 */
#include "platform/runtime/RoutineRunner.h"

#include <algorithm>

#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"

void WaitForSeconds::await_suspend(Routine::Handle h) const {
    auto& p = h.promise();
    // The wait is a point on the game clock, not a countdown: at time 12 with 1.5 seconds it is
    // met from 13.5 on. The clock stands still while the time scale is 0.
    p.wait = {RoutineWait::Kind::GameSeconds, p.runner->time().time + seconds, 0, {}};
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
    auto& p = h.promise();
    p.wait = {RoutineWait::Kind::RealSeconds, p.runner->time().unscaledTime + seconds, 0, {}};
}

void WaitFrames::await_suspend(Routine::Handle h) const {
    auto& p = h.promise();
    // At frame 100 a count of 1 gives 101; 0 and negative counts are raised to 1.
    p.wait = {RoutineWait::Kind::Frames, 0, p.runner->time().frameCount + std::max(1, frames), {}};
}

void WaitForFixedUpdate::await_suspend(Routine::Handle h) const {
    h.promise().wait = {RoutineWait::Kind::FixedStep, 0, 0, {}};
}

void WaitUntil::await_suspend(Routine::Handle h) const {
    h.promise().wait = {RoutineWait::Kind::Until, 0, 0, condition};
}

RoutineRunner::~RoutineRunner() {
    // A finished coroutine stays suspended at its end and still holds its frame, so finished and
    // waiting ones alike need destroying.
    for (Entry& e : entries_) e.handle.destroy();
}

RoutineId RoutineRunner::Start(Component* owner, Routine routine) {
    Routine::Handle h = routine.Release();
    // An empty routine gives the id 0, which tests as false.
    if (!h) return {};
    // Must be set before the first resume, as the awaitables read the clock through it.
    h.promise().runner = this;
    const RoutineId id{nextId_++};
    entries_.push_back({owner, id, h, false});
    Resume(entries_.size() - 1);
    Sweep();
    return id;
}

void RoutineRunner::Stop(RoutineId id) {
    for (Entry& e : entries_) {
        // A routine that stops itself still runs on to its next co_await, because Sweep does
        // nothing while depth_ is above 0.
        if (e.id == id) e.stopped = true;
    }
    Sweep();
}

void RoutineRunner::StopAll(const Component* owner) {
    for (Entry& e : entries_) {
        if (e.owner == owner) e.stopped = true;
    }
    Sweep();
}

bool RoutineRunner::IsRunning(RoutineId id) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [id](const Entry& e) { return e.id == id && !e.stopped && !e.handle.done(); });
}

int RoutineRunner::CountFor(const Component* owner) const {
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [owner](const Entry& e) {
        return e.owner == owner && !e.stopped && !e.handle.done();
    }));
}

bool RoutineRunner::Ready(const Entry& e, bool fixedPhase) const {
    const RoutineWait& w = e.handle.promise().wait;
    using K = RoutineWait::Kind;
    if (fixedPhase) return w.kind == K::FixedStep;
    switch (w.kind) {
        case K::NextFrame:
            return true;
        case K::GameSeconds:
            // The small tolerance keeps rounding in the summed frame times from delaying the
            // routine by a frame.
            return time_.time >= w.until - 1e-9;
        case K::RealSeconds:
            return time_.unscaledTime >= w.until - 1e-9;
        case K::Frames:
            return time_.frameCount >= w.untilFrame;
        case K::FixedStep:
            return false;
        case K::Until:
            // An empty condition counts as met, so it cannot block the routine for ever.
            return !w.condition || w.condition();
    }
    return false;
}

void RoutineRunner::Resume(size_t index) {
    ++depth_;
    // The entry may move while the routine runs (a routine can start another), so copy the handle.
    Routine::Handle h = entries_[index].handle;
    // Resets to NextFrame, so a stale wait is never tested again.
    h.promise().wait = {};
    h.resume();
    --depth_;
}

void RoutineRunner::ResumeFrame() {
    // A routine ends with its object: deactivated or destroyed objects stop theirs.
    for (Entry& e : entries_) {
        if (!e.stopped && e.owner != nullptr && !e.owner->gameObject().activeInHierarchy()) e.stopped = true;
    }
    const size_t count = entries_.size();  // routines started during this pass wait for the next frame
    for (size_t i = 0; i < count; ++i) {
        if (entries_[i].stopped || entries_[i].handle.done()) continue;
        if (Ready(entries_[i], false)) Resume(i);
    }
    Sweep();
}

void RoutineRunner::ResumeFixed() {
    const size_t count = entries_.size();
    // Each entry is visited once, so a routine that waits for another fixed step gets the next
    // one, not this one again.
    for (size_t i = 0; i < count; ++i) {
        if (entries_[i].stopped || entries_[i].handle.done()) continue;
        if (Ready(entries_[i], true)) Resume(i);
    }
    Sweep();
}

void RoutineRunner::Sweep() {
    // Never destroy a coroutine from inside itself: wait until the outermost resume returns.
    if (depth_ > 0) return;
    auto dead = [](const Entry& e) { return e.stopped || e.handle.done(); };
    for (Entry& e : entries_) {
        if (!dead(e)) continue;
        e.handle.destroy();
        e.stopped = true;  // a destroyed handle must not be asked done() again below
    }
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), dead), entries_.end());
}
