// The storing pass of the Touchstone reader: the arrays sized once from the
// joined scans, then every number read into its slot.
#include "sparam/calc/TouchstoneParser.h"
#include "sparam/calc/TouchstoneText.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace quobix::sparam::touchstone {

namespace {

constexpr double SingleLargest = std::numeric_limits<float>::max();

// A value the interpolation cannot narrow to single precision: an overflow,
// in the words the interpolation would use.
void checkSingle(double value) {
    if (std::fabs(value) > SingleLargest) rterr::raise(rterr::Overflow);
}

// A line's frequency in MHz. The analyser's frequencies are single-precision
// quantities (the analysis list and what it shows): one beyond that range is
// an overflow of its line, in a file of one point as in any other.
double frequencyMHz(double value, const OptionState& o) {
    const double freq = rt::checked(StoredMHz(value, o.Factor));
    checkSingle(freq);
    return freq;
}

}  // namespace

void Parser::allocate() {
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

void Parser::store(Chunk& c, bool keep) {
    if (static_cast<std::size_t>(&c - chunks_.data()) > last_) return;
    std::string_view f[MaxFields];
    double v[MaxFields];
    OptionState option = *c.option;
    long long network = c.firstNetwork, noise = c.firstNoise, data = 0, run = 0;
    // The data line before, within the chunk: its product, its factor and
    // its stored frequency.
    double before = 0.0, beforeFactor = 0.0, beforeStored = 0.0;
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
            if (!lineWork(c.firstLine + line, c.storeFailure, [&] { option = readOptionLine(f, count); })) break;
            continue;
        }
        const char* next = nullptr;
        const bool ok = lineWork(c.firstLine + line, c.storeFailure, [&] {
            next = ReadLineNumbers(q, c.end, v, MaxFields, count);
            // The first noise line is not above the network line before it;
            // it starts its block.
            const bool startsNoise = !c.startsInNoise && data == c.noiseStart;
            const bool inNoise = c.startsInNoise || (c.noiseStart >= 0 && data >= c.noiseStart);
            const long long slot = inNoise ? noise : network;
            const double freq = inNoise ? noiseLine(v, option, keep ? noise++ : -1)
                                        : networkLine(v, count, option, keep ? network++ : -1);
            double stored = freq;
            if (data == 0) {
                c.firstDataLine = line;
                c.firstFreq = freq;
                c.firstFactor = option.Factor;
                c.firstContinues = !startsNoise;
                c.firstInNoise = inNoise;
                c.firstSlot = slot;
                run = 1;
            } else if (!startsNoise) {
                const double compared = SnappedMHz(freq, option.Factor, before, beforeFactor);
                if (compared <= before) {
                    if (compared < before) throw fallingFrequency(0);
                    // A repeat: the frequency stored before it.
                    stored = beforeStored;
                    if (stored != freq && keep) (inNoise ? d_.NoiseFreqs : d_.SFreqs).Data()[slot] = stored;
                    if (run == data) ++run;
                }
            }
            before = freq;
            beforeFactor = option.Factor;
            beforeStored = stored;
            ++data;
        });
        if (!ok) break;
        p = next;
    }
    c.readData = data;
    c.firstRun = run;
    c.lastFreq = before;
    c.lastFactor = beforeFactor;
    c.lastStored = beforeStored;
}

// A fall across a cut is the first fault of the chunk after it: its first data
// line was read without fault, so any fault the storing pass found in the
// chunk lies on a later line.
void Parser::joinCuts(bool stored) {
    bool any = false;
    double before = 0.0, beforeFactor = 0.0, beforeStored = 0.0;
    for (std::size_t i = 0; i < chunks_.size() && i <= last_; ++i) {
        Chunk& c = chunks_[i];
        if (c.readData > 0) {
            if (any && c.firstContinues) {
                const double compared = SnappedMHz(c.firstFreq, c.firstFactor, before, beforeFactor);
                if (compared < before) {
                    c.storeFailure = fallingFrequency(c.firstLine + c.firstDataLine);
                    return;
                }
                // A repeat across the cut takes the frequency stored before
                // it, as in the storing pass.
                const double first = compared == before ? beforeStored : c.firstFreq;
                if (first != c.firstFreq) {
                    if (stored) {
                        double* f = (c.firstInNoise ? d_.NoiseFreqs : d_.SFreqs).Data() + c.firstSlot;
                        std::fill(f, f + c.firstRun, first);
                    }
                    if (c.firstRun == c.readData) c.lastStored = first;
                }
            }
            any = true;
            before = c.lastFreq;
            beforeFactor = c.lastFactor;
            beforeStored = c.lastStored;
        }
        if (c.storeFailure) return;
    }
}

double Parser::networkLine(const double* v, int count, const OptionState& o, long long p) {
    if (count < networkValues_) throw tooFewValues(0);
    const double freq = frequencyMHz(v[0], o);
    if (o.Db) dbMagnitudes(v);
    if (network_ > 1) singleValues(v, o.Db);
    if (p < 0) return freq;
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
    return freq;
}

// A magnitude in dB whose linear value lies beyond double precision is an
// overflow of its line, as such a number is in the other formats: the
// interpolation that turns it linear could not.
void Parser::dbMagnitudes(const double* v) const {
    constexpr double Plain = 6000.0;  // 10^300: every dB value up to this is in range
    for (int k = 1; k < networkValues_; k += 2)
        if (v[k] > Plain) (void)rt::Pow(10.0, v[k] / 20.0);
}

// Between two points the interpolation works in single precision: a value
// beyond it (a dB magnitude whose linear value is) would stop every later
// interpolation, so that no display could show any data set, the others
// included. It is an overflow of its line, as a number beyond double
// precision is. A single point is taken as it stands, and is not narrowed.
void Parser::singleValues(const double* v, bool db) const {
    constexpr double PlainDb = 770.0;  // 10^38.5: every dB value up to this is in range
    for (int k = 1; k < networkValues_; ++k) {
        if (!db || k % 2 == 0)
            checkSingle(v[k]);
        else if (v[k] > PlainDb)
            (void)rt::CSng(rt::Pow(10.0, v[k] / 20.0));  // as the interpolation turns it linear
    }
}

double Parser::noiseLine(const double* v, const OptionState& o, long long p) {
    const double freq = frequencyMHz(v[0], o);
    const float nfMin = rt::CSng(v[1]);
    double angle = v[3];
    if (angle < 0.0 && o.Polar) angle += 360.0;
    const float rn = rt::CSng(v[4]);
    if (noise_ > 1) checkSingle(v[2]);  // |Gamma-opt| between noise points, as S-parameters above
    if (p < 0) return freq;
    if (p >= noise_) rterr::raise(rterr::SubscriptRange);
    d_.NoiseFreqs.Data()[p] = freq;
    d_.RawNoise.NFmin.Data()[p] = nfMin;
    d_.RawNoise.GammaOpt.Data()[p] = Complex{v[2], angle};
    d_.RawNoise.Rn.Data()[p] = rn;
    return freq;
}

std::optional<LineFailure> Parser::firstStoreFailure() const {
    for (const Chunk& c : chunks_)
        if (c.storeFailure) return c.storeFailure;
    return std::nullopt;
}

void Parser::finish() {
    d_.NumPorts = ports_;
    d_.FreqUnit = final_->FreqUnit;
    d_.ParamType = final_->ParamType;
    d_.Format = final_->Format;
    d_.RefImpedance = final_->RefImpedance;
    d_.LastSIndex = static_cast<int>(network_ - 1);
    d_.LastNoiseIndex = static_cast<int>(noise_ - 1);
    d_.HasNoise = noise_ > 0;
}

}  // namespace quobix::sparam::touchstone
