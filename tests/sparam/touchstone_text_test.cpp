// Line, field and number rules of Touchstone text.
//
// Where the numbers come from: every expected number is the decimal text of
// its case read by hand (e.g. "2.5D-01" is 2.5 x 10^-1 = 0.25); the checks
// compare with EXPECT_DOUBLE_EQ (4 ulp) or exactly where the fast and the
// general reading must agree to the bit.
#include "core/RuntimeError.h"
#include "sparam/calc/TouchstoneText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <string>
#include <vector>

using namespace quobix;
using namespace quobix::sparam;

namespace {

// The lines of a text as ScanLine walks them, without their breaks.
std::vector<std::string> lines(std::string_view text) {
    // Walks the text with ScanLine and no field buffer (nullptr, 0), so only the returned start of
    // the next line matters and the count is ignored. The span from p to next still holds the line
    // break, which is trimmed before storing.
    std::vector<std::string> out;
    const char* end = text.data() + text.size();
    // Stops as soon as p reaches end, so "" gives no lines and a final break adds no empty line:
    // "a\n" gives {"a"}.
    for (const char* p = text.data(); p < end;) {
        int count = 0;
        const char* next = ScanLine(p, end, nullptr, 0, count);
        std::string_view line(p, static_cast<std::size_t>(next - p));
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
        out.emplace_back(line);
        p = next;
    }
    return out;
}

// max defaults to the size of the array f. The count ScanLine reports may run past max, so only
// the first min(n, max) views are copied: "a b c d" with max 2 gives {"a", "b"}.
std::vector<std::string> fields(std::string_view line, int max = 9) {
    std::string_view f[9];
    int n = 0;
    ScanLine(line.data(), line.data() + line.size(), f, max, n);
    return std::vector<std::string>(f, f + std::min(n, max));
}

}  // namespace

// CRLF counts as one break, and a lone CR or LF each end a line. In "a\r\r\nb" the first CR ends
// "a" alone, and the CRLF then ends an empty line. Comment text stays in the line because lines()
// does not split fields.
TEST(TouchstoneText, LinesEndAtCrLfLfOrCr) {
    using V = std::vector<std::string>;
    EXPECT_EQ(lines("a\r\nb\nc\rd"), (V{"a", "b", "c", "d"}));
    EXPECT_EQ(lines("a\n"), (V{"a"}));
    EXPECT_EQ(lines("a\r\r\nb"), (V{"a", "", "b"}));
    EXPECT_EQ(lines("a ! x\r\n\nb"), (V{"a ! x", "", "b"}));
    EXPECT_EQ(lines(""), (V{}));
}

// Runs of blanks, tabs and commas count as one separator, and "!" drops the rest of the line. An
// apostrophe is always a field of its own, even inside a token: "1000'x" gives 1000, ', x.
TEST(TouchstoneText, BlanksTabsAndCommasSeparateAndCommentsEndTheLine) {
    using V = std::vector<std::string>;
    EXPECT_EQ(fields("  1000\t0.5,,-30  "), (V{"1000", "0.5", "-30"}));
    EXPECT_EQ(fields("1000 0.5 -30 ! note 7"), (V{"1000", "0.5", "-30"}));
    EXPECT_EQ(fields("1000 0.5!-30"), (V{"1000", "0.5"}));
    EXPECT_EQ(fields("' whole line"), (V{"'", "whole", "line"}));
    EXPECT_EQ(fields("1000'x"), (V{"1000", "'", "x"}));
    EXPECT_EQ(fields("a b c d", 2), (V{"a", "b"}));
    EXPECT_TRUE(fields("   ! only a comment").empty());
}

// LeadingNumber reads the longest numeric prefix and gives 0 when none exists. D or d works as an
// exponent mark: "2.5D-01" = 0.25 and "-4d2" = -400. An incomplete exponent is dropped ("1e+"
// gives 1). Underflow gives 0 ("1e-400"). inf, nan and hex are not read.
TEST(TouchstoneText, LeadingNumberReadsThePointFormAndStopsAtTheFirstMisfit) {
    struct Case { const char* text; double value; };
    const Case cases[] = {
        {"1000", 1000},   {"-30.5", -30.5}, {"+2", 2},       {".5", 0.5},      {"-.25", -0.25},
        {"5.", 5},        {"1e3", 1000},    {"1E-3", 0.001}, {"2.5e+2", 250},  {"1.5e", 1.5},
        {"1e+", 1},       {"1.5.3", 1.5},   {"12abc", 12},   {"abc", 0},       {"", 0},
        {"-", 0},         {"+-5", 0},       {".", 0},        {"inf", 0},       {"nan", 0},
        {"-infinity", 0}, {"0x10", 0},      {"1,5", 1},      {"1e-400", 0},    {"0.0001e-330", 0},
        {"2.5D-01", 0.25}, {"-4d2", -400},  {"1.5D", 1.5},   {"7d+x", 7},      {"3D-999", 0},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(LeadingNumber(c.text), c.value) << c.text;
}

// A value beyond double range throws RuntimeError with number 6, whatever the exponent mark.
// ADD_FAILURE is reached only when nothing is thrown.
TEST(TouchstoneText, NumbersBeyondDoublePrecisionOverflow) {
    for (const char* text : {"1e400", "-1e309", "123456789e99999999999999", "1D400"}) {
        try {
            LeadingNumber(text);
            ADD_FAILURE() << text;
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.number, 6) << text;
        }
    }
}

// WholeNumber yields a value only when the entire field is numeric. "50ohm" stops at 'o', and "1e"
// fails even though LeadingNumber reads it as 1.
TEST(TouchstoneText, WholeNumberNeedsTheWholeField) {
    EXPECT_EQ(WholeNumber("50"), 50.0);
    EXPECT_EQ(WholeNumber("+5e1"), 50.0);
    EXPECT_EQ(WholeNumber("75.0"), 75.0);
    EXPECT_EQ(WholeNumber("5D1"), 50.0);
    for (const char* text : {"", "50ohm", "5O", "e5", ".", "1e", "inf"}) EXPECT_FALSE(WholeNumber(text)) << text;
}

TEST(TouchstoneText, TheFastLineWalksAgreeWithTheFieldRules) {
    // CountLineFields and ReadLineNumbers see the same fields and the same
    // next line as ScanLine, over every kind of line.
    const char* const texts[] = {
        "1 2 3\n",
        "  1000\t0.5,,-30  \r\n",
        "1000 0.5 -30 ! note 7\r",
        "1000'x 5\n",
        "' whole line\n",
        "1.0000000000 2.00000000000000000000 3e5 -4.5D-2 +7 .5 5. abc 12abc 1e +-1\n",
        "12345678 123456789012 0.000000001 -0 99999999999999999999 1234567890123456789\n",
        "a,b\tc d!e\n",
        "#\n",
        "",
        "1 2",
        "x''y'\n",
        "1e999 2\n",
    };
    for (const char* t : texts) {
        const std::string_view text(t);
        const char* end = text.data() + text.size();
        std::string_view fields[16];
        int scanCount = 0;
        const char* scanNext = ScanLine(text.data(), end, fields, 16, scanCount);

        std::string_view first;
        int count = 0;
        // CountLineFields must return the same next-line pointer as ScanLine and report the total
        // field count, plus the first field's text.
        EXPECT_EQ(CountLineFields(text.data(), end, first, count), scanNext) << t;
        EXPECT_EQ(count, scanCount) << t;
        // first is compared only when the line has a field, because an empty or comment-only line
        // leaves it unset.
        if (scanCount > 0) {
            EXPECT_EQ(first, fields[0]) << t;
        }

        double values[16];
        int numberCount = 0;
        try {
            EXPECT_EQ(ReadLineNumbers(text.data(), end, values, 16, numberCount), scanNext) << t;
            EXPECT_EQ(numberCount, scanCount) << t;
            for (int i = 0; i < std::min(scanCount, 16); ++i) {
                // An apostrophe field is expected to read as 0.0. Every other field is expected to
                // match LeadingNumber on the same text.
                const double expected = fields[i] == "'" ? 0.0 : LeadingNumber(fields[i]);
                // memcmp compares the bits, so "-0" read as +0 would fail where EXPECT_EQ would
                // pass.
                EXPECT_EQ(std::memcmp(&values[i], &expected, sizeof expected), 0) << t << " field " << i;
            }
        } catch (const RuntimeError& e) {
            EXPECT_EQ(std::string(t), "1e999 2\n");  // beyond double precision: Overflow
            EXPECT_EQ(e.number, 6);
        }
    }
}

TEST(TouchstoneText, CountingFieldsAgreesWithTheFieldRulesInLongLines) {
    // Long lines put every separator, line end, comment mark, apostrophe,
    // sign and non-ASCII byte at every place within the blocks the field
    // count reads at once, and runs of them across block edges.
    const char* const pieces[] = {"0.845203311", "-12", "+7", " ", "  ", "\t", ",", "'", "!x y", "\r", "\n",
                                  "\r\n", "1e5", "\xC2\xB5", "abc", "#", "[", "\"", "*", ")"};
    // The fixed seed makes every run build the same 3000 lines.
    std::mt19937 random(20261214);
    std::uniform_int_distribution<int> piece(0, static_cast<int>(std::size(pieces)) - 1);
    for (int line = 0; line < 3000; ++line) {
        std::string text;
        // Pieces are appended until the target length is reached, so the last piece may overshoot
        // it.
        const std::size_t length = 1 + random() % 120;
        while (text.size() < length) text += pieces[piece(random)];
        const char* begin = text.data();
        const char* end = begin + text.size();
        // Each text holds several lines, and each step starts where ScanLine says the next line
        // begins.
        for (const char* p = begin; p < end;) {
            std::string_view fields[64];
            int scanCount = 0;
            const char* scanNext = ScanLine(p, end, fields, 64, scanCount);
            std::string_view first;
            int count = 0;
            // ASSERT stops the test at the first mismatch instead of reporting thousands of
            // follow-on failures.
            ASSERT_EQ(CountLineFields(p, end, first, count), scanNext) << text;
            ASSERT_EQ(count, scanCount) << text;
            if (scanCount > 0) {
                ASSERT_EQ(first, fields[0]) << text;
            }
            p = scanNext;
        }
    }
}

TEST(TouchstoneText, FieldNumberIsLeadingNumberToTheBit) {
    // The exact fast path (integer times or over a power of ten up to 10^22)
    // against the general reading, on decimal texts of every length.
    std::mt19937_64 gen(3);
    for (int k = 0; k < 20000; ++k) {
        // Gives 1 to 19 digits, which spans both sides of what an integer can hold exactly.
        const int digits = 1 + static_cast<int>(gen() % 19);
        std::string text = gen() % 2 ? "-" : "";
        for (int d = 0; d < digits; ++d) text += static_cast<char>('0' + gen() % 10);
        // point runs from 0 to digits, and point == digits adds no point. Otherwise the point goes
        // before the last point digits: "12345" with 2 becomes "123.45".
        const int point = static_cast<int>(gen() % static_cast<unsigned>(digits + 1));
        if (point < digits) text.insert(text.size() - static_cast<std::size_t>(point), ".");
        // About a quarter of the texts get an exponent from -20 to 19.
        if (gen() % 4 == 0) text += "e" + std::to_string(static_cast<int>(gen() % 40) - 20);
        const double fast = FieldNumber(text), general = LeadingNumber(text);
        ASSERT_EQ(std::memcmp(&fast, &general, sizeof fast), 0) << text;
    }
}

TEST(TouchstoneText, OptionLinesKeywordsAndUtf16AreRecognised) {
    // The option line may follow comment lines and leading blanks.
    EXPECT_TRUE(HasOptionLine("! c\n  # GHZ S MA R 50\n"));
    EXPECT_TRUE(HasOptionLine("#"));
    // The CR ends "1 2", and the next line starts with tab and comma separators before "#", so it
    // still counts.
    EXPECT_TRUE(HasOptionLine("1 2\r\t,#\n"));
    // A "#" inside a comment, after other fields, or after an apostrophe does not count.
    EXPECT_FALSE(HasOptionLine("! # in a comment\n1 2 # trailing\n' #\n"));
    EXPECT_FALSE(HasOptionLine(""));

    // Keywords match regardless of case and may follow blanks.
    for (const char* k : {"[Version] 2.0", "  [number of ports] 2", "[Two-Port Data Order] 12_21", "[END]",
                          "[Network Data]", "[Noise Data]", "[Reference] 50 50", "[Matrix Format] Full"})
        EXPECT_TRUE(IsTouchstone2Keyword(k)) << k;
    // Unknown names, a missing bracket, a keyword that is not first on its line, and empty
    // brackets are all rejected.
    for (const char* k : {"[x] 1 2", "[Versions]", "[Version", "Version]", "1 [Version]", "[]"})
        EXPECT_FALSE(IsTouchstone2Keyword(k)) << k;

    // A byte-order mark in either byte order marks UTF-16. A UTF-8 mark and a lone 0xFF byte do
    // not.
    EXPECT_TRUE(IsUtf16(std::string("\xFF\xFE#\0", 4)));
    EXPECT_TRUE(IsUtf16(std::string("\xFE\xFF\0#", 4)));
    EXPECT_FALSE(IsUtf16("\xEF\xBB\xBF# GHZ"));
    EXPECT_FALSE(IsUtf16("\xFF"));
}
