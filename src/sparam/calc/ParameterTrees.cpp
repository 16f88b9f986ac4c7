// The six parameter trees, node by node.
#include "sparam/calc/ParameterTrees.h"

#include "sparam/calc/ParameterKeyNames.h"
#include "sparam/calc/ParameterKeys.h"

#include <array>

namespace quobix::sparam {

namespace {

using Nodes = std::vector<TreeNode>;
const Nodes kTabular = {
    {"Select Parameters to Display:", "key Dummy Node", ""},
    {"Differential Port Conversion", "key Differential Port", "key Dummy Node"},
    {"Gain", "key Gain", "key Dummy Node"},
    {"Matching", "key Matching", "key Dummy Node"},
    {"Stability", "key Stability", "key Dummy Node"},
    {"Noise", "key Noise", "key Dummy Node"},
    {"S Parameters", "key S Parameters", "key Dummy Node"},
    {"S2P-to-Differential 1-Port", pkey::S2PToDifferentialPort, "key Differential Port"},
    {"MAG\t(dB)", pkey::GMAG, "key Gain"},
    {"MSG\t(dB)", pkey::GMSG, "key Gain"},
    {"Gt  [S21]\t(dB)", pkey::Gt, "key Gain"},
    {"Gtumax\t(dB)", pkey::Gtu, "key Gain"},
    {"U\t(dB)", pkey::GU, "key Gain"},
    {"Isolation  [S12]\t(dB)", pkey::Isol, "key Gain"},
    {"MM Gain In\t(dB)", pkey::GMMGainIn, "key Gain"},
    {"MM Gain Out\t(dB)", pkey::GMMGainOut, "key Gain"},
    {"RL In\t(dB)", pkey::RLIn, "key Matching"},
    {"RL Out\t(dB)", pkey::RLOut, "key Matching"},
    {"VSWR In", pkey::VSWRIn, "key Matching"},
    {"VSWR Out", pkey::VSWROut, "key Matching"},
    {"µ1", pkey::KMu1, "key Stability"},
    {"µ2", pkey::KMu2, "key Stability"},
    {"K", pkey::K, "key Stability"},
    {"B1", pkey::KB1, "key Stability"},
    {"NFopt\t(dB)", pkey::NnFopt, "key Noise"},
    {"NF Zo\t(dB)", pkey::NnFZo, "key Noise"},
    {"rn\t(ohms)", pkey::Onrn, "key Noise"},
    {"Rn\t(ohms)", pkey::OnRn, "key Noise"},
    {"S11\t(Mag)", pkey::A11, "key S Parameters"},
    {"S11\t(dB)", pkey::R11, "key S Parameters"},
    {"S11\t(Ang)", pkey::P11, "key S Parameters"},
    {"S12\t(Mag)", pkey::A12, "key S Parameters"},
    {"S12\t(dB)", pkey::R12, "key S Parameters"},
    {"S12\t(Ang)", pkey::P12, "key S Parameters"},
    {"S21\t(Mag)", pkey::A21, "key S Parameters"},
    {"S21\t(dB)", pkey::R21, "key S Parameters"},
    {"S21\t(Ang)", pkey::P21, "key S Parameters"},
    {"S22\t(Mag)", pkey::A22, "key S Parameters"},
    {"S22\t(dB)", pkey::R22, "key S Parameters"},
    {"S22\t(Ang)", pkey::P22, "key S Parameters"},
};

const Nodes kRectangular = {
    {"Select Parameters to Display:", "key Dummy Node", ""},
    {"Gain", "key Gain", "key Dummy Node"},
    {"Match", "key Matching", "key Dummy Node"},
    {"Stability", "key Stability", "key Dummy Node"},
    {"Noise", "key Noise", "key Dummy Node"},
    {"Phase", "key Phase", "key Dummy Node"},
    {"Group Delay", "key Group Delay", "key Dummy Node"},
    {"MAG\t(dB)", pkey::GMAG, "key Gain"},
    {"MSG\t(dB)", pkey::GMSG, "key Gain"},
    {"Gt  [S21]\t(dB)", pkey::Gt, "key Gain"},
    {"Gtumax\t(dB)", pkey::Gtu, "key Gain"},
    {"U\t(dB)", pkey::GU, "key Gain"},
    {"Gt Gain Variation\t(dB)", pkey::FGainFlatness, "key Gain"},
    {"Isolation  [S12]\t(dB)", pkey::Isol, "key Gain"},
    {"MM Gain In\t(dB)", pkey::GMMGainIn, "key Gain"},
    {"MM Gain Out\t(dB)", pkey::GMMGainOut, "key Gain"},
    {"RL In\t(dB)", pkey::RLIn, "key Matching"},
    {"RL Out\t(dB)", pkey::RLOut, "key Matching"},
    {"VSWR In", pkey::VSWRIn, "key Matching"},
    {"VSWR Out", pkey::VSWROut, "key Matching"},
    {"µ1", pkey::KMu1, "key Stability"},
    {"µ2", pkey::KMu2, "key Stability"},
    {"K", pkey::K, "key Stability"},
    {"B1", pkey::KB1, "key Stability"},
    {"NFopt\t(dB)", pkey::NnFopt, "key Noise"},
    {"NF Zo\t(dB)", pkey::NnFZo, "key Noise"},
    {"rn\t(ohms)", pkey::Onrn, "key Noise"},
    {"Rn\t(ohms)", pkey::OnRn, "key Noise"},
    {"S21 Phase\t (°)", pkey::PS21Phase, "key Phase"},
    {"S21 Phase Linearity\t (°)", pkey::LS21PhaseLinearity, "key Phase"},
    {"S12 Phase\t (°)", pkey::PS12Phase, "key Phase"},
    {"S12 Phase Linearity\t (°)", pkey::LS12PhaseLinearity, "key Phase"},
    {"S21 Group Delay\t (ps)", pkey::DGroupDelay21, "key Group Delay"},
    {"S12 Group Delay\t(ps)", pkey::DGroupDelay12, "key Group Delay"},
};

const Nodes kSmith = {
    {"Select Parameters to Display:", "key Dummy Node", ""},
    {"Differential Port Conversion", "key Differential Port", "key Dummy Node"},
    {"Matching", "key Matching", "key Dummy Node"},
    {"Noise", "key Noise", "key Dummy Node"},
    {"S Parameters", "key S Parameters", "key Dummy Node"},
    {"S2P-to-Differential 1-Port", pkey::S2PToDifferentialPort, "key Differential Port"},
    {"Gamma Ms   (Mag, Ang)", pkey::SGammaMs, "key Matching"},
    {"Gamma Ml    (Mag, Ang)", pkey::SGammaMl, "key Matching"},
    {"S11*\t(Mag, Ang)", pkey::S11Star, "key Matching"},
    {"S22*\t(Mag, Ang)", pkey::S22Star, "key Matching"},
    {"Gamma Opt   (Mag, Ang)", pkey::SnGammaOpt, "key Noise"},
    {"S11\t(Mag, Ang)", pkey::S11, "key S Parameters"},
    {"S22\t(Mag, Ang)", pkey::S22, "key S Parameters"},
};

const Nodes kPolar = {
    {"Select Parameters to Display:", "key Dummy Node", ""},
    {"Matching", "key Matching", "key Dummy Node"},
    {"Noise", "key Noise", "key Dummy Node"},
    {"S Parameters", "key S Parameters", "key Dummy Node"},
    {"Gamma Ms   (Mag, Ang)", pkey::SGammaMs, "key Matching"},
    {"Gamma Ml    (Mag, Ang)", pkey::SGammaMl, "key Matching"},
    {"S11*\t(Mag, Ang)", pkey::S11Star, "key Matching"},
    {"S22*\t(Mag, Ang)", pkey::S22Star, "key Matching"},
    {"Gamma Opt   (Mag, Ang)", pkey::SnGammaOpt, "key Noise"},
    {"S11\t(Mag, Ang)", pkey::S11, "key S Parameters"},
    {"S12\t(Mag, Ang)", pkey::S12, "key S Parameters"},
    {"S21\t(Mag, Ang)", pkey::S21, "key S Parameters"},
    {"S22\t(Mag, Ang)", pkey::S22, "key S Parameters"},
};

const Nodes kCircles = {
    {"Select Parameters to Display:", "key Dummy Node", ""},
    {"Gain", "key Gain", "key Dummy Node"},
    {"Stability", "key Stability", "key Dummy Node"},
    {"Noise", "key Noise", "key Dummy Node"},
    {"Gain Circles In", pkey::CGainCirclesIn, "key Gain"},
    {"Gain Circles Out", pkey::CGainCirclesOut, "key Gain"},
    {"Stability Circle In", pkey::CStabilityCircleIn, "key Stability"},
    {"Stability Circle Out", pkey::CStabilityCircleOut, "key Stability"},
    {"Noise Circles", pkey::CnNoiseCircles, "key Noise"},
};

const Nodes kText = {
    {"Select Parameters to Display:", "key Dummy Node", ""},
    {"View SnP Data Files", "key SnP Data Files", "key Dummy Node"},
    {"Data Set #1", pkey::TDataSet1, "key SnP Data Files"},
    {"Data Set #2", pkey::TDataSet2, "key SnP Data Files"},
    {"Data Set #3", pkey::TDataSet3, "key SnP Data Files"},
};

const std::array<const Nodes*, TreeCount> kTrees{&kTabular, &kRectangular, &kSmith, &kPolar, &kCircles, &kText};
const std::array<const char*, TreeCount> kNames{"Tabular", "Rectangular", "Smith", "Polar", "SmithCircles", "Text"};
const std::array<std::vector<std::string>, TreeCount> kExpanded{
    std::vector<std::string>{"key Differential Port", "key S Parameters", "key Gain", "key Matching", "key Stability",
                             "key Noise"},
    std::vector<std::string>{"key Gain", "key Matching", "key Stability", "key Noise", "key Phase"},
    std::vector<std::string>{"key S Parameters", "key Matching", "key Noise"},
    std::vector<std::string>{"key S Parameters", "key Matching", "key Noise"},
    std::vector<std::string>{"key Gain", "key Stability", "key Noise"},
    std::vector<std::string>{"key SnP Data Files"},
};

}  // namespace

const std::vector<TreeNode>& TreeNodes(int index) { return *kTrees.at(static_cast<std::size_t>(index)); }

const char* DisplayTypeName(int index) { return kNames.at(static_cast<std::size_t>(index)); }

int TreeIndexOf(const std::string& displayType) {
    for (int i = 0; i < TreeCount; ++i)
        if (displayType == kNames[static_cast<std::size_t>(i)]) return i;
    return -1;
}

const std::vector<std::string>& CategoriesExpandedOnShow(int index) {
    return kExpanded.at(static_cast<std::size_t>(index));
}

int NodeLevel(const TreeNode& node) {
    if (node.parent.empty()) return 1;
    return node.parent == RootKey ? 2 : 3;
}

bool LeafEnabled(const std::string& key, bool onePortSelected, bool noiseDataAvailable, bool current) {
    const bool twoPort = KeyNeedsTwoPort(key);
    const bool noise = KeyNeedsNoise(key);
    if ((twoPort && onePortSelected) || (noise && !noiseDataAvailable)) return false;
    if ((twoPort && !onePortSelected) || (noise && noiseDataAvailable)) return true;
    return current;
}

}  // namespace quobix::sparam
