// A text cut into chunks and parsed on several threads gives the same data, to
// the bit, and the same message as one thread, wherever the cuts fall.
#include "sparam/calc/TouchstoneReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <string>
#include <vector>

using namespace quobix;
using namespace quobix::sparam;

namespace {

// A two-port file with what makes chunk borders interesting: line ends of
// every kind, comments, blank lines, option lines that change the unit and
// the format halfway, repeated frequencies, and a noise block. Frequencies
// are whole MHz, written in the unit in force; an option line comes with a
// rise, so that no repeat hangs on the rounding of a unit factor.
std::string makeFile(unsigned seed, int networkLines, int noiseLines) {
    std::mt19937 gen(seed);
    std::uniform_real_distribution<double> value(-1.0, 1.0);
    std::uniform_int_distribution<int> pick(0, 99);
    const char* breaks[] = {"\n", "\r\n", "\r"};
    auto lineBreak = [&] { return std::string(breaks[pick(gen) % 3]); };
    std::string text = "! generated\r\n# GHZ S MA R 50" + lineBreak();
    long long freq = 1000;  // MHz
    double perMHz = 0.001;  // of the unit in force
    auto written = [&] { return std::to_string(static_cast<double>(freq) * perMHz); };
    for (int i = 0; i < networkLines; ++i) {
        const int r = pick(gen);
        if (r < 3) text += "! remark" + lineBreak();
        if (r == 3) text += lineBreak();
        if (r == 4) {
            const bool mhz = pick(gen) < 50;
            text += (mhz ? "# MHZ S RI R 50" : "# KHZ S DB R 50") + lineBreak();
            perMHz = mhz ? 1.0 : 1000.0;
        }
        if (r >= 10 || r == 4) freq += 1 + pick(gen);  // otherwise the frequency repeats
        std::string line = written();
        for (int k = 0; k < 8; ++k) line += (pick(gen) < 10 ? "\t" : " ") + std::to_string(value(gen));
        text += line + (r == 5 ? " ! note" : "") + lineBreak();
    }
    for (int i = 0; i < noiseLines; ++i) {
        freq = i == 0 ? freq / 2 : freq + pick(gen) % 3;  // rises or repeats
        text += written() + "," + std::to_string(value(gen) + 2) + " " + std::to_string(value(gen) / 2 + 0.5) +
                " " + std::to_string(180 * value(gen)) + " " + std::to_string(value(gen) + 1) + lineBreak();
    }
    return text;
}

template <class T>
bool sameBits(const T* a, const T* b, std::size_t bytes) {
    return bytes == 0 || std::memcmp(a, b, bytes) == 0;
}

void expectSame(const TouchstoneResult& one, const TouchstoneResult& many, const std::string& what) {
    ASSERT_EQ(one.Ok(), many.Ok()) << what;
    if (!one.Ok()) {
        EXPECT_EQ(one.Error.BoxText(), many.Error.BoxText()) << what;
        return;
    }
    const TouchstoneData& a = *one.Data;
    const TouchstoneData& b = *many.Data;
    EXPECT_EQ(a.Format, b.Format) << what;
    EXPECT_EQ(a.FreqUnit, b.FreqUnit) << what;
    EXPECT_EQ(a.RefImpedance, b.RefImpedance) << what;
    EXPECT_EQ(a.LastSIndex, b.LastSIndex) << what;
    EXPECT_EQ(a.LastNoiseIndex, b.LastNoiseIndex) << what;
    EXPECT_EQ(a.HasNoise, b.HasNoise) << what;
    ASSERT_EQ(a.Bytes(), b.Bytes()) << what;
    EXPECT_TRUE(sameBits(a.SFreqs.Data(), b.SFreqs.Data(), a.SFreqs.Bytes())) << what;
    EXPECT_TRUE(sameBits(a.RawS.Data(), b.RawS.Data(), a.RawS.Bytes())) << what;
    EXPECT_TRUE(sameBits(a.NoiseFreqs.Data(), b.NoiseFreqs.Data(), a.NoiseFreqs.Bytes())) << what;
    EXPECT_TRUE(sameBits(a.RawNoise.NFmin.Data(), b.RawNoise.NFmin.Data(), a.RawNoise.NFmin.Bytes())) << what;
    EXPECT_TRUE(sameBits(a.RawNoise.GammaOpt.Data(), b.RawNoise.GammaOpt.Data(), a.RawNoise.GammaOpt.Bytes())) << what;
    EXPECT_TRUE(sameBits(a.RawNoise.Rn.Data(), b.RawNoise.Rn.Data(), a.RawNoise.Rn.Bytes())) << what;
}

ParseOptions chunked(int threads, int chunksPerThread = 8) {
    ParseOptions o;
    o.Threads = threads;
    o.ParallelAbove = 0;
    o.MinChunkBytes = 1;
    o.ChunksPerThread = chunksPerThread;
    return o;
}

ParseOptions oneThread() {
    ParseOptions o;
    o.Threads = 1;
    return o;
}

}  // namespace

TEST(TouchstoneParallel, EveryChunkingGivesTheSameDataToTheBit) {
    for (unsigned seed = 1; seed <= 4; ++seed) {
        const std::string text = makeFile(seed, 60 + 40 * static_cast<int>(seed), seed % 3 == 0 ? 0 : 25);
        const TouchstoneResult one = ParseTouchstone(text, 2, oneThread());
        ASSERT_TRUE(one.Ok()) << one.Error.BoxText();
        EXPECT_EQ(one.Data->HasNoise, seed % 3 != 0);
        for (int threads : {2, 3, 4, 6, 9, 14, 23, 40})
            expectSame(one, ParseTouchstone(text, 2, chunked(threads)), "seed " + std::to_string(seed) + ", " +
                                                                               std::to_string(threads) + " chunks");
    }
}

TEST(TouchstoneParallel, EveryLineCanStartAChunk) {
    // A short file padded with a comment line at its end, then at its start:
    // as the padding grows by one character, the cut between two chunks moves
    // from the file's middle to its end, then from its middle to its first
    // line, so that a cut falls before every line. In two or three chunks
    // one chunk holds a run of lines (an option line inside it, say); in
    // eight per thread nearly every line is a chunk.
    struct Case { const char* text; int ports; };
    const Case cases[] = {
        // The noise block starts at the last network frequency; repeated
        // frequencies in both blocks.
        {"# GHZ S MA R 50\n1 1 0 1 0 1 0 1 0\n2 1 0 1 0 1 0 1 0\n2 2 0 2 0 2 0 2 0\n3 1 0 1 0 1 0 1 0\n"
         "3 0.5 0.4 -10 0.2\n3 0.6 0.4 -20 0.2\n4 0.7 0.4 -30 0.2\n",
         2},
        // An option line in the middle changes unit and format.
        {"! head\n# GHZ S MA R 50\n1 1 0 1 0 1 0 1 0\n# MHZ S RI R 75\n2000 1 0 1 0 1 0 1 0\n1500 0.5 0.4 -10 0.2\n",
         2},
        // A one-port file with a repeated point and lines of five values.
        {"# MHZ S DB\n10 -1 5\n20 -2 6\n20 -3 7\n30 -4 8\n30 1 0.5 -90 0.3\n40 1 0.5 -80 0.3\n", 1},
        // Units changed: a noise block in MHz below the last network line in
        // GHz (and above it in the digits), and a noise line in GHz that falls
        // below the one in MHz before it.
        {"# GHZ S MA R 50\n1 1 0 1 0 1 0 1 0\n3 1 0 1 0 1 0 1 0\n# MHZ S MA R 50\n1000 0.5 0.4 -10 0.2\n"
         "2000 0.5 0.4 -10 0.2\n# GHZ S MA R 50\n1.5 0.5 0.4 -10 0.2\n",
         2},
        // An edge written in GHz, then in MHz, is one frequency: 2.007 GHz is
        // stored above 2007 MHz, 1.003 GHz below 1003 MHz (the noise block).
        {"# GHZ S MA R 50\n2 1 0 1 0 1 0 1 0\n2.007 1 0 1 0 1 0 1 0\n# MHZ S RI R 50\n2007 2 0 2 0 2 0 2 0\n"
         "2007 3 0 3 0 3 0 3 0\n2100 1 0 1 0 1 0 1 0\n",
         2},
        {"# GHZ S MA R 50\n1 1 0 1 0 1 0 1 0\n1.003 1 0 1 0 1 0 1 0\n# MHZ S MA R 50\n1003 0.5 0.4 -10 0.2\n"
         "2000 0.5 0.4 -10 0.2\n",
         2},
        // Faults: a noise line of other than five values; short network data.
        {"# GHZ S MA R 50\n1 1 0 1 0 1 0 1 0\n1 0.5 0.4 -10 0.2\n2 0.5 0.4 -10 0.2 7\n", 2},
        {"# GHZ S MA R 50\n1 1 0 1 0 1 0 1 0\n2 0.5 0.4 -10 0.2\n", 2},
    };
    for (const Case& c : cases) {
        const std::string core = c.text;
        for (std::size_t pad = 0; pad <= 2 * core.size(); ++pad) {
            const std::string padding = "!" + std::string(pad, 'x') + "\n";
            for (const std::string& text : {core + padding, padding + core}) {
                const TouchstoneResult one = ParseTouchstone(text, c.ports, oneThread());
                for (int threads : {2, 3})
                    for (int perThread : {1, 8})
                        expectSame(one, ParseTouchstone(text, c.ports, chunked(threads, perThread)), text);
            }
        }
    }
}

TEST(TouchstoneParallel, EveryChunkingNamesTheSameFaultyLine) {
    const std::string good = makeFile(11, 120, 30);
    // Faults placed by the character position where they are inserted.
    const std::string faults[] = {
        "\n2 1 2\n",                      // too few values anywhere
        "\n# GHZ Q MA R 50\n",            // an option line that fails
        "\n[Version] 2.0\n",              // a keyword line
        "\n[x] 1 2 3 4 5 6 7 8\n",        // a bracket that is not a keyword
        "\n1 1e999 0 0 0 0 0 0 0\n",      // a number beyond double precision
        "\n1e999 1 0 0 0 0 0 0 0\n",      // a frequency beyond it
        "\n1E39 1 0 0 0 0 0 0 0\n",       // a frequency beyond single precision
        "\n1 0 0 -NaN 0 0 0 0 0\n",       // a value that is no number
        "\ninf 1 0 0 0 0 0 0 0\n",        // an infinite frequency
        "\n5 1 2 3 4 5 6\n",              // seven values: short as a network line, not five as a noise line
        "\n5 1 2 3 4\n",                  // five values: a noise line, or short network data
        "\n5 1 2 3 4 5 6 7 8\n",          // a network line whose frequency falls
    };
    for (const std::string& fault : faults) {
        for (std::size_t at : {good.size() / 5, good.size() / 2, good.size() - 40}) {
            // Insert after the next line break so that the fault is a line of its own.
            std::size_t cut = good.find_first_of("\r\n", at);
            if (cut == std::string::npos) cut = good.size();
            const std::string text = good.substr(0, cut) + fault + good.substr(cut);
            const TouchstoneResult one = ParseTouchstone(text, 2, oneThread());
            for (int threads : {2, 7, 33})
                expectSame(one, ParseTouchstone(text, 2, chunked(threads)), fault + " at " + std::to_string(at));
        }
    }
}

TEST(TouchstoneParallel, LargeTextsAreCutByDefault) {
    // Above the default threshold (4 MB) a parse uses several chunks; the
    // result is that of one thread.
    std::string text = "# MHZ S RI R 50\n";
    for (int i = 1; text.size() < (5u << 20); ++i) text += std::to_string(i) + " 0.125 -0.5 1 2 3 4 5 6\n";
    ParseOptions many;
    many.Threads = 4;
    expectSame(ParseTouchstone(text, 2, oneThread()), ParseTouchstone(text, 2, many), "5 MB");
}

TEST(TouchstoneParallel, ANumberBeyondSinglePrecisionBeforeAnotherFaultIsNamedAtEveryThreadCount) {
    // Line 2 holds 1E39 (beyond single precision between points, or as a
    // frequency); a later line is faulty too: it starts with "nan", or holds
    // too few values.
    // Line 2 is the first faulty line, with its own error, however many
    // chunks the text is cut into.
    struct Case {
        int ports;
        std::string text;
    };
    const std::string net = " 0.1 0 0 0 0 0 0 0\n";
    const Case cases[] = {
        {1, "# MHZ S RI R 50\n1 0.1 0\n2 1E39 0\nnan 0.1 0\n4 0.1 0\n5 0.1 0\n6 0.1 0\n7 0.1 0\n"},
        {2, "# MHZ S RI R 50\n1" + net + "2 1E39 0 0 0 0 0 0 0\nnan" + net + "4" + net + "5" + net},
        {2, "# MHZ S RI R 50\n1" + net + "2 1E39 0 0 0 0 0 0 0\n3" + net + "4 0.1 0\n5" + net},
        {1, "# MHZ S RI R 50\n1 0.1 0\n2 1E39 0\n3 0.1\n4 0.1 0\n"},
        // A frequency beyond single precision, in a file of one point or more.
        {1, "# MHZ S RI R 50\n1 0.1 0\n1E39 0.1 0\nnan 0.1 0\n4 0.1 0\n5 0.1 0\n6 0.1 0\n"},
        {2, "# MHZ S RI R 50\n1" + net + "1E39" + net + "3" + net + "4 0.1 0\n5" + net},
        {1, "# MHZ S RI R 50\n! one point\n1E39 0.1 0\n3 0.1\n"},
    };
    for (const auto& [ports, text] : cases) {
        for (int threads : {1, 2, 4, 8}) {
            ParseOptions o = chunked(threads);
            o.ChunksPerThread = 1;
            const TouchstoneResult r = ParseTouchstone(text, ports, o);
            ASSERT_FALSE(r.Ok());
            EXPECT_EQ(r.Error.BoxText(), "File Load Error SP25 - 6  Overflow (line number: 2)")
                << ports << " ports, " << threads << " threads";
        }
    }
}

TEST(TouchstoneParallel, AFallingFrequencyOnOrBesideACutIsNamedAtEveryThreadCount) {
    // An 8 MB two-port file of lines of one length, its size a multiple of 32:
    // cut into 8, 16 or 32 chunks of at least 256 KB (1, 2, 4 or 8 threads,
    // eight chunks each), it is always cut after the line that holds its
    // middle byte. One line's frequency falls below the line before it: the
    // line before that one, the last line of a chunk, the first line of the
    // next, or the line after it.
    const std::string header = "# MHZ S RI R 50\n";
    auto line = [](long long mhz) { return std::to_string(mhz) + " 0.125 -0.5 1 2 3 4 5 6\n"; };
    const std::size_t length = line(100000000).size();
    const std::size_t lines = ((8u << 20) - header.size()) / length;
    std::string padding = "!";
    while ((header.size() + lines * length + padding.size() + 1) % 32 != 0) padding += "x";
    padding += "\n";
    const std::size_t size = header.size() + lines * length + padding.size();
    const long long middle = static_cast<long long>((size / 2 - header.size()) / length);  // a data line's index
    for (long long fall : {middle - 1, middle, middle + 1, middle + 2}) {
        std::string text = header;
        text.reserve(size);
        for (long long i = 0; i < static_cast<long long>(lines); ++i)
            text += line(100000000 + i - (i == fall ? 2 : 0));
        text += padding;
        ASSERT_EQ(text.size(), size);
        const std::string box = "File load error in line number: " + std::to_string(fall + 1) +
                                ".  Frequencies must rise: this line's frequency is lower than that of the data line "
                                "before it";
        for (int threads : {1, 2, 4, 8}) {
            ParseOptions o;
            o.Threads = threads;
            const TouchstoneResult r = ParseTouchstone(text, 2, o);
            ASSERT_FALSE(r.Ok()) << "line " << fall + 1 << ", " << threads << " threads";
            EXPECT_EQ(r.Error.BoxText(), box) << threads << " threads";
        }
    }
}

TEST(TouchstoneParallel, AFallAcrossChunksOfCommentsOrOnTheLastChunkIsNamedAtEveryThreadCount) {
    // Lines of one length, comments too: cut into n chunks (one per thread),
    // a text of `size` bytes ends its i-th chunk after the line that holds
    // byte size / n * i.
    auto data = [](long long mhz) { return std::to_string(mhz) + " 0.125 -0.5 1 2 3 4 5 6\n"; };
    const long long lines = 64;
    const long long first = 2000000;  // MHz; down to first - lines, the same number of digits
    const std::size_t length = data(first).size();
    const std::string header = "# MHZ S RI R 50 !" + std::string(length - 18, 'x') + "\n";
    const std::string comment = "!" + std::string(length - 2, 'x') + "\n";
    // Each text: the kind of each line (0 data, 1 comment) and the line whose
    // frequency falls below that of the data line before it.
    struct Text {
        std::string what;
        std::vector<int> kinds;
        long long fall;
    };
    std::vector<Text> texts;
    // Comments from a quarter to three quarters of the text: with four or
    // more chunks, one holds only comments between the falling lines.
    Text between{"comments between", std::vector<int>(lines, 0), 3 * lines / 4};
    for (long long i = lines / 4; i < 3 * lines / 4; ++i) between.kinds[i] = 1;
    texts.push_back(between);
    // The fall on the last chunk's first line.
    for (int n : {2, 4, 8}) {
        const long long lastCut = static_cast<long long>(lines * length / n * (n - 1) / length);
        texts.push_back({"first line of the last of " + std::to_string(n) + " chunks", std::vector<int>(lines, 0), lastCut + 1});
    }
    for (const Text& t : texts) {
        std::string text = header;
        for (long long i = 1; i < lines; ++i) text += t.kinds[i] ? comment : data(first + i - (i == t.fall ? lines : 0));
        ASSERT_EQ(text.size(), static_cast<std::size_t>(lines) * length);
        const std::string box = "File load error in line number: " + std::to_string(t.fall) +
                                ".  Frequencies must rise: this line's frequency is lower than that of the data line "
                                "before it";
        for (int threads : {1, 2, 4, 8}) {
            ParseOptions o = chunked(threads);
            o.ChunksPerThread = 1;
            const TouchstoneResult r = ParseTouchstone(text, 2, o);
            ASSERT_FALSE(r.Ok()) << t.what << ", " << threads << " threads";
            EXPECT_EQ(r.Error.BoxText(), box) << t.what << ", " << threads << " threads";
        }
    }
}

TEST(TouchstoneParallel, AnEdgeWrittenInTwoUnitsOnACutIsOneFrequencyAtEveryThreadCount) {
    // Lines of one length: cut into n chunks (one per thread), the text ends
    // a chunk after line 32. Lines 1 to 31 rise in GHz to an edge, line 32
    // sets MHz, and lines 33 and 34 repeat the edge in MHz: network lines
    // (2.007 GHz is stored above 2007 MHz), or the noise block's first two
    // lines (1.003 GHz is stored below 1003 MHz).
    const std::size_t length = 48;
    auto padded = [&](std::string s) { return s + " !" + std::string(length - s.size() - 3, 'x') + "\n"; };
    auto ghz = [](int mhz) { return std::to_string(mhz / 1000) + "." + std::to_string(1000 + mhz % 1000).substr(1); };
    for (bool noise : {false, true}) {
        const int edge = noise ? 1003 : 2007;
        const std::string values = noise ? " 0.5 0.4 -10 0.2" : " 0.1 0 0.2 0 0.3 0 0.4 0";
        std::string text = padded("# GHZ S RI R 50");
        for (int i = 1; i <= 31; ++i) text += padded(ghz(edge - 31 + i) + " 0.1 0 0.2 0 0.3 0 0.4 0");
        text += padded("# MHZ S RI R 50");
        for (int i = 33; i < 64; ++i) text += padded(std::to_string(edge + std::max(0, i - 34)) + values);
        ASSERT_EQ(text.size(), 64 * length);
        const TouchstoneResult one = ParseTouchstone(text, 2, oneThread());
        ASSERT_TRUE(one.Ok()) << one.Error.BoxText();
        const TouchstoneData& d = *one.Data;
        if (noise) {
            EXPECT_EQ(d.LastSIndex, 30);
            EXPECT_EQ(d.LastNoiseIndex, 30);
            EXPECT_EQ(d.NoiseFreqs(1), d.NoiseFreqs(0));
        } else {
            EXPECT_EQ(d.LastSIndex, 61);
            EXPECT_EQ(d.SFreqs(31), d.SFreqs(30));
            EXPECT_EQ(d.SFreqs(32), d.SFreqs(30));
        }
        for (int threads : {2, 4, 8}) {
            ParseOptions o = chunked(threads);
            o.ChunksPerThread = 1;
            expectSame(one, ParseTouchstone(text, 2, o), (noise ? "noise, " : "network, ") + std::to_string(threads) + " threads");
        }
    }
}
