#include "lines/LineCalcForm.h"

#include "core/FirstFailureEnds.h"
#include "core/Globals.h"
#include "core/NumberText.h"
#include "core/Units.h"
#include "core/ui/BoxText.h"
#include "core/ui/ChoiceList.h"
#include "core/ui/FittedText.h"
#include "core/ui/InputCheck.h"
#include "core/ui/MultiColumnCombo.h"
#include "core/ui/Placement.h"
#include "lines/calc/PlanarDielectricTable.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

namespace quobix::lines {

namespace {

constexpr const char* kCustomShownText = "-> Enter custom Er value";

MultiColumnCombo* makeList(QWidget* parent, const char* name) {
    auto* list = new MultiColumnCombo(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->setFont(QFont(QStringLiteral("Arial"), 8));
    return list;
}

}  // namespace

DielectricList PlanarDielectricList() {
    return {PlanarDielectricTable(), {{"Dielectric Material", 28}, {"Er", 9}, {"Supplier", 11}}};
}

LineCalcForm::LineCalcForm(const shell::FrameOptions& options, DielectricList dielectrics, QWidget* parent)
    : CalculatorWindow(options, parent), dielectrics_(std::move(dielectrics)) {
    setBackground(QColor(255, 255, 192));
    QWidget* c = client();
    cbofpFreqUnits_ = makeList(c, "cbofpFreqUnits");
    cbofpLengthUnits_ = makeList(c, "cbofpLengthUnits");
    cbofpAngleUnits_ = makeList(c, "cbofpAngleUnits");
    cbofpDielectric_ = makeList(c, "cbofpDielectric");

    txtEr_ = new QLineEdit(c);
    txtEr_->setObjectName(QStringLiteral("txtEr"));
    txtEr_->setToolTip(QStringLiteral("Enter relative dielectric constant"));
    txtFreq_ = new QLineEdit(c);
    txtFreq_->setObjectName(QStringLiteral("txtFreq"));
    txtFreq_->setToolTip(QStringLiteral("Enter frequency in user-selected Frequency units"));
    txtLength_ = new QLineEdit(c);
    txtLength_->setObjectName(QStringLiteral("txtLength"));
    txtLength_->setToolTip(QStringLiteral("Enter physical length of line in user-selected Length units"));
    for (QLineEdit* box : {txtEr_, txtFreq_, txtLength_}) watchInput(box);

    cmdCalculate_ = new QPushButton(QStringLiteral("Calculate Z0  [F4]"), c);
    cmdCalculate_->setObjectName(QStringLiteral("cmdCalculate"));
    cmdCalculate_->setToolTip(QStringLiteral("Calculate Z0 from physical parameters"));
    connect(cmdCalculate_, &QPushButton::clicked, this, [this] { CalcZ0(); });

    lblWavelengthUnits_ = new QLabel(c);
    lblWavelengthUnits_->setObjectName(QStringLiteral("lblWavelengthUnits"));
    lblPropVel_ = makeResultLabel(c, "lblPropVel");
    lblWavelength_ = makeResultLabel(c, "lblWavelength");
    lblFractLambda_ = makeResultLabel(c, "lblFractLambda");
    lblElectLength_ = makeResultLabel(c, "lblElectLength");

    buildMenus();

    // Unit lists: every row change stores the row's code; closing moves on to
    // Calculate; Enter takes the row, Esc goes back to the row the list opened on.
    struct UnitList {
        MultiColumnCombo* list;
        std::string* code;
        std::vector<UnitRow> rows;
    };
    const UnitList unitLists[] = {
        {cbofpFreqUnits_, &freqUnits_, {{"GHz", "GHz"}, {"MHz", "MHz"}, {"kHz", "kHz"}, {"Hz", "Hz"}}},
        {cbofpLengthUnits_, &lengthUnits_,
         {{"mils", "mil"}, {"inches", "in"}, {"meters", "m"}, {"cm", "cm"}, {"mm", "mm"}, {"um", "um"}}},
        {cbofpAngleUnits_, &angleUnits_, {{"degrees", "deg"}, {"radians", "rad"}}},
    };
    for (const UnitList& u : unitLists) {
        MultiColumnCombo* list = u.list;
        std::string* code = u.code;
        const std::vector<UnitRow> rows = u.rows;
        auto storeCode = [list, code, rows] {
            const int row = list->selectedRow();
            if (row >= 0 && row < static_cast<int>(rows.size())) *code = rows[static_cast<std::size_t>(row)].code;
        };
        wireChoiceList(list, this, savedListIndex_, storeCode, storeCode, [this] { cmdCalculate_->setFocus(); });
        // The rows are design-time data; the load step selects row 0.
        list->setColumnCount(1);
        list->setCaptionsVisible(false);
        list->setColumnWidthUnits(0, 8);
        for (const UnitRow& r : rows) list->addRow(QString::fromLatin1(r.shown));
    }

    connect(cbofpDielectric_, &MultiColumnCombo::ListDropDown, this,
            [this] { savedListIndex_ = static_cast<std::int16_t>(cbofpDielectric_->selectedRow()); });
    connect(cbofpDielectric_, &MultiColumnCombo::ListSelChange, this, &LineCalcForm::dielectricSelChange);
    connect(cbofpDielectric_, &MultiColumnCombo::ListCloseUp, this, &LineCalcForm::dielectricCloseUp);
    connect(cbofpDielectric_, &MultiColumnCombo::ListKeyPress, this, &LineCalcForm::dielectricKeyPress);
}

void LineCalcForm::CalcZ0() {
    emptyStatusPanel(1);
    emptyStatusPanel(2);
    if (!checkInputs()) return;
    if (!failedRunShowsNoResult()) {
        analyse();
        return;
    }
    // A conversion that would report a fault in a box of its own ends the run
    // instead: its box is the one report, and no result stands beside it.
    const FirstFailureEnds oneReport;
    try {
        analyse();
    } catch (const RuntimeError&) {
        oneReport.tell();
        LineLabels none;
        none.HasElectLength = true;  // every label emptied, the electrical length too
        showLineResults(none, false);
        showDerived(none, false);
        const auto& told = oneReport.withheld();
        showVerdicts({{failurePanel(), Lamp::Red, told && told->box ? told->box->text : std::string(), {}}});
    }
}

void LineCalcForm::analyse() {
    length_ = boxNumber(txtLength_).value_or(0.0);
    // A window whose failed runs show no result ends its run at a frequency
    // the conversion cannot hold (CalcZ0); any other tells it once.
    bool frequencyTold = false;
    if (failedRunShowsNoResult()) {
        freqSI_ = ConvertUnits(boxNumber(txtFreq_).value_or(0.0), FreqUnits(), true);
    } else {
        const Frequency f = frequencyToldOnce();
        freqSI_ = f.hertz;
        frequencyTold = f.told;
    }

    const LineResult r = runLineFunction();
    keff_ = r.Keff;
    std::string refusal;
    if (r.OutOfRange) {
        // A refused input is an error, not a result: no numbers derived from
        // an old Keff, and no green verdict.
        reportOutOfRange();
        refusal = refusalText();
    }

    const LineDerived derived =
        DeriveLineQuantities(velocityPermittivity(), freqSI_, length_, LengthUnits(), AngleUnits());
    const bool failed = r.failed() || derived.failed();
    const bool shown = refusal.empty() && !(failed && failedRunShowsNoResult());
    const LineLabels labels =
        FormatLineLabels(formats(), r.Z0, keff_, derived, AngleUnits(),
                         [this](const std::string& text) { return fitsWidget(lblWavelength_, text); });
    showLineResults(labels, shown);
    showDerived(labels, shown);

    const bool normal = !failed && refusal.empty();
    Verdicts verdicts = LineVerdicts(r, derived, refusal, normal ? warnings() : Verdicts{}, failurePanel());
    if (frequencyTold) silenceFailures(verdicts);
    showVerdicts(verdicts);
}

LineCalcForm::Frequency LineCalcForm::frequencyToldOnce() const {
    const FirstFailureEnds conversion;
    try {
        return {ConvertUnits(boxNumber(txtFreq_).value_or(0.0), FreqUnits(), true), false};
    } catch (const RuntimeError&) {
        conversion.tell();
        return {0.0, true};
    }
}

void LineCalcForm::silenceFailures(Verdicts& verdicts) {
    for (Verdict& v : verdicts)
        if (v.lamp == Lamp::Red) v.sound.clear();
}

void LineCalcForm::showDerived(const LineLabels& labels, bool shown) {
    lblWavelengthUnits_->setText(QString::fromStdString(LengthUnits()));
    auto show = [shown](QLabel* label, const std::string& text) {
        label->setText(shown ? QString::fromStdString(text) : QString());
    };
    show(lblPropVel_, labels.PropVel);
    show(lblFractLambda_, labels.FractLambda);
    if (labels.HasElectLength) show(lblElectLength_, labels.ElectLength);
    show(lblWavelength_, labels.Wavelength);
}

bool LineCalcForm::windowKey(int key, Qt::KeyboardModifiers) { return key == Qt::Key_F3 && synthesize(); }

bool LineCalcForm::synthesize() {
    if (!hasSynthesis()) return false;
    emptyStatusPanel(1);
    emptyStatusPanel(2);
    const Synthesis s = synthesizeGeometry();
    Verdicts shown = s.verdicts;
    // The Z0 tables judge only the wanted impedance; the geometry written for
    // it may lie where the formulas are poor, which only the analysis sees.
    if (s.wrote)
        if (const std::optional<Verdicts> analysed = analysisVerdicts()) shown = WorseVerdicts(shown, *analysed);
    showVerdicts(shown);
    return true;
}

std::optional<Verdicts> LineCalcForm::analysisVerdicts() const {
    // A conversion that would report a fault in a box throws instead: the
    // command that runs this analysis has told the user already.
    const FirstFailureEnds noBox;
    try {
        const std::optional<QuietAnalysis> a = analyseQuietly();
        if (!a) return std::nullopt;
        const double freq = ConvertUnits(boxNumber(txtFreq_).value_or(0.0), FreqUnits(), true);
        const LineDerived derived = DeriveLineQuantities(
            a->velocityPermittivity, freq, boxNumber(txtLength_).value_or(0.0), LengthUnits(), AngleUnits());
        return LineVerdicts(a->result, derived, {}, a->warnings, failurePanel());
    } catch (const RuntimeError&) {
        return std::nullopt;
    }
}

bool LineCalcForm::checkBox(QLineEdit* box, double min, double max, bool zeroOK, const std::string& unit) {
    const QString text = box->text();
    return CheckInput(text, box, false) && CheckRange(text, min, max, zeroOK, QString::fromStdString(unit), box);
}

void LineCalcForm::buildMenus() {
    QMenu* calc = addMenu(QStringLiteral("mnuCalculate"), QStringLiteral("&Calculate"));
    mnuCalculateZo_ = calc->addAction(QStringLiteral("Calculate &ZO"));
    mnuCalculateZo_->setObjectName(QStringLiteral("mnuCalculateZo"));
    // F4 itself is the frame's key; the shortcut only labels the item.
    mnuCalculateZo_->setShortcut(QKeySequence(Qt::Key_F4));
    mnuCalculateZo_->setShortcutContext(Qt::WidgetShortcut);
    connect(mnuCalculateZo_, &QAction::triggered, this, [this] { CalcZ0(); });

    QMenu* select = addMenu(QStringLiteral("mnuSelect"), QStringLiteral("&Select Parameters"));
    struct Item {
        const char* name;
        const char* text;
        MultiColumnCombo* list;
    };
    const Item items[] = {
        {"mnuSelectDielectric", "&Dielectric", cbofpDielectric_},
        {"mnuSelectFreqUnits", "&Frequency Units", cbofpFreqUnits_},
        {"mnuSelectLengthUnits", "L&ength Units", cbofpLengthUnits_},
        {"mnuSelectAngleUnits", "&Angle Untis", cbofpAngleUnits_},
    };
    for (const Item& item : items) {
        QAction* a = select->addAction(QString::fromLatin1(item.text));
        a->setObjectName(QString::fromLatin1(item.name));
        MultiColumnCombo* list = item.list;
        connect(a, &QAction::triggered, this, [this, list] { openFromMenu(list); });
    }
}

void LineCalcForm::openFromMenu(MultiColumnCombo* list) {
    if (list == cbofpDielectric_) dielectricFromMenu_ = true;
    list->setFocus();
    list->setListOpen(true);
}

void LineCalcForm::buildDielectricList() {
    MultiColumnCombo* list = cbofpDielectric_;
    const int columns = static_cast<int>(dielectrics_.columns.size());
    list->setColumnCount(columns);
    for (int c = 0; c < columns; ++c) {
        list->setColumnCaption(c, dielectrics_.columns[static_cast<std::size_t>(c)].caption);
        list->setColumnWidthUnits(c, dielectrics_.columns[static_cast<std::size_t>(c)].widthUnits);
    }
    list->setListColours(QColor(223, 238, 255), QColor(200, 200, 200));
    for (const std::string& row : DielectricListRows(dielectrics_.table, columns > 2, DecimalSeparator))
        list->addRow(QString::fromStdString(row));
}

void LineCalcForm::loadWindow() {
    dielectricFromMenu_ = false;
    buildDielectricList();
    loadAfterLists();
    txtEr_->setEnabled(false);
    cbofpDielectric_->setShownText(QStringLiteral("  Free Space"));
    txtEr_->setText(QStringLiteral("1"));
    txtFreq_->setText(QStringLiteral("1"));
    txtLength_->setText(QStringLiteral("1000"));
    loadGeometryDefaults();
    for (MultiColumnCombo* list : {cbofpFreqUnits_, cbofpLengthUnits_, cbofpAngleUnits_}) list->setSelectedRow(0);
    lblWavelengthUnits_->setText(cbofpLengthUnits_->shownText());
}

void LineCalcForm::takeRowEr() {
    cbofpDielectric_->setCurrentColumn(1);
    txtEr_->setText(cbofpDielectric_->columnText());
}

void LineCalcForm::startCustomEntry() {
    cbofpDielectric_->setShownText(QString::fromLatin1(kCustomShownText));
    txtEr_->setEnabled(true);
    txtEr_->setText(QString());
    MarkInvalidInput(txtEr_);
    txtEr_->setFocus();
}

void LineCalcForm::dielectricSelChange() {
    const int row = cbofpDielectric_->selectedRow();
    if (dielectricFromMenu_) {
        takeRowEr();
    } else if (row <= 0) {
        startCustomEntry();
    } else {
        takeRowEr();
        txtEr_->setEnabled(false);
    }
}

void LineCalcForm::dielectricCloseUp() {
    const int row = cbofpDielectric_->selectedRow();
    if (dielectricFromMenu_) {
        if (row <= 0)
            startCustomEntry();
        else
            cmdCalculate_->setFocus();
        dielectricFromMenu_ = false;
    } else if (row != 0) {
        cmdCalculate_->setFocus();
    }
}

void LineCalcForm::dielectricKeyPress(int keyAscii) {
    if (keyAscii == 13) {
        const int row = cbofpDielectric_->selectedRow();
        if (row < 0) {
            cbofpDielectric_->setSelectedRow(0);
        } else if (row == 0) {
            // Row 0 has no Er to take: Enter on it starts the custom entry,
            // as choosing it does.
            startCustomEntry();
        } else {
            takeRowEr();
            txtEr_->setEnabled(false);
        }
        cbofpDielectric_->setListOpen(false);
    } else if (keyAscii == 27) {
        cbofpDielectric_->setSelectedRow(savedListIndex_);
        cbofpDielectric_->setListOpen(false);
    }
}

}  // namespace quobix::lines
