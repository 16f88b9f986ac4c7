// The checking scan of the Touchstone reader: the text cut into chunks, each
// chunk's lines checked and counted, and the scans joined in file order.
#include "sparam/calc/ParallelChunks.h"
#include "sparam/calc/TouchstoneParser.h"
#include "sparam/calc/TouchstoneText.h"

#include <algorithm>
#include <thread>

namespace quobix::sparam::touchstone {

void Parser::cut(const ParseOptions& options) {
    if (text_.substr(0, 3) == "\xEF\xBB\xBF") text_.remove_prefix(3);
    const std::size_t size = text_.size();
    int n = 1;
    threads_ = 1;
    if (size > options.ParallelAbove) {
        threads_ =
            options.Threads > 0 ? options.Threads : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
        const std::size_t wanted =
            static_cast<std::size_t>(threads_) * static_cast<std::size_t>(std::max(1, options.ChunksPerThread));
        const std::size_t bySize = std::max<std::size_t>(1, size / std::max<std::size_t>(1, options.MinChunkBytes));
        n = static_cast<int>(std::min(wanted, bySize));
    }
    const char* b = text_.data();
    const char* e = b + size;
    const char* start = b;
    for (int i = 1; i < n; ++i) {
        const char* p = std::max(start, b + size / static_cast<std::size_t>(n) * static_cast<std::size_t>(i));
        while (p < e && *p != '\n' && *p != '\r') ++p;
        if (p < e) {
            if (*p == '\r' && p + 1 < e && p[1] == '\n') ++p;
            ++p;
        }
        chunks_.emplace_back();
        chunks_.back().begin = start;
        chunks_.back().end = p;
        start = p;
    }
    chunks_.emplace_back();
    chunks_.back().begin = start;
    chunks_.back().end = e;
}

void Parser::scan(Chunk& c) const {
    std::string_view f[MaxFields];
    const char* p = c.begin;
    long long line = 0;
    FrequencyField previous, current;
    // The text's first chunk starts before any option line: factor 0.
    double factor = &c == chunks_.data() ? 0.0 : FrequencyField::Inherited;
    while (p < c.end) {
        int count = 0;
        const char* next = CountLineFields(p, c.end, f[0], count);
        const bool ok = lineWork(line, c.failure, [&] {
            if (count == 0 || f[0] == "'") return;
            const char first = f[0].front();
            if (first == '#') {
                ScanLine(p, c.end, f, MaxFields, count);
                c.lastOption = readOptionLine(f, count);
                factor = c.lastOption->Factor;
                return;
            }
            if (first == '[') {
                if (IsTouchstone2Keyword(std::string_view(p, static_cast<std::size_t>(next - p))))
                    throw FileError{true, "  Touchstone 2.0 keyword files ([Version]) are not supported"};
                throw RuntimeError(rterr::TypeMismatch, "Type mismatch: \"" + std::string(f[0]) + "\" is not a number");
            }
            current = FrequencyField{f[0], line, factor, std::nullopt};
            if (count < std::min(NoiseValues, networkValues_)) {
                current.read();  // a frequency beyond range is this line's first fault
                throw tooFewValues(0);
            }
            dataLine(c, current, previous, count);
            previous = current;
        });
        if (!ok) return;
        if (next < c.end || (next > p && (next[-1] == '\n' || next[-1] == '\r'))) ++line;
        c.lines = line;
        p = next;
    }
    // The next chunk may need this chunk's last frequency.
    if (c.data > 0) c.last = previous;
}

void Parser::dataLine(Chunk& c, FrequencyField& freq, FrequencyField& previous, int count) const {
    // A line recorded as a possible fault has its frequency read first:
    // one beyond range is the line's first fault.
    if (count == NoiseValues) freq.read();
    // Past the candidate every line is in the noise block, wherever the
    // block starts.
    if (c.noiseCandidate >= 0 && count != NoiseValues) {
        freq.read();
        throw noiseValueCount(count, 0);
    }
    const long long i = c.data;
    if (i == 0) {
        c.firstCount = count;
        c.first = freq;  // read above when it holds five values
    }
    if (count != NoiseValues && c.notFive < 0) {
        c.notFive = i;
        c.notFiveF = freq;
        c.notFiveCount = count;
    }
    if (c.noiseCandidate < 0) {
        // Should the previous frequency be beyond range, the fault is
        // given to this line here; the checking run of the storing pass
        // then finds it on its own line, which comes first. A one-port
        // file has no noise block.
        if (i >= 1 && count == NoiseValues && ports_ == 2) {
            freq.read();
            previous.read();
            if (freq.factor == FrequencyField::Inherited || previous.factor == FrequencyField::Inherited) {
                c.noiseCandidate = i;
                c.candidatePending = true;
                c.candidateF = freq;
                c.candidateBefore = previous;
            } else if (!freq.rises(previous)) {
                c.noiseCandidate = i;
            }
        }
        if (c.noiseCandidate < 0 && count < networkValues_ && c.shortNetwork < 0) {
            c.shortNetwork = i;
            c.shortNetworkF = freq;
        }
    }
    ++c.data;
}

void Parser::settleCandidate(Chunk& c) {
    if (!c.candidatePending) return;
    for (FrequencyField* f : {&c.candidateF, &c.candidateBefore})
        if (f->factor == FrequencyField::Inherited) f->factor = c.option->Factor;
    if (!c.candidateF.rises(c.candidateBefore)) return;
    // It rises: a network line short of values, as the scan records one
    // whose factor it knows, unless a line before it was.
    if (c.shortNetwork < 0) {
        c.shortNetwork = c.noiseCandidate;
        c.shortNetworkF = c.candidateF;
    }
    c.noiseCandidate = -1;
    c.candidatePending = false;
}

namespace {

// The fault of a line found faulty by its value count: its frequency's own
// fault where it has one (it comes first on the line), otherwise `fault`.
LineFailure faultOf(FrequencyField freq, LineFailure fault) {
    std::optional<LineFailure> read;
    if (!lineWork(freq.line, read, [&] { freq.read(); })) return std::move(*read);
    fault.Line = freq.line;
    return fault;
}

}  // namespace

std::optional<LineFailure> Parser::merge() {
    static const OptionState none;
    const OptionState* option = &none;
    long long firstLine = 0;
    bool inNoise = false, anyData = false;
    FrequencyField lastF;  // the last data line's frequency so far, its line within the file
    for (Chunk& c : chunks_) {
        c.firstLine = firstLine;
        c.option = option;
        c.firstNetwork = network_;
        c.firstNoise = noise_;
        c.startsInNoise = inNoise;
        std::optional<LineFailure> failure;
        if (c.data > 0) {
            long long start = 0;  // data index where the noise block begins
            if (!inNoise) {
                settleCandidate(c);
                start = c.noiseCandidate;
                // In a two-port file, a first line of five values that does
                // not raise the frequency starts the noise block. The
                // frequency before it is read only now: a fault there is the
                // first of the file from here on.
                if (anyData && c.firstCount == NoiseValues && ports_ == 2) {
                    if (!lineWork(lastF.line, failure, [&] { lastF.read(); })) {
                        c.stopLine = 0;
                        last_ = static_cast<std::size_t>(&c - chunks_.data());
                        return failure;
                    }
                    if (c.first.factor == FrequencyField::Inherited) c.first.factor = option->Factor;
                    if (!c.first.rises(lastF)) start = 0;
                }
            }
            c.noiseStart = inNoise ? -1 : start;
            long long counted = c.data;  // of a faulty chunk, the lines before its fault
            if (start != 0 && c.shortNetwork >= 0) {
                failure = faultOf(c.shortNetworkF, tooFewValues(0));
                counted = c.shortNetwork;
            } else if ((inNoise || start == 0) && c.notFive >= 0) {
                failure = faultOf(c.notFiveF, noiseValueCount(c.notFiveCount, 0));
                counted = c.notFive;
            }
            // The points of each block; after a fault, those before it, which
            // tell the checking run which block is interpolated by then.
            if (inNoise) {
                noise_ += counted;
            } else if (start < 0 || counted <= start) {
                network_ += counted;
            } else {
                network_ += start;
                noise_ += counted - start;
                inNoise = true;
            }
            lastF = c.last;
            lastF.line += firstLine;
            if (lastF.factor == FrequencyField::Inherited) lastF.factor = option->Factor;
            anyData = true;
        }
        if (!failure && c.failure) failure = c.failure;
        if (failure) {
            c.stopLine = failure->Line;
            failure->Line += firstLine;
            last_ = static_cast<std::size_t>(&c - chunks_.data());
            return failure;
        }
        if (c.lastOption) option = &*c.lastOption;
        firstLine += c.lines;
    }
    last_ = chunks_.size() - 1;
    if (option != &none) final_ = option;
    return std::nullopt;
}

}  // namespace quobix::sparam::touchstone
