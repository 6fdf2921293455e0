#pragma once

#include <atomic>
#include <cstdlib>
#include <new>

// Counts the heap allocations a program makes inside a measured window, to show that a steady
// path allocates nothing. Including this replaces the program's global allocation functions, so
// exactly one source file of a program includes it. Every plain and nothrow form is replaced
// together, so that what one allocates the matching one frees. They are all kept out of line: inlined
// into their callers, the compiler would see malloc paired with operator delete and warn.
namespace AllocationCounter {

inline std::atomic<bool> counting{false};
inline std::atomic<long> allocations{0};

// Opens a window: the count starts again from zero.
inline void Begin() {
    allocations.store(0, std::memory_order_relaxed);
    counting.store(true, std::memory_order_relaxed);
}

// Closes the window and returns how many allocations were made inside it.
inline long End() {
    counting.store(false, std::memory_order_relaxed);
    return allocations.load(std::memory_order_relaxed);
}

inline void* Allocate(std::size_t size) noexcept {
    if (counting.load(std::memory_order_relaxed)) allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size == 0 ? 1 : size);
}

}  // namespace AllocationCounter

[[gnu::noinline]] void* operator new(std::size_t size) {
    if (void* p = AllocationCounter::Allocate(size)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void* operator new[](std::size_t size) {
    return operator new(size);
}
[[gnu::noinline]] void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return AllocationCounter::Allocate(size);
}
[[gnu::noinline]] void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return AllocationCounter::Allocate(size);
}
[[gnu::noinline]] void operator delete(void* p) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete[](void* p) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
