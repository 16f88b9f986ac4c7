#pragma once
// The coplanar-waveguide window: a strip between two coplanar grounds, with
// or without a ground plane under the substrate.
#include "lines/PlanarLineWindow.h"

class QRadioButton;

namespace quobix::lines {

class frmCPW : public PlanarLineWindow {
    Q_OBJECT
public:
    explicit frmCPW(QWidget* parent = nullptr);

    bool withGroundplane() const;

    // The line functions with the window's Keff (kept when a call refuses).
    LineResult CpwZ0(double widthSI, double gapSI, double thicknessSI, double heightSI, double er) const;
    LineResult CpwGndZ0(double widthSI, double gapSI, double thicknessSI, double heightSI, double er) const;

protected:
    void loadAfterLists() override;
    void loadGeometryDefaults() override;
    bool checkInputs() override;
    LineResult runLineFunction() override;
    double ratioValue() const override { return ke_; }
    LineFormats formats() const override { return {"  0.0", true, "  0.00"}; }
    void reportOutOfRange() override;
    std::string refusalText() const override;

private:
    void optGroundplaneClick(int index);

    QLineEdit* txtGap_;
    QFrame* fraGroundplane_;
    QRadioButton* optGroundplane_[2];
    SvgPicture* imgCpwGnd_;
    double ke_ = 0.0;
};

}  // namespace quobix::lines
