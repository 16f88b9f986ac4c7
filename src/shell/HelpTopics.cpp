#include "shell/HelpTopics.h"

namespace quobix::shell {

const std::vector<HelpTopicEntry>& helpTopicTable() {
    static const std::vector<HelpTopicEntry> table{
        {1, "frmQuobixmain", true, "mnuHelpQuobix"},
        {1, "frmMainMenu", true, ""},
        {2, "frmMicrostrip", true, "menHelpMicrostrip"},
        {4, "frmVizezOzuz", true, "menHelpVizezOzuz"},
        {5, "frmIP3", true, "menHelpIP3"},
        {5, "frmQuobixmain", false, "mnuHelpTolvaneOnWeb"},
        {6, "frmFETbias", true, "menHelpFetBias"},
        {7, "frmCPW", true, "menHelpCoplanar"},
        {10, "frmSparam", true, "ID_HelpMenu"},
        {11, "frmStripline", true, "menHelpStripline"},
        {12, "frmComplexMath", true, "mnuHelpComplexMath"},
        {13, "frmParallelWires", true, "mnuHelpParallelWire"},
        {14, "frmSparam", false, "ID_ParameterDefinitions"},
        {15, "frmSparam", false, "ID_S-ParameterFileFormat"},
        {16, "frmSparam", false, "ID_CommentaryonStability"},
        {18, "frmBalun", false, "mnuTutorialBalun"},
        {19, "frmBalun", true, "mnuHelpBalun"},
        {22, "frmWireOverGround", true, "mnuHelpWireOverGround"},
        {24, "frmRndCoax", true, "mnuHelpRoundCoax"},
        {26, "frmSqrCoax", true, "mnuHelpSquareCoax"},
        {51, "frmMixerSpur", true, "mnuHelpMixerSpur"},
        {52, "frmVBias", true, "menHelpOn"},
        {53, "frmIBias", true, "menHelpCurrentBiasedRFIC"},
        {54, "frmLargeSigDet", true, "menHelpLargeSigDet"},
        {55, "frmSmallSigDet", true, "menHelpSmallSigDet"},
        {56, "frmAmplifierEfficiency", true, "menHelpAmplifierEfficiency"},
        {57, "frmDeviceThermal", true, "menHelpDeviceThermal"},
        {58, "frmReflectionCalc", true, "menHelpReflectionCalc"},
        {59, "frmBJTBias1", true, "menHelpBaseBias"},
        {60, "frmBJTBias2", true, "menHelpCollectorFeedback"},
        {61, "frmBJTBias3", true, "menHelpVFeedbackConstantI"},
        {62, "frmBJTBias4", true, "menHelpVoltageFeedback"},
        {63, "frmBJTBias5", true, "menHelpEmitterFeedbback"},
        {64, "frmStdValues", true, "menHelpStandardValues"},
        {65, "frmConstants", true, "menHelpConstants"},
        {66, "frmTroughLine", true, "mnuHelpTroughLine"},
        {67, "frmSlabLine", true, "mnuHelpSlabLine"},
    };
    return table;
}

int loadStepTopic(const QString& window) {
    for (const auto& e : helpTopicTable())
        if (e.loadStep && window == QLatin1String(e.window)) return e.topic;
    return 0;
}

int itemTopic(const QString& window, const QString& item) {
    for (const auto& e : helpTopicTable())
        if (window == QLatin1String(e.window) && item == QLatin1String(e.item)) return e.topic;
    return 0;
}

}  // namespace quobix::shell
