#include "sparam/calc/FileText.h"

#include <fstream>
#include <new>

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#define QUOBIX_MAPPED_FILES 1
#else
#define QUOBIX_MAPPED_FILES 0
#endif

namespace quobix::sparam {

FileText::~FileText() {
#if QUOBIX_MAPPED_FILES
    if (mapped_) munmap(mapped_, mappedSize_);
#endif
}

FileText::Failure FileText::load(const std::string& path, std::uint64_t limit) {
#if QUOBIX_MAPPED_FILES
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return Failure::Open;
    struct stat st {};
    if (fstat(fd, &st) != 0) {
        close(fd);
        return Failure::Open;
    }
    const std::uint64_t now = st.st_size > 0 ? static_cast<std::uint64_t>(st.st_size) : 0;
    const std::size_t size = static_cast<std::size_t>(now < limit ? now : limit);
    if (size == 0) {
        close(fd);
        return Failure::None;
    }
    int flags = MAP_PRIVATE;
#if defined(MAP_POPULATE)
    flags |= MAP_POPULATE;  // the whole text is read: set up its pages in one go, not one fault at a time
#endif
    void* p = mmap(nullptr, size, PROT_READ, flags, fd, 0);
    close(fd);
    if (p != MAP_FAILED) {
        mapped_ = p;
        mappedSize_ = size;
        data_ = static_cast<const char*>(p);
        size_ = size;
        return Failure::None;
    }
    return read(path, size);  // a file system that cannot map: read it
#else
    return read(path, static_cast<std::size_t>(limit));
#endif
}

FileText::Failure FileText::read(const std::string& path, std::size_t size) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return Failure::Open;
    try {
        buffer_.reset(new char[size]);
    } catch (const std::bad_alloc&) {
        return Failure::Memory;
    }
    in.read(buffer_.get(), static_cast<std::streamsize>(size));
    data_ = buffer_.get();
    size_ = static_cast<std::size_t>(in.gcount());
    if (in.bad()) return Failure::Read;
    return Failure::None;
}

}  // namespace quobix::sparam
