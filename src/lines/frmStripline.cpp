#include "lines/frmStripline.h"

#include "core/NumberText.h"
#include "core/Units.h"
#include "core/ui/InputCheck.h"
#include "lines/calc/PlanarRatios.h"
#include "lines/calc/StriplineZ0.h"
#include "core/ui/BoxText.h"

#include <QLineEdit>

namespace quobix::lines {

namespace {
const PlanarIdentity kIdentity{
    "frmStripline", "Stripline", "Stripline", "menHelpStripline", "Stripline &Help",
    "Stripline &Tutorial", ":/pictures/line-stripline.svg", "lblWHratio", "W/H =", nullptr,
};
}  // namespace

frmStripline::frmStripline(QWidget* parent) : PlanarLineWindow(kIdentity, parent) {
    txtThickness_->setToolTip(QStringLiteral("Enter thickness of strip"));
    layoutInputs({{QStringLiteral("W ="), txtWidth_},
                  {QStringLiteral("H ="), txtHeight_},
                  {QStringLiteral("T ="), txtThickness_},
                  {QStringLiteral("L ="), txtLength_}});
    // The thickness is checked against the spacing, so editing it clears both.
    watchInput(txtThickness_, {txtHeight_});
}

void frmStripline::loadGeometryDefaults() {
    txtHeight_->setText(QStringLiteral("7"));
    txtWidth_->setText(QStringLiteral("3"));
    txtThickness_->setText(QString::fromStdString(CStr(0.01)));
}

bool frmStripline::checkInputs() {
    if (!PlanarLineWindow::checkInputs()) return false;
    if (!CheckRatio(txtThickness_->text(), txtThickness_, txtHeight_->text(), txtHeight_, 0, 0.99, false)) {
        txtThickness_->setFocus();
        return false;
    }
    return true;
}

LineResult frmStripline::runLineFunction() {
    const std::string& len = LengthUnits();
    const double w = boxNumber(txtWidth_).value_or(0.0), h = boxNumber(txtHeight_).value_or(0.0),
                 t = boxNumber(txtThickness_).value_or(0.0);
    whRatio_ = WidthHeightRatio(w, h);
    const double heightSI = ConvertUnits(h, len, true);
    const double thicknessSI = ConvertUnits(t, len, true);
    const double widthSI = ConvertUnits(w, len, true);
    thRatio_ = ThicknessHeightRatio(thicknessSI, heightSI);
    return StriplineZ0(whRatio_, erNumber(), thicknessSI, heightSI, widthSI);
}

LineResult frmStripline::StriplineZ0(double whRatio, double er, double thicknessSI, double heightSI,
                                     double widthSI) const {
    return lines::StriplineZ0(whRatio, er, thicknessSI, heightSI, widthSI);
}

Verdicts frmStripline::warnings() const { return StriplineWarnings(whRatio_, thRatio_); }

}  // namespace quobix::lines
