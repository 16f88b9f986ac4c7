#include "lines/frmCPW.h"

#include "core/NumberText.h"
#include "core/Units.h"
#include "core/platform/MessageBox.h"
#include "core/ui/Twips.h"
#include "core/ui/SvgPicture.h"
#include "lines/calc/PlanarRatios.h"
#include "lines/calc/CpwZ0.h"
#include "core/ui/BoxText.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>

namespace quobix::lines {

namespace {
const PlanarIdentity kIdentity{
    "frmCPW", "CPW", "Coplanar Waveguide", "menHelpCoplanar", "Coplanar Waveguide &Help",
    "CPW &Tutorial", ":/pictures/line-cpw.svg", "lblKe", "Shape factor =", "Label3",
};
}  // namespace

frmCPW::frmCPW(QWidget* parent) : PlanarLineWindow(kIdentity, parent) {
    txtThickness_->setToolTip(QStringLiteral("Enter conductor thickness"));
    txtLength_->setToolTip(QStringLiteral("Enter physical length of line in user-selected Length Units"));
    txtGap_ = makeBox("txtGap", QStringLiteral("Enter spacing between center line and grounds"));
    layoutInputs({{QStringLiteral("W ="), txtWidth_},
                  {QStringLiteral("G ="), txtGap_},
                  {QStringLiteral("T ="), txtThickness_},
                  {QStringLiteral("H ="), txtHeight_},
                  {QStringLiteral("L ="), txtLength_}});
    watchInput(txtGap_);
    watchInput(txtThickness_);

    // The lower ground plane is drawn under the substrate of Image1 while it is chosen.
    imgCpwGnd_ =
        new SvgPicture(QStringLiteral("imgCpwGnd"), QStringLiteral(":/pictures/line-cpw-ground.svg"), client());
    imgCpwGnd_->setGeometry(Image1_->geometry());
    imgCpwGnd_->raise();

    fraGroundplane_ = new QFrame(client());
    fraGroundplane_->setObjectName(QStringLiteral("fraGroundplane"));
    fraGroundplane_->setFrameStyle(QFrame::Box | QFrame::Plain);
    auto* row = new QHBoxLayout(fraGroundplane_);
    row->setContentsMargins(twips(90), 0, twips(90), 0);
    const char* captions[2] = {"With Groundplane", "No Groundplane"};
    for (int i = 0; i < 2; ++i) {
        optGroundplane_[i] = new QRadioButton(QString::fromLatin1(captions[i]), fraGroundplane_);
        optGroundplane_[i]->setObjectName(QStringLiteral("optGroundplane(%1)").arg(i));
        row->addWidget(optGroundplane_[i]);
        connect(optGroundplane_[i], &QRadioButton::clicked, this, [this, i] { optGroundplaneClick(i); });
    }
    optGroundplane_[0]->setChecked(true);
    const QRect pic = Image1_->geometry();
    fraGroundplane_->setGeometry(pic.x(), pic.bottom() + twips(45), pic.width(), twips(330));
}

bool frmCPW::withGroundplane() const { return optGroundplane_[0]->isChecked(); }

void frmCPW::optGroundplaneClick(int index) {
    if (index == 0) imgCpwGnd_->setVisible(true);
    if (index == 1) imgCpwGnd_->setVisible(false);
}

void frmCPW::loadAfterLists() {
    fraGroundplane_->setFrameStyle(QFrame::NoFrame);
    imgCpwGnd_->setVisible(true);
}

void frmCPW::loadGeometryDefaults() {
    txtHeight_->setText(QStringLiteral("25"));
    txtWidth_->setText(QStringLiteral("10"));
    txtThickness_->setText(QString::fromStdString(CStr(0.1)));
    txtGap_->setText(QStringLiteral("5"));
}

bool frmCPW::checkInputs() {
    const std::string& len = LengthUnits();
    for (QLineEdit* box : {txtGap_, txtWidth_, txtThickness_, txtHeight_, txtLength_})
        if (!checkBox(box, 1e-300, 1e300, false, len)) return false;
    return checkBox(txtFreq_, 1e-300, 1e300, false, FreqUnits()) && checkBox(txtEr_, 1, 1000, false, "none");
}

LineResult frmCPW::runLineFunction() {
    const std::string& len = LengthUnits();
    const double widthSI = ConvertUnits(boxNumber(txtWidth_).value_or(0.0), len, true);
    const double gapSI = ConvertUnits(boxNumber(txtGap_).value_or(0.0), len, true);
    const double thicknessSI = ConvertUnits(boxNumber(txtThickness_).value_or(0.0), len, true);
    const double heightSI = ConvertUnits(boxNumber(txtHeight_).value_or(0.0), len, true);
    ke_ = CpwShapeFactor(widthSI, gapSI);
    if (withGroundplane()) return CpwGndZ0(widthSI, gapSI, thicknessSI, heightSI, erNumber());
    return CpwZ0(widthSI, gapSI, thicknessSI, heightSI, erNumber());
}

LineResult frmCPW::CpwZ0(double widthSI, double gapSI, double thicknessSI, double heightSI, double er) const {
    return lines::CpwZ0(widthSI, gapSI, thicknessSI, heightSI, er, Keff());
}

LineResult frmCPW::CpwGndZ0(double widthSI, double gapSI, double thicknessSI, double heightSI, double er) const {
    return lines::CpwGndZ0(widthSI, gapSI, thicknessSI, heightSI, er, Keff());
}

void frmCPW::reportOutOfRange() {
    platform::MsgBox(kCpwRangeMessage, platform::MsgButtons::OK, platform::MsgIcon::Exclamation,
                     withGroundplane() ? kCpwGndRangeTitle : kCpwRangeTitle);
}

std::string frmCPW::refusalText() const { return kCpwRangeMessage; }

}  // namespace quobix::lines
