#pragma once
// The whole text of a file, to read once. Where the system maps files
// (POSIX), the text is the file's own pages, mapped read-only: no copy, and
// no fresh buffer of the file's size whose every page would be touched for
// the first time. Elsewhere, or where a file cannot be mapped, it is read
// into one buffer.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace quobix::sparam {

class FileText {
public:
    enum class Failure { None, Open, Read, Memory };

    FileText() = default;
    ~FileText();
    FileText(const FileText&) = delete;
    FileText& operator=(const FileText&) = delete;

    // Opens the file and takes at most `limit` bytes of it (the size found
    // before opening it: a file that grew since is read up to that size).
    Failure load(const std::string& path, std::uint64_t limit);
    std::string_view view() const { return {data_, size_}; }

private:
    Failure read(const std::string& path, std::size_t size);

    const char* data_ = nullptr;
    std::size_t size_ = 0;
    void* mapped_ = nullptr;
    std::size_t mappedSize_ = 0;
    std::unique_ptr<char[]> buffer_;
};

}  // namespace quobix::sparam
