#pragma once
// frmIP3: the two-tone intermodulation calculator. The user picks which of
// tone level, third-order product level and intercept point to compute, and
// for each whether it is given at the amplifier input or output; the window
// shows the levels on a block diagram and on a static graph with read-outs.
//
// Each of the six level boxes is either an input or a result; the role is
// held on the box (property "appearance3D", with its frame drawn only for an
// input) and is what the calculation reads: a box is checked as an input when
// it is shown, enabled and has the 3-D look. The relations are in
// calc/Intermod.h.
#include "shell/CalculatorWindow.h"

#include <array>
#include <functional>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace quobix::system {

class frmIP3 : public shell::CalculatorWindow {
    Q_OBJECT
public:
    explicit frmIP3(QWidget* parent = nullptr);

    // Check the shown inputs, compute the target, fill the read-outs, set the lamp.
    void CalcIntermods();

    // A box's role: an input (enabled, 3-D) or a result (disabled, flat, emptied).
    static bool isInputBox(const QLineEdit* box);

protected:
    void loadWindow() override;
    void calculate() override { CalcIntermods(); }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Row {
        QLabel* caption = nullptr;
        QLineEdit* box = nullptr;
        QLabel* unit = nullptr;
        void setVisible(bool visible) const;
    };
    void setInput(QLineEdit* box);
    void setResult(QLineEdit* box);
    void optCalculateClick();
    void referenceClick(int group);
    void whitenLevelBoxes();
    void ShowStatus();

    // The steps of CalcIntermods (IP3Calculation.cpp).
    void attempt(const std::function<void()>& statement);
    void readReferences();
    bool checkShownInputs();
    void solveSelectedTarget();
    void fillGraphReadOuts();
    QRadioButton* option(const char* group, int index) const;

    Row IIP3_, OIP3_, Psig1In_, Psig1Out_, Psig2In_, Psig2Out_, IM1in_, IM1out_, IM2in_, IM2out_;
    QLineEdit* txtGain_ = nullptr;
    QLineEdit* txtGraphIP3_ = nullptr;
    QLineEdit* txtGraphPsig1_ = nullptr;
    QLineEdit* txtGraphIM1dBm_ = nullptr;
    QLineEdit* txtGraphIM1dBC_ = nullptr;
    std::array<QLineEdit*, 10> levelBoxes_{};
    QWidget* graphRefRelease_ = nullptr;  // the graph-reference button the mouse was released over

    bool IP3RefInput_ = false;
    bool SigRefInput_ = false;
    bool IMRefInput_ = false;
    bool ErrorFlag_ = false;
    bool CautionFlag_ = false;
    std::string ErrorText_;
    std::string CautionText_;
};

}  // namespace quobix::system
