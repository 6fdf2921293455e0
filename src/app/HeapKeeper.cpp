#include "app/HeapKeeper.h"

#include <malloc.h>

namespace {

// Two arenas: the main thread's and one for the others (sound, network, the window system), rather
// than one a thread, each holding its own free memory.
constexpr int ARENAS = 2;
// About ten seconds at 60 frames a second; a trim of the whole heap takes well under a millisecond.
constexpr uint64_t TRIM_EVERY_FRAMES = 600;

}  // namespace

void HeapKeeper::Limit() {
    // The thresholds for trimming and mapping are left to adjust themselves: fixed, a large block
    // freed and asked for again every frame (SDL's scaled copy of the canvas into a large window)
    // would be mapped and unmapped each time, its pages faulted in afresh (3 ms a frame at 1080x1920).
    mallopt(M_ARENA_MAX, ARENAS);
}

bool HeapKeeper::AfterFrame() {
    if (++frame_ % TRIM_EVERY_FRAMES != 0) return false;
    // Also the free pages inside the heap, not only at its top.
    malloc_trim(0);
    return true;
}
