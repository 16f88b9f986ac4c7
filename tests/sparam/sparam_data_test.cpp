// The S-parameter data as the window first holds it, and its checked indices.
#include "core/RuntimeError.h"
#include "sparam/calc/SnpDataSet.h"

#include "RuntimeErrorOf.h"

#include <gtest/gtest.h>

#include <functional>

using namespace quobix;
using namespace quobix::sparam;

using test::errorOf;

TEST(SparamData, ANewWindowHoldsThreeEmptyDataSets) {
    const SparamData d;
    for (int k = 0; k <= MaxDataSets; ++k) {
        EXPECT_FALSE(d.DataSets(k).Loaded);
        EXPECT_FALSE(d.DataSets(k).LoadAttempted);
        EXPECT_TRUE(d.DataSets(k).SFreqs.Empty());
        EXPECT_TRUE(d.RawSData(k).Empty());
        EXPECT_TRUE(d.SData(k).Empty());
    }
    EXPECT_TRUE(d.DataChanged);
    EXPECT_EQ(errorOf([&] { d.DataSets(MaxDataSets + 1); }), 9);
}

TEST(SparamData, EveryIndexIsChecked) {
    PortArray s;
    s.Resize(4, 2);  // points 0..4, ports 1..2
    s(4, 2, 2) = Complex{1, 2};
    EXPECT_EQ(s(4, 2, 2), (Complex{1, 2}));
    EXPECT_EQ(s.Upper(), 4);
    struct Case { int p, i, j; };
    for (const Case c : {Case{5, 1, 1}, Case{-1, 1, 1}, Case{0, 0, 1}, Case{0, 1, 3}, Case{0, 3, 1}})
        EXPECT_EQ(errorOf([&] { s(c.p, c.i, c.j); }), 9) << c.p << c.i << c.j;

    CheckedArray<float> a(2);
    EXPECT_EQ(a.Count(), 3);
    EXPECT_EQ(errorOf([&] { a(3); }), 9);
    EXPECT_EQ(errorOf([&] { a(-1); }), 9);
    a.Resize(-1);
    EXPECT_TRUE(a.Empty());
}
