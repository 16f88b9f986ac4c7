/*
 * Builds the cascade analysis window: a top strip from a placement table, three cell grids for
 * stages, system inputs and analysis, and the File, Calculate, Applications and Options menus.
 * loadWindow resets the options and settings, sets up and places the grids, fills the input
 * defaults and then loads the startup example. CalcCascade runs from the Calculate button, F4 and
 * its menu item, the colour window's levelSet and a change of the IP3 choice. While CalcOnEdit_ is
 * set, it also runs after every finished edit in the stage or input grid. An event filter keeps
 * Clear beside the return button and refits the grids when the client area is resized.
 */
#include "system/frmVizezOzuz.h"

#include "core/NumberText.h"
#include "core/RuntimeError.h"
#include "core/platform/MessageBox.h"
#include "core/ui/Background.h"
#include "core/ui/CellGrid.h"
#include "core/ui/InputCheck.h"
#include "core/ui/Twips.h"
#include "shell/PrintWorkaround.h"
#include "system/CascadeCells.h"
#include "system/CascadeLook.h"
#include "system/CascadeSettings.h"
#include "system/frmSensColor.h"
#include "system/frmVizezOzuzPreferences.h"

#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include <algorithm>
#include <exception>

namespace quobix::system {

using platform::MsgBox;
using platform::MsgButtons;
using platform::MsgIcon;
using platform::MsgResult;

namespace {

// The top strip, the title and the captions of the system grids. The captions
// are placed above the grids at load; Clear beside the return button.
const std::vector<Placement> kControls = {
    {"lblTitle", Ctl::Caption, 225, 45, 1440, 360, "VizezOzuz", "", {}, AlignCenter},
    {"cmdSetStages", Ctl::Button, 3000, 0, 1755, 317, "&Set Number of Stages"},
    {"lblStagesEqual", Ctl::Caption, 4875, 0, 135, 300, "=", "", {}, AlignLeft},
    {"txtNumberStages", Ctl::Edit, 5130, 20, 630, 285},
    {"cmdCalculate", Ctl::Button, 6090, 0, 1155, 317, "Calculate [F4]"},
    {"cmdClear", Ctl::Button, 0, 0, 735, 317, "Clear"},
    {"lblSysParam", Ctl::Caption, 0, 0, 1815, 195, "Enter System Parameters:", "", {}, AlignLeft},
    {"lblSummary", Ctl::Caption, 0, 0, 1170, 195, "System Analysis:", "", {}, AlignLeft},
};

// Type of the controls that differ from the window's.
struct ControlFont {
    // Object name, in kControls, of the control to change.
    const char* name;
    // Point size set on the control; the family changes only when family is given.
    double points;
    const char* family = nullptr;
};
// cmdSetStages keeps its family and takes the grid's point size. Buttons in this list also go
// through fitButtonCaption after the change.
const ControlFont kFonts[] = {
    {"lblTitle", 15.75, "Arial"},
    {"cmdSetStages", kGridPointSize},
    {"lblStagesEqual", 12},
};

// Our face is wider than the designed one: these take their text's width.
const char* const kWidenedToText[] = {"lblTitle", "lblStagesEqual", "lblSysParam", "lblSummary"};

// Creates an action owned by owner and inserts it before before, or appends it to the menu when
// before is null, as QMenu::insertAction does.
QAction* item(QMenu* menu, QObject* owner, const char* name, const QString& text, QAction* before = nullptr) {
    auto* a = new QAction(text, owner);
    a->setObjectName(name);
    menu->insertAction(before, a);
    return a;
}

}  // namespace

frmVizezOzuz::frmVizezOzuz(QWidget* parent) : CalculatorWindow({.statusPanels = 3, .exitText = "E&xit"}, parent) {
    setObjectName(QStringLiteral("frmVizezOzuz"));
    setWindowTitle(QStringLiteral("VizezOzuz"));
    // The settings have this window as their parent and are deleted with it.
    settings_ = new CascadeSettings(this);
    buildControls();
    buildMenus();
    // Watches the client for resizes; see eventFilter.
    client()->installEventFilter(this);
    // A colour window an earlier cascade window left open serves this one;
    // "Set and Return" in it recalculates this window.
    if (frmSensColor* colours = frmSensColor::existingWindow()) {
        colours->useSettings(settings_);
        connect(colours, &frmSensColor::levelSet, this, &frmVizezOzuz::CalcCascade);
    }
}

frmVizezOzuz::~frmVizezOzuz() {
    // An editor still open commits while the window goes: nothing may react.
    for (CellGrid* g : {grdVizezOzuz_, grdInput_, grdAnalysis_}) g->blockSignals(true);
}

void frmVizezOzuz::buildControls() {
    QWidget* c = client();
    // The window's point size is set on the client, so controls with no entry in kFonts take it
    // through Qt's font inheritance.
    QFont windowFont = c->font();
    windowFont.setPointSizeF(kWindowPointSize);
    c->setFont(windowFont);
    const PlacedControls placed = place(kControls);
    for (const ControlFont& f : kFonts) {
        auto* w = placed.get(f.name);
        QFont font = w->font();
        if (f.family) font.setFamily(QString::fromLatin1(f.family));
        font.setPointSizeF(f.points);
        w->setFont(font);
        if (auto* b = qobject_cast<QPushButton*>(w)) fitButtonCaption(b);
    }
    fillBackground(placed.get("lblTitle"), QColor(255, 255, 192));
    for (const char* name : kWidenedToText) {
        auto* l = placed.get<QLabel>(name);
        // Never narrower than placed: each label keeps the larger of its designed width and its
        // text's width.
        l->resize(std::max(l->width(), l->sizeHint().width()), l->height());
    }
    txtNumberStages_ = placed.get<QLineEdit>("txtNumberStages");
    cmdClear_ = placed.get<QPushButton>("cmdClear");
    lblSysParam_ = placed.get<QLabel>("lblSysParam");
    lblSummary_ = placed.get<QLabel>("lblSummary");

    auto grid = [c](const char* name, int rows, int columns) {
        auto* g = new CellGrid(new CellGridModel(rows, columns), c);
        g->setObjectName(name);
        QFont f = g->font();
        f.setPointSizeF(kGridPointSize);
        g->setFont(f);
        return g;
    };
    // The stage grid has two columns besides the stages; stagesPresent subtracts them again.
    grdVizezOzuz_ = grid("grdVizezOzuz", 18, NumStages_ + 2);
    grdInput_ = grid("grdInput", 6, 3);
    grdAnalysis_ = grid("grdAnalysis", 7, 7);

    connect(placed.get<QPushButton>("cmdSetStages"), &QPushButton::clicked, this, &frmVizezOzuz::cmdSetStagesClick);
    // Enter in the stage-count box applies the count, as the button does.
    connect(txtNumberStages_, &QLineEdit::returnPressed, this, &frmVizezOzuz::cmdSetStagesClick);
    connect(placed.get<QPushButton>("cmdCalculate"), &QPushButton::clicked, this, &frmVizezOzuz::CalcCascade);
    connect(cmdClear_, &QPushButton::clicked, this, &frmVizezOzuz::cmdClearClick);
    // Only the stage and input grids trigger a calculation after an edit; the analysis grid does
    // not.
    for (CellGrid* g : {grdVizezOzuz_, grdInput_})
        connect(g, &CellGrid::editFinished, this, [this] {
            if (CalcOnEdit_) CalcCascade();
        });
    connect(grdVizezOzuz_, &CellGrid::currentCellChanged, this, &frmVizezOzuz::stageGridCurrentChanged);
    connect(grdInput_, &CellGrid::currentCellChanged, this, &frmVizezOzuz::inputGridCurrentChanged);
}

void frmVizezOzuz::buildMenus() {
    QMenu* file = menuFile();
    // Print and the two hidden page items go above the return item, or are appended if that item
    // is not found.
    QAction* ret = findChild<QAction*>(QStringLiteral("menFileReturn"));
    connect(item(file, this, "mnuFilePrint", QStringLiteral("&Print"), ret), &QAction::triggered, this,
            [] { shell::ShowPrintWorkaround(); });
    item(file, this, "mnuFilePageSetup", QStringLiteral("Page set&up"), ret)->setVisible(false);
    item(file, this, "mnuFilePrintPreview", QStringLiteral("Print pre&view"), ret)->setVisible(false);

    QMenu* calc = addMenu(QStringLiteral("mnuCalculate"), QStringLiteral("&Calculate"));
    QAction* analyze = item(calc, this, "mnuCalculateAnalyze", QStringLiteral("&Analyze System"));
    // F4 reaches the calculation through the frame's key handling; the menu
    // names the key.
    analyze->setShortcut(QKeySequence(Qt::Key_F4));
    analyze->setShortcutContext(Qt::WidgetShortcut);
    connect(analyze, &QAction::triggered, this, &frmVizezOzuz::CalcCascade);

    QMenu* apps = addMenu(QStringLiteral("mnuApplications"), QStringLiteral("&Application Examples"));
    connect(item(apps, this, "mnuAppExample1", QStringLiteral("Load Example &1: Generic Dual Conversion Receiver")),
            &QAction::triggered, this, [this] { LoadExample(ExampleId::Example1, "Example 1 Error"); });
    connect(item(apps, this, "mnuAppExample2", QStringLiteral("Load Example &2: 12 GHz DSS LNA")),
            &QAction::triggered, this, [this] { LoadExample(ExampleId::Example2, "Example 2 Error"); });
    connect(item(apps, this, "mnuAppExample3", QStringLiteral("Load Example &3: CDMA Handset Receiver")),
            &QAction::triggered, this, [this] { LoadExample(ExampleId::Example3, "Example 3 Error"); });

    QMenu* opt = menuOptions();
    QAction* prefs = findChild<QAction*>(QStringLiteral("mnuCustomizePreferences"));
    if (prefs) prefs->setVisible(false);
    QAction* before = findChild<QAction*>(QStringLiteral("mnuOptionsWindow"));
    // Each checkable item goes above the window item in the order created, and the separator then
    // falls between the last of them and the window item.
    auto checkable = [&](const char* name, const QString& text) {
        QAction* a = item(opt, this, name, text, before);
        a->setCheckable(true);
        return a;
    };
    mnuOptCalcOnEdit_ = checkable("mnuOptCalcOnEdit", QStringLiteral("Automatically calculate after &Edit"));
    mnuOptCalcOnCommand_ = checkable("mnuOptCalcOnCommand", QStringLiteral("Calculate on Co&mmand"));
    mnuOptInterceptPointOutput_ =
        checkable("mnuOptInterceptPointOutput", QStringLiteral("Intercept Point specified at &Output"));
    mnuOptInterceptPointInput_ =
        checkable("mnuOptInterceptPointInput", QStringLiteral("&Intercept Point specified at Input"));
    QAction* maxStages = item(opt, this, "mnuOptMaxStages", QStringLiteral("&Set Max Allowable Stages"), before);
    QAction* sensColor =
        item(opt, this, "mnuOptSensColor", QStringLiteral("&Color Intensity for Sensitivity Analysis"), before);
    opt->insertSeparator(before);

    // The calculation items and the IP3 items work as two pairs: each setter checks one item of
    // its pair and unchecks the other.
    connect(mnuOptCalcOnEdit_, &QAction::triggered, this, [this] { setCalcOnEdit(true); });
    connect(mnuOptCalcOnCommand_, &QAction::triggered, this, [this] { setCalcOnEdit(false); });
    connect(mnuOptInterceptPointOutput_, &QAction::triggered, this, [this] { setIP3AtOutput(true); });
    connect(mnuOptInterceptPointInput_, &QAction::triggered, this, [this] { setIP3AtOutput(false); });
    connect(maxStages, &QAction::triggered, this, [this] { frmVizezOzuzPreferences::showWindow(settings_, this); });
    // A colour window released by its close box comes back as a new one.
    connect(sensColor, &QAction::triggered, this, [this] {
        // UniqueConnection stops repeated use of the menu from connecting the same window twice,
        // so one "Set and Return" gives one calculation.
        connect(frmSensColor::showWindow(settings_, this), &frmSensColor::levelSet, this, &frmVizezOzuz::CalcCascade,
                Qt::UniqueConnection);
    });

    addHelpItem(QStringLiteral("menHelpVizezOzuz"), QStringLiteral("VizezOzuz &Help"));
}

void frmVizezOzuz::placeTopStrip() {
    // Clear stands 20 twips left of the return button, and follows it when
    // the frame moves it, so that the two never overlap.
    auto* ret = findChild<QPushButton*>(QStringLiteral("cmdReturnMainMenu"));
    if (!ret) return;
    // With the return button at x 600 and Clear 50 wide (in pixels), Clear goes to 600 − 50 −
    // twips(20). A result below zero is clamped to 0.
    cmdClear_->move(std::max(0, ret->x() - cmdClear_->width() - twips(20)), 0);
    // The property marks the button once it is watched, so later calls do not install the filter
    // again.
    if (!ret->property("followedByClear").toBool()) {
        ret->setProperty("followedByClear", true);
        ret->installEventFilter(this);
    }
}

bool frmVizezOzuz::eventFilter(QObject* watched, QEvent* event) {
    // A move of the return button places Clear again.
    if (event->type() == QEvent::Move && watched->objectName() == QLatin1String("cmdReturnMainMenu"))
        placeTopStrip();
    // The grids take the width the window gives them.
    if (event->type() == QEvent::Resize && watched == client() && StageColumnsShown_ > 0) fitGridsToWindow();
    // No event is consumed here; the frame's filter still sees every one.
    return CalculatorWindow::eventFilter(watched, event);
}

void frmVizezOzuz::loadWindow() {
    try {
        setBackground(QColor(244, 244, 229));
        placeTopStrip();
        // Each load restores calc-on-edit, IP3 at the output, six stages and the settings'
        // defaults, whatever was chosen before.
        CalcOnEdit_ = true;
        settings_->reset();
        NumStages_ = 6;
        txtNumberStages_->setText(QString::number(NumStages_));
        mnuOptCalcOnEdit_->setChecked(true);
        mnuOptCalcOnCommand_->setChecked(false);
        IP3AtOutput_ = true;
        mnuOptInterceptPointOutput_->setChecked(true);
        mnuOptInterceptPointInput_->setChecked(false);
        StageColumnsShown_ = 0;

        setUpStageGrid();
        setUpInputGrid();
        setUpAnalysisGrid();
        placeSystemGrids();
        for (int p = 1; p <= 3; ++p) emptyStatusPanel(p);

        // The six system inputs go into column 1 from kLoadSystem. Row 5's cell is greyed, and
        // inputGridCurrentChanged gives it a focus frame that is not solid.
        for (int row = 0; row < 6; ++row) grdInput_->cells()->setNumber(row, 1, kLoadSystem[row]);
        grdInput_->cells()->setBackground(5, 1, QColor(220, 220, 220));
    } catch (const std::exception&) {
        MsgBox("Startup Error");
        return;
    }
    // Called outside the try block; LoadExample is given its own error caption.
    LoadExample(ExampleId::Startup, "Startup Example Error");
}

void frmVizezOzuz::placeSystemGrids() {
    // Just below the stage grid of up to eight stages: first the captions,
    // then the grids, clear of the scroll bar a longer chain's stage grid
    // takes in the captions' place.
    const int below = grdVizezOzuz_->geometry().bottom() + 1;
    const int captionTop = below + twips(45);
    // The grids go at the lower of two positions: 45 twips under the captions, or the stage grid's
    // bottom plus the extra height it takes with its scroll bar, plus 2 pixels.
    const int top = std::max(captionTop + lblSysParam_->height() + twips(45),
                             below + StageGridHeight(grdVizezOzuz_, true) - StageGridHeight(grdVizezOzuz_, false) + 2);
    for (CellGrid* g : {grdInput_, grdAnalysis_}) g->move(g->x(), top);
    lblSysParam_->move(grdInput_->x(), captionTop);
    lblSummary_->move(grdAnalysis_->x(), captionTop);
}

int frmVizezOzuz::stagesPresent() const {
    const int columns = grdVizezOzuz_->cells()->columnCount() - 2;
    // The smaller of NumStages_ and the grid's stage columns, never below 0: eight stages set in a
    // grid of 8 columns gives 6.
    return std::max(0, std::min<int>(NumStages_, columns));
}

void frmVizezOzuz::setRow5Label() {
    // The caption of row kRowIP3 follows the IP3 choice.
    grdVizezOzuz_->cells()->setText(kRowIP3, 0,
                                    IP3AtOutput_ ? QStringLiteral("  Output IP3") : QStringLiteral("  Input IP3"));
}

// Unlike setIP3AtOutput, changing the calculation mode does not recalculate.
void frmVizezOzuz::setCalcOnEdit(bool on) {
    mnuOptCalcOnEdit_->setChecked(on);
    mnuOptCalcOnCommand_->setChecked(!on);
    CalcOnEdit_ = on;
}

void frmVizezOzuz::setIP3AtOutput(bool atOutput) {
    mnuOptInterceptPointOutput_->setChecked(atOutput);
    mnuOptInterceptPointInput_->setChecked(!atOutput);
    IP3AtOutput_ = atOutput;
    setRow5Label();
    // A new reference point changes the results, so the cascade is recalculated at once.
    CalcCascade();
}

// The focus frame is solid on rows 0 to 7 only.
void frmVizezOzuz::stageGridCurrentChanged(int row, int) { grdVizezOzuz_->setFocusFrameSolid(row <= 7); }

void frmVizezOzuz::inputGridCurrentChanged(int row, int column) {
    // Solid everywhere except row 5 and column 2.
    grdInput_->setFocusFrameSolid(!(row == 5 || column == 2));
}

void frmVizezOzuz::cmdClearClick() {
    try {
        const auto answer = MsgBox(
            "This action will erase all stage data and reset system standard conditions. Do you want to continue ?",
            MsgButtons::YesNo, MsgIcon::Exclamation, "Erase data", MsgResult::No);
        if (answer == MsgResult::Yes) ClearStages();
    } catch (const std::exception&) {
        MsgBox("Clear Error");
    }
}

void frmVizezOzuz::cmdSetStagesClick() {
    const std::int16_t previous = NumStages_;
    const QString text = txtNumberStages_->text();
    // The text must pass CheckInput, and then CheckRange, which refuses zero, before it is parsed;
    // either failure leaves the count as it was.
    if (!CheckInput(text, txtNumberStages_, false)) return;
    if (!CheckRange(text, 0, 1e300, false, QString(), txtNumberStages_)) return;
    try {
        // Text that does not parse gives 0 here. A conversion that CInt cannot make throws, is
        // reported, and leaves NumStages_ unchanged.
        NumStages_ = rt::CInt(ParseNumber(text.toStdString()).value_or(0));
    } catch (const RuntimeError&) {
        MsgBox("cmd Set Stages Error");
        return;
    }
    // A count that comes out as zero is refused, and both the member and the box go back to the
    // previous count.
    if (NumStages_ != 0) {
        SetStageColumns(NumStages_);
        setWindowTitle(QStringLiteral("VizezOzuz"));
    } else {
        MsgBox("Must have at least one stage", MsgButtons::OK, MsgIcon::Information);
        NumStages_ = previous;
        txtNumberStages_->setText(QString::number(previous));
    }
}

void frmVizezOzuz::ShowMaxStagesDialog() {
    frmVizezOzuzPreferences::showWindow(settings_, this);
    txtNumberStages_->setText(QString::number(NumStages_));
}

}  // namespace quobix::system
