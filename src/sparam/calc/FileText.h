#pragma once
// The whole text of a file, to read once. The text is copied into a block of
// its own (LargeBlocks.h: huge pages where the system offers them, so a large
// text costs few page faults). A file is not mapped: another program that
// shortens a mapped file while it is read would end this one (a page past the
// new end cannot be touched), whereas a read only comes back short.
#include <cstddef>
#include <cstdint>
#include <functional>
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
    // before opening it: a file that grew since is read up to that size). A
    // file that is shorter than that, or shrinks while it is read, gives the
    // text it still holds.
    Failure load(const std::string& path, std::uint64_t limit);
    std::string_view view() const { return {data_, size_}; }

    // Runs once the size to read is known, before the first byte is read:
    // tests shorten the file there, as another program may at that moment.
    void setBeforeRead(std::function<void()> hook) { beforeRead_ = std::move(hook); }

private:
    bool allocate(std::size_t bytes);

    char* data_ = nullptr;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
    std::function<void()> beforeRead_;
};

}  // namespace quobix::sparam
