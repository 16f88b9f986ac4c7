// Line, field and number rules of Touchstone text.
#include "core/RuntimeError.h"
#include "sparam/calc/TouchstoneText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace quobix;
using namespace quobix::sparam;

namespace {

std::vector<std::string> lines(std::string_view text) {
    std::vector<std::string> out;
    LineCursor cursor(text);
    std::string_view line;
    while (cursor.Next(line)) {
        EXPECT_EQ(cursor.Number(), static_cast<int>(out.size()));
        out.emplace_back(line);
    }
    return out;
}

std::vector<std::string> fields(std::string_view line, int max = 9) {
    std::string_view f[9];
    const int n = SplitFields(line, f, max);
    return std::vector<std::string>(f, f + n);
}

}  // namespace

TEST(TouchstoneText, LinesEndAtCrLfLfOrCrAndAByteOrderMarkIsIgnored) {
    using V = std::vector<std::string>;
    EXPECT_EQ(lines("a\r\nb\nc\rd"), (V{"a", "b", "c", "d"}));
    EXPECT_EQ(lines("a\n"), (V{"a", ""}));  // a final break gives a last, empty line
    EXPECT_EQ(lines("a\r\r\nb"), (V{"a", "", "b"}));
    EXPECT_EQ(lines("\xEF\xBB\xBF# GHZ"), (V{"# GHZ"}));
    EXPECT_EQ(lines(""), (V{""}));
}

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

TEST(TouchstoneText, LinesAreClassifiedByTheirFirstField) {
    struct Case { const char* line; LineKind kind; };
    const Case cases[] = {
        {"", LineKind::Skip},           {"  \t, ", LineKind::Skip},      {"! c", LineKind::Skip},
        {"' c", LineKind::Skip},        {" ,' c", LineKind::Skip},       {"# GHZ S MA R 50", LineKind::Option},
        {"\t#", LineKind::Option},      {"[Version] 2.0", LineKind::Keyword}, {"1000 0.5 0", LineKind::Data},
        {"abc def", LineKind::Data},
    };
    for (const Case& c : cases) {
        std::string_view f[9];
        const int n = SplitFields(c.line, f, 9);
        EXPECT_EQ(ClassifyLine(f, n), c.kind) << c.line;
    }
}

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

TEST(TouchstoneText, WholeNumberNeedsTheWholeField) {
    EXPECT_EQ(WholeNumber("50"), 50.0);
    EXPECT_EQ(WholeNumber("+5e1"), 50.0);
    EXPECT_EQ(WholeNumber("75.0"), 75.0);
    EXPECT_EQ(WholeNumber("5D1"), 50.0);
    for (const char* text : {"", "50ohm", "5O", "e5", ".", "1e", "inf"}) EXPECT_FALSE(WholeNumber(text)) << text;
}
