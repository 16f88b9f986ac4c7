#include "bias/frmBJTBias3.h"

namespace quobix::bias {

namespace {

const BjtWindowIdentity kIdentity{
    "frmBJTBias3", 3, "V Feedback, Constant I Source Bias Network", "menHelpVFeedbackConstantI", "V Feedback Constant I &Help", ":/pictures/bjt-bias3.svg",
    {"lblRB", "lblRB1", "lblRB2", "lblRC"}, {"lblRbUnits", "lblRb1Units", "lblRb2units", "lblRcUnits"}, {"lblRcUnits", "lblRb1Units", "lblRbUnits", "lblRb2units"}, 5,
};

// The multiplier boxes leave room for the captions after them ("x  Vce  =")
// to end clear of the result boxes.
const std::vector<Placement> kOwnControls = {
    {"", Ctl::Caption, 90, 1185, 900, 285, "V<sub>RB2</sub> =", "", {}, RichText},
    {"txtVRB2Mult", Ctl::Edit, 1050, 1185, 750, 285, "", "Fraction of Vce to set voltage divider", {}},
    {"", Ctl::Label, 1830, 1185, 840, 285, "x  Vce  =", "", {}},
    {"lblVRB2", Ctl::Result, 2700, 1185, 900, 285, "", "", {}},
    {"", Ctl::Label, 3650, 1185, 500, 285, "V", "", {}},
    {"", Ctl::Caption, 90, 1500, 900, 285, "I<sub>RB2</sub> =", "", {}, RichText},
    {"txtIRB2Mult", Ctl::Edit, 1050, 1500, 750, 285, "", "Desired current through voltage divider", {}},
    {"", Ctl::Label, 1830, 1500, 840, 285, "x  Ic    =", "", {}},
    {"lblIRB2", Ctl::Result, 2700, 1500, 900, 285, "", "", {}},
    {"", Ctl::Label, 3650, 1500, 500, 285, "mA", "", {}},
};

}  // namespace

frmBJTBias3::frmBJTBias3(QWidget* parent) : BjtBiasWindow(kIdentity, kOwnControls, parent) {}

}  // namespace quobix::bias
