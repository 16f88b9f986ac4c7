#include "sparam/calc/LargeBlocks.h"

#include <cstdint>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#define QUOBIX_MAPPED_BLOCKS 1
#else
#define QUOBIX_MAPPED_BLOCKS 0
#endif

namespace quobix::sparam {

#if QUOBIX_MAPPED_BLOCKS
namespace {

constexpr std::size_t HugePage = std::size_t{2} << 20;

std::size_t pageRounded(std::size_t bytes) {
    static const std::size_t page = [] {
        const long size = sysconf(_SC_PAGESIZE);
        return size > 0 ? static_cast<std::size_t>(size) : std::size_t{4096};
    }();
    return (bytes + page - 1) / page * page;
}

}  // namespace
#endif

void* AllocateBlock(std::size_t bytes) {
#if QUOBIX_MAPPED_BLOCKS
    if (bytes >= LargeBlockBytes) {
        const std::size_t length = pageRounded(bytes);
        if (length < bytes || length > SIZE_MAX - HugePage) throw std::bad_alloc();
        // Mapped with a huge page's room to spare, then trimmed so that the
        // block starts on a huge-page boundary: only aligned 2 MB stretches
        // can be huge pages.
        void* raw = mmap(nullptr, length + HugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (raw == MAP_FAILED) throw std::bad_alloc();
        char* base = static_cast<char*>(raw);
        const std::uintptr_t at = reinterpret_cast<std::uintptr_t>(base);
        char* start = base + ((HugePage - at % HugePage) % HugePage);
        if (start > base) munmap(base, static_cast<std::size_t>(start - base));
        char* end = base + length + HugePage;
        if (end > start + length) munmap(start + length, static_cast<std::size_t>(end - (start + length)));
#if defined(MADV_HUGEPAGE)
        madvise(start, length, MADV_HUGEPAGE);  // a request: without huge pages the block still works
#endif
        return start;
    }
#endif
    return ::operator new(bytes);
}

void FreeBlock(void* block, std::size_t bytes) noexcept {
    if (!block) return;
#if QUOBIX_MAPPED_BLOCKS
    if (bytes >= LargeBlockBytes) {
        munmap(block, pageRounded(bytes));
        return;
    }
#endif
    ::operator delete(block);
}

}  // namespace quobix::sparam
