#pragma once
// The Touchstone reader's parser (TouchstoneReader.h tells the parse): the
// chunks of the text, the checking scan (TouchstoneScan.cpp), the storing
// pass (TouchstoneStore.cpp) and the run that joins them
// (TouchstoneReader.cpp). Internal to the reader.
#include "sparam/calc/TouchstoneLines.h"
#include "sparam/calc/TouchstoneText.h"

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace quobix::sparam::touchstone {

// A data line's frequency field, read only where the scan needs its value:
// most lines' frequencies matter only to the storing pass, which reads
// every number anyway. A frequency beyond range on a line before the
// scan's first fault is found by the storing pass's checking run (in the
// same words, with its own line number), which runs before any fault is
// reported; a line the scan stops at has its own frequency read first. A
// frequency that only a cut between chunks would have the scan read (a
// chunk's last one, a chunk's first line of some kind) is read by the merge
// where it is needed, as one thread reads it only there.
//
// Its unit factor is that of the option line in force for the line; a line
// of a chunk before the chunk's first option line has the factor in force
// where the chunk starts, known only once the scans are joined (Inherited).
struct FrequencyField {
    static constexpr double Inherited = -1.0;

    std::string_view text;
    long long line = 0;
    double factor = Inherited;
    std::optional<double> value;
    double read() {
        if (!value) value = FieldNumber(text);
        return *value;
    }
    // The frequency as stored; the factor is known.
    double mhz() { return StoredMHz(read(), factor); }
    // Does it rise above the data line before it? Both factors are known.
    bool rises(FrequencyField& before) {
        const double b = before.mhz();
        return SnappedMHz(mhz(), factor, b, before.factor) > b;
    }
};

// One stretch of the text, cut at line boundaries, and what the checking scan
// found in it. Indices of data lines count from the chunk's first data line.
struct alignas(64) Chunk {  // a cache line of its own: threads write their chunks side by side
    const char* begin = nullptr;
    const char* end = nullptr;

    // Checking scan. It stops at the first line that is faulty whatever block
    // it falls in; everything below describes the lines before that one.
    std::optional<LineFailure> failure;
    long long lines = 0;  // lines ended within the chunk
    std::optional<OptionState> lastOption;
    long long data = 0;  // data lines
    FrequencyField first;  // the first data line's frequency, read when it holds five values
    FrequencyField last;   // the frequency of the last data line, read where needed
    int firstCount = 0;
    // First data line (index >= 1) of a two-port file that lowers or repeats
    // the stored frequency and holds five values: the noise block starts
    // there at the latest. Where that comparison needs the factor in force at
    // the chunk's start, the first line of five values is taken as the
    // candidate and the merge decides (candidatePending): should it rise, it
    // is network data short of values, the chunk's fault unless the chunk
    // lies in the noise block, so the lines after it matter only as noise.
    long long noiseCandidate = -1;
    bool candidatePending = false;
    FrequencyField candidateF, candidateBefore;
    // First line before that candidate with fewer values than a network line,
    // and the first line with other than five values (with its count). Each
    // is a fault only where the merge finds it so; its frequency, a fault of
    // its own that would come first, is read then.
    long long shortNetwork = -1;
    FrequencyField shortNetworkF;
    long long notFive = -1;
    FrequencyField notFiveF;
    int notFiveCount = 0;

    // Placement, from the merge of the scans.
    long long firstLine = 0;     // the chunk's first line within the file
    long long stopLine = -1;     // lines from here on are not read (-1: none)
    long long firstNetwork = 0;  // index of its first network point
    long long firstNoise = 0;    // index of its first noise point
    bool startsInNoise = false;
    long long noiseStart = -1;            // data index where the noise block starts in it
    const OptionState* option = nullptr;  // option line in force at its start

    // Storing pass. It compares each data line's frequency (as stored) with
    // the one before it in its block within the chunk; the
    // first data line it read without fault, and the last, are compared
    // across the cuts once every chunk is read (joinCuts). A line that
    // repeats the frequency before it is stored with that line's stored
    // frequency, which differs from its own product only where a unit
    // changed (SnappedMHz): the chunk's first lines stored with the first
    // one's frequency take that of the line before the cut.
    std::optional<LineFailure> storeFailure;
    long long readData = 0;       // data lines read without fault
    long long firstDataLine = 0;  // the first one's line within the chunk
    bool firstContinues = false;  // it is in the block of the data line before it
    double firstFreq = 0.0, firstFactor = 0.0;  // its product in MHz and its unit factor
    bool firstInNoise = false;                  // its block
    long long firstSlot = 0;                    // its point in that block
    long long firstRun = 0;  // data lines from the first stored with its frequency, in its block
    double lastFreq = 0.0, lastFactor = 0.0, lastStored = 0.0;  // the last one's product, factor, stored MHz
};

class Parser {
public:
    Parser(std::string_view text, int ports, const ParseOptions& options)
        : text_(text), ports_(ports), networkValues_(1 + 2 * ports * ports) {
        cut(options);
    }

    TouchstoneResult run();

private:
    Chunk& chunk(int i) { return chunks_[static_cast<std::size_t>(i)]; }

    // Work on a thread of its own: anything it throws becomes a failure.
    template <class Work>
    static void guarded(std::optional<LineFailure>& failure, Work&& work) noexcept {
        try {
            work();
        } catch (...) {
            try {
                failure = LineFailure{false, true, 7, "Out of memory", 0};
            } catch (...) {
            }
        }
    }

    // Cuts the text (without a UTF-8 byte-order mark) into chunks that end
    // after a line break.
    void cut(const ParseOptions& options);

    // The checking scan of one chunk: every line's kind, option lines read,
    // data lines' value counts and the frequencies that decide where the
    // noise block starts.
    void scan(Chunk& c) const;
    void dataLine(Chunk& c, FrequencyField& freq, FrequencyField& previous, int count) const;
    // Decides whether a pending noise candidate holds, now that the factor in
    // force at the chunk's start is known.
    static void settleCandidate(Chunk& c);

    // Joins the scans in file order: line numbers, the option line in force,
    // where the noise block starts, the points of each block (after a fault,
    // those before it), and the first faulty line. Chunks from the faulty one
    // on are read only up to it.
    std::optional<LineFailure> merge();

    void allocate();
    // The storing pass of one chunk: every number read into its slot. With
    // `keep` false it only runs the checks of reading (numbers beyond range,
    // and beyond single precision in a block of more than one point before
    // the fault).
    void store(Chunk& c, bool keep);
    // Both return the line's frequency as stored.
    double networkLine(const double* v, int count, const OptionState& o, long long p);
    void dbMagnitudes(const double* v) const;
    void singleValues(const double* v, bool db) const;
    double noiseLine(const double* v, const OptionState& o, long long p);
    // Each chunk's first data line against the last one before the cut, in
    // file order, after the storing pass; with `stored` true the arrays hold
    // the points and take the frequency a repeat across the cut stores.
    void joinCuts(bool stored);
    std::optional<LineFailure> firstStoreFailure() const;
    void finish();

    std::string_view text_;
    int ports_;
    int networkValues_;
    std::vector<Chunk> chunks_;
    int threads_ = 1;
    std::size_t last_ = 0;  // last chunk the storing pass reads
    const OptionState* final_ = nullptr;
    long long network_ = 0, noise_ = 0;
    std::optional<TouchstoneError> sizing_;  // the arrays could not be sized
    TouchstoneData d_;
};

}  // namespace quobix::sparam::touchstone
