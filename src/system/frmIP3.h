#pragma once
// frmIP3: the two-tone intermodulation calculator. The user picks which of
// tone level, third-order product level and intercept point to compute, and
// for each whether it is given at the amplifier input or output; the window
// shows the levels on a block diagram and on a static graph with read-outs.
//
// Each of the six level boxes is either an input (framed, typed into) or a
// result (flat, read-only); the chosen target and references decide which.
// The calculation is calc/IntermodRun.h; the window checks the shown boxes of
// the two given quantities, calls it and writes the result and read-outs.
#include "shell/CalculatorWindow.h"

#include <array>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace quobix::system {

enum class IntermodTarget;
struct IntermodInputs;
struct IntermodReadOut;

class frmIP3 : public shell::CalculatorWindow {
    Q_OBJECT
public:
    explicit frmIP3(QWidget* parent = nullptr);

    // Check the shown inputs, compute the target, fill the read-outs, set the lamp.
    void CalcIntermods();

    // A box's role: an input takes typing; a result is read-only (and flat).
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
    // Construction, step by step.
    void collectRows(const PlacedControls& c);
    void fitGraphReference(const PlacedControls& c);
    void drawGuideLines(const PlacedControls& c);
    void connectChoices(const PlacedControls& c);
    void addMenuItems();

    void setInput(QLineEdit* box);
    void setResult(QLineEdit* box);
    void optCalculateClick();
    void referenceClick(int group);
    void whitenLevelBoxes();

    // The steps of CalcIntermods.
    IntermodTarget selectedTarget() const;
    bool refersToInput(IntermodTarget quantity) const;
    QLineEdit* shownBox(IntermodTarget quantity) const;
    bool checkGivenLevels(IntermodTarget target);
    IntermodInputs readInputs(IntermodTarget target) const;
    void showReadOut(QLineEdit* readOut, const std::optional<IntermodReadOut>& value, IntermodTarget quantity) const;
    QRadioButton* option(const char* group, int index) const;

    Row IIP3_, OIP3_, Psig1In_, Psig1Out_, Psig2In_, Psig2Out_, IM1in_, IM1out_, IM2in_, IM2out_;
    QLineEdit* txtGain_ = nullptr;
    QLineEdit* txtGraphIP3_ = nullptr;
    QLineEdit* txtGraphPsig1_ = nullptr;
    QLineEdit* txtGraphIM1dBm_ = nullptr;
    QLineEdit* txtGraphIM1dBC_ = nullptr;
    std::array<QLineEdit*, 10> levelBoxes_{};
    QWidget* graphRefRelease_ = nullptr;  // the graph-reference button the mouse was released over
};

}  // namespace quobix::system
