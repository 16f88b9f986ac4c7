#include "lines/frmMicrostrip.h"

#include "core/NumberText.h"
#include "core/Units.h"
#include "lines/calc/MicrostripZ0.h"
#include "lines/calc/PlanarRatios.h"
#include "core/ui/BoxText.h"

#include <QLineEdit>

namespace quobix::lines {

namespace {
const PlanarIdentity kIdentity{
    "frmMicrostrip", "Microstrip", "Microstrip", "menHelpMicrostrip", "Microstrip &Help",
    "Microstrip &Tutorial", ":/pictures/line-microstrip.svg", "lblWHratio", "W/H =", nullptr,
};
}  // namespace

frmMicrostrip::frmMicrostrip(QWidget* parent) : PlanarLineWindow(kIdentity, parent) {
    layoutInputs({{QStringLiteral("W ="), txtWidth_},
                  {QStringLiteral("H ="), txtHeight_},
                  {QStringLiteral("T ="), txtThickness_},
                  {QStringLiteral("L ="), txtLength_}});
    watchInput(txtThickness_);
}

void frmMicrostrip::loadGeometryDefaults() {
    txtHeight_->setText(QStringLiteral("6"));
    txtWidth_->setText(QStringLiteral("12"));
    txtThickness_->setText(QString::fromStdString(CStr(2.1)));
}

LineResult frmMicrostrip::MicrostripZ0(double widthSI, double heightSI, double er, double freqSI) const {
    return lines::MicrostripZ0(widthSI, heightSI, er, freqSI, thicknessSI_, Keff());
}

LineResult frmMicrostrip::runLineFunction() {
    const double w = boxNumber(txtWidth_).value_or(0.0), h = boxNumber(txtHeight_).value_or(0.0),
                 t = boxNumber(txtThickness_).value_or(0.0);
    whRatio_ = WidthHeightRatio(w, h);
    const double heightSI = ConvertUnits(h, LengthUnits(), true);
    thicknessSI_ = ConvertUnits(t, LengthUnits(), true);
    const double widthSI = ConvertUnits(w, LengthUnits(), true);
    return MicrostripZ0(widthSI, heightSI, erNumber(), freqSI());
}

Verdicts frmMicrostrip::warnings() const { return MicrostripWarnings(whRatio_, erNumber()); }

}  // namespace quobix::lines
