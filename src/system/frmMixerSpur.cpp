/*
 * Builds the mixer spur window from a twip placement table and runs the spur search when asked.
 * The Calculate button, the F4 menu item and calculate() all reach cmdCalculateClick, which shows
 * the decimals controls and calls FindSpurs; a step of the decimals spinner calls FindSpurs
 * directly. FindSpurs clears the three lamp flags and the error text, checks the boxes in
 * checkInputs, and passes their numbers to system::FindSpurs, which fills state_. It then empties
 * the result area, reports no spurs, or sizes the list and has FillSpurList write the rows from
 * state_. ShowStatus turns the flags left at the end into the status verdicts.
 */
#include "system/frmMixerSpur.h"

#include "core/NumberText.h"
#include "core/ui/InputCheck.h"
#include "core/ui/Twips.h"
#include "core/ui/UpDown.h"
#include "core/ui/BoxText.h"

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

namespace quobix::system {

namespace {

// Background colour the constructor gives the window.
const QColor kCream(244, 244, 229);
// Left and top of the spur list in twips. loadWindow and FindSpurs move the list back to this
// corner, so the table and those calls stay in step.
constexpr int kListLeft = 5800, kListTop = 1050;

// One input row: a caption at x 120 and its edit box at x 2100, on the same top y and both 285
// twips high. The rows below are 420 twips apart, from 1700 to 4640.
#define INPUT_ROW(box, label, caption, tip, y)                  \
    {label, Ctl::Caption, 120, y, 1900, 285, caption},         \
        {box, Ctl::Edit, 2100, y, 1100, 285, "", tip}

// Positions and sizes are in twips. The four option entries name fraMixerScheme as their parent,
// so their coordinates are inside that group box, 320 twips apart.
const std::vector<Placement> kControls = {
    {"Label1", Ctl::Label, 120, 60, 3300, 480, "Mixer Spur Finder"},
    {"Image1", Ctl::Picture, 3900, 150, 1400, 1100, ":/pictures/mixer.svg"},
    {"Label8", Ctl::Label, 3520, 420, 380, 330, "RF"},
    {"Label10", Ctl::Label, 5330, 420, 380, 330, "IF"},
    {"Label9", Ctl::Label, 4440, 1250, 380, 330, "LO"},
    INPUT_ROW("txtRFmin", "lblRFmin", "Min RF Freq =", "Lowest RF frequency range of interest", 1700),
    INPUT_ROW("txtRFmax", "lblRFmax", "Max RF Freq =", "Highest RF frequency range of interest", 2120),
    INPUT_ROW("txtLOmin", "lblLOmin", "  Min LO Freq =", "Lowest LO frequency", 2540),
    INPUT_ROW("txtLOmax", "lblLOmax", "Max LO Freq =", "Highest LO frequency", 2960),
    INPUT_ROW("txtIFmin", "lblIFmin", "Min IF Freq =", "Lowest IF frequency range of interest", 3380),
    INPUT_ROW("txtIFmax", "lblIFmax", "Max IF Freq =", "Highest IF frequency range of interest", 3800),
    INPUT_ROW("txtRFharmonicM", "Label6", "RF Harmonic (m) =", "", 4220),
    INPUT_ROW("txtLOharmonicN", "Label7", "LO Harmonic (n) =", "", 4640),
    {"Label2", Ctl::Label, 120, 5060, 3800, 285, "Note: Frequency units consistent."},
    {"fraMixerScheme", Ctl::Group, 120, 5420, 3600, 1300, "System Configuration:"},
    {"optScheme(0)", Ctl::Option, 150, 300, 3300, 285, "Variable RF - Variable LO", "", {}, 0, "fraMixerScheme"},
    {"optScheme(1)", Ctl::Option, 150, 620, 3300, 285, "Variable RF - Fixed LO", "", {}, 0, "fraMixerScheme"},
    {"optScheme(2)", Ctl::Option, 150, 940, 3300, 285, "Fixed RF - Variable LO", "", {}, 0, "fraMixerScheme"},
    {"optScheme(3)", Ctl::Option, 150, 1260, 3300, 285, "Fixed RF - Fixed LO", "", {}, 0, "fraMixerScheme"},
    {"cmdCalculate", Ctl::Button, 3900, 5700, 1700, 480, "Calculate  [F4]"},
    {"lblNumber", Ctl::Label, kListLeft, 700, 1700, 285, "Number of spurs ="},
    {"lblNumberOfSpurs", Ctl::Label, kListLeft + 1750, 700, 2000, 285, ""},
    {"fpListIF", Ctl::Tree, kListLeft, kListTop, 4860, 3900},
    {"lblDisplayDecimal", Ctl::Caption, kListLeft, 5100, 2100, 285, "Display decimal places:"},
    {"txtDecimalPlaces", Ctl::Edit, kListLeft + 2160, 5100, 500, 285},
};

#undef INPUT_ROW

// A list column: its heading and its width in twips, which loadWindow turns into pixels.
struct Column {
    const char* heading;
    int widthTwips;
};
// Four columns, matching setColumnCount(4) and the loops to 4 in loadWindow and FillSpurList,
// which writes each row's four strings in this order.
const Column kColumns[] = {{"RF Freq, low", 1440}, {"RF Freq, high", 1440}, {"m", 960}, {"n", 960}};

}  // namespace

frmMixerSpur::frmMixerSpur(QWidget* parent) : CalculatorWindow({.statusPanels = 3, .exitText = "E&xit"}, parent) {
    setObjectName(QStringLiteral("frmMixerSpur"));
    setWindowTitle(QStringLiteral("Mixer Spurs"));
    setBackground(kCream);
    const PlacedControls c = place(kControls);
    c.get<QLabel>("Label1")->setFont(QFont(QStringLiteral("Arial"), 18));
    for (const char* port : {"Label8", "Label10", "Label9"}) {
        QFont f = c.get<QLabel>(port)->font();
        f.setPointSize(12);
        c.get<QLabel>(port)->setFont(f);
    }
    txtRFmin_ = c.get<QLineEdit>("txtRFmin");
    txtRFmax_ = c.get<QLineEdit>("txtRFmax");
    txtLOmin_ = c.get<QLineEdit>("txtLOmin");
    txtLOmax_ = c.get<QLineEdit>("txtLOmax");
    txtIFmin_ = c.get<QLineEdit>("txtIFmin");
    txtIFmax_ = c.get<QLineEdit>("txtIFmax");
    txtRFharmonicM_ = c.get<QLineEdit>("txtRFharmonicM");
    txtLOharmonicN_ = c.get<QLineEdit>("txtLOharmonicN");
    txtDecimalPlaces_ = c.get<QLineEdit>("txtDecimalPlaces");
    lblRFmin_ = c.get<QLabel>("lblRFmin");
    lblLOmin_ = c.get<QLabel>("lblLOmin");
    lblLOmax_ = c.get<QLabel>("lblLOmax");
    lblNumber_ = c.get<QLabel>("lblNumber");
    lblNumberOfSpurs_ = c.get<QLabel>("lblNumberOfSpurs");
    lblDisplayDecimal_ = c.get<QLabel>("lblDisplayDecimal");
    fpListIF_ = c.get<QTreeWidget>("fpListIF");
    fraMixerScheme_ = c.get<QWidget>("fraMixerScheme");

    // The spinners stand beside their boxes. The decimals box is no input
    // of the search's checks and keeps its colour.
    auto spinner = [this](const char* name, QLineEdit* buddy, int maximum) {
        // Each spinner has the client area as its parent and runs from 0 to the given maximum for
        // its buddy box.
        auto* s = new UpDown(name, buddy, 0, maximum, client());
        const QRect r = buddy->geometry();
        // Sits two pixels right of the box, 300 twips wide, level with the box and as tall as it.
        s->setGeometry(r.right() + 2, r.top(), twips(300), r.height());
        return s;
    };
    // No member keeps the m and n spinners; only the decimals spinner is needed later, to show it,
    // hide it and hear its steps.
    spinner("UpDown1", txtRFharmonicM_, static_cast<int>(kMaxSpurOrder));
    spinner("UpDown3", txtLOharmonicN_, static_cast<int>(kMaxSpurOrder));
    UpDown2_ = spinner("UpDown2", txtDecimalPlaces_, 10);
    connect(UpDown2_, &UpDown::stepped, this, &frmMixerSpur::decimalsStepped);

    // The column count and headings come from kColumns; the widths are set in loadWindow.
    fpListIF_->setColumnCount(4);
    QStringList headings;
    for (const Column& col : kColumns) headings << QString::fromLatin1(col.heading);
    fpListIF_->setHeaderLabels(headings);
    fpListIF_->setRootIsDecorated(false);
    fpListIF_->setUniformRowHeights(true);
    fpListIF_->setAlternatingRowColors(true);
    QPalette lp = fpListIF_->palette();
    // Alternating row colours give every other row this light blue.
    lp.setColor(QPalette::AlternateBase, QColor(223, 238, 255));
    fpListIF_->setPalette(lp);
    fpListIF_->header()->setStyleSheet(QStringLiteral("QHeaderView::section { background: rgb(200, 200, 200); }"));

    // Each option passes its own index, 0 to 3, to optSchemeClick.
    for (int i = 0; i < 4; ++i) connect(scheme(i), &QRadioButton::clicked, this, [this, i] { optSchemeClick(i); });
    connect(c.get<QPushButton>("cmdCalculate"), &QPushButton::clicked, this, &frmMixerSpur::cmdCalculateClick);

    // F4 itself is the frame's key; the shortcut only labels the item.
    QMenu* calc = addMenu(QStringLiteral("mnuCalculate"), QStringLiteral("&Calculate"));
    QAction* spurs = calc->addAction(QStringLiteral("&Calculate Spurs"));
    spurs->setObjectName(QStringLiteral("mnuCalculateSpurs"));
    spurs->setShortcut(QKeySequence(Qt::Key_F4));
    spurs->setShortcutContext(Qt::WidgetShortcut);
    connect(spurs, &QAction::triggered, this, &frmMixerSpur::cmdCalculateClick);
    QMenu* examples = addMenu(QStringLiteral("mnuApplications"), QStringLiteral("&Applications and Examples"));
    // The examples menu and its one item are built but stay hidden.
    examples->menuAction()->setVisible(false);
    examples->addAction(QStringLiteral("&How to use Mixer Spur Finder"))->setObjectName(QStringLiteral("mnuHowTo"));
    // This window offers no preferences.
    if (auto* prefs = findChild<QAction*>(QStringLiteral("mnuCustomizePreferences"))) prefs->setVisible(false);
    addHelpItem(QStringLiteral("mnuHelpMixerSpur"), QStringLiteral("Mixer Spur &Help"));
}

QSize frmMixerSpur::listSizeTwips(int spurCount) {
    // Up to 16 spurs the list is 4860 twips wide and just tall enough for its rows: 240 twips a
    // row plus 260 for the header, so 10 spurs give 2660 and 16 give 4100. Above 16 the size is
    // fixed at 5090 by 3900.
    if (spurCount <= 16) return {4860, 240 * spurCount + 260};
    return {5090, 3900};
}

QRadioButton* frmMixerSpur::scheme(int index) const {
    // Finds the option by its object name, "optScheme(0)" to "optScheme(3)", among the client's
    // descendants. An index outside that range finds nothing and yields nullptr.
    return client()->findChild<QRadioButton*>(QStringLiteral("optScheme(%1)").arg(index));
}

void frmMixerSpur::loadWindow() {
    lblNumber_->hide();
    lblNumberOfSpurs_->hide();
    // Only the first two schemes are offered. The fixed-RF options are hidden and the group is cut
    // to 1000 twips, so no empty space is left below the two that remain.
    scheme(2)->hide();
    scheme(3)->hide();
    fraMixerScheme_->resize(fraMixerScheme_->width(), twips(1000));
    // The list goes back to its designed corner and width and keeps its height; the column widths
    // are converted from twips here.
    fpListIF_->setGeometry(twips(kListLeft), twips(kListTop), twips(4860), fpListIF_->height());
    for (int i = 0; i < 4; ++i)
        fpListIF_->setColumnWidth(i, twips(kColumns[i].widthTwips));
    // The result area starts hidden; FindSpurs shows the list only when there are rows to list.
    fpListIF_->hide();
    ErrorFlag_ = false;
    WarningFlag_ = false;
    // Default case: variable RF and variable LO, RF 600 to 1800, LO 900 to 1300, IF 200 to 600,
    // harmonics up to 3.
    scheme(0)->setChecked(true);
    txtRFmin_->setText(QStringLiteral("600"));
    txtRFmax_->setText(QStringLiteral("1800"));
    txtLOmin_->setText(QStringLiteral("900"));
    txtLOmax_->setText(QStringLiteral("1300"));
    txtIFmin_->setText(QStringLiteral("200"));
    txtIFmax_->setText(QStringLiteral("600"));
    txtRFharmonicM_->setText(QStringLiteral("3"));
    txtLOharmonicN_->setText(QStringLiteral("3"));
    txtDecimalPlaces_->setText(QStringLiteral("1"));
    // The decimals box and its spinner stay hidden until the first Calculate.
    txtDecimalPlaces_->hide();
    lblDisplayDecimal_->hide();
    UpDown2_->hide();
}

void frmMixerSpur::optSchemeClick(int index) {
    // Variable LO: the LO minimum keeps its "Min" caption and the maximum box and caption come
    // back.
    if (index == 0) {
        lblRFmin_->setText(QStringLiteral("Min RF Freq ="));
        lblLOmin_->setText(QStringLiteral("  Min LO Freq ="));
        lblLOmax_->show();
        txtLOmax_->show();
    } else if (index == 1) {
        lblRFmin_->setText(QStringLiteral("Min RF Freq ="));
        lblLOmin_->setText(QStringLiteral("Fixed LO Freq ="));
        lblLOmax_->hide();
        txtLOmax_->hide();
    }
}

void frmMixerSpur::cmdCalculateClick() {
    // The decimals controls appear with the first result and stay shown after it.
    lblDisplayDecimal_->show();
    txtDecimalPlaces_->show();
    UpDown2_->show();
    FindSpurs();
}

void frmMixerSpur::decimalsStepped() {
    const auto d = boxNumber(txtDecimalPlaces_);
    // The spinner allows up to 10, but more than 6 places is set back to 6 before the search, so a
    // step to 7 leaves "6" in the box. Text that does not parse is passed on unchanged.
    if (d && *d > 6) txtDecimalPlaces_->setText(QStringLiteral("6"));
    // The whole search runs again, so the rows are rewritten at the new number of places.
    FindSpurs();
}

bool frmMixerSpur::checkInputs() {
    struct Check {
        QLineEdit* box;
        double min, max;
        bool zeroOK;
    };
    // Each box is checked only once those before it have passed: the
    // minimum of a maximum box is the number in its minimum box.
    auto pass = [](const Check& c) {
        // A box passes when CheckInput accepts its text and CheckRange finds it within min..max.
        // zeroOK lets zero through even where min is above zero.
        return CheckInput(c.box->text(), c.box, false) && CheckRange(c.box->text(), c.min, c.max, c.zeroOK, "", c.box);
    };
    // The harmonic orders are checked first, each from 0 to kMaxSpurOrder.
    if (!pass({txtRFharmonicM_, 0, kMaxSpurOrder, true})) return false;
    if (!pass({txtLOharmonicN_, 0, kMaxSpurOrder, true})) return false;
    if (!pass({txtRFmin_, 0, 1e300, true})) return false;
    // The RF maximum's lower bound is the RF minimum just accepted: with 600 in the minimum box,
    // the maximum is checked against 600..1e300. value_or(0.0) applies only if that box gives no
    // number.
    if (!pass({txtRFmax_, boxNumber(txtRFmin_).value_or(0.0), 1e300, false})) return false;
    if (!pass({txtIFmin_, 0, 1e300, true})) return false;
    if (!pass({txtIFmax_, boxNumber(txtIFmin_).value_or(0.0), 1e300, false})) return false;
    // The LO minimum must be above zero: its lower bound is 1e-300 and zero is refused. In the
    // fixed-LO scheme this box holds the fixed LO.
    if (!pass({txtLOmin_, 1e-300, 1e300, false})) return false;
    // The LO maximum is checked only in the variable-LO scheme, where its box is shown.
    if (scheme(0)->isChecked() && !pass({txtLOmax_, boxNumber(txtLOmin_).value_or(0.0), 1e300, false})) return false;
    return true;
}

void frmMixerSpur::FindSpurs() {
    // All three status panels are emptied and the flags cleared, so no verdict from the last
    // search is left standing.
    emptyStatusPanel(1);
    emptyStatusPanel(3);
    emptyStatusPanel(2);
    CautionFlag_ = false;
    ErrorFlag_ = false;
    WarningFlag_ = false;
    ErrorText_.clear();
    // Bad input stops here and leaves the earlier list and count as they were.
    if (!checkInputs()) return;

    SpurInputs in;
    in.m = boxNumber(txtRFharmonicM_).value_or(0.0);
    in.n = boxNumber(txtLOharmonicN_).value_or(0.0);
    in.rfMin = boxNumber(txtRFmin_).value_or(0.0);
    in.rfMax = boxNumber(txtRFmax_).value_or(0.0);
    in.ifMin = boxNumber(txtIFmin_).value_or(0.0);
    in.ifMax = boxNumber(txtIFmax_).value_or(0.0);
    in.loMin = boxNumber(txtLOmin_).value_or(0.0);
    // The LO maximum is read even while its box is hidden; fixedLO tells the search which scheme
    // applies.
    in.loMax = boxNumber(txtLOmax_).value_or(0.0);
    // True only when scheme 1 is checked.
    in.fixedLO = !scheme(0)->isChecked() && scheme(1)->isChecked();
    // The search fills state_, which FillSpurList and state() read afterwards.
    const SpurSearchResult r = system::FindSpurs(in, state_);
    // The search returns the harmonic orders as text, and that text replaces what was typed.
    txtRFharmonicM_->setText(QString::fromStdString(r.mText));
    txtLOharmonicN_->setText(QString::fromStdString(r.nText));
    if (!r.errorText.empty()) {
        ErrorFlag_ = true;
        ErrorText_ = r.errorText;
    }
    // Too many spurs raises the warning lamp.
    if (r.end == SpurEnd::TooMany) WarningFlag_ = true;
    // A search that failed on the way went on without the value it could not
    // take: what it found is no answer to the ranges typed, and nothing of an
    // earlier search stands under its red lamp either.
    if (ErrorFlag_) {
        emptyResults();
        ShowStatus();
        return;
    }

    switch (r.end) {
    // Too many spurs: only the status changes, and the list and count stay as before.
    case SpurEnd::TooMany: ShowStatus(); return;
    // No spurs: the list is hidden and the count label carries the message, without the "Number of
    // spurs =" caption. The panels stay as they were emptied above.
    case SpurEnd::NoSpurs:
        fpListIF_->hide();
        lblNumberOfSpurs_->setText(QString::fromLatin1(kNoSpursFound));
        lblNumberOfSpurs_->show();
        return;
    case SpurEnd::Listed: break;
    }

    // A listed result shows the count, sizes the list for that count with listSizeTwips, then
    // writes the rows.
    lblNumberOfSpurs_->setText(QString::number(state_.SpurCount));
    lblNumber_->show();
    lblNumberOfSpurs_->show();
    // Old rows are removed before FillSpurList adds the new ones.
    fpListIF_->clear();
    fpListIF_->show();
    const QSize size = listSizeTwips(state_.SpurCount);
    fpListIF_->setGeometry(twips(kListLeft), twips(kListTop), twips(size.width()), twips(size.height()));
    FillSpurList();
    // Rows that could not be written leave no list that reads as complete.
    if (ErrorFlag_) emptyResults();
    ShowStatus();
}

// The result area as it stands before the first search: no list, no count.
void frmMixerSpur::emptyResults() {
    fpListIF_->clear();
    fpListIF_->hide();
    lblNumberOfSpurs_->clear();
    lblNumberOfSpurs_->hide();
    lblNumber_->hide();
}

void frmMixerSpur::FillSpurList() {
    // The rows come from state_, formatted with the decimals box's text as typed; each row holds
    // four strings in kColumns order.
    const SpurRows rows = FillSpurRows(state_, txtDecimalPlaces_->text().toStdString());
    QList<QTreeWidgetItem*> items;
    for (const auto& row : rows.rows) {
        auto* item = new QTreeWidgetItem;
        for (int i = 0; i < 4; ++i) {
            item->setText(i, QString::fromStdString(row[static_cast<std::size_t>(i)]));
            item->setTextAlignment(i, Qt::AlignRight | Qt::AlignVCenter);
        }
        items << item;
    }
    // All rows are added to the list in one call.
    fpListIF_->addTopLevelItems(items);
    // When the rows report negative, the caution lamp is raised. Error text in the rows sets the
    // error flag, and FindSpurs answers that by emptying the results.
    if (rows.negative) CautionFlag_ = true;
    if (!rows.errorText.empty()) {
        ErrorFlag_ = true;
        ErrorText_ = rows.errorText;
    }
    fpListIF_->setFocus();
}

void frmMixerSpur::ShowStatus() {
    // The error text reaches the verdicts only while ErrorFlag_ is set; otherwise an empty string
    // is passed.
    showVerdicts(SpurVerdicts(WarningFlag_, CautionFlag_, ErrorFlag_ ? ErrorText_ : std::string()));
}

}  // namespace quobix::system
