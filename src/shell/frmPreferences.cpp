/*
 * Builds the "User Preferences" dialog as four tabs and ties each control straight to a
 * program-wide setting. The constructor builds the tabs, gives the controls their design state,
 * then has LoadPreferenceControls copy the current settings into them. Setting a radio button from
 * code never emits clicked, so loading changes no setting. A user's click or edit runs one
 * handler, which writes its setting at once; the Standard Value choice and the Intelligent Format
 * box also enable or disable the group that depends on them and reset it to its default. OK and
 * the close box both run checkLimit on the typed temperature limit, and closing_ keeps that check
 * from running twice.
 */
#include "shell/frmPreferences.h"

#include "core/Globals.h"
#include "core/NumberText.h"
#include "core/ui/BoxText.h"
#include "core/ui/InputCheck.h"
#include "core/ui/TabOrder.h"
#include "core/ui/Twips.h"
#include "shell/DialogFrame.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

#include <functional>

namespace quobix::shell {

namespace {

// Option index to setting value, in caption order; index 2 (5) is the design default for
// tolerance, and index 1 (200) is the default Z0 : Xc ratio for bypass capacitors.
constexpr int kTolerance[] = {0, 1, 5, 10, 20};
constexpr int kBypass[] = {50, 200, 1000, 5000};

// A word-wrapping label for the explanation texts placed beside each group.
QLabel* note(const QString& text, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    l->setWordWrap(true);
    return l;
}

// An option array: buttons named name(0), name(1), ... in one exclusive group.
// A user's click runs click(index); selecting a button from code runs nothing.
std::vector<QRadioButton*> options(const QString& name, const QStringList& captions, QWidget* parent,
                                   QBoxLayout* into, const std::function<void(int)>& click) {
    std::vector<QRadioButton*> v;
    for (int i = 0; i < captions.size(); ++i) {
        auto* b = new QRadioButton(captions[i], parent);
        // Names such as "optSigFig(2)", so a button can be found by name and index.
        b->setObjectName(QStringLiteral("%1(%2)").arg(name).arg(i));
        into->addWidget(b);
        // i is captured by value, so each button reports its own index, not the loop's final one.
        QObject::connect(b, &QRadioButton::clicked, parent, [click, i] { click(i); });
        v.push_back(b);
    }
    return v;
}

// Linear search for a setting's index in a table; -1 when the value is absent, and callers then
// keep the design selection. Example: kBypass with 1000 gives 2.
int indexOf(const int* table, int n, int value) {
    for (int i = 0; i < n; ++i)
        if (table[i] == value) return i;
    return -1;
}

}  // namespace

// A top-level dialog of fixed size; WA_DeleteOnClose deletes it after any close that is accepted.
frmPreferences::frmPreferences(QWidget* parent) : QWidget(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("frmPreferences"));
    setWindowTitle(QStringLiteral("User Preferences"));
    setAttribute(Qt::WA_DeleteOnClose);

    auto* column = new QVBoxLayout(this);
    SStabPreferences_ = new QTabWidget(this);
    SStabPreferences_->setObjectName(QStringLiteral("SStabPreferences"));
    SStabPreferences_->addTab(buildFormatTab(), QStringLiteral("Calculation Format"));
    SStabPreferences_->addTab(buildComponentTab(), QStringLiteral("Component Values"));
    SStabPreferences_->addTab(buildBypassTab(), QStringLiteral("Bypass Capacitors"));
    SStabPreferences_->addTab(buildMiscTab(), QStringLiteral("Miscellaneous"));
    column->addWidget(SStabPreferences_);
    auto* cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setFixedWidth(twips(1200));
    column->addWidget(cmdOK, 0, Qt::AlignRight);
    makeDialogFrame(this, cmdOK, Qt::MSWindowsFixedSizeDialogHint);
    connect(cmdOK, &QPushButton::clicked, this, [this] {
        if (checkLimit()) {
            // Set before close() so closeEvent does not run checkLimit a second time.
            closing_ = true;
            close();
        }
    });

    // Design state, before the load step shows the settings (no Change events).
    const QSignalBlocker designState(txtTjMaxTrip_);
    // These calls emit toggled but not clicked, so no setting is written. The blocker above is
    // needed only for the line edit, whose textChanged would otherwise store 150 as the limit. It
    // stays in force until the constructor ends, so it also covers the load step.
    optTolerance_[2]->setChecked(true);
    optComponent_[1]->setChecked(true);
    optSigFig_[1]->setChecked(true);
    chkIntelligentFormat_->setChecked(true);
    optPlaySound_[0]->setChecked(true);
    optBypassCap_[1]->setChecked(true);
    txtTjMaxTrip_->setText(QStringLiteral("150"));

    // Sizes in twips are converted by twips(); the tabs must already exist, since their contents
    // set the layout.
    setFixedSize(twips(8700), twips(6000));
    // Must follow the build steps, because it indexes the option vectors they fill.
    LoadPreferenceControls();
    // Tab stops once in each option group, on its checked option; the arrow
    // keys choose within the group.
    oneTabStopPerOptionGroup(this);
}

QWidget* frmPreferences::buildFormatTab() {
    auto* tab = new QWidget;
    auto* grid = new QGridLayout(tab);
    chkIntelligentFormat_ = new QCheckBox(QStringLiteral("Intelligent Format"), tab);
    chkIntelligentFormat_->setObjectName(QStringLiteral("chkIntelligentFormat"));
    connect(chkIntelligentFormat_, &QCheckBox::clicked, this, [this] { chkIntelligentFormatClick(); });
    grid->addWidget(chkIntelligentFormat_, 0, 0);
    grid->addWidget(note(QStringLiteral("Select Intelligent Format for Quobix to auto- display results in "
                                        "intelligent engineering formats."), tab), 0, 1);

    fraSigFigs_ = new QGroupBox(QStringLiteral("Sig Figs"), tab);
    fraSigFigs_->setObjectName(QStringLiteral("fraSigFigs"));
    auto* sig = new QGridLayout(fraSigFigs_);
    auto* optCol = new QVBoxLayout;
    auto* exampleCol = new QVBoxLayout;
    // Button i stands for i + 2 significant figures, so "&3" is index 1.
    optSigFig_ = options(QStringLiteral("optSigFig"), {"&2", "&3", "&4", "&5"}, fraSigFigs_, optCol,
                         [this](int i) { optSigFigClick(i); });
    exampleCol->addWidget(new QLabel(QStringLiteral("Example:"), fraSigFigs_));
    for (const char* e : {"12.", "12.3", "12.34", "12.345"}) exampleCol->addWidget(new QLabel(e, fraSigFigs_));
    // Shifts the options down by one line, plus 4 pixels, so that each lines up with its example
    // below the "Example:" label.
    optCol->insertSpacing(0, fraSigFigs_->fontMetrics().height() + 4);
    sig->addLayout(optCol, 0, 0);
    sig->addLayout(exampleCol, 0, 1);
    grid->addWidget(fraSigFigs_, 1, 0, 3, 1, Qt::AlignTop);

    grid->addWidget(note(QStringLiteral(
        "Or, select the number of significant figures you would like the calculations to display. All math is "
        "done with a minimum of 16 figure accuracy, but displayed results will be rounded to the selected number "
        "of significant figures. "), tab), 1, 1);
    grid->addWidget(note(QStringLiteral("Quobix may override your choice if a calculation requires greater or "
                                        "less accuracy than requested."), tab), 2, 1);
    grid->addWidget(note(QStringLiteral(
        "Quobix will also override your choice if the calculated result is a standard component value with a "
        "tolerance of less than the selected number of significant figures. "), tab), 3, 1);
    grid->setColumnStretch(1, 1);
    return tab;
}

QWidget* frmPreferences::buildComponentTab() {
    auto* tab = new QWidget;
    auto* grid = new QGridLayout(tab);
    auto* frame2 = new QGroupBox(QStringLiteral("Display"), tab);
    frame2->setObjectName(QStringLiteral("Frame2"));
    auto* f2 = new QVBoxLayout(frame2);
    optComponent_ = options(QStringLiteral("optComponent"), {"&Math Correct", "&Standard Value"}, frame2, f2,
                            [this](int i) { optComponentClick(i); });

    fraTolerance_ = new QGroupBox(QStringLiteral("Tolerance"), tab);
    fraTolerance_->setObjectName(QStringLiteral("fraTolerance"));
    auto* ft = new QGridLayout(fraTolerance_);
    auto* tolCol = new QVBoxLayout;
    optTolerance_ = options(QStringLiteral("optTolerance"), {"0.1 %", "1 %", "5 %", "10 %", "20 %"},
                            fraTolerance_, tolCol, [this](int i) { optToleranceClick(i); });
    ft->addLayout(tolCol, 0, 0);
    ft->addWidget(new QLabel(QStringLiteral("(Default)"), fraTolerance_), 0, 1, Qt::AlignVCenter);

    grid->addWidget(note(QStringLiteral(
        "Some Quobix modules calculate values for resistors, capacitors, or inductors. You may choose to display "
        "component values either as mathematically correct or as the nearest industry standard value."), tab),
        0, 0, 1, 3);
    grid->addWidget(frame2, 1, 0);
    grid->addWidget(fraTolerance_, 1, 1);
    auto* examples = new QGridLayout;
    examples->addWidget(new QLabel(QStringLiteral("Example:"), tab), 0, 0, 1, 2);
    // Fixed illustration text; it does not depend on the current settings.
    const char* rows[][2] = {{"Math", "=  415 pF"}, {"0.1 %", "=  417 pF"}, {"1 %", "=  412 pF"},
                             {"5 %", "=  430 pF"},  {"10 %", "=  390 pF"},  {"20 %", "=  470 pF"}};
    for (int r = 0; r < 6; ++r) {
        examples->addWidget(new QLabel(rows[r][0], tab), r + 1, 0);
        examples->addWidget(new QLabel(rows[r][1], tab), r + 1, 1);
    }
    grid->addLayout(examples, 1, 2);
    grid->addWidget(note(QStringLiteral("If Standard Value is selected, you may choose the % tolerance for the "
                                        "display of component values."), tab), 2, 0, 1, 3);
    grid->setRowStretch(3, 1);
    return tab;
}

QWidget* frmPreferences::buildBypassTab() {
    auto* tab = new QWidget;
    auto* column = new QVBoxLayout(tab);
    column->addWidget(note(QStringLiteral(
        "Several Quobix applications calculate values for RF bypass capacitors. At first glance, it would appear "
        "that the larger the value of capacitor the better. However, excessively high value capacitors may "
        "introduce undesirable parasitics and resonances or take up too much space. You may select your personal "
        "preference for calculation of bypass capacitors from these choices:"), tab));
    auto* frame4 = new QGroupBox(QStringLiteral("System Z0 : Xc ratio"), tab);
    frame4->setObjectName(QStringLiteral("Frame4"));
    auto* f4 = new QVBoxLayout(frame4);
    optBypassCap_ = options(QStringLiteral("optBypassCap"),
                            {"Z0 : Xc = 50 : 1", "Z0 : Xc = 200 : 1   (default)", "Z0 : Xc = 1000 : 1",
                             "Z0 : Xc = 5000 : 1"},
                            frame4, f4, [this](int i) { optBypassCapClick(i); });
    column->addWidget(frame4);
    column->addStretch(1);
    return tab;
}

QWidget* frmPreferences::buildMiscTab() {
    auto* tab = new QWidget;
    auto* grid = new QGridLayout(tab);
    auto* frame1 = new QGroupBox(QStringLiteral("Device Max Temp Warning"), tab);
    frame1->setObjectName(QStringLiteral("Frame1"));
    auto* f1 = new QHBoxLayout(frame1);
    f1->addWidget(new QLabel(QStringLiteral("Tj max = "), frame1));
    txtTjMaxTrip_ = new QLineEdit(frame1);
    txtTjMaxTrip_->setObjectName(QStringLiteral("txtTjMaxTrip"));
    txtTjMaxTrip_->setFixedWidth(twips(735));
    // textChanged fires on edits made from code as well as by the user, hence the signal blockers
    // wherever the text is set from code.
    connect(txtTjMaxTrip_, &QLineEdit::textChanged, this, [this] { txtTjMaxTripChange(); });
    f1->addWidget(txtTjMaxTrip_);
    f1->addWidget(new QLabel(QStringLiteral("\u00B0C"), frame1));
    f1->addStretch(1);
    grid->addWidget(frame1, 0, 0);
    grid->addWidget(note(QStringLiteral(
        "Applies to device temperature calculations. Sets maximum semiconductor temperature for \"caution\" "
        "annunciators. Defalult value of 150 \u00B0C is a typical absolute maximum rating for most plastic "
        "packaged devices. Refer to product data sheets for specific limits."), tab), 0, 1);

    auto* frame3 = new QGroupBox(QStringLiteral("Annoying Little Sound Effects"), tab);
    frame3->setObjectName(QStringLiteral("Frame3"));
    auto* f3 = new QVBoxLayout(frame3);
    optPlaySound_ = options(QStringLiteral("optPlaySound"), {"Sound &On", "Sound O&ff"}, frame3, f3,
                            [this](int i) { optPlaySoundClick(i); });
    grid->addWidget(frame3, 1, 0);
    grid->addWidget(note(QStringLiteral(
        "Most sounds are used to alert you to messages about unusual calculation results, reliability "
        "precautions, or attempts to perform illegal math operations. (Sounds available only if you have a "
        "sound card.)"), tab), 1, 1);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(2, 1);
    return tab;
}

void frmPreferences::LoadPreferenceControls() {
    // Selecting a control here runs only the part of its rule that sets the value
    // already held; the rules that change another setting stay quiet.
    if (int i = indexOf(kTolerance, 5, ToleranceOption); i >= 0) optTolerance_[size_t(i)]->setChecked(true);
    if (ShowStandardValues) {
        optComponent_[1]->setChecked(true);
    } else {
        optComponent_[0]->setChecked(true);
        // With math-correct values shown, the tolerance choice does not apply, so its group is
        // greyed; in the other branch the group keeps its enabled state.
        setToleranceEnabled(false);
    }
    optPlaySound_[SoundOn ? 0 : 1]->setChecked(true);
    chkIntelligentFormat_->setChecked(IntelligentFormat);
    // The sig-fig choice is greyed while Intelligent Format is on, matching what
    // chkIntelligentFormatClick does.
    setSigFigsEnabled(!IntelligentFormat);
    // SigFigs outside 2..5 leaves the design choice, 3 figures, checked.
    if (SigFigs >= 2 && SigFigs <= 5) optSigFig_[size_t(SigFigs - 2)]->setChecked(true);
    if (int i = indexOf(kBypass, 4, BypassCapRatio); i >= 0) optBypassCap_[size_t(i)]->setChecked(true);
    // Keeps setText from running txtTjMaxTripChange, which would write the same value back.
    const QSignalBlocker quiet(txtTjMaxTrip_);
    txtTjMaxTrip_->setText(QString::fromStdString(CStr(TjMaxTrip)));
}

void frmPreferences::setToleranceEnabled(bool enabled) {
    fraTolerance_->setEnabled(enabled);
    for (auto* b : optTolerance_) b->setEnabled(enabled);
}

void frmPreferences::setSigFigsEnabled(bool enabled) {
    fraSigFigs_->setEnabled(enabled);
    for (auto* b : optSigFig_) b->setEnabled(enabled);
}

// Example: index 3 stores kTolerance[3] = 10.
void frmPreferences::optToleranceClick(int index) { ToleranceOption = kTolerance[index]; }

void frmPreferences::optComponentClick(int index) {
    if (index == 0) {
        ShowStandardValues = false;
        setToleranceEnabled(false);
    } else {
        ShowStandardValues = true;
        setToleranceEnabled(true);
        // Switching to Standard Value always resets the tolerance to index 2. The direct call is
        // needed because setChecked does not emit clicked, so without it ToleranceOption would
        // keep its old value.
        optTolerance_[2]->setChecked(true);
        optToleranceClick(2);
    }
}

void frmPreferences::optSigFigClick(int index) { SigFigs = index + 2; }

void frmPreferences::chkIntelligentFormatClick() {
    if (chkIntelligentFormat_->isChecked()) {
        IntelligentFormat = true;
        setSigFigsEnabled(false);
    } else {
        IntelligentFormat = false;
        setSigFigsEnabled(true);
        // Unchecking always resets to 3 figures (index 1, SigFigs = 3). The direct call writes the
        // setting, since setChecked alone does not.
        optSigFig_[1]->setChecked(true);
        optSigFigClick(1);
    }
}

// Index 0 is "Sound On"; any other index turns sound off.
void frmPreferences::optPlaySoundClick(int index) { SoundOn = index == 0; }

void frmPreferences::optBypassCapClick(int index) { BypassCapRatio = kBypass[index]; }

void frmPreferences::txtTjMaxTripChange() {
    // Text that boxNumber gives no number for leaves TjMaxTrip at its last good value while
    // typing; checkLimit rejects such text later.
    if (auto v = boxNumber(txtTjMaxTrip_)) TjMaxTrip = *v;
    ClearInvalidInput(txtTjMaxTrip_);
}

bool frmPreferences::checkLimit() {
    const QString text = txtTjMaxTrip_->text();
    // The range check runs only when the input check passes. The limit must lie between -273 and
    // 1E+300. On failure the Miscellaneous tab (index 3), which holds the field, comes to the
    // front.
    if (!CheckInput(text, txtTjMaxTrip_, false) || !CheckRange(text, -273, 1E+300, true, "", txtTjMaxTrip_)) {
        SStabPreferences_->setCurrentIndex(3);
        return false;
    }
    return true;
}

void frmPreferences::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Shows from the window system, such as restoring from minimised, keep the focus where it was;
    // only shows made by the program move it.
    if (event->spontaneous()) return;
    // The keyboard starts on the open page's first control, marked as Tab
    // marks it (the tab bar above the pages would show nothing).
    if (focusFirstInput(this, readingOrder(SStabPreferences_->currentWidget())))
        setAttribute(Qt::WA_KeyboardFocusChange);
}

void frmPreferences::closeEvent(QCloseEvent* event) {
    // OK has already checked; the close box runs the same checks.
    if (!closing_ && !checkLimit()) {
        // An ignored close keeps the dialog open, and WA_DeleteOnClose does not delete it.
        event->ignore();
        return;
    }
    // Reset so that a later close, should this one be refused further up, checks the limit again.
    closing_ = false;
    QWidget::closeEvent(event);
}

}  // namespace quobix::shell
