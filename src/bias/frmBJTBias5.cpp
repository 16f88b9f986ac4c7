#include "bias/frmBJTBias5.h"

namespace quobix::bias {

namespace {

const BjtWindowIdentity kIdentity{
    "frmBJTBias5", 5, "Emitter Feedback Bias Network", "menHelpEmitterFeedbback", "Emitter Feedback &Help", ":/pictures/bjt-bias5.svg",
    {"lblRe", "lblRB1", "lblRB2"}, {"lblReUnits", "lblRb1Units", "lblRb2units"}, {"lblRb1Units", "lblReUnits", "lblRb2units"}, 4,
};

}  // namespace

frmBJTBias5::frmBJTBias5(QWidget* parent) : BjtBiasWindow(kIdentity, dividerCurrentControls(), parent) {}

}  // namespace quobix::bias
