// The parameter trees as data and the decisions of Calculate and of the
// circle-setting boxes of the S-parameter window.
#include "sparam/calc/CalculateRules.h"
#include "sparam/calc/ParameterKeys.h"
#include "sparam/calc/ParameterTrees.h"

#include <gtest/gtest.h>

#include <set>

using namespace quobix::sparam;

TEST(ParameterTrees, NodeCountsRootsAndUniqueKeys) {
    const int counts[TreeCount] = {40, 34, 13, 13, 9, 5};
    for (int t = 0; t < TreeCount; ++t) {
        const auto& nodes = TreeNodes(t);
        EXPECT_EQ(static_cast<int>(nodes.size()), counts[t]) << t;
        EXPECT_EQ(nodes.front().key, RootKey);
        EXPECT_EQ(nodes.front().caption, "Select Parameters to Display:");
        std::set<std::string> keys;
        for (const auto& n : nodes) {
            EXPECT_TRUE(keys.insert(n.key).second) << n.key;
            if (!n.parent.empty()) {
                EXPECT_TRUE(keys.count(n.parent)) << n.key << " before its parent";
            }
        }
    }
}

TEST(ParameterTrees, ExactCaptions) {
    auto caption = [](int t, const std::string& key) {
        for (const auto& n : TreeNodes(t))
            if (n.key == key) return n.caption;
        return std::string("<missing>");
    };
    EXPECT_EQ(caption(TreeTabular, "2key Gt"), "Gt  [S21]\t(dB)");
    EXPECT_EQ(caption(TreeTabular, "2key KMu1"), "\xC2\xB5" "1");
    EXPECT_EQ(caption(TreeRectangular, "key Matching"), "Match");
    EXPECT_EQ(caption(TreeRectangular, "2key PS21 Phase"), "S21 Phase\t (\xC2\xB0)");
    EXPECT_EQ(caption(TreeRectangular, "2key DGroup Delay 12"), "S12 Group Delay\t(ps)");
    EXPECT_EQ(caption(TreeSmith, "2key SGamma ml"), "Gamma Ml    (Mag, Ang)");
    EXPECT_EQ(caption(TreeText, "2key TData Set #2"), "Data Set #2");
}

TEST(ParameterTrees, TabularHasExactlySixOnePortLeaves) {
    std::vector<std::string> onePort;
    for (const auto& n : TreeNodes(TreeTabular))
        if (NodeLevel(n) == 3 && KeyIsOnePort(n.key)) onePort.push_back(n.key);
    EXPECT_EQ(onePort, (std::vector<std::string>{"1key GMM Gain In", "1key RL In", "1key VSWR In", "1key A11",
                                                 "1key R11", "1key P11"}));
    for (const auto& n : TreeNodes(TreeSmithCircles))
        if (NodeLevel(n) == 3) {
            EXPECT_TRUE(KeyNeedsTwoPort(n.key));
        }
}

TEST(ParameterTrees, DisplayTypeNames) {
    EXPECT_EQ(TreeIndexOf("SmithCircles"), TreeSmithCircles);
    EXPECT_EQ(TreeIndexOf("Text"), TreeText);
    EXPECT_EQ(TreeIndexOf("smith"), -1);
    EXPECT_STREQ(DisplayTypeName(TreeRectangular), "Rectangular");
    EXPECT_EQ(CategoriesExpandedOnShow(TreeRectangular).size(), 5u);  // not "key Group Delay"
}

TEST(ParameterTrees, LeafEnabling) {
    struct Case { const char* key; bool onePort, noise, current, expected; };
    const Case cases[] = {
        {"2key GMAG", true, true, true, false},     {"2key GMAG", false, true, false, true},
        {"2key NnFopt", false, false, true, false}, {"2key NnFopt", false, true, false, true},
        {"2key NnFopt", true, true, true, false},   {"1key RL In", true, false, false, false},
        {"1key RL In", true, false, true, true},    {"key Gain", true, false, true, true},
        {"2key K", false, false, false, true},  // no seventh character: never a noise key
    };
    for (const Case& c : cases) EXPECT_EQ(LeafEnabled(c.key, c.onePort, c.noise, c.current), c.expected) << c.key;
}

TEST(CalculateRules, RefusalTexts) {
    EXPECT_EQ(NoFilesLoaded().title, "No files loaded");
    EXPECT_EQ(NoFilesLoaded().text, "You must load at least one SnP data file ");
    EXPECT_EQ(PlotError().text,
              "Maximum number of (Data Sets) x (Parameters) is 60. \r\n  Please deselect some Data Sets or Parameters.");
    EXPECT_EQ(TextDisplayHint().icon, quobix::platform::MsgIcon::Information);
    EXPECT_EQ(TextDisplayHint().title, "");
    EXPECT_EQ(NoParametersSelected().text, "You must select at least one parameter analyze ");
}

TEST(CalculateRules, FrequencyBoxLimits) {
    const auto ss = FrequencyBoxChecks(false, FrequencyMode::StartStop, 1000);
    ASSERT_EQ(ss.size(), 3u);
    EXPECT_TRUE(ss[0].zeroAllowed);
    EXPECT_EQ(ss[1].min, 1000);  // Stop not below Start
    EXPECT_EQ(ss[2].max, 10000);
    const auto cb = FrequencyBoxChecks(false, FrequencyMode::CenterBW, 1000);
    EXPECT_EQ(cb[1].max, 2000);  // BW at most twice the center
    EXPECT_EQ(cb[2].min, 1);
    EXPECT_EQ(cb[2].max, 500);
    const auto circ = FrequencyBoxChecks(true, FrequencyMode::CenterBW, 0);
    ASSERT_EQ(circ.size(), 1u);
    EXPECT_EQ(circ[0].max, 1000000);
    EXPECT_FALSE(circ[0].zeroAllowed);
}

TEST(CalculateRules, OddPointsAndCategories) {
    EXPECT_EQ(OddPointsText(200), std::optional<std::string>(" 201"));
    EXPECT_EQ(OddPointsText(201), std::nullopt);
    EXPECT_EQ(OddPointsText(2.5), std::optional<std::string>(" 3.5"));  // rounds to 2, even
    EXPECT_FALSE(MixedPlotCategories({"2key GMAG", "2key FGain Flatness", "2key Isol", ""}));
    EXPECT_TRUE(MixedPlotCategories({"2key GMAG", "2key K", ""}));
    EXPECT_FALSE(MixedPlotCategories({"2key PS21 Phase", "2key LS21 Phase Linearity", ""}));
}

TEST(CalculateRules, CircleBoxes) {
    struct Case { const char* text; int count; const char* shown; bool limited; };
    const Case cases[] = {{"0", 1, "1", false},  {"abc", 1, "1", false}, {"2.9", 2, "2", false},
                          {"-4", 4, "4", false}, {"10", 10, "10", false}, {"11", 10, "10", true},
                          {"40000", 10, "10", true}};
    for (const Case& c : cases) {
        const CircleCount n = NumberOfCircles(c.text);
        EXPECT_EQ(n.count, c.count) << c.text;
        EXPECT_EQ(n.text, c.shown) << c.text;
        EXPECT_EQ(n.limited, c.limited) << c.text;
    }
    EXPECT_FLOAT_EQ(CircleSpacing("abc"), 0.0f);
    EXPECT_FLOAT_EQ(CircleSpacing("-0.5"), 0.5f);
}
