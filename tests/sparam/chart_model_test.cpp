// The plain chart model: sizes, null points, checked indices, legend slots,
// the note table and the reset.
#include "sparam/calc/ChartModel.h"

#include "RuntimeErrorOf.h"

#include <gtest/gtest.h>

#include <string>

using namespace quobix;
using namespace quobix::sparam;
using test::errorOf;

TEST(ChartModel, ColoursAreBlueGreenRed) {
    EXPECT_EQ(Rgb(0, 0, 255), 0xFF0000u);  // blue
    EXPECT_EQ(Rgb(255, 0, 0), 0xFFu);      // red
    EXPECT_EQ(Rgb(255, 0, 255), 0xFF00FFu);
    EXPECT_EQ(RedOf(Rgb(200, 10, 3)), 200);
    EXPECT_EQ(GreenOf(Rgb(200, 10, 3)), 10);
    EXPECT_EQ(BlueOf(Rgb(200, 10, 3)), 3);
}

TEST(ChartModel, UnwrittenPointsAndGapsAreNull) {
    ChartModel m;
    m.setSubsets(2);
    m.setPoints(3);
    EXPECT_TRUE(m.IsNullPoint(1, 2));  // never written: x is 0
    EXPECT_FALSE(m.SubsetWritten(1));
    m.setXData(0, 0, 1000.0f);
    m.setYData(0, 0, 1.5f);
    m.setXData(0, 1, 1100.0f);
    m.setYData(0, 1, NullY);
    m.setXData(0, 2, 0.0f);
    m.setYData(0, 2, 3.0f);
    EXPECT_FALSE(m.IsNullPoint(0, 0));
    EXPECT_TRUE(m.IsNullPoint(0, 1));  // gap
    EXPECT_TRUE(m.IsNullPoint(0, 2));  // x 0 is not drawn
    EXPECT_TRUE(m.SubsetWritten(0));
    EXPECT_FLOAT_EQ(m.YData(0, 0), 1.5f);
}

TEST(ChartModel, EveryIndexIsChecked) {
    ChartModel m;
    m.setSubsets(1);
    m.setPoints(2);
    EXPECT_EQ(errorOf([&] { m.setXData(1, 0, 1.0f); }), 9);
    EXPECT_EQ(errorOf([&] { m.setYData(0, 2, 1.0f); }), 9);
    EXPECT_EQ(errorOf([&] { m.setSubsetLabel(-1, "x"); }), 9);
    EXPECT_EQ(errorOf([&] { m.setSubsetsToLegend(1, 0); }), 9);  // a gap in the slots
    EXPECT_EQ(errorOf([&] { m.setTAText(0, 0, "x"); }), 9);      // no table yet
    EXPECT_EQ(errorOf([&] { m.setHorzLine(1, {}); }), 9);
}

TEST(ChartModel, LegendSlotsAndTableKeepTheirOrder) {
    ChartModel m;
    m.setSubsets(4);
    m.setPoints(1);
    m.setSubsetsToLegend(0, 0);
    m.setSubsetsToLegend(1, 2);
    EXPECT_EQ(m.SubsetsToLegend(), (std::vector<int>{0, 2}));
    m.setTableSize(3, 1);
    m.setTAText(2, 0, "note");
    m.setTAColor(2, 0, Rgb(255, 0, 255));
    m.setTableSize(3, 1);  // the same size again keeps the note
    EXPECT_EQ(m.TACell(2, 0).text, "note");
    EXPECT_EQ(m.TACell(2, 0).color, Rgb(255, 0, 255));
    EXPECT_EQ(m.TACell(0, 0).text, "");
}

TEST(ChartModel, ResetEmptiesEverything) {
    ChartModel m;
    m.setSubsets(2);
    m.setPoints(2);
    m.setSubsetsToLegend(0, 1);
    m.addRightAxisSubset(1);
    m.setHorzLine(0, {1.0, linetype::ThickSolid, Rgb(200, 0, 0), "line"});
    m.YAxisLabel = "Gain (dB)";
    m.setTableSize(3, 1);
    m.PEreset();
    EXPECT_EQ(m.Subsets(), 0);
    EXPECT_EQ(m.Points(), 0);
    EXPECT_TRUE(m.SubsetsToLegend().empty());
    EXPECT_TRUE(m.RightAxisSubsets().empty());
    EXPECT_TRUE(m.HorzLines().empty());
    EXPECT_EQ(m.YAxisLabel, "");
    EXPECT_EQ(m.TARows(), 0);
    EXPECT_FLOAT_EQ(m.NullDataValueY, -9999.0f);
}

// A label formed from a point's value reads that value, also after the point
// is given another one; a label given as text reads as given; a point never
// labelled has none.
TEST(ChartModel, PointLabelsKeepTheValueTheyWereFormedFrom) {
    ChartModel m;
    m.setSubsets(2);
    m.setPoints(3);
    auto former = [](float y, const char*) { return std::to_string(static_cast<int>(y)); };
    m.setXData(0, 0, 1000.0f);
    m.setYData(0, 0, 5.0f);
    m.setDataPointLabel(0, 0, former, m.YData(0, 0));
    m.setXData(0, 1, 1100.0f);
    m.setYData(0, 1, 6.0f);
    m.setDataPointLabel(0, 1, former, 7.0f);  // another value than the point's
    m.setDataPointLabel(0, 2, "text");
    EXPECT_TRUE(m.HasDataPointLabel(0, 0));
    EXPECT_FALSE(m.HasDataPointLabel(1, 0));
    EXPECT_EQ(m.DataPointLabel(0, 0), "5");
    EXPECT_EQ(m.DataPointLabel(0, 1), "7");
    EXPECT_EQ(m.DataPointLabel(0, 2), "text");
    m.setYData(0, 0, 9.0f);
    EXPECT_EQ(m.DataPointLabel(0, 0), "5");
    EXPECT_EQ(m.DataPointLabel(1, 2), "");
    EXPECT_FLOAT_EQ(m.YData(1, 2), 0.0f);  // never written
    EXPECT_EQ(m.LabelsFormed(), 3);
}

// A subset read in one pass gives each point's kind, x and y; a value and its
// label written in one step are the two writes one after the other, also over
// a label formed from the point's earlier value.
TEST(ChartModel, OnePassReadsAndOneStepWritesMatchThePointCalls) {
    auto former = [](float y, const char*) { return std::to_string(static_cast<int>(y)); };
    ChartModel apart, together;
    for (ChartModel* m : {&apart, &together}) {
        m->setSubsets(2);
        m->setPoints(3);
        m->setXData(0, 0, 1000.0f);
        m->setXData(0, 1, 1100.0f);
        m->setYData(0, 0, 5.0f);
        m->setDataPointLabel(0, 0, former, 5.0f);
        m->setYData(0, 1, 6.0f);
        m->setDataPointLabel(0, 1, former, 6.0f);
    }
    apart.setYData(0, 0, 8.0f);
    apart.setDataPointLabel(0, 0, former, 8.0f);
    apart.setYData(0, 1, NullY);
    together.setYDataLabelled(0, 0, 8.0f, former, nullptr);
    together.setYDataLabelled(0, 1, NullY, nullptr, nullptr);
    EXPECT_EQ(errorOf([&] { together.setYDataLabelled(0, 3, 1.0f, former, nullptr); }), 9);
    for (int s = 0; s < 2; ++s) {
        int j = 0;
        together.forEachPoint(s, [&](PointKind kind, float x, float y) {
            EXPECT_EQ(kind, apart.Kind(s, j));
            EXPECT_EQ(x, apart.XData(s, j));
            EXPECT_EQ(y, apart.YData(s, j));
            EXPECT_EQ(together.DataPointLabel(s, j), apart.DataPointLabel(s, j));
            ++j;
        });
        EXPECT_EQ(j, 3);
    }
    EXPECT_EQ(together.DataPointLabel(0, 0), "8");
    EXPECT_EQ(together.DataPointLabel(0, 1), "6");  // the value it was formed from
}
