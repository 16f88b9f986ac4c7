#pragma once
// Memory for the large arrays of S-parameter data and for the text of a file
// being read. A block of at least LargeBlockBytes is mapped on its own and,
// where the system offers them, asks for huge pages (2 MB on x86-64 Linux):
// the text and arrays of a million-point file are then first touched with a
// few dozen page faults instead of tens of thousands. Smaller blocks, and
// every block where the system has no such mappings, come from the ordinary
// allocator.
#include <cstddef>

namespace quobix::sparam {

inline constexpr std::size_t LargeBlockBytes = std::size_t{4} << 20;

// A block of `bytes` bytes, aligned for any ordinary type; std::bad_alloc when
// there is no memory for it.
void* AllocateBlock(std::size_t bytes);
// Gives back a block from AllocateBlock with the same byte count.
void FreeBlock(void* block, std::size_t bytes) noexcept;

}  // namespace quobix::sparam
