#pragma once
// The raw-file viewer's text. A Touchstone file may hold up to 200 MB (a
// million frequency points); a text box filled with all of it takes seconds
// and several times the file's size in memory. The viewer therefore shows a
// file whole up to a few thousand lines, and of a longer file its first lines
// followed by one line that says how much more the file holds. Only the shown
// part is kept: the rest is counted a piece at a time.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

class QPlainTextEdit;

namespace quobix::sparam {

struct FileViewLimits {
    std::size_t maxLines = 5000;         // lines shown of a longer file
    std::size_t maxBytes = 1024 * 1024;  // and at most this much of its text
};

// The start of a file as the viewer shows it.
struct FileHead {
    std::string text;             // the shown bytes, as read
    std::uint64_t moreLines = 0;  // lines after them (the rest of a cut line counts as one)
    std::uint64_t moreBytes = 0;  // bytes after them
    bool whole() const { return moreBytes == 0; }
};

// The head of the file at path; nullopt when the file cannot be opened.
std::optional<FileHead> ReadFileHead(const std::string& path, const FileViewLimits& limits = {});

// The last line of a cut text, such as
// "[Only the start of the file is shown: 995001 more lines (146.3 MB) follow.]",
// its sizes in the load limit's units (1 MB = 1024 kB = 1048576 bytes).
std::string MoreLinesNote(const FileHead& head);

// Replaces the viewer's text with the file at path (its head and the note for
// a long file). Raises run-time error 53 "File not found" when the file
// cannot be opened; the viewer then keeps its text.
void ShowFileInViewer(QPlainTextEdit* viewer, const std::string& path, const FileViewLimits& limits = {});

}  // namespace quobix::sparam
