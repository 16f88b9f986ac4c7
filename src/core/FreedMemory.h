#pragma once
// How the program's heap treats memory it gives back. A chart of tens of
// thousands of points builds blocks of a few hundred kilobytes per trace; left
// to its defaults the C library maps each such block afresh and returns it to
// the system when freed, so every Calculate pays a page fault for every page
// it writes (on a virtual machine more than the writing itself). Kept in the
// heap, freed blocks serve the next display as they are.
#include <cstddef>

namespace quobix {

// Blocks up to 32 MiB come from the heap (larger ones are mapped on their
// own); free heap at its top goes back to the system only once it passes
// 64 MiB, and free blocks below the top stay until ReleaseFreedMemory. Every
// thread allocates from the one heap: the C library would give threads heaps
// of their own, each keeping as much again. Call once, at start-up, before
// the first window and the first thread; a no-op where the C library offers
// no such settings.
void KeepFreedMemoryForReuse();

// Gives the free heap back to the system but for KeptFreeMiB of it, which
// the next window writes into without a page fault (the analyser calls it
// when its window has gone: opened again, its first displays find that much
// ready; what they need beyond it is mapped afresh); a no-op where the C
// library cannot.
inline constexpr std::size_t KeptFreeMiB = 60;
void ReleaseFreedMemory();

// Keeps every freed block in the heap until the next ReleaseFreedMemory. A
// window calls it before it frees all it holds: left to itself, the heap
// gives its whole free top back at once when that passes 64 MiB, the blocks
// ReleaseFreedMemory would keep among them.
void HoldFreedMemory();

}  // namespace quobix
