#include "core/FreedMemory.h"

#include <cstdlib>  // names the C library (__GLIBC__)
#include <limits>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace quobix {

namespace {
constexpr int kMiB = 1024 * 1024;
constexpr int kTrimThreshold = 64 * kMiB;
}  // namespace

void KeepFreedMemoryForReuse() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, 32 * kMiB);
    mallopt(M_TRIM_THRESHOLD, kTrimThreshold);
    mallopt(M_ARENA_MAX, 1);
#endif
}

void HoldFreedMemory() {
#if defined(__GLIBC__)
    // The largest value the setting takes: no free block goes back on its own.
    mallopt(M_TRIM_THRESHOLD, std::numeric_limits<int>::max());
#endif
}

void ReleaseFreedMemory() {
#if defined(__GLIBC__)
    // The blocks kept are taken while the rest goes back, then freed again:
    // their pages stay in the process, written already. Small blocks keep
    // the free pieces between the blocks still in use as well, which the next
    // window's graphs of a few hundred kilobytes each fill again.
    constexpr std::size_t kBlock = std::size_t{128} << 10;
    constexpr std::size_t kBlocks = (KeptFreeMiB << 20) / kBlock;
    std::vector<void*> kept;
    kept.reserve(kBlocks);
    for (std::size_t left = mallinfo2().fordblks; kept.size() < kBlocks && left >= kBlock; left -= kBlock) {
        void* block = std::malloc(kBlock);
        if (!block) break;
        kept.push_back(block);
    }
    malloc_trim(0);
    for (void* block : kept) std::free(block);
    mallopt(M_TRIM_THRESHOLD, kTrimThreshold);
#endif
}

}  // namespace quobix
