#pragma once

#include <cstdint>

// Bounds the memory the C allocator keeps after frees over a long session in a window: pictures
// painted and freed, texts remade and screens built and torn down leave free memory behind that
// the allocator would otherwise hold for ever (the resident size crept up for minutes while the
// heap in use stayed flat).
class HeapKeeper {
public:
    // Sets the allocator's limits; call before the window opens, before other threads start.
    static void Limit();
    // Once every so many frames, gives the free memory back to the system; call after a frame is
    // shown. Returns whether it did this frame.
    bool AfterFrame();

private:
    uint64_t frame_ = 0;
};
