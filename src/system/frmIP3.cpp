#include "system/frmIP3.h"

#include "core/NumberText.h"
#include "core/ui/Background.h"
#include "core/ui/BoxText.h"
#include "core/ui/InputCheck.h"
#include "core/ui/TabOrder.h"
#include "core/ui/Twips.h"
#include "system/GuideLine.h"

#include <QAction>
#include <QApplication>

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace quobix::system {

namespace {

const QColor kCream(244, 244, 229);

// Rows of the block diagram: caption, box, unit at one height, input column
// on the left of the amplifier, output column on its right.
constexpr int kLeftCaption = 120, kLeftBox = 870, kLeftUnit = 1800;
constexpr int kRightCaption = 4380, kRightBox = 5130, kRightUnit = 6060;
constexpr int kRowIP3 = 800, kRowSig1 = 1250, kRowSig2 = 1700, kRowIM1 = 2150, kRowIM2 = 2600;

// The graph: the picture's vertical axis, the levels of its read-outs, the
// tone's input level and the intercept where the picture's slopes meet (left
// of the controls standing on its lower right).
constexpr int kGraphLeft = 6600, kGraphTop = 450, kGraphWidth = 4500, kAxis = 8295;
constexpr int kLevelIP3 = 4125, kLevelSig = 4650, kLevelIM = 5700, kToneInput = 8925, kIntercept = 9450;
// The dBc read-out at the end of the IM line, its caption clear of the
// slope-3 line and its unit reaching a little past the drawing's frame: its
// box holds a one-decimal level from -200 to +200 whole.
constexpr int kDbcCaption = 9775, kDbcBox = 10200, kDbcUnit = 10885;

// One level row: caption, box and "dBm" at one height.
#define LEVEL_ROW(name, caption, unitName, x0, x1, x2, y) \
    {"lbl" name, Ctl::Caption, x0, y, 720, 285, caption}, {"txt" name, Ctl::Edit, x1, y, 900, 285}, \
        {unitName, Ctl::Label, x2, y, 450, 285, "dBm"}

const std::vector<Placement> kControls = {
    {"lblTitle", Ctl::Label, 120, 60, 6300, 480, "Intermodulation Calculator", "", {}, AlignCenter},
    {"imgAmplifier", Ctl::Picture, 2330, 820, 2000, 1500, ":/pictures/ip3-amplifier.svg"},
    {"lblGain", Ctl::Caption, 2380, 2450, 650, 285, "Gain ="},
    {"txtGain", Ctl::Edit, 3060, 2450, 700, 285},
    {"lblGainDB", Ctl::Label, 3790, 2450, 400, 285, "dB"},
    LEVEL_ROW("IIP3", "IIP3 =", "lblDBmIIP3", kLeftCaption, kLeftBox, kLeftUnit, kRowIP3),
    LEVEL_ROW("OIP3", "OIP3 =", "lblDBmOIP3", kRightCaption, kRightBox, kRightUnit, kRowIP3),
    LEVEL_ROW("Psig1In", "Sig 1 =", "lblDBmPsig1In", kLeftCaption, kLeftBox, kLeftUnit, kRowSig1),
    LEVEL_ROW("Psig1Out", "Sig 1 =", "lblDBmPsig1Out", kRightCaption, kRightBox, kRightUnit, kRowSig1),
    LEVEL_ROW("Psig2In", "Sig 2 =", "lblDBmPsig2In", kLeftCaption, kLeftBox, kLeftUnit, kRowSig2),
    LEVEL_ROW("Psig2Out", "Sig 2 =", "lblDBmPsig2Out", kRightCaption, kRightBox, kRightUnit, kRowSig2),
    LEVEL_ROW("IM1in", "IM 1 =", "lblDBmIM1In", kLeftCaption, kLeftBox, kLeftUnit, kRowIM1),
    LEVEL_ROW("IM1out", "IM 1 =", "lblDBmIM1out", kRightCaption, kRightBox, kRightUnit, kRowIM1),
    LEVEL_ROW("IM2in", "IM 2 =", "lblDBmIM2In", kLeftCaption, kLeftBox, kLeftUnit, kRowIM2),
    LEVEL_ROW("IM2out", "IM 2 =", "lblDBmIM2out", kRightCaption, kRightBox, kRightUnit, kRowIM2),

    // Option area: numbered labels with their groups in caption-less frames.
    {"lblInstruction3", Ctl::Label, 120, 3300, 1900, 285, "1. IP3 reference"},
    {"Frame3", Ctl::Frame, 2100, 3240, 2500, 400},
    {"optIP3ref(0)", Ctl::Option, 120, 60, 1000, 285, "Input", "", {}, 0, "Frame3"},
    {"optIP3ref(1)", Ctl::Option, 1250, 60, 1100, 285, "Output", "", {}, 0, "Frame3"},
    {"lblInstruction2", Ctl::Label, 120, 3750, 1900, 285, "2. Signal reference"},
    {"Frame2", Ctl::Frame, 2100, 3690, 2500, 400},
    {"optSignalRef(0)", Ctl::Option, 120, 60, 1000, 285, "Input", "", {}, 0, "Frame2"},
    {"optSignalRef(1)", Ctl::Option, 1250, 60, 1100, 285, "Output", "", {}, 0, "Frame2"},
    {"lblInstruction4", Ctl::Label, 120, 4200, 1900, 285, "3. IM reference"},
    {"Frame6", Ctl::Frame, 2100, 4140, 2500, 400},
    {"optIMRef(0)", Ctl::Option, 120, 60, 1000, 285, "Input", "", {}, 0, "Frame6"},
    {"optIMRef(1)", Ctl::Option, 1250, 60, 1100, 285, "Output", "", {}, 0, "Frame6"},
    {"lblInstruction1", Ctl::Label, 120, 4650, 1900, 285, "4. Signal levels are"},
    {"Frame1", Ctl::Frame, 2100, 4590, 2500, 400},
    {"optSignalLevel(0)", Ctl::Option, 120, 60, 1000, 285, "Equal", "", {}, 0, "Frame1"},
    {"optSignalLevel(1)", Ctl::Option, 1250, 60, 1100, 285, "Unequal", "", {}, 0, "Frame1"},
    {"lblEqualNote", Ctl::Label, 120, 4650, 4500, 285, "Note: Sig is level of each individual signal"},
    {"lblEqualOnly", Ctl::Label, 120, 4950, 4500, 285, "Equal only - IM and Sig are not independent", "", {},
     Hidden},
    {"Frame4", Ctl::Group, 120, 5050, 4980, 1350, "5. Calculate "},
    {"optCalculate(0)", Ctl::Option, 150, 330, 1500, 285, "IP3", "", {}, 0, "Frame4"},
    {"optCalculate(1)", Ctl::Option, 150, 660, 1500, 285, "IM level", "", {}, 0, "Frame4"},
    {"optCalculate(2)", Ctl::Option, 150, 990, 1500, 285, "Psig level", "", {}, 0, "Frame4"},
    {"Label33", Ctl::Label, 1800, 330, 3000, 285, "Given:  Psig and IM level", "", {}, 0, "Frame4"},
    {"Label34", Ctl::Label, 1800, 660, 3000, 285, "Given:  Psig level and IP3", "", {}, 0, "Frame4"},
    {"Label35", Ctl::Label, 1800, 990, 3000, 285, "Given:  IP3 and IM level", "", {}, 0, "Frame4"},
    {"cmdCalculate", Ctl::Button, 4750, 3900, 1700, 480, "Calculate  [F4]"},

    // The graph and its read-outs over it.
    {"imgGraph", Ctl::Picture, kGraphLeft, kGraphTop, kGraphWidth, 5805, ":/pictures/ip3-graph.svg"},
    {"lblGraphIP3", Ctl::Caption, 6620, kLevelIP3 - 142, 480, 285, "IP3 ="},
    {"txtGraphIP3", Ctl::Edit, 7120, kLevelIP3 - 142, 700, 285},
    {"lblDBmIP3", Ctl::Label, 7840, kLevelIP3 - 142, 420, 285, "dBm"},
    {"lblGraphPsig1", Ctl::Caption, 6620, kLevelSig - 142, 480, 285, "Sig 1 ="},
    {"txtGraphPsig1", Ctl::Edit, 7120, kLevelSig - 142, 700, 285},
    {"lblDBmPsig1", Ctl::Label, 7840, kLevelSig - 142, 420, 285, "dBm"},
    {"lblGraphPsig2", Ctl::Caption, 6620, kLevelSig + 200, 480, 285, "Sig 2 =", "", {}, Hidden},
    {"txtGraphPsig2", Ctl::Edit, 7120, kLevelSig + 200, 700, 285, "", "", {}, Hidden},
    {"lblDBmPsig2", Ctl::Label, 7840, kLevelSig + 200, 420, 285, "dBm", "", {}, Hidden},
    {"lblGraphIM1dBm", Ctl::Caption, 6620, kLevelIM - 142, 480, 285, "IM 1 ="},
    {"txtGraphIM1dBm", Ctl::Edit, 7120, kLevelIM - 142, 700, 285},
    {"lblDBmIM1", Ctl::Label, 7840, kLevelIM - 142, 420, 285, "dBm"},
    {"lblGraphIM2dBm", Ctl::Caption, 6620, kLevelIM + 200, 480, 285, "IM 2 =", "", {}, Hidden},
    {"txtGraphIM2dBm", Ctl::Edit, 7120, kLevelIM + 200, 700, 285, "", "", {}, Hidden},
    {"lblDBmIM2", Ctl::Label, 7840, kLevelIM + 200, 420, 285, "dBm", "", {}, Hidden},
    {"lblGraphIM1dBC", Ctl::Caption, kDbcCaption, kLevelIM - 142, 420, 285, "IM 1 ="},
    {"txtGraphIM1dBC", Ctl::Edit, kDbcBox, kLevelIM - 142, 675, 285},
    {"lblDBcIM1", Ctl::Label, kDbcUnit, kLevelIM - 142, 365, 285, "dBC"},
    {"lblGraphIM2dBC", Ctl::Caption, kDbcCaption, kLevelIM + 200, 420, 285, "IM 2 =", "", {}, Hidden},
    {"txtGraphIM2dBC", Ctl::Edit, kDbcBox, kLevelIM + 200, 675, 285, "", "", {}, Hidden},
    {"lblDBcIM2", Ctl::Label, kDbcUnit, kLevelIM + 200, 365, 285, "dBC", "", {}, Hidden},
    // Frame5: the choice of the graph's reference, input or output.
    {"Frame5", Ctl::Group, 9760, 4680, 1340, 800, "Graph Reference "},
    {"optGraphRef(0)", Ctl::Option, 90, 260, 1200, 240, "Input", "", {}, 0, "Frame5"},
    {"optGraphRef(1)", Ctl::Option, 90, 520, 1200, 240, "Output", "", {}, 0, "Frame5"},
};

#undef LEVEL_ROW

// Guide lines: name, colour, rectangle in twips (thin side 30 twips).
struct GuideRow {
    const char* name;
    QColor colour;
    int left, top, width, height;
};
const GuideRow kGuides[] = {
    {"linIP3", Qt::red, kAxis, kLevelIP3 - 15, kIntercept + 300 - kAxis, 30},
    {"linPsig1X", Qt::blue, kAxis, kLevelSig - 15, kToneInput - kAxis, 30},
    {"linPsig1Y", Qt::blue, kToneInput - 15, kLevelSig - 75, 30, kLevelIM - kLevelSig + 150},
    {"linIM1", Qt::blue, kAxis, kLevelIM - 15, kDbcCaption - kAxis, 30},
    {"linPsig2X", Qt::blue, kAxis, kLevelSig + 335, kToneInput - kAxis, 30},
    {"linPsig2Y", Qt::blue, kToneInput + 60, kLevelSig + 260, 30, kLevelIM - kLevelSig},
    {"linIM2", Qt::blue, kAxis, kLevelIM + 335, kDbcCaption - kAxis, 30},
};

// Print items and a keyboard-shortcut page that exist without effect, hidden.
void addHiddenItems(shell::CalculatorWindow* w) {
    QAction* first = w->menuFile()->actions().value(0);
    for (const char* name : {"mnuFilePageSetup", "mnuFilePrintPreview", "mnuFilePrint", "dummy1"}) {
        auto* a = new QAction(w);
        a->setObjectName(QLatin1String(name));
        a->setSeparator(QByteArray(name) == "dummy1");
        a->setVisible(false);
        w->menuFile()->insertAction(first, a);
    }
    auto* keys = new QAction(QStringLiteral("&Keyboard Shortcuts"), w);
    keys->setObjectName(QStringLiteral("mnuHelpKeyboard"));
    keys->setEnabled(false);
    keys->setVisible(false);
    w->menuHelp()->insertAction(w->menuHelp()->actions().value(0), keys);
}

// A level as the boxes show it (general text, 15 significant digits).
QString text(double v) { return qs(CStr(v)); }

}  // namespace

void frmIP3::Row::setVisible(bool visible) const {
    caption->setVisible(visible);
    box->setVisible(visible);
    unit->setVisible(visible);
}

frmIP3::frmIP3(QWidget* parent) : CalculatorWindow({.statusPanels = 3, .exitText = "E&xit"}, parent) {
    setObjectName(QStringLiteral("frmIP3"));
    setWindowTitle(QStringLiteral("IM3 Calculator"));
    setBackground(kCream);
    const PlacedControls c = place(kControls);
    auto* title = c.get<QLabel>("lblTitle");
    title->setFont(QFont(QStringLiteral("Arial"), 18));
    fillBackground(title, QColor(255, 255, 192));
    fitGraphReference(c);
    // The diagram with the option area below it and the graph beside them
    // stand apart: Tab goes down the left side, then down the graph's
    // read-outs, rather than across their rows. Within the diagram it reads
    // as the signal goes: down the input column, the amplifier's gain, then
    // down the output column.
    nameTabOrder(this, {"txtIIP3", "txtPsig1In", "txtIM1in", "txtGain", "txtOIP3", "txtPsig1Out", "txtIM1out",
                        "optIP3ref(0)", "optIP3ref(1)", "optSignalRef(0)", "optSignalRef(1)", "optIMRef(0)",
                        "optIMRef(1)", "optCalculate(0)", "optCalculate(1)", "optCalculate(2)", "txtGraphIP3",
                        "txtGraphPsig1", "txtGraphIM1dBm", "optGraphRef(0)", "optGraphRef(1)", "txtGraphIM1dBC"});
    collectRows(c);
    drawGuideLines(c);
    connectChoices(c);
    addMenuItems();
}

// The frame keeps its right edge on the drawing's and is as wide as its
// title needs (with the title's indent on either side).
void frmIP3::fitGraphReference(const PlacedControls& c) {
    auto* graphRef = c.get<QGroupBox>("Frame5");
    QFont small = graphRef->font();
    small.setPointSizeF(small.pointSizeF() - 1);
    graphRef->setFont(small);
    const int graphRight = twips(kGraphLeft + kGraphWidth);
    const QString caption = graphRef->title().trimmed();
    const int graphRefWidth =
        std::max(graphRef->width(), QFontMetrics(small).horizontalAdvance(caption) + twips(240));
    graphRef->setGeometry(graphRight - graphRefWidth, graphRef->y(), graphRefWidth, graphRef->height());
}

void frmIP3::collectRows(const PlacedControls& c) {
    auto row = [&c](const char* name, const char* unit) {
        const QByteArray n(name);
        return Row{c.get<QLabel>(("lbl" + n).constData()), c.get<QLineEdit>(("txt" + n).constData()),
                   c.get<QLabel>(unit)};
    };
    IIP3_ = row("IIP3", "lblDBmIIP3");
    OIP3_ = row("OIP3", "lblDBmOIP3");
    Psig1In_ = row("Psig1In", "lblDBmPsig1In");
    Psig1Out_ = row("Psig1Out", "lblDBmPsig1Out");
    Psig2In_ = row("Psig2In", "lblDBmPsig2In");
    Psig2Out_ = row("Psig2Out", "lblDBmPsig2Out");
    IM1in_ = row("IM1in", "lblDBmIM1In");
    IM1out_ = row("IM1out", "lblDBmIM1out");
    IM2in_ = row("IM2in", "lblDBmIM2In");
    IM2out_ = row("IM2out", "lblDBmIM2out");
    levelBoxes_ = {IIP3_.box,   IM1in_.box,   IM1out_.box,   IM2in_.box,   IM2out_.box,
                   OIP3_.box,   Psig1In_.box, Psig1Out_.box, Psig2In_.box, Psig2Out_.box};
    txtGain_ = c.get<QLineEdit>("txtGain");
    txtGraphIP3_ = c.get<QLineEdit>("txtGraphIP3");
    txtGraphPsig1_ = c.get<QLineEdit>("txtGraphPsig1");
    txtGraphIM1dBm_ = c.get<QLineEdit>("txtGraphIM1dBm");
    txtGraphIM1dBC_ = c.get<QLineEdit>("txtGraphIM1dBC");
}

void frmIP3::drawGuideLines(const PlacedControls& c) {
    for (const GuideRow& g : kGuides) {
        auto* line = new GuideLine(g.name, g.colour, client());
        line->setGeometry(twips(g.left), twips(g.top), twips(g.width), std::max(1, twips(g.height)));
        line->raise();
    }
    for (const char* name : {"linPsig2X", "linPsig2Y", "linIM2"}) client()->findChild<QWidget*>(name)->hide();
    // The read-out rows lie above the drawing and its guide lines, each on the
    // drawing's white, so that no line runs through a caption or an option.
    for (const char* name : {"lblGraphIP3", "txtGraphIP3", "lblDBmIP3", "lblGraphPsig1", "txtGraphPsig1",
                             "lblDBmPsig1", "lblGraphIM1dBm", "txtGraphIM1dBm", "lblDBmIM1", "lblGraphIM1dBC",
                             "txtGraphIM1dBC", "lblDBcIM1", "Frame5", "lblGraphPsig2", "lblDBmPsig2",
                             "lblGraphIM2dBm", "lblDBmIM2", "lblGraphIM2dBC", "lblDBcIM2"}) {
        QWidget* w = c.get<QWidget>(name);
        // The dBC units lie right of every line and reach past the drawing's edge.
        if (!qobject_cast<QLineEdit*>(w) && !QByteArray(name).startsWith("lblDBc")) fillBackground(w, Qt::white);
        w->raise();
    }
}

void frmIP3::connectChoices(const PlacedControls& c) {
    for (int i = 0; i < 3; ++i) {
        connect(option("optCalculate", i), &QRadioButton::clicked, this, [this] { optCalculateClick(); });
    }
    for (int i = 0; i < 2; ++i) {
        connect(option("optIP3ref", i), &QRadioButton::clicked, this, [this] { referenceClick(0); });
        connect(option("optSignalRef", i), &QRadioButton::clicked, this, [this] { referenceClick(1); });
        connect(option("optIMRef", i), &QRadioButton::clicked, this, [this] { referenceClick(2); });
        QRadioButton* graph = option("optGraphRef", i);
        graph->installEventFilter(this);
        // The button toggles, then reports its release: the calculation then
        // reads the new graph reference.
        connect(graph, &QRadioButton::released, this, [this, graph] {
            if (graphRefRelease_ != graph) return;
            graphRefRelease_ = nullptr;
            CalcIntermods();
        });
    }
    connect(c.get<QPushButton>("cmdCalculate"), &QPushButton::clicked, this, [this] { CalcIntermods(); });
}

void frmIP3::addMenuItems() {
    QMenu* calc = addMenu(QStringLiteral("mnuCalculate"), QStringLiteral("&Calculate"));
    QAction* calcItem = calc->addAction(QStringLiteral("&Calculate Intermods"));
    calcItem->setObjectName(QStringLiteral("mnuCalculateIntermods"));
    connect(calcItem, &QAction::triggered, this, [this] { CalcIntermods(); });
    addHelpItem(QStringLiteral("menHelpIP3"), QStringLiteral("Intercept Point &Help"));
    addHiddenItems(this);
}

QRadioButton* frmIP3::option(const char* group, int index) const {
    return client()->findChild<QRadioButton*>(QStringLiteral("%1(%2)").arg(QLatin1String(group)).arg(index));
}

bool frmIP3::isInputBox(const QLineEdit* box) { return !box->isReadOnly(); }

// A result box is read-only rather than disabled, so its number can be
// selected and copied; it wears the program's face of a disabled box (light
// grey), an input the program's face of a box that takes typing (white).
// Each is taken from the program's palette, not the box's own: the
// invalid-input look (yellow, or white again) paints every colour group of it.
static void setBoxFace(QLineEdit* box, bool result) {
    const QColor face = QApplication::palette(box).color(result ? QPalette::Disabled : QPalette::Active, QPalette::Base);
    QPalette p = box->palette();
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) p.setColor(g, QPalette::Base, face);
    box->setPalette(p);
}

void frmIP3::setInput(QLineEdit* box) {
    box->setEnabled(true);
    box->setReadOnly(false);
    box->setFocusPolicy(Qt::StrongFocus);
    setBoxFace(box, false);
    box->setFrame(true);
}

void frmIP3::setResult(QLineEdit* box) {
    box->setEnabled(true);
    box->setReadOnly(true);
    // Tab passes a box that takes no typing by: its frameless face would not
    // show the focus. A click still takes it, to select and copy the number.
    box->setFocusPolicy(Qt::ClickFocus);
    setBoxFace(box, true);
    box->setFrame(false);
    box->setText(QString());
}

void frmIP3::loadWindow() {
    option("optCalculate", 1)->setChecked(true);
    option("optIP3ref", 1)->setChecked(true);
    option("optSignalRef", 0)->setChecked(true);
    option("optIMRef", 1)->setChecked(true);
    option("optSignalLevel", 0)->setChecked(true);
    option("optGraphRef", 1)->setChecked(true);

    client()->findChild<QLabel*>(QStringLiteral("lblInstruction1"))->hide();
    client()->findChild<QWidget*>(QStringLiteral("Frame1"))->hide();
    client()->findChild<QLabel*>(QStringLiteral("lblEqualNote"))->show();
    client()->findChild<QLabel*>(QStringLiteral("lblEqualOnly"))->hide();
    option("optSignalLevel", 0)->hide();
    option("optSignalLevel", 1)->hide();

    IIP3_.setVisible(false);
    OIP3_.setVisible(true);
    Psig1In_.setVisible(true);
    Psig2In_.setVisible(false);
    Psig1Out_.setVisible(false);
    Psig2Out_.setVisible(false);
    IM1in_.setVisible(false);
    IM2in_.setVisible(false);
    IM1out_.setVisible(true);
    IM2out_.setVisible(false);

    setResult(IIP3_.box);
    setInput(OIP3_.box);
    setInput(Psig1In_.box);
    setResult(Psig1Out_.box);
    setResult(IM1in_.box);
    setResult(IM1out_.box);
    // The second-tone boxes take no part; they are inputs that nothing shows.
    for (const Row* r : {&Psig2In_, &Psig2Out_, &IM2in_, &IM2out_}) setInput(r->box);

    client()->findChild<QLabel*>(QStringLiteral("lblGraphPsig1"))->setText(QStringLiteral("Sig ="));
    client()->findChild<QLabel*>(QStringLiteral("lblGraphIM1dBm"))->setText(QStringLiteral("IM ="));
    client()->findChild<QLabel*>(QStringLiteral("lblGraphIM1dBC"))->setText(QStringLiteral("IM ="));

    txtGain_->setText(text(13.6));
    OIP3_.box->setText(text(24.1));
    Psig1In_.box->setText(text(-30));
    for (int i = 1; i <= 3; ++i) emptyStatusPanel(i);
}

void frmIP3::optCalculateClick() {
    QLineEdit* ip[] = {OIP3_.box, IIP3_.box};
    QLineEdit* sig[] = {Psig1In_.box, Psig1Out_.box};
    QLineEdit* im[] = {IM1in_.box, IM1out_.box};
    auto roles = [this](QLineEdit* const(&result)[2], QLineEdit* const(&a)[2], QLineEdit* const(&b)[2]) {
        for (QLineEdit* box : result) setResult(box);
        for (QLineEdit* box : a) setInput(box);
        for (QLineEdit* box : b) setInput(box);
    };
    if (option("optCalculate", 0)->isChecked())
        roles(ip, sig, im);
    else if (option("optCalculate", 1)->isChecked())
        roles(im, ip, sig);
    else if (option("optCalculate", 2)->isChecked())
        roles(sig, ip, im);
    whitenLevelBoxes();
}

void frmIP3::referenceClick(int group) {
    // Which side is selected decides, not which button was clicked.
    struct Group {
        const char* name;
        const Row* inRows;
        const Row* outRows;
        std::vector<const Row*> hiddenWithIn;   // extra rows hidden when the input side shows
        std::vector<const Row*> hiddenWithOut;  // extra rows hidden when the output side shows
        int targetIndex;                        // the target that makes the shown box a result
    };
    const Group groups[] = {
        {"optIP3ref", &IIP3_, &OIP3_, {}, {}, 0},
        {"optSignalRef", &Psig1In_, &Psig1Out_, {&Psig2In_}, {&Psig2In_, &Psig2Out_}, 2},
        {"optIMRef", &IM1in_, &IM1out_, {&IM2in_, &IM2out_}, {&IM2in_, &IM2out_}, 1},
    };
    const Group& g = groups[group];
    const Row* shown = nullptr;
    if (option(g.name, 0)->isChecked()) {
        shown = g.inRows;
        g.outRows->setVisible(false);
        for (const Row* r : g.hiddenWithIn) r->setVisible(false);
    } else if (option(g.name, 1)->isChecked()) {
        shown = g.outRows;
        g.inRows->setVisible(false);
        for (const Row* r : g.hiddenWithOut) r->setVisible(false);
    }
    if (shown) {
        shown->setVisible(true);
        if (option("optCalculate", g.targetIndex)->isChecked())
            setResult(shown->box);
        else
            setInput(shown->box);
    }
    whitenLevelBoxes();
}

void frmIP3::whitenLevelBoxes() {
    for (QLineEdit* box : levelBoxes_) ClearInvalidInput(box);
}

bool frmIP3::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease) {
        auto* button = qobject_cast<QRadioButton*>(watched);
        if (button && (button == option("optGraphRef", 0) || button == option("optGraphRef", 1))) {
            auto* m = static_cast<QMouseEvent*>(event);
            const bool over = button->rect().contains(m->position().toPoint());
            graphRefRelease_ = event->type() == QEvent::MouseButtonRelease && m->button() == Qt::LeftButton && over
                                   ? button
                                   : nullptr;
        }
    }
    return CalculatorWindow::eventFilter(watched, event);
}

}  // namespace quobix::system
