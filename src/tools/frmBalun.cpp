#include "tools/frmBalun.h"

#include "core/FirstFailureEnds.h"
#include "core/Globals.h"
#include "core/NumberText.h"
#include "core/platform/Services.h"
#include "core/ui/BoxText.h"
#include "core/ui/InputCheck.h"
#include "core/ui/Twips.h"
#include "shell/PrintWorkaround.h"
#include "tools/calc/BalunDesign.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>

namespace quobix::tools {

namespace {

// The schematic spans the window; its drawing is laid out in the same twips,
// so each result label stands beside its element (origin 240, 800).
#define AT(x, y) 240 + (x), 800 + (y)

const std::vector<Placement> kControls = {
    {"lblHeading", Ctl::Label, 240, 60, 8000, 420, "Lumped Element Balun Design", "", {}, Bold},
    {"lblSubtitle", Ctl::Label, 240, 470, 10000, 280,
     "Differential (180\xC2\xB0) load/source to unbalanced source/load with impedance match"},
    {"Image1", Ctl::Picture, AT(0, 0), 11040, 3300, ":/pictures/balun-schematic.svg"},
    // Generator.
    {"", Ctl::Caption, AT(0, 1500), 480, 300, "Rg ="},
    {"txtRg", Ctl::Edit, AT(500, 1500), 650, 300, "", "Generator resistance"},
    {"", Ctl::Caption, AT(1160, 1500), 200, 300, "\xCE\xA9", "", {}, AlignLeft},
    {"lblRgCaption", Ctl::Caption, AT(1675, 1300), 350, 260, "Rg", "", {}, AlignCenter},
    // Low-pass pi branch (upper) and high-pass T branch (lower).
    {"lblC1", Ctl::Label, AT(3120, 820), 1000, 260},
    {"lblL1", Ctl::Label, AT(3650, 230), 1100, 260},
    {"lblC2", Ctl::Label, AT(5120, 820), 1000, 260},
    {"lblC3", Ctl::Label, AT(2650, 2250), 1000, 260},
    {"lblL2", Ctl::Label, AT(4150, 3010), 1000, 260},
    {"lblC4", Ctl::Label, AT(4450, 2250), 1000, 260},
    // The balanced port: Cp, the compensating element, the load in parallel form.
    {"lblParasiticC", Ctl::Caption, AT(6620, 1520), 400, 260, "Cp", "", {}, AlignLeft},
    {"imgResonantC", Ctl::Picture, AT(7450, 1270), 300, 760, ":/pictures/element-capacitor.svg", "", {}, Hidden},
    {"imgResonantL", Ctl::Picture, AT(7450, 1270), 300, 760, ":/pictures/element-inductor.svg", "", {}, Hidden},
    {"lblResonantLC", Ctl::Label, AT(7780, 1380), 800, 520, "", "", {}, Hidden},
    {"imgLoadC", Ctl::Picture, AT(8550, 1270), 300, 760, ":/pictures/element-capacitor.svg", "", {}, Hidden},
    {"imgLoadL", Ctl::Picture, AT(8550, 1270), 300, 760, ":/pictures/element-inductor.svg", "", {}, Hidden},
    {"lblLoadLC", Ctl::Label, AT(8880, 1380), 800, 520, "", "", {}, Hidden},
    {"lblRparallel", Ctl::Label, AT(9980, 1380), 900, 520},
    // The load as typed, in series form, at the right end.
    {"lblZload", Ctl::Caption, AT(8500, 2250), 2500, 260, "Zload = R + j X", "", {}, AlignLeft},
    {"", Ctl::Caption, AT(8300, 2560), 700, 300, "R ="},
    {"txtRload", Ctl::Edit, AT(9050, 2560), 900, 300, "", "Load resistance"},
    {"", Ctl::Caption, AT(10000, 2560), 200, 300, "\xCE\xA9", "", {}, AlignLeft},
    {"", Ctl::Caption, AT(8300, 2940), 700, 300, "X = j"},
    {"txtXload", Ctl::Edit, AT(9050, 2940), 900, 300, "", "Load reactance"},
    {"", Ctl::Caption, AT(10000, 2940), 200, 300, "\xCE\xA9", "", {}, AlignLeft},
    // Cp inside its caption, below the dashed capacitor.
    {"lblCpCaption", Ctl::Caption, AT(6250, 2250), 2000, 300, "Cp =                   pF", "", {}, AlignLeft},
    {"txtCparasitic", Ctl::Edit, AT(6750, 2250), 800, 300, "", "Parasitic capacitance across the balanced port"},
    // Frequency and Calculate. The Calculate menu's title holds Alt+C: the
    // button shows and answers another letter of its caption.
    {"", Ctl::Caption, 240, 4230, 2400, 300, "Center Frequency (fo) ="},
    {"txtFreq", Ctl::Edit, 2700, 4230, 1000, 300, "", "Centre frequency"},
    {"", Ctl::Caption, 3750, 4230, 500, 300, "MHz", "", {}, AlignLeft},
    {"cmdCalculate", Ctl::Button, 4800, 4180, 1900, 400, "Calc&ulate [F4]"},
    {"", Ctl::Label, 240, 4700, 8000, 250, "1. Enter balanced load as Zload = R + j X"},
    {"", Ctl::Label, 240, 4950, 8000, 250, "2. Enter generator Rg and Frequency"},
    {"lblStep3", Ctl::Label, 240, 5200, 8000, 250, "3. Optional: Enter circuit parasitic capacitance , Cp"},
    // Notes.
    {"Label19", Ctl::Label, 240, 5560, 1500, 260, "", "", {}, Bold},
    {"lblDateTime", Ctl::Label, 1800, 5560, 5000, 260},
};
#undef AT

constexpr const char* kNote1 =
    "This example shows how Quobix's 'Lumped Element Balun' may be used to convert an unbalanced source to a "
    "differential load while simultaneously performing an impedance match. This particular example converts a "
    "50-ohm local oscillator at 1750 MHz to the PCS differential LO input of the Tolvane ZR-5834 downconverter. "
    "The input impedance of the mixer LO is 66 -j133 ohms at 1750 MHz. The effects of a stray capacitance of "
    "0.5 pF is also accounted for in the impedance match. The calculated component values are shown. "
    "(Calculate done automatically.)";
constexpr const char* kNote2 =
    "This example shows how Quobix's 'Lumped Element Balun' may be used to design a balun to convert a 50-ohm "
    "unbalanced source (or load) to a 200-ohm balanced load (or source) for an operating frequency of 210 MHz. "
    "The resistive load impedance is 200 + j 0 ohms.  (Calculate done automatically.)";

void setColour(QLabel* l, const QColor& c) {
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, c);
    l->setPalette(p);
}

// A decimal number typed with the locale's separator.
QString localNumber(const char* text) {
    QString s = QString::fromLatin1(text);
    s.replace(QLatin1Char('.'), QString::fromStdString(DecimalSeparator));
    return s;
}

}  // namespace

frmBalun::frmBalun(QWidget* parent) : CalculatorWindow({.statusPanels = 1}, parent) {
    setObjectName(QStringLiteral("frmBalun"));
    setWindowTitle(QString::fromUtf8("180\xC2\xB0 Balun"));
    setBackground(QColor(229, 236, 239));
    const PlacedControls c = place(kControls);
    QFont title = c.get<QLabel>("lblHeading")->font();
    title.setPointSize(14);
    c.get<QLabel>("lblHeading")->setFont(title);
    txtRg_ = c.get<QLineEdit>("txtRg");
    txtFreq_ = c.get<QLineEdit>("txtFreq");
    txtRload_ = c.get<QLineEdit>("txtRload");
    txtXload_ = c.get<QLineEdit>("txtXload");
    txtCparasitic_ = c.get<QLineEdit>("txtCparasitic");
    c.get<QLabel>("lblCpCaption")->lower();  // the box stands inside its caption
    c.get<QWidget>("Image1")->lower();
    lblRparallel_ = c.get<QLabel>("lblRparallel");
    lblLoadLC_ = c.get<QLabel>("lblLoadLC");
    lblResonantLC_ = c.get<QLabel>("lblResonantLC");
    lblDateTime_ = c.get<QLabel>("lblDateTime");
    Label19_ = c.get<QLabel>("Label19");
    lblL1_ = c.get<QLabel>("lblL1");
    lblL2_ = c.get<QLabel>("lblL2");
    lblC1_ = c.get<QLabel>("lblC1");
    lblC2_ = c.get<QLabel>("lblC2");
    lblC3_ = c.get<QLabel>("lblC3");
    lblC4_ = c.get<QLabel>("lblC4");
    imgLoadC_ = c.get<QWidget>("imgLoadC");
    imgLoadL_ = c.get<QWidget>("imgLoadL");
    imgResonantC_ = c.get<QWidget>("imgResonantC");
    imgResonantL_ = c.get<QWidget>("imgResonantL");
    for (QLabel* l : {lblRparallel_, lblLoadLC_, lblResonantLC_}) l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    txtUserNote_ = new QPlainTextEdit(client());
    txtUserNote_->setObjectName(QStringLiteral("txtUserNote"));
    txtUserNote_->setGeometry(twips(240), twips(5840), twips(11000), twips(900));

    cmdCalculate_ = c.get<QPushButton>("cmdCalculate");
    connect(cmdCalculate_, &QPushButton::clicked, this, [this] { calculate(); });

    // File: Print before the frame's return item.
    QAction* print = new QAction(QStringLiteral("&Print"), this);
    print->setObjectName(QStringLiteral("mnuFilePrint"));
    menuFile()->insertAction(menuFile()->actions().value(0), print);
    QAction* sep = new QAction(this);
    sep->setSeparator(true);
    menuFile()->insertAction(menuFile()->actions().value(1), sep);
    connect(print, &QAction::triggered, this, [] { shell::ShowPrintWorkaround(); });

    QMenu* calc = addMenu(QStringLiteral("mnuCalculate"), QStringLiteral("&Calculate"));
    QAction* values = calc->addAction(QStringLiteral("&Calculate Element Values"));
    values->setObjectName(QStringLiteral("mnuCalculateValues"));
    connect(values, &QAction::triggered, this, [this] { calculate(); });

    QMenu* examples = addMenu(QStringLiteral("mnuAppExamples"), QStringLiteral("&Application Examples"));
    QAction* ex1 = examples->addAction(QStringLiteral("Load Example &1: Differential LO Input for Downconverter"));
    ex1->setObjectName(QStringLiteral("mnuAppExample1"));
    connect(ex1, &QAction::triggered, this, [this] { loadExample(1); });
    QAction* ex2 = examples->addAction(QStringLiteral("Load Example &2: 50-ohm single-ended to 200-ohm balanced"));
    ex2->setObjectName(QStringLiteral("mnuAppExample2"));
    connect(ex2, &QAction::triggered, this, [this] { loadExample(2); });

    QMenu* tutorial = addMenu(QStringLiteral("mnuTutorial"), QStringLiteral("&Tutorial"));
    QAction* tut = tutorial->addAction(QStringLiteral("Balun &Tutorial"));
    tut->setObjectName(QStringLiteral("mnuTutorialBalun"));
    connect(tut, &QAction::triggered, this, [this] { openItemTopic(QStringLiteral("mnuTutorialBalun")); });

    // This window's Options menu has no preferences item.
    if (QAction* prefs = findChild<QAction*>(QStringLiteral("mnuCustomizePreferences"))) prefs->setVisible(false);
    addHelpItem(QStringLiteral("mnuHelpBalun"), QStringLiteral("Balun &Help"));
}

void frmBalun::loadWindow() {
    txtRg_->setText(QStringLiteral("50"));
    txtFreq_->setText(QStringLiteral("1000"));
    txtRload_->setText(QStringLiteral("50"));
    txtXload_->setText(QStringLiteral("0"));
    txtCparasitic_->setText(QStringLiteral("0"));
    Label19_->clear();
    txtUserNote_->clear();
    for (QLabel* l : {lblRparallel_, lblLoadLC_, lblResonantLC_, lblL1_, lblL2_, lblC1_, lblC2_, lblC3_, lblC4_,
                      lblDateTime_})
        l->clear();
    for (QWidget* w : {imgLoadC_, imgLoadL_, imgResonantC_, imgResonantL_, static_cast<QWidget*>(lblLoadLC_),
                       static_cast<QWidget*>(lblResonantLC_)})
        w->setVisible(false);
    exampleShown_ = false;
}

void frmBalun::calculate() {
    if (exampleShown_) {
        txtUserNote_->clear();
        Label19_->setText(QStringLiteral("Notes"));
        setColour(Label19_, Qt::black);
        exampleShown_ = false;
    }
    CalcValues();
}

void frmBalun::loadExample(int example) {
    exampleShown_ = true;
    struct Values { const char *rg, *cp, *freq, *r, *x; };
    const Values v = example == 1 ? Values{"50", "0.5", "1750", "66", "-133"} : Values{"50", "0", "210", "200", "0"};
    txtRg_->setText(localNumber(v.rg));
    txtCparasitic_->setText(localNumber(v.cp));
    txtFreq_->setText(localNumber(v.freq));
    txtRload_->setText(localNumber(v.r));
    txtXload_->setText(localNumber(v.x));
    txtUserNote_->setPlainText(QString::fromUtf8(example == 1 ? kNote1 : kNote2));
    Label19_->setText(example == 1 ? QStringLiteral("Example 1") : QStringLiteral("Example 2"));
    setColour(Label19_, QColor(255, 0, 0));
    CalcValues();
}

void frmBalun::CalcValues() {
    struct Check { QLineEdit* box; double min, max; bool zeroOK; };
    const Check checks[] = {
        {txtRg_, 1e-4, 1e6, false}, {txtFreq_, 1e-6, 1e6, false}, {txtRload_, 1e-5, 1e6, false},
        {txtXload_, -1e6, 1e6, true}, {txtCparasitic_, 0, 1e6, true},
    };
    for (const Check& k : checks) {
        if (!CheckInput(k.box->text(), k.box, false)) return;
        if (!CheckRange(k.box->text(), k.min, k.max, k.zeroOK, QString(), k.box)) return;
    }
    const BalunResult r = BalunDesign({boxNumber(txtRg_).value_or(0.0), boxNumber(txtFreq_).value_or(0.0),
                                       boxNumber(txtRload_).value_or(0.0), boxNumber(txtXload_).value_or(0.0),
                                       boxNumber(txtCparasitic_).value_or(0.0)});
    emptyResults();
    {
        // One action, one box: a value the unit display cannot name ends the
        // calculation with the display's own message, once, and no wrong value
        // stands in its label.
        const FirstFailureEnds oneBox;
        try {
            showResults(r);
        } catch (const RuntimeError&) {
            oneBox.tell();
            return;
        }
    }
    showVerdicts(r.verdicts);
    if (r.failure) return;
    const platform::LocalDateTime t = platform::clock().now();
    lblDateTime_->setText(QString::fromStdString(BalunTimeStamp(t.year, t.month, t.day, t.hour, t.minute)));
    cmdCalculate_->setFocus();
}

// Every result is written from the calculation that follows, or stays empty
// when it failed before forming it: nothing of an earlier calculation stands
// beside the new values. The time stamp names the last calculation that ended.
void frmBalun::emptyResults() {
    for (QLabel* l : {lblRparallel_, lblLoadLC_, lblResonantLC_, lblL1_, lblL2_, lblC1_, lblC2_, lblC3_, lblC4_})
        l->clear();
    for (QWidget* w : {imgLoadC_, imgLoadL_, imgResonantC_, imgResonantL_, static_cast<QWidget*>(lblLoadLC_),
                       static_cast<QWidget*>(lblResonantLC_)})
        w->setVisible(false);
}

// Each element's text is formed before anything of it is shown.
void frmBalun::showResults(const BalunResult& r) {
    auto text = [](double v, const char* unit, const char* sep) {
        return QString::fromStdString(BalunValueText(v, unit, sep));
    };
    auto element = [&](BalunElement kind, const std::optional<double>& value, QWidget* imgC, QWidget* imgL,
                       QLabel* label) {
        const QString shown = value ? text(*value, kind == BalunElement::Capacitor ? "F" : "H", "\n") : QString();
        imgC->setVisible(kind == BalunElement::Capacitor);
        imgL->setVisible(kind == BalunElement::Inductor);
        label->setVisible(kind != BalunElement::None);
        label->setText(shown);
    };
    if (!r.rp) return;
    lblRparallel_->setText(text(*r.rp, "Ohms", "\n"));
    element(r.load, r.loadValue, imgLoadC_, imgLoadL_, lblLoadLC_);
    if (r.failure) return;
    element(r.resonant, r.resonantValue, imgResonantC_, imgResonantL_, lblResonantLC_);
    if (!r.l || !r.c) return;
    const QString l = text(*r.l, "H", " ");
    const QString c = text(*r.c, "F", " ");
    for (QLabel* label : {lblL1_, lblL2_}) label->setText(l);
    for (QLabel* label : {lblC1_, lblC2_, lblC3_, lblC4_}) label->setText(c);
}

}  // namespace quobix::tools
