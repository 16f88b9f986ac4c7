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
    EXPECT_EQ(caption(TreeTabular, pkey::Gt), "Gt  [S21]\t(dB)");
    EXPECT_EQ(caption(TreeTabular, pkey::KMu1), "\xC2\xB5" "1");
    EXPECT_EQ(caption(TreeRectangular, "key Matching"), "Match");
    EXPECT_EQ(caption(TreeRectangular, pkey::PS21Phase), "S21 Phase\t (\xC2\xB0)");
    EXPECT_EQ(caption(TreeRectangular, pkey::DGroupDelay12), "S12 Group Delay\t(ps)");
    EXPECT_EQ(caption(TreeSmith, pkey::SGammaMl), "Gamma Ml    (Mag, Ang)");
    EXPECT_EQ(caption(TreeText, pkey::TDataSet2), "Data Set #2");
}

TEST(ParameterTrees, TabularHasExactlySixOnePortLeaves) {
    std::vector<std::string> onePort;
    for (const auto& n : TreeNodes(TreeTabular))
        if (NodeLevel(n) == 3 && KeyIsOnePort(n.key)) onePort.push_back(n.key);
    EXPECT_EQ(onePort, (std::vector<std::string>{pkey::GMMGainIn, pkey::RLIn, pkey::VSWRIn, pkey::A11,
                                                 pkey::R11, pkey::P11}));
    for (const auto& n : TreeNodes(TreeSmithCircles))
        if (NodeLevel(n) == 3) {
            EXPECT_TRUE(KeyNeedsTwoPort(n.key));
        }
}

// A leaf whose key is not in the table of names (a typing slip in a tree)
// would be ticked, collected and answered by no display routine.
TEST(ParameterKeyNames, EveryLeafKeyIsNamedAndEveryNamedKeyIsALeaf) {
    std::set<std::string> leaves;
    for (int t = 0; t < TreeCount; ++t)
        for (const auto& n : TreeNodes(t))
            if (NodeLevel(n) == 3) {
                EXPECT_TRUE(pkey::IsParameterKey(n.key)) << "tree " << t << ": \"" << n.key << "\" is no named key";
                leaves.insert(n.key);
            }
    const std::set<std::string> named(pkey::kAll.begin(), pkey::kAll.end());
    EXPECT_EQ(named.size(), pkey::kAll.size());  // no key named twice
    EXPECT_EQ(leaves, named);
    // Compared whole, with case and blanks.
    for (const char* near : {"2key onrn", "2key GMAG ", "1key S11 ", "2key gt", "key Gain", ""})
        EXPECT_FALSE(pkey::IsParameterKey(near)) << near;
}

TEST(ParameterKeyNames, EveryNamedKeyReadsByPosition) {
    const std::string letters = "ARPGFIVKNOLDSCT";
    std::vector<std::string> noise;
    for (const std::string_view key : pkey::kAll) {
        EXPECT_TRUE(KeyIsOnePort(key) || KeyNeedsTwoPort(key)) << key;
        EXPECT_EQ(key.substr(1, 4), "key ") << key;
        EXPECT_NE(letters.find(KeyCategoryLetter(key)), std::string::npos) << key;
        if (KeyNeedsNoise(key)) noise.emplace_back(key);
    }
    EXPECT_EQ(noise, (std::vector<std::string>{pkey::NnFopt, pkey::NnFZo, pkey::Onrn, pkey::OnRn, pkey::SnGammaOpt,
                                               pkey::CnNoiseCircles}));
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
        {pkey::GMAG, true, true, true, false},     {pkey::GMAG, false, true, false, true},
        {pkey::NnFopt, false, false, true, false}, {pkey::NnFopt, false, true, false, true},
        {pkey::NnFopt, true, true, true, false},   {pkey::RLIn, true, false, false, false},
        {pkey::RLIn, true, false, true, true},    {"key Gain", true, false, true, true},
        {pkey::K, false, false, false, true},  // no seventh character: never a noise key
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
    EXPECT_FALSE(MixedPlotCategories({pkey::GMAG, pkey::FGainFlatness, pkey::Isol, ""}));
    EXPECT_TRUE(MixedPlotCategories({pkey::GMAG, pkey::K, ""}));
    EXPECT_FALSE(MixedPlotCategories({pkey::PS21Phase, pkey::LS21PhaseLinearity, ""}));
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
