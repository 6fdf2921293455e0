#include "app/HeapKeeper.h"

#include <malloc.h>

namespace {

// Two arenas: the main thread's and one for the others (sound, network, the window system), rather
// than one a thread, each holding its own free memory.
constexpr int ARENAS = 2;
// Free memory at the heap's top above this is given back at once.
constexpr int TRIM_THRESHOLD = 1 << 20;
// Blocks this large and above are mapped on their own and unmapped when freed. Fixed, so that the
// allocator does not raise it after the first large free (which leaves large pictures in the heap).
constexpr int MMAP_THRESHOLD = 1 << 20;
// About ten seconds at 60 frames a second; a trim of the whole heap takes well under a millisecond.
constexpr uint64_t TRIM_EVERY_FRAMES = 600;

}  // namespace

void HeapKeeper::Limit() {
    mallopt(M_ARENA_MAX, ARENAS);
    mallopt(M_TRIM_THRESHOLD, TRIM_THRESHOLD);
    mallopt(M_MMAP_THRESHOLD, MMAP_THRESHOLD);
}

bool HeapKeeper::AfterFrame() {
    if (++frame_ % TRIM_EVERY_FRAMES != 0) return false;
    // Also the free pages inside the heap, not only at its top.
    malloc_trim(0);
    return true;
}
