#include "sparam/calc/FileText.h"

#include "sparam/calc/LargeBlocks.h"
#include "sparam/calc/ParallelChunks.h"

#include <algorithm>
#include <new>
#include <thread>
#include <vector>

#if defined(__unix__) || defined(__APPLE__)
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#define QUOBIX_POSIX_FILES 1
#else
#include <fstream>
#define QUOBIX_POSIX_FILES 0
#endif

namespace quobix::sparam {

namespace {

#if QUOBIX_POSIX_FILES
// Closes the file on every way out of a load.
struct OpenFile {
    int fd;
    ~OpenFile() {
        if (fd >= 0) close(fd);
    }
};

// Reads up to `size` bytes from `offset` on; the count read (less at the
// file's end), or -1 when the system reports a read error.
long long readUpTo(int fd, char* to, std::size_t size, std::size_t offset) {
    std::size_t got = 0;
    while (got < size) {
        const ssize_t n = pread(fd, to + got, size - got, static_cast<off_t>(offset + got));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return -1;
        if (n == 0) break;  // the file ends here: it is shorter than it was
        got += static_cast<std::size_t>(n);
    }
    return static_cast<long long>(got);
}

// A large text is read in slices side by side: copying it out of the system's
// file cache, and the first touch of each of the block's pages, would
// otherwise take one thread about as long as the whole parse. A slice is one
// huge page of a block that has them, so no two threads touch one page first.
constexpr std::size_t SliceBytes = std::size_t{2} << 20;

// The count read: up to the end of the first slice that came back short (the
// file ends there), or -1 when a slice before that failed. Without memory
// for the slices' counts, the text is read in one go.
long long readSlices(int fd, char* to, std::size_t size) {
    const int slices = static_cast<int>((size + SliceBytes - 1) / SliceBytes);
    auto length = [&](int i) { return std::min(SliceBytes, size - static_cast<std::size_t>(i) * SliceBytes); };
    std::vector<long long> got;
    try {
        got.resize(static_cast<std::size_t>(slices));
    } catch (const std::bad_alloc&) {
        return readUpTo(fd, to, size, 0);
    }
    const int threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    RunChunks(
        slices, threads,
        [&](int i) {
            const std::size_t at = static_cast<std::size_t>(i) * SliceBytes;
            got[static_cast<std::size_t>(i)] = readUpTo(fd, to + at, length(i), at);
        },
        [] {}, [](int) {});
    long long total = 0;
    for (int i = 0; i < slices; ++i) {
        const long long n = got[static_cast<std::size_t>(i)];
        if (n < 0) return -1;
        total += n;
        if (static_cast<std::size_t>(n) < length(i)) break;
    }
    return total;
}
#endif

}  // namespace

FileText::~FileText() { FreeBlock(data_, capacity_); }

bool FileText::allocate(std::size_t bytes) {
    try {
        data_ = static_cast<char*>(AllocateBlock(bytes));
    } catch (const std::bad_alloc&) {
        return false;
    }
    capacity_ = bytes;
    return true;
}

FileText::Failure FileText::load(const std::string& path, std::uint64_t limit) {
#if QUOBIX_POSIX_FILES
    const OpenFile file{open(path.c_str(), O_RDONLY | O_CLOEXEC)};
    if (file.fd < 0) return Failure::Open;
    struct stat st {};
    if (fstat(file.fd, &st) != 0) return Failure::Open;
    const std::uint64_t now = st.st_size > 0 ? static_cast<std::uint64_t>(st.st_size) : 0;
    const std::size_t size = static_cast<std::size_t>(now < limit ? now : limit);
    if (size == 0) return Failure::None;
    if (!allocate(size)) return Failure::Memory;
    if (beforeRead_) beforeRead_();
    const long long got = size > SliceBytes ? readSlices(file.fd, data_, size) : readUpTo(file.fd, data_, size, 0);
    if (got < 0) return Failure::Read;
    size_ = static_cast<std::size_t>(got);
    return Failure::None;
#else
    std::ifstream in(path, std::ios::binary);
    if (!in) return Failure::Open;
    const std::size_t size = static_cast<std::size_t>(limit);
    if (size == 0) return Failure::None;
    if (!allocate(size)) return Failure::Memory;
    if (beforeRead_) beforeRead_();
    in.read(data_, static_cast<std::streamsize>(size));
    size_ = static_cast<std::size_t>(in.gcount());
    return in.bad() ? Failure::Read : Failure::None;
#endif
}

}  // namespace quobix::sparam
