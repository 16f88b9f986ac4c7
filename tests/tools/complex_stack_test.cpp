// The complex-number calculator's stack, keys and circuit conversions, driven
// by tables of key sequences.
#include "tools/calc/ComplexCircuit.h"
#include "tools/calc/ComplexStack.h"

#include "ProgramStateTest.h"
#include "core/MathFunctions.h"
#include "core/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <sstream>

namespace quobix::tools {
namespace {

class ComplexStackTest : public test::ProgramStateTest {};

// Runs a key sequence on the model. Tokens: "re,im" types x; ENTER DROP SWAP
// CLX CLALL UNDO; STOn / RCLn (memory n = 0 for A ... 5 for F); key names of
// the table below. zo is the text of the Zo box as the keys read it.
std::vector<KeyOutcome> run(ComplexStackModel& m, const std::string& keys, double zo = 50.0) {
    static const std::map<std::string, ComplexKey> named = {
        {"+", ComplexKey::Add},       {"-", ComplexKey::Sub},          {"*", ComplexKey::Mult},
        {"/", ComplexKey::Div},       {"Y^X", ComplexKey::YtoX},       {"X^2", ComplexKey::Square},
        {"1/X", ComplexKey::Inverse}, {"SQR", ComplexKey::Sqrt},       {"LN", ComplexKey::Ln},
        {"LOG", ComplexKey::Log},     {"E^X", ComplexKey::InverseLn},  {"CONJ", ComplexKey::Conjg},
        {"R>P", ComplexKey::RectToPolarDeg}, {"P>R", ComplexKey::PolarToRectDeg},
        {"NZ", ComplexKey::NormalizeZ}, {"UZ", ComplexKey::UnNormalizeZn}, {"NY", ComplexKey::NormalizeY},
        {"UY", ComplexKey::UnNormalizeYn}, {"Z>G", ComplexKey::ZtoGamma}, {"G>Z", ComplexKey::GammaToZ},
        {"PI", ComplexKey::Pi},       {"E", ComplexKey::ConstE},       {"RCLZO", ComplexKey::RclZo},
        {"RCLYO", ComplexKey::RclYo}, {"MAG", ComplexKey::Mag},        {"COT", ComplexKey::Cot},
        {"SIN", ComplexKey::Sin},     {"ATANH", ComplexKey::Atanh},
    };
    std::vector<KeyOutcome> outcomes;
    std::istringstream in(keys);
    for (std::string t; in >> t;) {
        if (const auto comma = t.find(','); comma != std::string::npos && t != ",") {
            m.setX({std::stod(t.substr(0, comma)), std::stod(t.substr(comma + 1))});
        } else if (t == "ENTER") { m.PushStack();
        } else if (t == "DROP") { m.Drop();
        } else if (t == "SWAP") { m.Swap();
        } else if (t == "CLX") { m.ClearX();
        } else if (t == "CLALL") { m.ClearAll();
        } else if (t == "UNDO") { m.Undo();
        } else if (t.rfind("STO", 0) == 0) { m.store(std::stoi(t.substr(3)));
        } else if (t.rfind("RCL", 0) == 0 && t.size() == 4) { m.recall(std::stoi(t.substr(3)));
        } else {
            outcomes.push_back(m.press(named.at(t), zo));
        }
    }
    return outcomes;
}

// Registers x, y, 3 .. 7 as one text, at 4 decimals.
std::string stack(const ComplexStackModel& m, int count = kRegisterCount) {
    std::string s;
    for (int i = 0; i < count; ++i) {
        if (i) s += " | ";
        s += RegisterText(m.reg(i).Re, 4) + " " + RegisterText(m.reg(i).Im, 4);
    }
    return s;
}

TEST_F(ComplexStackTest, StartState) {
    ComplexStackModel m;
    EXPECT_EQ(stack(m), "0.2500 0.5000 | 0.0000 0.0000 | 0.0000 0.0000 | 0.0000 0.0000 | 0.0000 0.0000 | "
                        "0.0000 0.0000 | 0.0000 0.0000");
    EXPECT_EQ(m.NumDecimals(), 3);
    EXPECT_EQ(m.ZoValue(), (Complex{50, 0}));
    EXPECT_EQ(m.YoValue(), (Complex{0.02, 0}));
    EXPECT_EQ(m.SelectedCircuit, 0);
    EXPECT_EQ(m.FreqSI, 0.0f);
}

// Sequences and the three lowest registers they leave (x | y | 3), worked by hand.
TEST_F(ComplexStackTest, KeySequences) {
    struct Case { const char* keys; const char* x_y_3; };
    const Case cases[] = {
        // Enter lifts and copies x; the old register 7 is lost.
        {"3,4 ENTER 1,2 ENTER", "1.0000 2.0000 | 1.0000 2.0000 | 3.0000 4.0000"},
        {"5,3 ENTER 2,1 -", "3.0000 2.0000 | 0.0000 0.0000 | 0.0000 0.0000"},   // (5+3j) - (2+j)
        {"2,0 ENTER 1,1 /", "1.0000 -1.0000 | 0.0000 0.0000 | 0.0000 0.0000"},  // 2 / (1+j) = 1 - j
        {"7,7 ENTER 1,1 ENTER 2,3 +", "3.0000 4.0000 | 7.0000 7.0000 | 0.0000 0.0000"},  // drop after operation
        {"1,2 ENTER 3,4 *", "-5.0000 10.0000 | 0.0000 0.0000 | 0.0000 0.0000"},  // (1+2j)(3+4j)
        {"2,0 ENTER 3,0 Y^X", "8.0000 0.0000 | 0.0000 0.0000 | 0.0000 0.0000"},
        {"0,2 X^2", "-4.0000 0.0000 | 0.0000 0.0000 | 0.0000 0.0000"},
        {"0,2 1/X", "0.0000 -0.5000 | 0.0000 0.0000 | 0.0000 0.0000"},
        {"-4,0 SQR", "0.0000 2.0000 | 0.0000 0.0000 | 0.0000 0.0000"},
        {"100,0 LOG", "2.0000 0.0000 | 0.0000 0.0000 | 0.0000 0.0000"},
        {"-1,0 LN", "0.0000 3.1416 | 0.0000 0.0000 | 0.0000 0.0000"},  // +pi on the negative real axis
        {"0,0 E^X", "1.0000 0.0000 | 0.0000 0.0000 | 0.0000 0.0000"},
        {"3,-4 CONJ", "3.0000 4.0000 | 0.0000 0.0000 | 0.0000 0.0000"},
        {"3,-4 MAG", "5.0000 0.0000 | 0.0000 0.0000 | 0.0000 0.0000"},
        {"0,1 R>P", "1.0000 90.0000 | 0.0000 0.0000 | 0.0000 0.0000"},
        {"2,90 P>R", "0.0000 2.0000 | 0.0000 0.0000 | 0.0000 0.0000"},
        {"100,50 NZ", "2.0000 1.0000 | 0.0000 0.0000 | 0.0000 0.0000"},
        {"2,1 UZ", "100.0000 50.0000 | 0.0000 0.0000 | 0.0000 0.0000"},
        {"0.02,0.01 NY", "1.0000 0.5000 | 0.0000 0.0000 | 0.0000 0.0000"},
        {"1,0.5 UY", "0.0200 0.0100 | 0.0000 0.0000 | 0.0000 0.0000"},
        {"0,0 Z>G", "-1.0000 0.0000 | 0.0000 0.0000 | 0.0000 0.0000"},
        {"50,0 Z>G", "0.0000 0.0000 | 0.0000 0.0000 | 0.0000 0.0000"},
        {"100,0 Z>G", "0.3333 0.0000 | 0.0000 0.0000 | 0.0000 0.0000"},   // (100-50)/(100+50)
        {"0,0 G>Z", "50.0000 0.0000 | 0.0000 0.0000 | 0.0000 0.0000"},    // matched load: Zo
        {"0.5,0 G>Z", "150.0000 0.0000 | 0.0000 0.0000 | 0.0000 0.0000"}, // 50 (1.5 / 0.5)
        {"1,2 PI", "3.1416 0.0000 | 1.0000 2.0000 | 0.0000 0.0000"},
        {"1,2 E", "2.7183 0.0000 | 1.0000 2.0000 | 0.0000 0.0000"},
        {"1,2 RCLZO", "50.0000 0.0000 | 1.0000 2.0000 | 0.0000 0.0000"},
        {"1,2 RCLYO", "0.0200 0.0000 | 1.0000 2.0000 | 0.0000 0.0000"},
        {"1,2 STO1 5,5 RCL1", "1.0000 2.0000 | 5.0000 5.0000 | 0.0000 0.0000"},
        {"1,1 ENTER 2,2 ENTER 3,3 DROP", "2.0000 2.0000 | 1.0000 1.0000 | 0.0000 0.0000"},
        {"1,1 ENTER 2,2 SWAP", "1.0000 1.0000 | 2.0000 2.0000 | 0.0000 0.0000"},
        {"1,1 ENTER 2,2 CLX", "0.0000 0.0000 | 1.0000 1.0000 | 0.0000 0.0000"},
        // Undo: the registers before the last key; twice gives the same state.
        {"3,-4 CONJ UNDO", "3.0000 -4.0000 | 0.0000 0.0000 | 0.0000 0.0000"},
        {"3,-4 CONJ UNDO UNDO", "3.0000 -4.0000 | 0.0000 0.0000 | 0.0000 0.0000"},
        {"1,1 ENTER 2,2 + UNDO", "2.0000 2.0000 | 1.0000 1.0000 | 0.0000 0.0000"},
        {"1,2 PI UNDO", "1.0000 2.0000 | 0.0000 0.0000 | 0.0000 0.0000"},
        {"1,2 ENTER 3,3 DROP UNDO", "3.0000 3.0000 | 1.0000 2.0000 | 0.0000 0.0000"},
        {"1,1 ENTER 2,2 CLALL UNDO", "2.0000 2.0000 | 1.0000 1.0000 | 0.0000 0.0000"},
        // Typing saves no copy: Undo loses it and returns the state before the last key.
        {"1,1 ENTER 9,9 UNDO", "1.0000 1.0000 | 0.0000 0.0000 | 0.0000 0.0000"},
    };
    for (const Case& c : cases) {
        ComplexStackModel m;
        m.setX({0, 0});
        for (const KeyOutcome& o : run(m, c.keys)) EXPECT_TRUE(o.done) << c.keys;
        EXPECT_EQ(stack(m, 3), c.x_y_3) << c.keys;
    }
}

TEST_F(ComplexStackTest, FullStackLiftAndDrop) {
    ComplexStackModel m;
    run(m, "1,0 ENTER 2,0 ENTER 3,0 ENTER 4,0 ENTER 5,0 ENTER 6,0 ENTER 7,0");
    EXPECT_EQ(stack(m, 7).substr(0, 13), "7.0000 0.0000");
    run(m, "ENTER");  // the old register 7 (1 + j0) is lost
    EXPECT_EQ(RegisterText(m.reg(6).Re, 1), "2.0");
    run(m, "DROP");
    EXPECT_EQ(RegisterText(m.reg(0).Re, 1), "7.0");
    EXPECT_EQ(m.reg(6), (Complex{0, 0}));
    run(m, "5,5 +");  // typed over x: y + x = 6 + 5 + j5; registers 3 .. 7 move down, 7 becomes 0
    EXPECT_EQ(m.reg(0), (Complex{11, 5}));
    EXPECT_EQ(m.reg(1), (Complex{5, 0}));
    EXPECT_EQ(m.reg(5), (Complex{0, 0}));
    EXPECT_EQ(m.reg(6), (Complex{0, 0}));
}

TEST_F(ComplexStackTest, StoreAndRecallUndo) {
    ComplexStackModel m;
    run(m, "1,1 ENTER 2,2 ENTER 3,-4");
    const std::string before = stack(m);
    run(m, "STO1 UNDO");  // a store saves the unchanged registers
    EXPECT_EQ(stack(m), before);
    EXPECT_EQ(m.memory(1), (Complex{3, -4}));
    run(m, "RCL1");
    EXPECT_NE(stack(m), before);
    run(m, "UNDO");
    EXPECT_EQ(stack(m), before);
}

TEST_F(ComplexStackTest, ClearAllZeroesMemoriesUndoBringsBackRegistersOnly) {
    ComplexStackModel m;
    run(m, "1,2 STO0 STO5 ENTER CLALL");
    EXPECT_EQ(m.memory(0), (Complex{0, 0}));
    EXPECT_EQ(m.memory(5), (Complex{0, 0}));
    EXPECT_EQ(m.x(), (Complex{0, 0}));
    run(m, "UNDO");
    EXPECT_EQ(m.x(), (Complex{1, 2}));
    EXPECT_EQ(m.memory(0), (Complex{0, 0}));
}

// Refusals: the exact box, and neither the registers nor the undo copy change.
TEST_F(ComplexStackTest, Refusals) {
    struct Case { const char* keys; double zo; const char* text; const char* title; };
    const Case cases[] = {
        {"/", 50, "Division by 0 \u00B1 j 0 is undefined", "Data Error"},
        {"1/X", 50, "Inverse of 0 \u00B1 j 0 is undefined.", "Math Error"},
        {"LN", 50, "Undefined for 0 \u00B1 j 0", "Data Error"},
        {"LOG", 50, "Undefined for 0 \u00B1 j 0", "Data Error"},
        {"NZ", 0, "Cannot normalize to Zo = 0", "Data Error"},
        {"UY", 0, "Not defined for Zo = 0", "Data Error"},
        {"Z>G", 0, "Not defined for Zo = 0", "Data Error"},
    };
    for (const Case& c : cases) {
        ComplexStackModel m;
        run(m, "9,9 ENTER 0,0");  // x = 0, y = 9 + j9
        const std::string regs = stack(m);
        const Complex undo1 = m.undo(1);
        const auto out = run(m, c.keys, c.zo);
        ASSERT_EQ(out.size(), 1u);
        EXPECT_FALSE(out[0].done) << c.keys;
        ASSERT_TRUE(out[0].message) << c.keys;
        EXPECT_EQ(*out[0].message, (KeyMessage{c.text, c.title})) << c.keys;
        EXPECT_EQ(stack(m), regs) << c.keys;
        EXPECT_EQ(m.undo(1), undo1) << c.keys;
    }
}

TEST_F(ComplexStackTest, GammaToZOfOneIsRefusedGammaZeroIsZo) {
    ComplexStackModel m;
    run(m, "7,7 ENTER 1,0");
    const std::string regs = stack(m);
    const Complex undo0 = m.undo(0);
    const auto out = run(m, "G>Z");
    EXPECT_FALSE(out[0].done);
    EXPECT_EQ(*out[0].message, (KeyMessage{"Not defined for x = 1 \u00B1 j 0", "Data Error"}));
    EXPECT_EQ(stack(m), regs);
    EXPECT_EQ(m.undo(0), undo0);
    EXPECT_TRUE(p.messages.shown.empty());

    run(m, "0,0 G>Z");  // the matched load
    EXPECT_EQ(m.x(), (Complex{50, 0}));
}

// A key whose library computation reports a math error stores and drops
// nothing; the library's own messages still show.
TEST_F(ComplexStackTest, LibraryFailureLeavesRegisters) {
    struct Case { const char* keys; int reports; };
    const Case cases[] = {
        {"Z>G", 1},  // x = -Zo: (x - Zo) / 0; the first failing part ends the key
        {"COT", 1},  // x = 0 after "0,0"
    };
    {
        ComplexStackModel m;
        run(m, "3,3 ENTER -50,0");
        const std::string regs = stack(m);
        const Complex undo0 = m.undo(0);
        p.messages.expect(test::MsgResult::OK, "Sys Error");
        const auto out = run(m, cases[0].keys);
        EXPECT_FALSE(out[0].done);
        EXPECT_FALSE(out[0].message);  // told by the failing procedure, once
        EXPECT_EQ(p.messages.count(), cases[0].reports);
        EXPECT_EQ(p.sounds.played, (std::vector<std::string>{"ding.wav"}));
        EXPECT_EQ(p.messages.last().title, "Unexpected math error.");
        EXPECT_EQ(stack(m), regs);
        EXPECT_EQ(m.undo(0), undo0);
        p.messages.clear();
    }
    {
        ComplexStackModel m;
        run(m, "4,4 ENTER 0,0 ENTER 0,0");  // y = 0: ln y fails inside y^x
        const std::string regs = stack(m);
        p.messages.allowAny();
        const auto out = run(m, "Y^X");
        EXPECT_FALSE(out[0].done);
        EXPECT_GE(p.messages.count(), 1);
        EXPECT_EQ(stack(m), regs);  // nothing dropped
    }
}

TEST_F(ComplexStackTest, KeysLeaveTheProgramWideMathErrorFlagAlone) {
    MathErrorFlag = true;  // a failure before these keys
    ComplexStackModel m;
    const auto out = run(m, "3,4 ENTER 1,2 + MAG");
    EXPECT_TRUE(out[0].done && out[1].done);
    EXPECT_EQ(stack(m, 1), "7.2111 0.0000");  // |4 + j6| = sqrt(52)
    EXPECT_TRUE(MathErrorFlag);
}

TEST_F(ComplexStackTest, ZoAndDecimals) {
    ComplexStackModel m;
    EXPECT_FALSE(m.setZo(0));
    EXPECT_FALSE(m.setZo(1e-320));  // 1/Zo is not finite: the last Zo stays
    EXPECT_EQ(m.ZoValue().Re, 50);
    EXPECT_TRUE(m.setZo(75));
    EXPECT_EQ(Format(m.YoValue().Re, "0.00000"), "0.01333");
    // A normalising key reads the box again, also as 0; RCL Zo then recalls it.
    run(m, "NZ", 0.0);
    EXPECT_EQ(run(m, "RCLZO", 0.0)[0].done, true);
    EXPECT_EQ(m.x(), (Complex{0, 0}));
    EXPECT_EQ(m.YoValue().Re, 1.0 / 75);

    m.setNumDecimals(10);
    EXPECT_EQ(m.NumDecimals(), 9);
    EXPECT_EQ(RegisterText(0.25, m.NumDecimals()), "0.250000000");
    EXPECT_EQ(RegisterText(0.5, 9), "0.500000000");
    EXPECT_EQ(RegisterText(Pi, 3), "3.142");
    EXPECT_EQ(RegisterText(-2.5, 0), "-3");
}

// A register box of 16 characters: the fixed text while it fits, else the
// scientific form with as many of the decimals as fit (at least two).
TEST(RegisterTextFitted, FixedWhileItFitsScientificBeyond) {
    const auto sixteen = [](const std::string& t) { return t.size() <= 16; };
    struct Case {
        double value;
        int decimals;
        const char* shown;
    };
    const Case cases[] = {
        {0.25, 9, "0.250000000"},
        {-1234567.5, 3, "-1234567.500"},
        {-1234567.5, 9, "-1.234567500E+06"},
        {-4e12, 3, "-4.000E+12"},
        {2.4e9, 9, "2.400000000E+09"},
        {-1.23456789e300, 3, "-1.235E+300"},
        {-1.23456789e300, 9, "-1.23456789E+300"},
        {1e300, 0, "1.00E+300"},
    };
    for (const Case& c : cases) EXPECT_EQ(RegisterText(c.value, c.decimals, sixteen), c.shown) << c.value;
}

// Read-outs at f = 1E+09 Hz. Hand values: C = 1/(2 pi f 50) = 3.1831E-12 F;
// L = 100/(2 pi f) = 1.5915E-08 H; parallel C = 0.01/(2 pi f) = 1.5915E-12 F.
TEST_F(ComplexStackTest, ReadOuts) {
    using B = ReadOutButton;
    struct Case { B b; Complex x; int code; const char* r; const char* ru; const char* cap; const char* v; const char* vu; };
    const Case cases[] = {
        {B::SeriesZ, {50, -50}, 3, "  50.00", "Ohm", "C =", "  3.18", "pF"},
        {B::ParallelY, {0.02, 0.01}, 5, "  50.00", "Ohm", "C =", "  1.59", "pF"},
        {B::SeriesZ, {50, 100}, 2, "  50.00", "Ohm", "L =", "  15.92", "nH"},
        {B::ParallelZ, {50, 100}, 4, "  250.00", "Ohm", "L =", "  19.89", "nH"},   // Y = 0.004 - j0.008
        {B::SeriesY, {0.02, 0.01}, 3, "  40.00", "Ohm", "C =", "  7.96", "pF"},     // Z = 40 - j20
        {B::ParallelZ, {0, 50}, 4, "infinite", "", "L =", "  7.96", "nH"},          // G exactly 0
        {B::SeriesZ, {75, 0}, 1, "  75.00", "Ohm", "", "", ""},
        {B::ParallelZ, {75, 0}, 1, "  75.00", "Ohm", "", "", ""},
        {B::SeriesY, {75, 0}, 1, "  13.33", "mOhm", "", "", ""},
        {B::ParallelY, {75, 0}, 1, "  13.33", "mOhm", "", "", ""},
        {B::SeriesZ, {-50, 100}, 2, "  -50.00", "Ohm", "L =", "  15.92", "nH"},
    };
    for (const Case& c : cases) {
        const CircuitReadOut r = ReadOutCircuit(c.b, c.x, 1e9f);
        EXPECT_FALSE(r.undefined);
        EXPECT_EQ(r.code, c.code) << c.x.Re << " " << c.x.Im;
        EXPECT_EQ(r.resistorText, c.r) << c.x.Re << " " << c.x.Im;
        EXPECT_EQ(r.resistorUnits, c.ru) << c.x.Re << " " << c.x.Im;
        EXPECT_EQ(r.reactiveCaption, c.cap) << c.x.Re << " " << c.x.Im;
        EXPECT_EQ(r.reactiveText, c.v) << c.x.Re << " " << c.x.Im;
        EXPECT_EQ(r.reactiveUnits, c.vu) << c.x.Re << " " << c.x.Im;
    }
    EXPECT_EQ(ReadOutCircuit(B::SeriesZ, {0, 0}, 1e9f).code, 1);
    EXPECT_EQ(ReadOutCircuit(B::SeriesY, {0, 0}, 1e9f).message, "Circuit undefined for Y = 0 \u00B1 j 0");
    EXPECT_EQ(ReadOutCircuit(B::ParallelZ, {0, 0}, 1e9f).message, "Admittance of 0 \u00B1 j 0 not defined");
    EXPECT_TRUE(ReadOutCircuit(B::ParallelY, {0, 0}, 1e9f).undefined);
}

TEST_F(ComplexStackTest, SelectorCycle) {
    int code = 0;
    std::vector<int> seen;
    for (int i = 0; i < 7; ++i) seen.push_back(code = NextCircuit(code));
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4, 5, 1, 2}));
    EXPECT_EQ(NextCircuit(3), 4);
}

// Entries at 1000 MHz: XL = 2 pi 1E9 10E-9 = 62.8318530717958 ohm,
// XC = 1 / (2 pi 1E9 1E-12) = 159.154943091896 ohm; the parallel and
// reciprocal values follow by complex division (worked by hand).
TEST_F(ComplexStackTest, Entries) {
    using K = EntryKind;
    struct Case { K k; int circuit; double R, element, re, im, tol; };
    const Case cases[] = {
        {K::Z, 1, 50, 0, 50, 0, 1e-12},
        {K::Z, 2, 50, 10e-9, 50, 62.8318530717958, 1e-9},
        {K::Z, 3, 50, 1e-12, 50, -159.154943091896, 1e-9},
        {K::Z, 4, 50, 10e-9, 30.6137, 24.3616, 1e-4},
        {K::Z, 5, 50, 1e-12, 45.5085, -14.2969, 1e-4},
        {K::Y, 2, 50, 10e-9, 0.00775453, -0.00974463, 1e-8},
        {K::Y, 3, 50, 1e-12, 0.00179660, 0.00571877, 1e-8},
        {K::Y, 1, 2000, 0, 0.0005, 0, 1e-15},
        {K::Z, 2, 50, 0, 50, 0, 1e-12},
        {K::Z, 5, 50, 0, 50, 0, 1e-12},
        {K::Y, 5, 50, 0, 0.02, 0, 1e-15},
        {K::Z, 1, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const Complex v = EntryValue(c.k, c.circuit, c.R, c.element, 1e9f);
        EXPECT_NEAR(v.Re, c.re, c.tol) << c.circuit;
        EXPECT_NEAR(v.Im, c.im, c.tol) << c.circuit;
    }
    // The frequency enters in single precision: 1234.5678 MHz is 1.234567808E9 Hz.
    const float f = static_cast<float>(1234.5678e6);
    EXPECT_NEAR(EntryValue(K::Z, 2, 50, 10e-9, f).Im, 77.5701831, 5e-7);
    EXPECT_TRUE(EntryResistorZeroAllowed(K::Z, 1));
    EXPECT_TRUE(EntryResistorZeroAllowed(K::Z, 3));
    EXPECT_FALSE(EntryResistorZeroAllowed(K::Z, 4));
    EXPECT_FALSE(EntryResistorZeroAllowed(K::Z, 5));
    EXPECT_FALSE(EntryResistorZeroAllowed(K::Y, 1));
    EXPECT_EQ(EntryResistorUnit(""), "Ohm");
    EXPECT_EQ(EntryResistorUnit("kOhm"), "kOhm");
}

// Round trip: 75 + j0 read out as an admittance shows R "  13.33" "mOhm";
// reading those back as Y gives 1 / 0.01333 = 75.0188 (the shown value is rounded).
TEST_F(ComplexStackTest, ReadOutAndEntryRoundTrip) {
    const CircuitReadOut r = ReadOutCircuit(ReadOutButton::ParallelY, {75, 0}, 1e9f);
    const double R = *ParseNumber(r.resistorText) * 1e-3;
    const Complex v = EntryValue(EntryKind::Y, r.code, R, 0, 1e9f);
    EXPECT_NEAR(v.Re, 75.0188, 1e-4);
    EXPECT_EQ(v.Im, 0.0);
}

}  // namespace
}  // namespace quobix::tools
