// The Touchstone parser: every message text, the option line, the comment and
// separator rules, the network and noise blocks.
//
// Where the numbers come from: unless a comment says otherwise, an expected
// number is the fixture's own text read back (pairs are stored unconverted,
// so equality is exact), or the fixture's frequency times the unit factor of
// the option line (1e-6, 1e-3, 1 or 1000 to MHz), compared exactly where the
// product is exact in binary and with EXPECT_DOUBLE_EQ (4 ulp) where it is not.
// Line numbers count from 0, the first line of the fixture.
#include "sparam/calc/TouchstoneReader.h"

#include <gtest/gtest.h>

#include <string>

using namespace quobix;
using namespace quobix::sparam;

namespace {

const char* const TwoPort = "# GHZ S MA R 50\n";
const char* const Line1GHz = "1 0.1 10 0.2 20 0.3 30 0.4 40\n";

TouchstoneData parsed(const std::string& text, const char* title = "amp.s2p") {
    TouchstoneResult r = ReadTouchstone(title, text);
    EXPECT_TRUE(r.Ok()) << r.Error.BoxText();
    return r.Ok() ? std::move(*r.Data) : TouchstoneData{};
}

std::string failure(const std::string& text, const char* title = "amp.s2p") {
    const TouchstoneResult r = ReadTouchstone(title, text);
    EXPECT_FALSE(r.Ok()) << text;
    return r.Ok() ? std::string() : r.Error.BoxText();
}

}  // namespace

TEST(TouchstoneReader, EveryFileErrorHasItsExactText) {
    struct Case { const char* title; std::string text; std::string box; };
    const Case cases[] = {
        {"amp.txt", TwoPort, "File load error: file extension does not conform to SnP convention"},
        {"s", TwoPort, "File load error: file extension does not conform to SnP convention"},
        {"amp.s12", TwoPort, "File load error: SnP files currently limited to 1-port and 2-port devices "},
        {"amp.s3p", TwoPort, "File load error: SnP files currently limited to 1-port and 2-port devices "},
        {"amp.s2p", "! no option line\n1 0.5 0\n", "File load error: misssing header (#) line in SnP file."},
        {"amp.s2p", "! units\n# THZ S MA R 50\n",
         "File load error in line number: 1.  Check frequency units for proper format"},
        {"amp.s2p", "# GHZ G MA R 50\n", "File load error:  S-parameter format only - this is a G-parameter file type"},
        {"amp.s2p", "# GHZ h MA R 50\n", "File load error:  S-parameter format only - this is a H-parameter file type"},
        {"amp.s2p", "# GHZ Y MA R 50\n", "File load error:  S-parameter format only - this is a Y-parameter file type"},
        {"amp.s2p", "# GHZ Z MA R 50\n", "File load error:  S-parameter format only - this is a Z-parameter file type"},
        {"amp.s2p", "! a\n! b\n# GHZ MA R 50\n",
         "File load error in line number: 2.   Missing parameter type (e.g., S, Y, Z, G, H)"},
        {"amp.s2p", "# GHZ Q MA R 50\n", "File load error in line number: 0.   Check for proper parameter type format"},
        {"amp.s2p", "# GHZ S XY R 50\n",
         "File load error in line number: 0.   Check for proper S-parameter MA/DB/RI complex number format."},
        {"amp.s2p", "# GHZ S MA R 5O\n",
         "File load error in line number: 0.  Check characteristic impedance for proper numeric format"},
        {"amp.s2p", "# GHZ S MA R 50\n! only comments\n", "File load error in S data section of SnP file."},
        {"amp.s2p", "[Version] 2.0\n# GHZ S MA R 50\n",
         "File load error in line number: 0.  Touchstone 2.0 keyword files ([Version]) are not supported"},
        {"amp.s2p", "# GHZ S MA R 50\n  [number of ports] 2\n",
         "File load error in line number: 1.  Touchstone 2.0 keyword files ([Version]) are not supported"},
        // A bracket that is no keyword of that format is just not a number.
        {"amp.s2p", "# GHZ S MA R 50\n1 0.1 10 0.2 20 0.3 30 0.4 40\n[2] 0.1 10 0.2 20 0.3 30 0.4 40\n",
         "File Load Error SP25 - 13  Type mismatch: \"[2]\" is not a number (line number: 2)"},
        // UTF-16 text, with either byte-order mark, is named as such.
        {"amp.s2p", std::string("\xFF\xFE#\0 \0G\0H\0Z\0", 10),
         "File load error: the file is UTF-16 text. Save it as ASCII or UTF-8 text and load it again."},
        {"amp.s2p", std::string("\xFE\xFF\0#\0 \0G\0H\0Z", 10),
         "File load error: the file is UTF-16 text. Save it as ASCII or UTF-8 text and load it again."},
        // Fields that are present are checked as before, also when later ones are left out.
        {"amp.s2p", "# GHZ MA\n", "File load error in line number: 0.   Missing parameter type (e.g., S, Y, Z, G, H)"},
        {"amp.s2p", "# GHZ Y\n", "File load error:  S-parameter format only - this is a Y-parameter file type"},
        {"amp.s2p", "# KHZ S XY\n",
         "File load error in line number: 0.   Check for proper S-parameter MA/DB/RI complex number format."},
        {"amp.s2p", "# PHZ\n", "File load error in line number: 0.  Check frequency units for proper format"},
    };
    for (const Case& c : cases) EXPECT_EQ(failure(c.text, c.title), c.box) << c.title << ": " << c.text;
}

TEST(TouchstoneReader, FileErrorsAndUnexpectedFailuresHaveTheirBoxes) {
    const TouchstoneResult file = ReadTouchstone("amp.txt", "");
    EXPECT_EQ(file.Error.BoxTitle(), "SnP File Error");
    EXPECT_EQ(file.Error.BoxIcon(), platform::MsgIcon::Exclamation);
    const TouchstoneResult unexpected = ReadTouchstone("amp.s1p", "# MHZ S RI\n1 0.5\n");
    EXPECT_TRUE(unexpected.Error.Unexpected);
    EXPECT_EQ(unexpected.Error.BoxTitle(), "");
    EXPECT_EQ(unexpected.Error.BoxIcon(), platform::MsgIcon::None);
}

TEST(TouchstoneReader, ShortLinesAndHugeNumbersFailWithTheirLineNumber) {
    struct Case { const char* title; std::string text; std::string box; };
    const Case cases[] = {
        // A one-port line with one value is an error, not a copy of the previous point.
        {"amp.s1p", "# MHZ S RI R 50\n1 0.5 0\n2 0.5\n", "File Load Error SP25 - 9  Too few values (line number: 2)"},
        {"amp.s1p", "# MHZ S RI R 50\n1000\n", "File Load Error SP25 - 9  Too few values (line number: 1)"},
        {"amp.s2p", "# MHZ S RI R 50\n1 1 2 3 4 5 6 7 ! eight values\n",
         "File Load Error SP25 - 9  Too few values (line number: 1)"},
        {"amp.s2p", std::string(TwoPort) + Line1GHz + "0.5 1.0 0.5 60\n",
         "File Load Error SP25 - 9  Too few values (line number: 2)"},
        // Frequencies are double: beyond double precision in the file, or
        // after the unit factor (1e306 GHz is 1e309 MHz).
        {"amp.s1p", "# MHZ S RI R 50\n1e999 0.5 0\n", "File Load Error SP25 - 6  Overflow (line number: 1)"},
        {"amp.s1p", "# GHZ S RI R 50\n1e306 0.5 0\n", "File Load Error SP25 - 6  Overflow (line number: 1)"},
        {"amp.s1p", "# MHZ S RI R 50\n1 1e999 0\n", "File Load Error SP25 - 6  Overflow (line number: 1)"},
        // The reference impedance is single: beyond it, or beyond double, names its line.
        {"amp.s1p", "# MHZ S RI R 1e39\n1 0.5 0\n", "File Load Error SP25 - 6  Overflow (line number: 0)"},
        {"amp.s1p", "! x\n# MHZ S RI R 1e400\n1 0.5 0\n", "File Load Error SP25 - 6  Overflow (line number: 1)"},
        // NFmin and rn are single.
        {"amp.s2p", std::string(TwoPort) + Line1GHz + "0.5 1e39 0.5 60 0.2\n", "File Load Error SP25 - 6  Overflow (line number: 2)"},
        // Noise lines hold exactly five values.
        {"amp.s2p", std::string(TwoPort) + Line1GHz + "0.5 1.0 0.5 60 0.2\n0.7 1.0 0.5 60 0.2 9\n",
         "File Load Error SP25 - 9  A noise line holds five values: frequency, NFmin, magnitude and angle of Gamma-opt, rn "
         "(line number: 3)"},
        {"amp.s2p", std::string(TwoPort) + Line1GHz + "0.5 1.0 0.5 60 0.2\n0.7 1.0 0.5 60\n",
         "File Load Error SP25 - 9  Too few values (line number: 3)"},
        {"amp.s2p", std::string(TwoPort) + Line1GHz + "0.5 1.0 0.5 60 0.2\n" + Line1GHz,
         "File Load Error SP25 - 9  A noise line holds five values: frequency, NFmin, magnitude and angle of Gamma-opt, rn "
         "(line number: 3)"},
        // A rising line of five values is a network line, short of values.
        {"amp.s2p", std::string(TwoPort) + Line1GHz + "2 1.0 0.5 60 0.2\n", "File Load Error SP25 - 9  Too few values (line number: 2)"},
        // The first faulty line is named, whatever kind of fault comes later.
        {"amp.s2p", std::string(TwoPort) + "1 2 3\n# GHZ Q MA R 50\n[Version] 2.0\n", "File Load Error SP25 - 9  Too few values (line number: 1)"},
        {"amp.s2p", std::string(TwoPort) + Line1GHz + "2 1 1e999 0 0 0 0 0 0\n3 4\n", "File Load Error SP25 - 6  Overflow (line number: 2)"},
        // A frequency beyond range on a network line is named on its own line,
        // whatever comes after it: nothing, a short line, or a noise line
        // compared with it.
        {"amp.s2p", std::string(TwoPort) + Line1GHz + "1e999 1 0 0 0 0 0 0 0\n" + Line1GHz, "File Load Error SP25 - 6  Overflow (line number: 2)"},
        {"amp.s2p", std::string(TwoPort) + Line1GHz + "1e999 1 0 0 0 0 0 0 0\n3 4\n", "File Load Error SP25 - 6  Overflow (line number: 2)"},
        {"amp.s2p", std::string(TwoPort) + Line1GHz + "1e999 1 0 0 0 0 0 0 0\n1 0.5 1.0 0.5 60\n", "File Load Error SP25 - 6  Overflow (line number: 2)"},
        {"amp.s2p", std::string(TwoPort) + Line1GHz + "1e999 1 0 0 0 0 0 0 0\n2 0.5 1.0 0.5\n", "File Load Error SP25 - 6  Overflow (line number: 2)"},
        // A line short of network values with its frequency beyond range,
        // named when the scans are joined (the noise line after it reads that
        // frequency first): the frequency is still the line's first fault.
        {"amp.s2p", std::string(TwoPort) + "1.000000 0.5 0.5 0.5 x 0.5 0.5 0.5 0.5\n1E400 0.5 0.5 0.5 0.5 0.5\n1.000000 0.5 0.5 0.5 0.5\n",
         "File Load Error SP25 - 6  Overflow (line number: 2)"},
    };
    for (const Case& c : cases) EXPECT_EQ(failure(c.text, c.title), c.box) << c.text;
}

TEST(TouchstoneReader, InfiniteAndNonNumbersAreRefusedWithTheirLineNumber) {
    // 20 log10 of the largest double is 6165.6 dB: a dB magnitude above it
    // has no linear value, as 1e999 has none in the other formats.
    struct Case { const char* title; std::string text; std::string box; };
    const Case cases[] = {
        {"amp.s1p", "# MHZ S DB R 50\n1000 7000 -30\n", "File Load Error SP25 - 6  Overflow (line number: 1)"},
        {"amp.s1p", "# MHZ S DB R 50\n1000 -3 -30\n2000 6166 -30\n", "File Load Error SP25 - 6  Overflow (line number: 2)"},
        {"amp.s2p", "# GHZ S DB R 50\n1 -1 0 -2 0 -3 0 1e4 0\n", "File Load Error SP25 - 6  Overflow (line number: 1)"},
        {"amp.s2p", "! x\n# GHZ S DB R 50\n1 -1 0 -2 0 -3 0 -4 0\n2 -1 0 7000 0 -3 0 -4 0\n",
         "File Load Error SP25 - 6  Overflow (line number: 3)"},
        {"amp.s1p", "# MHZ S RI R 50\n1 nan 0\n", "File Load Error SP25 - 13  Type mismatch: \"nan\" is not a number (line number: 1)"},
        {"amp.s1p", "# MHZ S MA R 50\n1 0.5 -INF\n",
         "File Load Error SP25 - 13  Type mismatch: \"-INF\" is not a number (line number: 1)"},
        {"amp.s1p", "# MHZ S DB R 50\n1 -3 0\nInfinity -3 0\n",
         "File Load Error SP25 - 13  Type mismatch: \"Infinity\" is not a number (line number: 2)"},
        {"amp.s2p", std::string(TwoPort) + Line1GHz + Line1GHz + "+nan(1) 1 0 0 0 0 0 0 0\n",
         "File Load Error SP25 - 13  Type mismatch: \"+nan(1)\" is not a number (line number: 3)"},
        {"amp.s2p", std::string(TwoPort) + Line1GHz + "0.5 1.0 0.5 -NaN 0.2\n",
         "File Load Error SP25 - 13  Type mismatch: \"-NaN\" is not a number (line number: 2)"},
        // The first faulty line is named, whichever comes later.
        {"amp.s2p", std::string(TwoPort) + "1 2 3 inf 5 6 7 8 9\n2 1 2\n",
         "File Load Error SP25 - 13  Type mismatch: \"inf\" is not a number (line number: 1)"},
    };
    for (const Case& c : cases) EXPECT_EQ(failure(c.text, c.title), c.box) << c.text;

    // Still read as they always were: dB values within range, large linear
    // magnitudes, and fields that merely start with letters (read as 0).
    // (6165 dB is read from a file of one point; between two points the
    // interpolation's single precision sets a lower limit, tested below.)
    EXPECT_EQ(parsed("# MHZ S DB R 50\n1 6165 0\n", "amp.s1p").RawS(0, 1, 1).Re, 6165.0);
    const TouchstoneData db = parsed("# MHZ S DB R 50\n1 770 0\n2 -7000 0\n", "amp.s1p");
    EXPECT_EQ(db.RawS(0, 1, 1).Re, 770.0);
    EXPECT_EQ(db.RawS(1, 1, 1).Re, -7000.0);
    EXPECT_EQ(parsed("# MHZ S MA R 50\n1 7000 0\n", "amp.s1p").RawS(0, 1, 1).Re, 7000.0);
    const TouchstoneData words = parsed("# MHZ S RI R 50\n1 information 0\n2 na n\n", "amp.s1p");
    EXPECT_EQ(words.RawS(0, 1, 1), (Complex{0, 0}));
    EXPECT_EQ(words.RawS(1, 1, 1), (Complex{0, 0}));
}

// Between two points the interpolation reads values in single precision: a
// value beyond it, as stored or (dB magnitudes) as turned linear, would stop
// the display of every data set, so it is refused at load with its line. The
// limits: the largest single, 3.4028234663852886E+38, and 20 log10 of it,
// 770.63678838... dB. A file of one point is not interpolated between points
// and keeps what it holds; so does a noise block of one point.
TEST(TouchstoneReader, ValuesBeyondSingleBetweenPointsAreRefusedWithTheirLine) {
    const std::string overflow = "File Load Error SP25 - 6  Overflow (line number: ";
    struct Case { const char* title; std::string text; std::string box; };  // box empty: the file loads
    const Case cases[] = {
        {"amp.s1p", "# GHZ S RI R 50\n1 3.4028234663852886e38 -3.4028234663852886e38\n2 0 0\n", ""},
        {"amp.s1p", "# GHZ S RI R 50\n1 0.5 0\n2 0.5 -3.4028236e38\n", overflow + "2)"},
        {"amp.s1p", "# GHZ S MA R 50\n1 3.4028234663852886e38 -3.4028234663852886e38\n2 0 0\n", ""},
        {"amp.s1p", "# GHZ S MA R 50\n1 3.4028236e38 0\n2 0.5 0\n", overflow + "1)"},
        {"amp.s1p", "# GHZ S MA R 50\n1 0.5 0\n2 0.5 3.4028236e38\n", overflow + "2)"},
        {"amp.s1p", "# GHZ S DB R 50\n1 770.63678838 3.4028234663852886e38\n2 -7000 0\n", ""},
        {"amp.s1p", "# GHZ S DB R 50\n1 -3 0\n2 770.63678839 0\n", overflow + "2)"},
        {"amp.s1p", "# GHZ S DB R 50\n1 -3 -3.4028236e38\n2 -3 0\n", overflow + "1)"},
        {"amp.s2p", "# GHZ S DB R 50\n1 0 0 0 0 0 0 0 0\n2 0 0 0 0 0 0 770.63678839 0\n", overflow + "2)"},
        {"amp.s1p", "# GHZ S RI R 50\n1 1e300 -3.4028236e38\n", ""},
        {"amp.s1p", "# GHZ S DB R 50\n1 6165 3.4028236e38\n", ""},
        // |Gamma-opt| of a noise block.
        {"amp.s2p", std::string(TwoPort) + Line1GHz + "2 0.1 10 0.2 20 0.3 30 0.4 40\n1 0.5 3.4028234663852886e38 9e99 0.2\n"
                    "2 0.5 0.5 60 0.2\n", ""},
        {"amp.s2p", std::string(TwoPort) + Line1GHz + "2 0.1 10 0.2 20 0.3 30 0.4 40\n1 0.5 0.5 60 0.2\n"
                    "2 0.5 3.4028236e38 60 0.2\n", overflow + "4)"},
        {"amp.s2p", std::string(TwoPort) + Line1GHz + "2 0.1 10 0.2 20 0.3 30 0.4 40\n1 0.5 3.4028236e38 60 0.2\n", ""},
    };
    for (const Case& c : cases) {
        const TouchstoneResult r = ReadTouchstone(c.title, c.text);
        EXPECT_EQ(r.Ok() ? std::string() : r.Error.BoxText(), c.box) << c.text;
    }
}

// A frequency is refused beyond single precision in MHz, as the unit makes
// it, in a file of one point too, on a network line or a noise line; up to
// the largest single (3.4028234663852886E+38) it loads. Within each block a
// frequency may repeat the one before it but not fall below it; in a
// two-port file a line of five values that does not rise after network lines
// starts the noise block. Frequencies are compared in MHz, whatever units the
// option lines give.
TEST(TouchstoneReader, FrequenciesBeyondSingleOrFallingAreRefusedWithTheirLine) {
    const std::string overflow = "File Load Error SP25 - 6  Overflow (line number: ";
    const std::string falls = "File load error in line number: ";
    const std::string fallsText =
        ".  Frequencies must rise: this line's frequency is lower than that of the data line before it";
    const std::string net = " 2 20 0.1 30 0.4 40\n";  // S21, S12, S22 of a two-port line
    struct Case { const char* title; std::string text; std::string box; };  // box empty: the file loads
    const Case cases[] = {
        {"amp.s1p", "# MHZ S MA R 50\n1000 0.5 0\n1E39 0.5 0\n", overflow + "2)"},
        {"amp.s1p", "# MHZ S MA R 50\n1E39 0.5 0\n", overflow + "1)"},
        {"amp.s1p", "# MHZ S MA R 50\n-1E39 0.5 0\n", overflow + "1)"},
        {"amp.s1p", "# MHZ S MA R 50\n1000 0.5 0\n3.4028234663852886e38 0.5 0\n", ""},
        {"amp.s1p", "# MHZ S MA R 50\n1000 0.5 0\n3.4028236e38 0.5 0\n", overflow + "2)"},
        {"amp.s1p", "# GHZ S MA R 50\n1 0.5 0\n1E36 0.5 0\n", overflow + "2)"},
        {"amp.s1p", "# HZ S MA R 50\n1 0.5 0\n1E39 0.5 0\n", ""},  // 1E33 MHz
        {"amp.s2p", std::string(TwoPort) + Line1GHz + "2 0.1 10 0.2 20 0.3 30 0.4 40\n1 0.5 0.5 60 0.2\n"
                    "1E36 0.5 0.5 60 0.2\n", overflow + "4)"},
        // Falls in a two-port network block, a one-port one and a noise block.
        {"amp.s2p", std::string(TwoPort) + "1.0 0.50 10" + net + "1.5 0.55 15" + net + "2.0 0.60 20" + net +
                    "1.8 0.90 90" + net + "2.4 0.80 80" + net + "3.0 0.70 70" + net, falls + "4" + fallsText},
        {"amp.s1p", "# MHZ S MA R 50\n1000 0.5 10\n2000 0.6 20\n1500 0.9 90\n3000 0.7 70\n", falls + "3" + fallsText},
        {"amp.s2p", std::string(TwoPort) + Line1GHz + "3 0.1 10 0.2 20 0.3 30 0.4 40\n! noise\n1 1.0 0.5 60 0.2\n"
                    "2 2.0 0.5 60 0.2\n1.5 5.0 0.5 60 0.2\n2.5 3.0 0.5 60 0.2\n", falls + "6" + fallsText},
        // A fall right after a repeat; repeats load, also with five values
        // (a one-port file has no noise block).
        {"amp.s1p", "# MHZ S MA R 50\n1000 0.5 10\n2000 0.6 20\n2000 0.9 90\n1999 0.7 70\n", falls + "4" + fallsText},
        {"amp.s1p", "# MHZ S MA R 50\n1000 0.5 10\n2000 0.6 20\n2000 0.9 90\n3000 0.7 70\n3000 1 0.5 60 0.2\n", ""},
        // So a one-port line of five values that falls is a fall.
        {"amp.s1p", "# MHZ S MA R 50\n1000 0.5 10\n2000 0.6 20\n1500 0.9 90 0.1 0.2\n", falls + "3" + fallsText},
        // Files joined from parts in different units: 2000 MHz then 2.5 GHz
        // rises; 2 GHz then 1500 MHz falls; a noise block in MHz starts below
        // the last network line in GHz; 1.5 GHz after 2000 MHz falls in it.
        {"amp.s1p", "# MHZ S MA R 50\n1000 0.5 10\n2000 0.6 20\n# GHZ S MA R 50\n2.5 0.65 25\n3 0.7 30\n", ""},
        {"amp.s1p", "# GHZ S MA R 50\n1 0.5 10\n2 0.6 20\n# MHZ S MA R 50\n1500 0.9 90\n1600 0.7 70\n", falls + "4" + fallsText},
        {"amp.s2p", std::string(TwoPort) + Line1GHz + "3 0.1 10 0.2 20 0.3 30 0.4 40\n# MHZ S MA R 50\n1000 1.0 0.5 60 0.2\n"
                    "2000 2.0 0.5 60 0.2\n", ""},
        {"amp.s2p", std::string(TwoPort) + Line1GHz + "3 0.1 10 0.2 20 0.3 30 0.4 40\n1 1.0 0.5 60 0.2\n"
                    "2 2.0 0.5 60 0.2\n# MHZ S MA R 50\n1500 5.0 0.5 60 0.2\n", falls + "6" + fallsText},
        // One edge written in two units is one frequency, a repeat: 2.007 GHz
        // is stored above 2007 MHz, 1.003 GHz below 1003 MHz.
        {"amp.s1p", "# GHZ S MA R 50\n2 0.5 10\n2.007 0.6 20\n# MHZ S MA R 50\n2007 0.7 30\n2007 0.8 40\n2100 0.9 50\n", ""},
        {"amp.s2p", std::string(TwoPort) + Line1GHz + "1.003 0.1 10 0.2 20 0.3 30 0.4 40\n# MHZ S MA R 50\n"
                    "1003 1.0 0.5 60 0.2\n2000 2.0 0.5 60 0.2\n", ""},
        // A line's own faults come before its fall: too few values, a field
        // that is no number.
        {"amp.s2p", std::string(TwoPort) + Line1GHz + "2 0.6 20" + net + "1.5 0.1 10 0.2\n",
         "File Load Error SP25 - 9  Too few values (line number: 3)"},
        {"amp.s2p", std::string(TwoPort) + Line1GHz + "2 0.6 20" + net + "1.5 0.1 nan" + net,
         "File Load Error SP25 - 13  Type mismatch: \"nan\" is not a number (line number: 3)"},
    };
    for (const Case& c : cases) {
        const TouchstoneResult r = ReadTouchstone(c.title, c.text);
        EXPECT_EQ(r.Ok() ? std::string() : r.Error.BoxText(), c.box) << c.text;
    }
}

TEST(TouchstoneReader, TitlesNameThePortCount) {
    TouchstoneError e;
    EXPECT_EQ(SnpPortCount("amp.s2p", e), 2);
    EXPECT_EQ(SnpPortCount("AMP.S1P", e), 1);
    EXPECT_EQ(SnpPortCount("Bal Load 1.s2p", e), 2);
    EXPECT_EQ(SnpPortCount("amp.s12", e), 0);
}

TEST(TouchstoneReader, OptionLineGivesUnitFormatTypeAndImpedance) {
    const TouchstoneData d = parsed("# GHz S MA R 50\n1 0.5 -30 0.2 10 0.1 5 0.4 -60\n");
    EXPECT_EQ(d.FreqUnit, "GHZ");
    EXPECT_EQ(d.Format, "MA");
    EXPECT_EQ(d.ParamType, "S");
    EXPECT_EQ(d.RefImpedance, 50.0f);
    EXPECT_EQ(d.SFreqs(0), 1000.0);

    struct Unit { const char* line; double mhz; };
    for (const Unit u : {Unit{"# hz s ri r 75", 1e-6}, Unit{"# KHZ S DB R 75", 0.001}, Unit{"# MHz S RI R 75", 1.0}}) {
        const TouchstoneData one = parsed(std::string(u.line) + "\n1 0.5 0\n", "x.s1p");
        EXPECT_EQ(one.SFreqs(0), u.mhz) << u.line;  // 1 x factor: exact
        EXPECT_EQ(one.RefImpedance, 75.0f);
    }
    // Every option line is read; the last one wins.
    const TouchstoneData last = parsed("# GHZ S MA R 50\n# MHZ S DB R 25\n1 -3 0\n", "x.s1p");
    EXPECT_EQ(last.Format, "DB");
    EXPECT_EQ(last.RefImpedance, 25.0f);
    EXPECT_EQ(last.SFreqs(0), 1.0);
}

TEST(TouchstoneReader, TwoPortPairsAreStoredInFileOrderUnconverted) {
    const TouchstoneData d = parsed("# GHZ S RI R 50\n1 1 2 3 4 5 6 7 8\n2 -1 -2 -3 -4 -5 -6 -7 -8\n3 0 0 0 0 0 0 0 0\n");
    EXPECT_EQ(d.NumPorts, 2);
    EXPECT_EQ(d.LastSIndex, 2);
    EXPECT_EQ(d.SFreqs.Upper(), 3);
    EXPECT_EQ(d.SFreqs(2), 3000.0);
    EXPECT_EQ(d.SFreqs(3), 0.0);  // the spare slot
    EXPECT_EQ(d.RawS(0, 1, 1), (Complex{1, 2}));
    EXPECT_EQ(d.RawS(0, 2, 1), (Complex{3, 4}));
    EXPECT_EQ(d.RawS(0, 1, 2), (Complex{5, 6}));
    EXPECT_EQ(d.RawS(0, 2, 2), (Complex{7, 8}));
    EXPECT_EQ(d.RawS(1, 2, 2), (Complex{-7, -8}));
    EXPECT_FALSE(d.HasNoise);
    EXPECT_EQ(d.LastNoiseIndex, -1);

    const TouchstoneData one = parsed("# MHZ S DB R 50\n100 -20 45 ignored\n", "x.s1p");
    EXPECT_EQ(one.RawS(0, 1, 1), (Complex{-20, 45}));
    EXPECT_EQ(one.RawS.Ports(), 1);
}

TEST(TouchstoneReader, CommentsSeparatorsAndLineEndsFollowTheTextRules) {
    const std::string text =
        "\xEF\xBB\xBF! header remark\r\n"
        "' another remark\r"
        "  # GHZ S MA R 50 ! trailing remark\n"
        "\n"
        "1,0.1\t10 0.2 20 0.3 30 0.4 40 ! note\r\n"
        "   2 0.5 50 0.6 60 0.7 70 0.8 80\n";
    const TouchstoneData d = parsed(text);
    EXPECT_EQ(d.LastSIndex, 1);
    EXPECT_EQ(d.RawS(0, 1, 1), (Complex{0.1, 10}));
    EXPECT_EQ(d.RawS(1, 2, 2), (Complex{0.8, 80}));
}

TEST(TouchstoneReader, DataLinesBeforeTheOptionLineHaveFrequencyZero) {
    const TouchstoneData d = parsed("1 0.5 0\n# GHZ S MA R 50\n2 0.5 0\n", "x.s1p");
    EXPECT_EQ(d.SFreqs(0), 0.0);
    EXPECT_EQ(d.SFreqs(1), 2000.0);
}

TEST(TouchstoneReader, NoiseBlockStartsAtTheFirstFrequencyThatDoesNotRise) {
    const std::string net = std::string(TwoPort) + "2 1 0 1 0 1 0 1 0\n4 1 0 1 0 1 0 1 0\n6 1 0 1 0 1 0 1 0\n";
    struct Case { std::string noise; int lastS; std::vector<double> noiseFreqs; };
    const Case cases[] = {
        {"2 0.5 0.6 -45 0.2\n4 0.6 0.5 30 0.3\n6 0.7 0.4 60 0.4\n", 2, {2000, 4000, 6000}},
        // A noise block starting at the last network frequency.
        {"6 0.5 0.6 45 0.2\n8 0.6 0.5 30 0.3\n", 2, {6000, 8000}},
        // A single noise point, repeated frequencies within the noise block.
        {"3 0.5 0.6 45 0.2\n", 2, {3000}},
        {"3 0.5 0.6 45 0.2\n3 0.5 0.6 45 0.2\n3 0.5 0.6 45 0.2\n", 2, {3000, 3000, 3000}},
    };
    for (const Case& c : cases) {
        const TouchstoneData d = parsed(net + c.noise);
        EXPECT_EQ(d.LastSIndex, c.lastS);
        EXPECT_TRUE(d.HasNoise);
        ASSERT_EQ(d.LastNoiseIndex, static_cast<int>(c.noiseFreqs.size()) - 1) << c.noise;
        for (int i = 0; i <= d.LastNoiseIndex; ++i) EXPECT_EQ(d.NoiseFreqs(i), c.noiseFreqs[i]);
    }
    const TouchstoneData d = parsed(net + cases[0].noise);
    EXPECT_EQ(d.RawNoise.NFmin(0), 0.5f);
    EXPECT_EQ(d.RawNoise.GammaOpt(1), (Complex{0.5, 30}));
    EXPECT_EQ(d.RawNoise.Rn(2), 0.4f);
}

TEST(TouchstoneReader, ARepeatedFrequencyWithNineValuesStaysNetworkData) {
    // A sweep joined from two bands repeats 2 GHz; the line after it, and a
    // noise block after them, are read as what they are.
    const std::string text = std::string(TwoPort) +
                             "1 0.1 1 0.2 2 0.3 3 0.4 4\n2 0.1 1 0.2 2 0.3 3 0.4 4\n"
                             "2 0.5 0.6 70 0.8 9 9 9 9\n3 1.5 0.4 -60 0.2 9 9 9 9\n"
                             "2 0.5 0.6 -70 0.8\n";
    const TouchstoneData d = parsed(text);
    ASSERT_EQ(d.LastSIndex, 3);
    const double mhz[] = {1000, 2000, 2000, 3000};
    for (int p = 0; p <= 3; ++p) EXPECT_EQ(d.SFreqs(p), mhz[p]) << p;
    EXPECT_EQ(d.RawS(2, 1, 1), (Complex{0.5, 0.6}));
    EXPECT_EQ(d.RawS(3, 2, 2), (Complex{9, 9}));
    EXPECT_EQ(d.LastNoiseIndex, 0);
    EXPECT_EQ(d.NoiseFreqs(0), 2000.0);
    EXPECT_EQ(d.RawNoise.GammaOpt(0), (Complex{0.6, 290}));  // MA: -70 raised by 360

    // An edge written in GHz, then in MHz (stored a unit in the last place
    // below), is stored as the first writing gives it: a repeat.
    const TouchstoneData edge = parsed("# GHZ S MA R 50\n2 0.5 10\n2.007 0.6 20\n# MHZ S MA R 50\n2007 0.7 30\n", "x.s1p");
    ASSERT_EQ(edge.LastSIndex, 2);
    EXPECT_EQ(edge.SFreqs(1), 2.007 * 1000);
    EXPECT_EQ(edge.SFreqs(2), edge.SFreqs(1));
    EXPECT_EQ(edge.RawS(2, 1, 1), (Complex{0.7, 30}));

    // A one-port file repeats its last frequency with three values.
    const TouchstoneData one = parsed("# MHZ S RI R 50\n1 0.1 0\n2 0.2 0\n2 0.3 0\n", "x.s1p");
    EXPECT_EQ(one.LastSIndex, 2);
    EXPECT_FALSE(one.HasNoise);
}

TEST(TouchstoneReader, ATwoBandAnalyserFileLoadsEveryPointAsNetworkData) {
    // Band 1: 10 MHz to 1 GHz in 10 MHz steps (100 points); band 2: 1 GHz to
    // 6 GHz in 50 MHz steps (101 points); 1 GHz appears in both.
    std::string text = "! two-band sweep\n# MHZ S DB R 50\n";
    for (int i = 1; i <= 100; ++i) text += std::to_string(10 * i) + " -20 10 15 -170 -40 30 -25 45\n";
    for (int i = 0; i <= 100; ++i) text += std::to_string(1000 + 50 * i) + " -18 -5 12 160 -38 20 -22 15\n";
    const TouchstoneData d = parsed(text);
    ASSERT_EQ(d.LastSIndex, 200);
    EXPECT_FALSE(d.HasNoise);
    EXPECT_EQ(d.SFreqs(99), 1000.0);
    EXPECT_EQ(d.SFreqs(100), 1000.0);
    EXPECT_EQ(d.RawS(99, 1, 1), (Complex{-20, 10}));
    EXPECT_EQ(d.RawS(100, 1, 1), (Complex{-18, -5}));
    EXPECT_EQ(d.SFreqs(200), 6000.0);
}

TEST(TouchstoneReader, AFieldSolverFileWithAShortOptionLineLoads) {
    // "# GHZ S MA" leaves out "R 50"; 201 points, 0 to 20 GHz in 0.1 GHz steps.
    std::string text = "! Exported from a field solver\n! Port impedance 50 ohm\n# GHZ S MA\n";
    for (int i = 0; i <= 200; ++i) text += std::to_string(i / 10) + "." + std::to_string(i % 10) + " 0.1 -90 0.95 -10 0.95 -10 0.1 -90\n";
    const TouchstoneData d = parsed(text);
    ASSERT_EQ(d.LastSIndex, 200);
    EXPECT_FALSE(d.HasNoise);
    EXPECT_EQ(d.RefImpedance, 50.0f);
    EXPECT_EQ(d.Format, "MA");
    EXPECT_DOUBLE_EQ(d.SFreqs(123), 12300.0);  // 12.3 GHz: 12.3 x 1000, not exact in binary
    EXPECT_EQ(d.RawS(200, 2, 1), (Complex{0.95, -10}));
}

TEST(TouchstoneReader, OptionFieldsLeftOutAtTheEndTakeTheirDefaults) {
    // Defaults of the Touchstone format: GHZ, S, MA, R 50.
    struct Case { const char* option; const char* unit; const char* format; float ohms; double mhz; };
    const Case cases[] = {
        {"#", "GHZ", "MA", 50, 1000},           {"# MHZ", "MHZ", "MA", 50, 1},
        {"# khz s", "KHZ", "MA", 50, 0.001},   {"# GHZ S MA", "GHZ", "MA", 50, 1000},
        {"# MHZ S RI", "MHZ", "RI", 50, 1},     {"# HZ S DB R", "HZ", "DB", 50, 1e-6},
        {"# GHZ S RI R 75", "GHZ", "RI", 75, 1000},
    };
    for (const Case& c : cases) {
        const TouchstoneData d = parsed(std::string(c.option) + " ! remark\n1 0.5 -30\n", "x.s1p");
        EXPECT_EQ(d.FreqUnit, c.unit) << c.option;
        EXPECT_EQ(d.ParamType, "S") << c.option;
        EXPECT_EQ(d.Format, c.format) << c.option;
        EXPECT_EQ(d.RefImpedance, c.ohms) << c.option;
        EXPECT_EQ(d.SFreqs(0), c.mhz) << c.option;  // 1 x factor: exact
    }
}

TEST(TouchstoneReader, FrequenciesKeepDoublePrecision) {
    // Four lines 1 kHz apart near 10 GHz, given in Hz. In single precision
    // (24-bit mantissa, 1024 Hz between neighbours at 1e10) they collapse.
    std::string text = "# HZ S RI R 50\n";
    for (int i = 0; i < 4; ++i) text += "1000000" + std::to_string(i) + "000 0." + std::to_string(i + 1) + " 0 0 0 0 0 0 0\n";
    const TouchstoneData d = parsed(text);
    ASSERT_EQ(d.LastSIndex, 3);
    EXPECT_FALSE(d.HasNoise);
    // 10000000000 + i * 1000 Hz times 1e-6 is 10000.00i MHz within rounding (4 ulp).
    for (int i = 0; i < 4; ++i) EXPECT_DOUBLE_EQ(d.SFreqs(i), 10000.0 + 0.001 * i) << i;
    EXPECT_EQ(d.RawS(3, 1, 1), (Complex{0.4, 0}));
}

TEST(TouchstoneReader, AFirstDataLineAtZeroHertzIsANetworkPoint) {
    const TouchstoneData d = parsed("# GHZ S RI R 50\n0 1 0 0 0 0 0 1 0\n1 0.9 0 0 0 0 0 0.9 0\n");
    EXPECT_EQ(d.LastSIndex, 1);
    EXPECT_EQ(d.SFreqs(0), 0.0);
    EXPECT_FALSE(d.HasNoise);
    const TouchstoneData negative = parsed("# MHZ S RI R 50\n-5 1 0\n", "x.s1p");
    EXPECT_EQ(negative.SFreqs(0), -5.0);
}

TEST(TouchstoneReader, AHundredThousandPointFileLoads) {
    // Far beyond 32768 lines and 16-bit indices.
    const int points = 100000;
    std::string text = "# MHZ S RI R 50\n";
    for (int i = 1; i <= points; ++i) text += std::to_string(i) + " 1 0 2 0 3 0 4 0\n";
    text += "1 1.5 0.5 -20 0.3\n";
    const TouchstoneData d = parsed(text);
    ASSERT_EQ(d.LastSIndex, points - 1);
    EXPECT_EQ(d.SFreqs(points - 1), static_cast<double>(points));
    EXPECT_EQ(d.RawS(points - 1, 2, 2), (Complex{4, 0}));
    EXPECT_EQ(d.LastNoiseIndex, 0);
    EXPECT_EQ(d.RawNoise.NFmin(0), 1.5f);
}

TEST(TouchstoneReader, NegativeNoiseAnglesAreRaisedInPolarFormatsOnly) {
    const char* noise = "1 0.1 1 0.2 2 0.3 3 0.4 4\n0.5 0.6 0.5 -45 0.2\n";
    struct Case { const char* option; double angle; };
    for (const Case c : {Case{"# GHZ S MA R 50\n", 315}, Case{"# GHZ S DB R 50\n", 315}, Case{"# GHZ S RI R 50\n", -45}}) {
        const TouchstoneData d = parsed(std::string(c.option) + noise);
        EXPECT_EQ(d.RawNoise.GammaOpt(0).Im, c.angle) << c.option;
        EXPECT_EQ(d.RawNoise.GammaOpt(0).Re, 0.5);
    }
}
