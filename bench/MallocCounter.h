#pragma once

#include <string>

// Counts every heap allocation the process makes inside a measured window, through the C
// allocator itself (malloc, calloc, realloc and the aligned forms, which operator new comes to as
// well), so that what SDL, Cairo or X11 allocate is seen too. Linked into the benchmarks only: it
// defines malloc and its kin for the whole program.
namespace MallocCounter {

// Opens a window: the count starts again from zero, and the first allocation's call stack is kept.
void Begin();
// Closes the window and returns how many allocations were made inside it, on any thread.
long End();
// Why the last window's first allocation was made: the function of ours that asked, and the
// library function it called that allocated ("WorldRenderer::Flush -> SDL_RenderGeometry"); empty
// when the window allocated nothing.
std::string FirstCause();
// How many allocations the open window has counted so far.
long SoFar();

// While on, every counted allocation's call stack is kept too (the first few thousand), for finding
// each caller rather than the first.
void KeepStacks(bool on);
// Where the kept stacks stand, and forgetting those kept since (a frame not wanted in the list).
int KeptMark();
void DropKeptSince(int mark);
// The kept stacks, alike ones together, the `most` seen most often first: one function (or library
// and offset) a line. Stops keeping.
std::string KeptStacks(int most);

}  // namespace MallocCounter
