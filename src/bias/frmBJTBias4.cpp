#include "bias/frmBJTBias4.h"

namespace quobix::bias {

namespace {

const BjtWindowIdentity kIdentity{
    "frmBJTBias4", 4, "Voltage Feedback Bias Network", "menHelpVoltageFeedback", "Voltage Feedback &Help", ":/pictures/bjt-bias4.svg",
    {"lblRB1", "lblRB2", "lblRC"}, {"lblRb1Units", "lblRb2units", "lblRcUnits"}, {"lblRcUnits", "lblRb1Units", "lblRb2units"}, 4,
};

}  // namespace

frmBJTBias4::frmBJTBias4(QWidget* parent) : BjtBiasWindow(kIdentity, dividerCurrentControls(), parent) {}

}  // namespace quobix::bias
