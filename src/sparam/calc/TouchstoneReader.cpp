#include "sparam/calc/TouchstoneReader.h"

#include "core/RuntimeError.h"
#include "sparam/calc/ParallelChunks.h"
#include "sparam/calc/TouchstoneText.h"

#include <algorithm>
#include <new>
#include <thread>
#include <vector>

namespace quobix::sparam {

namespace {

// Values (fields with the frequency) of a noise line.
constexpr int NoiseValues = 5;
// Fields a line may hand to the storing pass.
constexpr int MaxFields = 9;

// The failure of one line, before the line's number in the whole file is
// known. A file error carries the text after "File load error" (with
// " in line number: n." before it when AtLine); an unexpected failure its
// number and description (" (line number: n)" follows it).
struct LineFailure {
    bool FileError = false;
    bool AtLine = false;
    int Number = 0;
    std::string Text;
    long long Line = 0;  // within the chunk, then within the file

    TouchstoneError error() const {
        const std::string n = std::to_string(Line);
        if (FileError) return TouchstoneError{false, 0, (AtLine ? " in line number: " + n + "." : std::string()) + Text};
        return TouchstoneError{true, Number, Text + " (line number: " + n + ")"};
    }
};

// A file error with a text of its own, thrown by the line checks.
struct FileError {
    bool atLine;
    std::string text;
};

std::string upper(std::string_view s) {
    std::string u(s);
    for (char& c : u)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return u;
}

double unitFactor(const std::string& unit) {
    if (unit == "HZ") return 1e-6;
    if (unit == "KHZ") return 0.001;
    if (unit == "MHZ") return 1.0;
    if (unit == "GHZ") return 1000.0;
    return 0.0;
}

// What the latest option line says. Before any option line, data lines get
// the factor 0 (frequency 0) and the angle rule of RI files.
struct OptionState {
    std::string FreqUnit, ParamType, Format;
    float RefImpedance = 0.0f;
    double Factor = 0.0;
    bool Polar = false;
};

// Reads an option line by field position; a field left out at the end takes
// the format's default (GHZ, S, MA, R 50). Throws FileError or RuntimeError.
OptionState readOptionLine(const std::string_view* f, int count) {
    auto field = [&](int i, std::string_view fallback) { return i < count ? f[i] : fallback; };
    OptionState o;
    o.FreqUnit = upper(field(1, "GHZ"));
    o.Factor = unitFactor(o.FreqUnit);
    if (o.Factor == 0.0) throw FileError{true, "  Check frequency units for proper format"};

    o.ParamType = upper(field(2, "S"));
    const std::string& t = o.ParamType;
    if (t == "G" || t == "H" || t == "Y" || t == "Z")
        throw FileError{false, ":  S-parameter format only - this is a " + t + "-parameter file type"};
    if (t == "RI" || t == "MA" || t == "DB") throw FileError{true, "   Missing parameter type (e.g., S, Y, Z, G, H)"};
    if (t != "S") throw FileError{true, "   Check for proper parameter type format"};

    o.Format = upper(field(3, "MA"));
    if (o.Format == "RI")
        o.Polar = false;
    else if (o.Format == "MA" || o.Format == "DB")
        o.Polar = true;
    else
        throw FileError{true, "   Check for proper S-parameter MA/DB/RI complex number format."};

    // Field 4 (the letter R) is not examined.
    const auto z = WholeNumber(field(5, "50"));
    if (!z) throw FileError{true, "  Check characteristic impedance for proper numeric format"};
    o.RefImpedance = rt::CSng(*z);
    return o;
}

// Runs one line's work and turns what it throws into the line's failure.
template <class Work>
bool lineWork(long long line, std::optional<LineFailure>& failure, Work&& work) {
    try {
        work();
        return true;
    } catch (LineFailure& e) {
        e.Line = line;
        failure = std::move(e);
    } catch (const FileError& e) {
        failure = LineFailure{true, e.atLine, 0, e.text, line};
    } catch (const RuntimeError& e) {
        failure = LineFailure{false, true, e.number, e.description, line};
    } catch (const std::bad_alloc&) {
        failure = LineFailure{false, true, 7, "Out of memory", line};
    }
    return false;
}

LineFailure tooFewValues(long long line) { return LineFailure{false, true, rterr::SubscriptRange, "Too few values", line}; }

LineFailure noiseValueCount(int count, long long line) {
    if (count < NoiseValues) return tooFewValues(line);
    return LineFailure{false, true, rterr::SubscriptRange,
                       "A noise line holds five values: frequency, NFmin, magnitude and angle of Gamma-opt, rn",
                       line};
}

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
    long long data = 0;   // data lines
    double firstF = 0.0, lastF = 0.0;
    int firstCount = 0;
    // First data line (index >= 1) that lowers or repeats the frequency and
    // holds five values: the noise block starts there at the latest.
    long long noiseCandidate = -1;
    // First line before that candidate with fewer values than a network line.
    long long shortNetwork = -1, shortNetworkLine = 0;
    // First line with other than five values, and its count.
    long long notFive = -1, notFiveLine = 0;
    int notFiveCount = 0;

    // Placement, from the merge of the scans.
    long long firstLine = 0;         // the chunk's first line within the file
    long long stopLine = -1;         // lines from here on are not read (-1: none)
    long long firstNetwork = 0;      // index of its first network point
    long long firstNoise = 0;        // index of its first noise point
    bool startsInNoise = false;
    long long noiseStart = -1;       // data index where the noise block starts in it
    const OptionState* option = nullptr;  // option line in force at its start

    // Storing pass.
    std::optional<LineFailure> storeFailure;
};

class Parser {
public:
    Parser(std::string_view text, int ports, const ParseOptions& options)
        : text_(text), ports_(ports), networkValues_(1 + 2 * ports * ports) {
        cut(options);
    }

    TouchstoneResult run() {
        TouchstoneResult result;
        if (IsUtf16(text_)) {
            result.Error = TouchstoneError{
                false, 0, ": the file is UTF-16 text. Save it as ASCII or UTF-8 text and load it again."};
            return result;
        }
        if (!HasOptionLine(text_)) {
            result.Error = TouchstoneError{false, 0, ": misssing header (#) line in SnP file."};
            return result;
        }
        // Both passes run on the same threads; between them, one thread joins
        // the scans and sizes the arrays.
        enum class Second { Check, Store, Nothing } second = Second::Nothing;
        std::optional<LineFailure> failure;
        RunChunks(
            static_cast<int>(chunks_.size()), threads_,
            [&](int i) { guarded(chunk(i).failure, [&] { scan(chunk(i)); }); },
            [&]() noexcept {
                try {
                    failure = merge();
                    if (failure) {
                        second = Second::Check;  // only a failure of reading a number can come before it
                    } else if (final_ && network_ > 0) {
                        allocate();
                        second = Second::Store;
                    }
                } catch (const RuntimeError& e) {
                    second = Second::Nothing;
                    sizing_ = TouchstoneError{true, e.number, e.description};
                } catch (...) {
                    second = Second::Nothing;
                    sizing_ = TouchstoneError{true, 7, "Out of memory"};
                }
            },
            [&](int i) {
                if (second != Second::Nothing)
                    guarded(chunk(i).storeFailure, [&] { store(chunk(i), second == Second::Store); });
            });
        if (sizing_) {
            result.Error = *sizing_;
            return result;
        }
        if (failure) {
            if (std::optional<LineFailure> earlier = firstStoreFailure()) failure = earlier;
            result.Error = failure->error();
            return result;
        }
        if (!final_) {  // the scan agrees with HasOptionLine; kept as a guard
            result.Error = TouchstoneError{false, 0, ": misssing header (#) line in SnP file."};
            return result;
        }
        if (network_ == 0) {
            result.Error = TouchstoneError{false, 0, " in S data section of SnP file."};
            return result;
        }
        if (std::optional<LineFailure> f = firstStoreFailure()) {
            result.Error = f->error();
            return result;
        }
        finish();
        result.Data = std::move(d_);
        return result;
    }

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
    void cut(const ParseOptions& options) {
        if (text_.substr(0, 3) == "\xEF\xBB\xBF") text_.remove_prefix(3);
        const std::size_t size = text_.size();
        int n = 1;
        threads_ = 1;
        if (size > options.ParallelAbove) {
            threads_ = options.Threads > 0 ? options.Threads
                                           : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
            const std::size_t wanted = static_cast<std::size_t>(threads_) *
                                       static_cast<std::size_t>(std::max(1, options.ChunksPerThread));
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

    // A data line's frequency field, read only where the scan needs its value:
    // most lines' frequencies matter only to the storing pass, which reads
    // every number anyway. A frequency beyond range on a line before the
    // scan's first fault is found by the storing pass's checking run (in the
    // same words, with its own line number), which runs before any fault is
    // reported; a line the scan stops at has its own frequency read first.
    struct FrequencyField {
        std::string_view text;
        long long line = 0;
        std::optional<double> value;
        double read() {
            if (!value) value = FieldNumber(text);
            return *value;
        }
    };

    // The checking scan of one chunk: every line's kind, option lines read,
    // data lines' value counts and the frequencies that decide where the
    // noise block starts.
    void scan(Chunk& c) const {
        std::string_view f[MaxFields];
        const char* p = c.begin;
        long long line = 0;
        FrequencyField previous, current;
        while (p < c.end) {
            int count = 0;
            const char* next = CountLineFields(p, c.end, f[0], count);
            const bool ok = lineWork(line, c.failure, [&] {
                if (count == 0 || f[0] == "'") return;
                const char first = f[0].front();
                if (first == '#') {
                    ScanLine(p, c.end, f, MaxFields, count);
                    c.lastOption = readOptionLine(f, count);
                    return;
                }
                if (first == '[') {
                    if (IsTouchstone2Keyword(std::string_view(p, static_cast<std::size_t>(next - p))))
                        throw FileError{true, "  Touchstone 2.0 keyword files ([Version]) are not supported"};
                    throw RuntimeError(rterr::TypeMismatch, "Type mismatch: \"" + std::string(f[0]) + "\" is not a number");
                }
                current = FrequencyField{f[0], line, std::nullopt};
                if (count < std::min(NoiseValues, networkValues_)) {
                    current.read();  // a frequency beyond range is this line's first fault
                    throw tooFewValues(0);
                }
                dataLine(c, current, previous, count, line);
                previous = current;
            });
            if (!ok) return;
            if (next < c.end || (next > p && (next[-1] == '\n' || next[-1] == '\r'))) ++line;
            c.lines = line;
            p = next;
        }
        // The next chunk may need this chunk's last frequency.
        if (c.data > 0) lineWork(previous.line, c.failure, [&] { c.lastF = previous.read(); });
    }

    void dataLine(Chunk& c, FrequencyField& freq, FrequencyField& previous, int count, long long line) const {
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
            if (count == NoiseValues) c.firstF = freq.read();
        }
        if (count != NoiseValues && c.notFive < 0) {
            freq.read();
            c.notFive = i;
            c.notFiveLine = line;
            c.notFiveCount = count;
        }
        if (c.noiseCandidate < 0) {
            // Should the previous frequency be beyond range, the fault is
            // given to this line here; the checking run of the storing pass
            // then finds it on its own line, which comes first.
            if (i >= 1 && count == NoiseValues && freq.read() <= previous.read()) c.noiseCandidate = i;
            if (c.noiseCandidate < 0 && count < networkValues_ && c.shortNetwork < 0) {
                freq.read();
                c.shortNetwork = i;
                c.shortNetworkLine = line;
            }
        }
        ++c.data;
    }

    // Joins the scans in file order: line numbers, the option line in force,
    // where the noise block starts, the points of each block, and the first
    // faulty line. Chunks from the faulty one on are read only up to it.
    std::optional<LineFailure> merge() {
        static const OptionState none;
        const OptionState* option = &none;
        long long firstLine = 0;
        bool inNoise = false, anyData = false;
        double lastF = 0.0;
        for (Chunk& c : chunks_) {
            c.firstLine = firstLine;
            c.option = option;
            c.firstNetwork = network_;
            c.firstNoise = noise_;
            c.startsInNoise = inNoise;
            std::optional<LineFailure> failure;
            if (c.data > 0) {
                long long start = 0;  // data index where the noise block begins
                if (!inNoise)
                    start = anyData && c.firstCount == NoiseValues && c.firstF <= lastF ? 0 : c.noiseCandidate;
                c.noiseStart = inNoise ? -1 : start;
                if (start != 0 && c.shortNetwork >= 0) {
                    failure = tooFewValues(c.shortNetworkLine);
                } else if ((inNoise || start == 0) && c.notFive >= 0) {
                    failure = noiseValueCount(c.notFiveCount, c.notFiveLine);
                } else if (inNoise) {
                    noise_ += c.data;
                } else if (start < 0) {
                    network_ += c.data;
                } else {
                    network_ += start;
                    noise_ += c.data - start;
                    inNoise = true;
                }
                lastF = c.lastF;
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

    void allocate() {
        const int network = static_cast<int>(std::min<long long>(network_, INT32_MAX - 1));
        const int noise = static_cast<int>(std::min<long long>(noise_, INT32_MAX - 1));
        if (network != network_ || noise != noise_) rterr::raise(rterr::Overflow);
        // Sized once and not cleared: the storing pass writes every point,
        // so each page is touched once. Only the spare slots are set here.
        d_.SFreqs.ResizeForOverwrite(network);
        d_.RawS.ResizeForOverwrite(network, ports_);
        d_.NoiseFreqs.ResizeForOverwrite(noise);
        d_.RawNoise.NFmin.ResizeForOverwrite(noise);
        d_.RawNoise.GammaOpt.ResizeForOverwrite(noise);
        d_.RawNoise.Rn.ResizeForOverwrite(noise);
        d_.SFreqs(network) = 0.0;
        for (int i = 1; i <= ports_; ++i)
            for (int j = 1; j <= ports_; ++j) d_.RawS(network, i, j) = Complex{};
        d_.NoiseFreqs(noise) = 0.0;
        d_.RawNoise.NFmin(noise) = 0.0f;
        d_.RawNoise.GammaOpt(noise) = Complex{};
        d_.RawNoise.Rn(noise) = 0.0f;
    }

    // The storing pass of one chunk: every number read into its slot. With
    // `keep` false it only runs the checks of reading (numbers beyond range).
    void store(Chunk& c, bool keep) {
        if (static_cast<std::size_t>(&c - chunks_.data()) > last_) return;
        std::string_view f[MaxFields];
        double v[MaxFields];
        OptionState option = *c.option;
        long long network = c.firstNetwork, noise = c.firstNoise, data = 0;
        const char* p = c.begin;
        for (long long line = 0; p < c.end && line != c.stopLine; ++line) {
            const char* q = p;
            while (q < c.end && (*q == ' ' || *q == '\t' || *q == ',')) ++q;
            int count = 0;
            if (q == c.end || *q == '\n' || *q == '\r' || *q == '!' || *q == '\'') {
                p = ScanLine(p, c.end, f, 0, count);  // blank or comment line
                continue;
            }
            if (*q == '#') {
                p = ScanLine(p, c.end, f, MaxFields, count);
                if (!lineWork(c.firstLine + line, c.storeFailure, [&] { option = readOptionLine(f, count); })) return;
                continue;
            }
            const char* next = nullptr;
            const bool ok = lineWork(c.firstLine + line, c.storeFailure, [&] {
                next = ReadLineNumbers(q, c.end, v, MaxFields, count);
                if (c.startsInNoise || (c.noiseStart >= 0 && data >= c.noiseStart)) {
                    ++data;
                    noiseLine(v, option, keep ? noise++ : -1);
                } else {
                    ++data;
                    networkLine(v, count, option, keep ? network++ : -1);
                }
            });
            if (!ok) return;
            p = next;
        }
    }

    void networkLine(const double* v, int count, const OptionState& o, long long p) {
        if (count < networkValues_) throw tooFewValues(0);
        const double freq = rt::checked(v[0] * o.Factor);
        if (p < 0) return;
        if (p >= network_) rterr::raise(rterr::SubscriptRange);
        d_.SFreqs.Data()[p] = freq;
        Complex* out = d_.RawS.Data() + p * ports_ * ports_;
        if (ports_ == 1) {
            out[0] = Complex{v[1], v[2]};
        } else {
            // File order S11, S21, S12, S22; storage order S11, S12, S21, S22.
            out[0] = Complex{v[1], v[2]};
            out[2] = Complex{v[3], v[4]};
            out[1] = Complex{v[5], v[6]};
            out[3] = Complex{v[7], v[8]};
        }
    }

    void noiseLine(const double* v, const OptionState& o, long long p) {
        const double freq = rt::checked(v[0] * o.Factor);
        const float nfMin = rt::CSng(v[1]);
        double angle = v[3];
        if (angle < 0.0 && o.Polar) angle += 360.0;
        const float rn = rt::CSng(v[4]);
        if (p < 0) return;
        if (p >= noise_) rterr::raise(rterr::SubscriptRange);
        d_.NoiseFreqs.Data()[p] = freq;
        d_.RawNoise.NFmin.Data()[p] = nfMin;
        d_.RawNoise.GammaOpt.Data()[p] = Complex{v[2], angle};
        d_.RawNoise.Rn.Data()[p] = rn;
    }

    std::optional<LineFailure> firstStoreFailure() const {
        for (const Chunk& c : chunks_)
            if (c.storeFailure) return c.storeFailure;
        return std::nullopt;
    }

    void finish() {
        d_.NumPorts = ports_;
        d_.FreqUnit = final_->FreqUnit;
        d_.ParamType = final_->ParamType;
        d_.Format = final_->Format;
        d_.RefImpedance = final_->RefImpedance;
        d_.LastSIndex = static_cast<int>(network_ - 1);
        d_.LastNoiseIndex = static_cast<int>(noise_ - 1);
        d_.HasNoise = noise_ > 0;
    }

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

}  // namespace

std::string TouchstoneError::BoxText() const {
    if (Unexpected) return "File Load Error SP25 - " + std::to_string(Number) + "  " + Text;
    return "File load error" + Text;
}

std::string TouchstoneError::BoxTitle() const { return Unexpected ? std::string() : "SnP File Error"; }

platform::MsgIcon TouchstoneError::BoxIcon() const {
    return Unexpected ? platform::MsgIcon::None : platform::MsgIcon::Exclamation;
}

std::size_t TouchstoneData::Bytes() const {
    return SFreqs.Bytes() + NoiseFreqs.Bytes() + RawS.Bytes() + RawNoise.NFmin.Bytes() +
           RawNoise.GammaOpt.Bytes() + RawNoise.Rn.Bytes();
}

int SnpPortCount(std::string_view title, TouchstoneError& error) {
    const std::string limited = ": SnP files currently limited to 1-port and 2-port devices ";
    error = TouchstoneError{};
    const char digit = title.size() >= 2 ? title[title.size() - 2] : '\0';
    if (digit < '0' || digit > '9') {
        error.Text = ": file extension does not conform to SnP convention";
        return 0;
    }
    if (WholeNumber(title.substr(title.size() - 2))) {
        error.Text = limited;
        return 0;
    }
    if (digit != '1' && digit != '2') {
        error.Text = limited;
        return 0;
    }
    return digit - '0';
}

TouchstoneResult ParseTouchstone(std::string_view text, int numPorts, const ParseOptions& options) {
    TouchstoneResult result;
    try {
        if (numPorts != 1 && numPorts != 2) rterr::raise(rterr::InvalidCall);
        result = Parser(text, numPorts, options).run();
    } catch (const RuntimeError& e) {
        result.Error = TouchstoneError{true, e.number, e.description};
    } catch (const std::bad_alloc&) {
        result.Error = TouchstoneError{true, 7, "Out of memory"};
    }
    return result;
}

TouchstoneResult ReadTouchstone(std::string_view fileTitle, std::string_view text) {
    TouchstoneResult result;
    const int ports = SnpPortCount(fileTitle, result.Error);
    if (ports == 0) return result;
    return ParseTouchstone(text, ports);
}

}  // namespace quobix::sparam
