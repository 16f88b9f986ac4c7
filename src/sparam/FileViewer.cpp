// The raw-file viewer's text: the whole of a short file, the first lines of a
// long one with a note of what follows.
#include "sparam/FileViewer.h"

#include "core/RuntimeError.h"

#include <QPlainTextEdit>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <vector>

namespace quobix::sparam {

namespace {

constexpr std::size_t kChunk = 1024 * 1024;

// Moves whole lines of chunk[from, n) into the head until it holds the
// limit's lines or bytes; returns where the head stopped.
std::size_t takeHead(const char* chunk, std::size_t from, std::size_t n, const FileViewLimits& limits,
                     std::size_t& lines, FileHead& head, bool& full) {
    std::size_t i = from;
    while (i < n && !full) {
        const std::size_t span = std::min(n - i, limits.maxBytes - head.text.size());
        const auto* nl = static_cast<const char*>(std::memchr(chunk + i, '\n', span));
        const std::size_t end = nl ? static_cast<std::size_t>(nl - chunk) + 1 : i + span;
        head.text.append(chunk + i, end - i);
        i = end;
        if (nl) ++lines;
        full = lines >= limits.maxLines || head.text.size() >= limits.maxBytes;
    }
    return i;
}

// Sizes in the units of the load limit (200 MB of 1024 x 1024 bytes).
std::string sizeText(std::uint64_t bytes) {
    constexpr double Kilo = 1024.0, Mega = 1024.0 * 1024.0;
    char text[32];
    if (static_cast<double>(bytes) >= Mega)
        std::snprintf(text, sizeof text, "%.1f MB", static_cast<double>(bytes) / Mega);
    else if (static_cast<double>(bytes) >= Kilo)
        std::snprintf(text, sizeof text, "%.1f kB", static_cast<double>(bytes) / Kilo);
    else
        std::snprintf(text, sizeof text, "%llu bytes", static_cast<unsigned long long>(bytes));
    return text;
}

}  // namespace

std::optional<FileHead> ReadFileHead(const std::string& path, const FileViewLimits& limits) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    FileHead head;
    std::vector<char> chunk(kChunk);
    std::size_t lines = 0;
    bool full = limits.maxLines == 0 || limits.maxBytes == 0;
    char last = '\n';
    while (in) {
        in.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
        const auto n = static_cast<std::size_t>(in.gcount());
        if (n == 0) break;
        const std::size_t rest = full ? 0 : takeHead(chunk.data(), 0, n, limits, lines, head, full);
        // Past the head only the line ends are counted.
        if (rest < n) {
            head.moreBytes += n - rest;
            head.moreLines += static_cast<std::uint64_t>(std::count(chunk.data() + rest, chunk.data() + n, '\n'));
            last = chunk[n - 1];
        }
    }
    if (head.moreBytes > 0 && last != '\n') ++head.moreLines;
    return head;
}

std::string MoreLinesNote(const FileHead& head) {
    const bool one = head.moreLines == 1;
    return "[Only the start of the file is shown: " + std::to_string(head.moreLines) +
           (one ? " more line (" : " more lines (") + sizeText(head.moreBytes) + (one ? ") follows.]" : ") follow.]");
}

void ShowFileInViewer(QPlainTextEdit* viewer, const std::string& path, const FileViewLimits& limits) {
    const std::optional<FileHead> head = ReadFileHead(path, limits);
    if (!head) throw RuntimeError(53, "File not found");
    // The text is Latin-1 as read; like the whole file before, it ends at a NUL byte.
    QString text = QString::fromLatin1(head->text.c_str());
    if (!head->whole()) {
        if (!text.endsWith(QLatin1Char('\n'))) text += QLatin1Char('\n');
        text += QString::fromStdString(MoreLinesNote(*head));
    }
    viewer->setPlainText(text);
}

}  // namespace quobix::sparam
