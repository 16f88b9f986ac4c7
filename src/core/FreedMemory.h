#pragma once
// How the program's heap treats memory it gives back. A chart of tens of
// thousands of points builds blocks of a few hundred kilobytes per trace; left
// to its defaults the C library maps each such block afresh and returns it to
// the system when freed, so every Calculate pays a page fault for every page
// it writes (on a virtual machine more than the writing itself). Kept in the
// heap, freed blocks serve the next display as they are.
namespace quobix {

// Blocks up to 32 MiB come from the heap, and up to 64 MiB of free heap stay
// in the process. Call once, at start-up, before the first window; a no-op
// where the C library offers no such settings.
void KeepFreedMemoryForReuse();

}  // namespace quobix
