// The S-parameter analysis window.
#include "sparam/frmSparam.h"

#include "core/Globals.h"
#include "core/NumberText.h"
#include "core/RuntimeError.h"
#include "core/Verdict.h"
#include "core/platform/MessageBox.h"
#include "core/platform/Services.h"
#include "core/ui/InputCheck.h"
#include "core/ui/Twips.h"
#include "shell/ShellHost.h"
#include "shell/StatusInfoBar.h"
#include "sparam/frmInfo.h"
#include "sparam/calc/CalculateRules.h"
#include "sparam/calc/Interpolation.h"
#include "sparam/calc/ParameterKeys.h"
#include "sparam/calc/ParameterTrees.h"
#include "core/ui/BoxText.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QStackedLayout>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <fstream>
#include <sstream>

namespace quobix::sparam {

namespace {

constexpr int KeyRole = Qt::UserRole;
const QString kNoFile = QStringLiteral("[no file loaded]");
const QString kLoadHint = QStringLiteral("[Load S-parameters from menu:  File Open]");
const QString kDataSetsCaption = QStringLiteral(" Select Data Sets ");

std::string& libraryFolderRef() {
    static std::string folder;
    return folder;
}

// The hourglass for as long as Calculate interpolates and displays.
class Hourglass {
public:
    Hourglass() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Hourglass() { QGuiApplication::restoreOverrideCursor(); }
    Hourglass(const Hourglass&) = delete;
    Hourglass& operator=(const Hourglass&) = delete;
};

QColor toQColor(BgrColor c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }

void refuse(const Refusal& r) {
    platform::MsgBox(r.text, platform::MsgButtons::OK, r.icon, r.title);
}

std::string errorText(const char* code, const std::exception& e) {
    if (const auto* rt = dynamic_cast<const RuntimeError*>(&e))
        return std::string(code) + std::to_string(rt->number) + "  " + rt->description;
    return std::string(code) + "0  " + e.what();
}

void setBoxColour(QLineEdit* box, const QColor& c) {
    QPalette p = box->palette();
    p.setColor(QPalette::Base, c);
    box->setPalette(p);
}

struct WorkedExample {
    const char* start;
    const char* stop;
    const char* step;
    std::vector<const char*> files;
    int display;
    std::vector<std::pair<int, const char*>> leaves;
    const char* heading;
    std::string text;
};

const std::vector<WorkedExample>& examples() {
    static const std::vector<WorkedExample> kExamples = {
        {"1800", "2000", "20", {"vkl208q.s2p"}, 3, {{2, "2key SnGamma Opt"}},
         "Example: Smith chart, Gamma Opt plot",
         "This example demonstrates plotting Gamma Opt for the Tolvane VKL-208Q low noise E-pHEMT over the "
         "1800-1900 MHz GSM bands.\r\n\r\nNote that placing the mouse cursor within the Smith chart displays the "
         "reflection coefficient, and normalized impedance and admittance."},
        {"2400", "10000", "500", {"krn40917.s2p"}, 5, {{4, "2key CGain Circles In"}, {4, "2key CnNoise Circles"}},
         "Example: Noise and Gain circles",
         "This example demonstrates plotting Gain and NF circles using the Tolvane KRN-40917 E-pHEMT RFIC at 2.4 "
         "GHz. \r\n\r\n This display is useful for determining device matching and examining possible Gain - NF "
         "tradeoffs. The device in this example is seen to be very easy-to-use as indicated by the close proximity "
         "of both centers of the circles to Zo.  Click and drag the Zoom rectangle in the Smith chart for a closer "
         "look."},
        {"800", "1200", "20", {"Bal Load 1.s2p", "Bal Load 2.s2p"}, 1,
         {{0, "2key S2P-to-Differential Port"}, {2, "2key S2P-to-Differential Port"}},
         "Example: Differential 1-port impedance",
         "This example illustrates converting 2-port, single-ended S-parameters into a 1-port differential "
         "impedance.\r\n\r\nIn this example, the file \"Bal Load 1.s2p\" is for a balanced termination of 200 ohms "
         "with 3 pF in series with each leg; \"Bal Load 2.s2p\" a series R-C of 50 ohms and 5 pF. Select Smith "
         "chart and Calculate to plot reflection coefficient. (F1 for more info)"},
        {"1000", "10000", "500", {"bqx214.s2p"}, 2, {{1, "2key KMu1"}, {1, "2key K"}, {1, "2key KB1"}},
         "Example: Stability analysis",
         "This example plots two stability factors for a discrete device, Rollett's K-factor and the newer Edwards "
         "and Sinksky \xC2\xB5" "1 factor.\r\n\r\nNote that while both \xC2\xB5" "1 and K track fairly closely, K "
         "must be used with B1 while \xC2\xB5" "1 is a standalone factor."},
        {"1000", "6000", "100", {"krn618q2_10ma.s2p", "krn618q2_20ma.s2p", "krn618q2_40ma.s2p"}, 2,
         {{1, "2key Gt"}},
         "Example: Comparing the same device under different conditions.",
         "This example compares Gain of the Tolvane KRN-618Q2 RFIC at three different bias currents. \r\n\r\n"
         "Select \"Gt Gain Variation\" and Calculate to compare min/max/avg/midband gain and calculate gain "
         "flatness. Click \"Clear\" and select NF Zo to compare NF; or, select Smith chart and Gamma Opt to compare "
         "noise match."},
        {"1000", "6000", "100", {"tzr904.s2p"}, 0, {{5, "2key TData Set #1"}},
         "Example:  Viewing an S-parameter file.",
         "This example shows how quick and easy it is to see the contents of your S-parameter data files.\r\n\r\n "
         "It's a great way to read the file header remarks to check for bias conditions, frequency range, test "
         "conditions, and other comments."},
    };
    return kExamples;
}

const char* const kExampleIds[6] = {"ID_LoadExample1:PHEMT",         "ID_LoadExample2",
                                    "ID_LoadExample3",               "ID_Example4:StabilityAnalysis",
                                    "ID_Example5:RFICatthreebiases", "ID_Example6:ViewSnPfilecontents"};

}  // namespace

void frmSparam::setLibraryFolder(const std::string& folder) { libraryFolderRef() = folder; }

std::string frmSparam::libraryFolder() {
    if (libraryFolderRef().empty())
        return QCoreApplication::applicationDirPath().toStdString() + "/library";
    return libraryFolderRef();
}

frmSparam::frmSparam(QWidget* parent) : frmSparam(makeDisplayRoutines(), parent) {}

frmSparam::frmSparam(DisplayRoutines routines, QWidget* parent)
    : CalculatorWindow({.statusPanels = 3}, parent), displays_(std::move(routines)) {
    setObjectName(QStringLiteral("frmSparam"));
    setWindowTitle(QStringLiteral("Zizudazidi Z-Udodidivud"));
    build();
}

frmSparam::~frmSparam() {
    // A box losing its focus while the window's parts are destroyed must not
    // reach a window that is going.
    for (QObject* o : findChildren<QObject*>()) QObject::disconnect(o, nullptr, this, nullptr);
}

// ---------------------------------------------------------------------------
// Building the controls

void frmSparam::build() {
    setBackground(QColor(213, 239, 226));
    if (auto* ret = client()->findChild<QPushButton*>(QStringLiteral("cmdReturnMainMenu"))) {
        ret->hide();
        ret->setEnabled(false);
    }

    auto* body = new QWidget(client());
    body->setObjectName(QStringLiteral("sparamBody"));
    // The body follows the client's size; it sets no size of its own to scroll to.
    body->setProperty(shell::kFillsClient, true);
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(twips(60), 0, twips(60), 0);
    column->setSpacing(twips(60));

    buildToolBar();
    column->addWidget(toolBar_);
    body->lower();

    auto* row = new QHBoxLayout;
    column->addLayout(row, 1);

    // Left column: data sets, frequencies, display type, commands.
    auto* left = new QVBoxLayout;
    row->addLayout(left, 0);

    fraDataSets_ = new QGroupBox(kDataSetsCaption, body);
    fraDataSets_->setObjectName(QStringLiteral("fraDataSets"));
    auto* dsGrid = new QGridLayout(fraDataSets_);
    for (int i = 1; i <= MaxDataSets; ++i) {
        auto* num = new QLabel(QStringLiteral("%1:").arg(i), fraDataSets_);
        num->setObjectName(QStringLiteral("Label%1").arg(i));
        auto* chk = new QCheckBox(fraDataSets_);
        chk->setObjectName(QStringLiteral("chkDataSets(%1)").arg(i));
        auto* lbl = new QLabel(kNoFile, fraDataSets_);
        lbl->setObjectName(QStringLiteral("lblChkDataSets(%1)").arg(i));
        lbl->setMinimumWidth(twips(1900));
        auto* line = new QFrame(fraDataSets_);
        line->setObjectName(QStringLiteral("Line1(%1)").arg(i - 1));
        line->setFixedSize(twips(300), twips(45));
        line->setAutoFillBackground(true);
        dsGrid->addWidget(num, i, 0);
        dsGrid->addWidget(chk, i, 1);
        dsGrid->addWidget(lbl, i, 2);
        dsGrid->addWidget(line, i, 3);
        chkDataSets_[static_cast<std::size_t>(i)] = chk;
        lblChkDataSets_[static_cast<std::size_t>(i)] = lbl;
        Line1_[static_cast<std::size_t>(i - 1)] = line;
        connect(chk, &QCheckBox::clicked, this, [this, i] { chkDataSets_Click(i); });
    }
    left->addWidget(fraDataSets_);

    fraFreq_ = new QGroupBox(QStringLiteral(" Frequency (MHz) "), body);
    fraFreq_->setObjectName(QStringLiteral("fraFreq"));
    auto* fGrid = new QGridLayout(fraFreq_);
    optFreq_[1] = new QRadioButton(QStringLiteral("Start-Stop"), fraFreq_);
    optFreq_[2] = new QRadioButton(QStringLiteral("Center-BW"), fraFreq_);
    for (int i = 1; i <= 2; ++i) {
        optFreq_[static_cast<std::size_t>(i)]->setObjectName(QStringLiteral("optFreq(%1)").arg(i));
        fGrid->addWidget(optFreq_[static_cast<std::size_t>(i)], 0, (i - 1) * 2, 1, 2);
        connect(optFreq_[static_cast<std::size_t>(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) optFreq_Click(i);
        });
    }
    auto box = [&](const char* lblName, const char* caption, const char* name, int r) {
        auto* l = new QLabel(QString::fromLatin1(caption), fraFreq_);
        l->setObjectName(QString::fromLatin1(lblName));
        auto* t = new QLineEdit(fraFreq_);
        t->setObjectName(QString::fromLatin1(name));
        fGrid->addWidget(l, r, 0);
        fGrid->addWidget(t, r, 1, 1, 3);
        connect(t, &QLineEdit::textChanged, this, [this, t] {
            model_.setDataChanged(true);
            ClearInvalidInput(t);
        });
        return std::pair{l, t};
    };
    std::tie(lblStart_, txtStart_) = box("lblStart", "Start:", "txtStart", 1);
    std::tie(lblStop_, txtStop_) = box("lblStop", "Stop:", "txtStop", 2);
    std::tie(lblStep_, txtStep_) = box("lblStep", "Step:", "txtStep", 3);
    left->addWidget(fraFreq_);

    fraDisplay_ = new QGroupBox(QStringLiteral(" Display Type"), body);
    fraDisplay_->setObjectName(QStringLiteral("fraDisplay"));
    auto* dLay = new QVBoxLayout(fraDisplay_);
    const char* const kDisplayCaptions[7] = {"View S-parameter file", "Tabular Listing", "Rectangular Plot",
                                             "Smith Chart", "Polar Plot", "Smith Chart:  Gain / Noise Circles",
                                             "temp"};
    for (int i = 0; i < 7; ++i) {
        auto* o = new QRadioButton(QString::fromLatin1(kDisplayCaptions[i]), fraDisplay_);
        o->setObjectName(QStringLiteral("optDisplay(%1)").arg(i));
        dLay->addWidget(o);
        optDisplay_[static_cast<std::size_t>(i)] = o;
        connect(o, &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) optDisplay_Click(i);
        });
    }
    optDisplay_[6]->hide();
    left->addWidget(fraDisplay_);

    auto* buttons = new QHBoxLayout;
    cmdCalc_ = new QPushButton(QStringLiteral("&Calculate [F4]"), body);
    cmdCalc_->setObjectName(QStringLiteral("cmdCalc"));
    Command3_ = new QPushButton(QStringLiteral("Clea&r"), body);
    Command3_->setObjectName(QStringLiteral("Command3"));
    Command2_ = new QPushButton(QStringLiteral("&Test"), body);
    Command2_->setObjectName(QStringLiteral("Command2"));
    buttons->addWidget(cmdCalc_);
    buttons->addWidget(Command3_);
    buttons->addWidget(Command2_);
    connect(cmdCalc_, &QPushButton::clicked, this, [this] { CalculateDisplay(); });
    connect(Command3_, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command2_, &QPushButton::clicked, this, [this] { Command2_Click(); });
    left->addLayout(buttons);
    left->addStretch(1);

    // Middle: the parameter trees.
    picTree_ = new QWidget(body);
    picTree_->setObjectName(QStringLiteral("picTree"));
    picTree_->setMinimumWidth(twips(3300));
    auto* treeStack = new QStackedLayout(picTree_);
    treeStack->setStackingMode(QStackedLayout::StackAll);
    for (int i = 0; i < TreeCount; ++i) {
        auto* t = new QTreeWidget(picTree_);
        t->setObjectName(QStringLiteral("SSTree(%1)").arg(i));
        t->setColumnCount(2);
        t->setHeaderHidden(true);
        t->header()->setStretchLastSection(true);
        t->header()->setSectionResizeMode(0, QHeaderView::Interactive);
        t->setColumnWidth(0, twips(2500));
        t->setFrameShape(QFrame::StyledPanel);
        QPalette p = t->palette();
        p.setColor(QPalette::Base, Qt::white);
        t->setPalette(p);
        t->hide();
        SSTree_[static_cast<std::size_t>(i)] = t;
        treeStack->addWidget(t);
        buildTree(i);
        connect(t, &QTreeWidget::itemClicked, this, [this, i](QTreeWidgetItem* item, int) { SSTree_Click(i, item); });
    }
    row->addWidget(picTree_, 0);

    // Right: the display area.
    picGraph_ = new QFrame(body);
    picGraph_->setObjectName(QStringLiteral("picGraph"));
    picGraph_->setFrameShape(QFrame::Box);
    auto* graphColumn = new QVBoxLayout(picGraph_);
    auto* readOuts = new QHBoxLayout;
    auto readOut = [&](const char* name, const char* text) {
        auto* t = new QLineEdit(QString::fromLatin1(text), picGraph_);
        t->setObjectName(QString::fromLatin1(name));
        t->setReadOnly(true);
        readOuts->addWidget(t);
        return t;
    };
    txtSmithGamma_ = readOut("txtSmithGamma", "G = ");
    txtZNorm_ = readOut("txtZNorm", "Zn = ");
    txtYNorm_ = readOut("txtYNorm", "Yn =");
    txtZ_ = readOut("txtZ", "Z = ");
    txtY_ = readOut("txtY", "Y =");
    graphColumn->addLayout(readOuts);
    auto* areaStack = new QStackedLayout;
    areaStack->setStackingMode(QStackedLayout::StackAll);
    rtbFileViewer_ = new QPlainTextEdit(picGraph_);
    rtbFileViewer_->setObjectName(QStringLiteral("rtbFileViewer"));
    rtbFileViewer_->setReadOnly(true);
    rtbFileViewer_->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont mono = rtbFileViewer_->font();
    mono.setFamily(QStringLiteral("monospace"));
    mono.setStyleHint(QFont::Monospace);
    mono.setPointSize(10);
    rtbFileViewer_->setFont(mono);
    rtbFileViewer_->hide();
    areaStack->addWidget(rtbFileViewer_);
    const char* const kAreaNames[DisplayKindCount] = {"grdTabular", "peRectPlot", "peSmith", "pePolar",
                                                      "peSmithCircles"};
    const ReadOutBoxes boxes{txtSmithGamma_, txtZNorm_, txtYNorm_};
    for (int k = 0; k < DisplayKindCount; ++k) {
        auto& r = displays_.routines[static_cast<std::size_t>(k)];
        QWidget* a = r->createArea(picGraph_);
        a->setObjectName(QString::fromLatin1(kAreaNames[k]));
        a->hide();
        r->attachReadOuts(boxes);
        areas_[static_cast<std::size_t>(k)] = a;
        areaStack->addWidget(a);
    }
    picSplash_ = new QLabel(picGraph_);
    picSplash_->setObjectName(QStringLiteral("picSplash"));
    picSplash_->hide();
    graphColumn->addLayout(areaStack, 1);
    row->addWidget(picGraph_, 1);
}

void frmSparam::buildToolBar() {
    QMenuBar* bar = menuBar();
    bar->clear();
    auto tool = [this](QWidget* owner, const char* id, const char* text, bool available = true) {
        auto* a = new QAction(QString::fromUtf8(text), owner);
        a->setObjectName(QString::fromLatin1(id));
        a->setEnabled(available);
        const QString tid = QString::fromLatin1(id);
        connect(a, &QAction::triggered, this, [this, tid] { ToolActivated(tid); });
        return a;
    };
    auto* file = bar->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("ID_FILE"));
    file->addAction(tool(file, "id_New", "New", false));
    file->addAction(tool(file, "id_OpenDataFile1", "Open Data File #&1"));
    file->addAction(tool(file, "ID_OpenDataFile2", "Open Data File #&2"));
    file->addAction(tool(file, "ID_OpenDataFile3", "Open Data File #&3"));
    file->addAction(tool(file, "id_Save", "&Save", false));
    file->addAction(tool(file, "ID_SAVE_AS", "Save As ...", false));
    file->addSeparator();
    file->addAction(tool(file, "id_Print", "&Print"));
    file->addSeparator();
    file->addAction(tool(file, "ID_MainMenu", "&Return to Main Menu"));
    file->addSeparator();
    file->addAction(tool(file, "ID_EXIT", "E&xit Quobix"));

    auto* ex = bar->addMenu(QStringLiteral("&Application Examples"));
    ex->setObjectName(QStringLiteral("ID_Examples"));
    const char* const kCaptions[6] = {"Example &1: E-pHEMT",          "Example &2: GaAs RFIC Amplifier",
                                      "Example &3: Differential Z",    "Example &4: Stability Analysis",
                                      "Example &5: RFIC at three biases", "Example &6: View SnP file contents"};
    for (int i = 0; i < 6; ++i) ex->addAction(tool(ex, kExampleIds[i], kCaptions[i]));

    auto* po = bar->addMenu(QStringLiteral("&Plot Options"));
    po->setObjectName(QStringLiteral("ID_PlotOptions"));
    po->addAction(tool(po, "ID_FullScreen[F9]", "&Zoom Full Screen"));
    po->addAction(tool(po, "ID_UndoZoom", "&Undo Zoom         Esc"));
    po->addSeparator();
    po->addAction(tool(po, "ID_LinearFreq(RectangularPlot)", "Linear Freq (Rectangular Plot)"));
    po->addAction(tool(po, "ID_LogFreq(RectangularPlot)", "Log Freq (Rectangular Plot)"));
    po->addAction(tool(po, "ID_LightLine", "&Fine Line", false));
    po->addAction(tool(po, "ID_MediumLine", "&Medium Line", false));
    po->addAction(tool(po, "ID_HeavyLine", "&Heavy Line", false));
    po->addSeparator();
    po->addAction(tool(po, "ID_Points", "&Points"));
    po->addAction(tool(po, "ID_Line", "&Line"));
    po->addAction(tool(po, "ID_Line+Points", "Line + P&oints"));
    po->addSeparator();
    po->addAction(tool(po, "ID_LabelFrequency(Smith)", "&Show Data Point Labels"));
    po->addAction(tool(po, "ID_NoLabels", "&No Data Point Labels"));
    po->addSeparator();
    po->addAction(tool(po, "ID_WhiteBackground", "&White Background"));
    po->addAction(tool(po, "ID_BlackBackground", "&Black Background"));

    auto* help = bar->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("ID_HELP"));
    help->addAction(tool(help, "ID_DesigningwithS-Parameters", "&Designing with S-Parameters", false));
    help->addAction(tool(help, "ID_ParameterDefinitions", "&Parameter Definitions"));
    help->addAction(tool(help, "ID_S-ParameterFileFormat", "&S-Parameter File Format"));
    help->addAction(tool(help, "ID_CommentaryonStability", "Commentary on Stability"));
    help->addAction(tool(help, "ID_HelpMenu", "&Help"));
    help->addSeparator();
    help->addAction(tool(help, "id_OA", "&About Zizudazidi Z-Udodidivud", false));

    QAction* ret = tool(bar, "ID_MainMenu", "&Return to Main Menu");
    ret->setToolTip(QStringLiteral("Quobix Main Menu"));
    bar->addAction(ret);

    // The button band with the circle settings.
    toolBar_ = new QToolBar(this);
    toolBar_->setObjectName(QStringLiteral("SSActiveToolBars1"));
    toolBar_->addAction(tool(toolBar_, "id_OpenDataFile1", "Open Data File #&1"));
    toolBar_->addAction(tool(toolBar_, "id_Print", "&Print"));
    toolBar_->addSeparator();
    auto label = [this](const char* id, const char* text) {
        auto* l = new QLabel(QString::fromLatin1(text), toolBar_);
        l->setObjectName(QString::fromLatin1(id));
        toolBar_->addWidget(l);
    };
    auto combo = [this](const char* id, const char* text, const char* tip, QStringList items) {
        auto* c = new QComboBox(toolBar_);
        c->setObjectName(QString::fromLatin1(id));
        c->setEditable(true);
        c->setInsertPolicy(QComboBox::NoInsert);
        c->addItems(items);
        c->setEditText(QString::fromLatin1(text));
        c->setToolTip(QString::fromLatin1(tip));
        c->setMinimumContentsLength(4);
        const QString tid = QString::fromLatin1(id);
        connect(c->lineEdit(), &QLineEdit::editingFinished, this, [this, tid] { ComboEdited(tid); });
        connect(c, &QComboBox::activated, this, [this, tid](int) { ComboEdited(tid); });
        toolBar_->addWidget(c);
    };
    label("ID_GainCircle", "Gain Circles:");
    combo("ID_NumberGainCircles", "3", "Number of gain circles", {"1", "2", "3", "4", "5"});
    combo("ID_GainCircleSpacing", "1.0", "Gain circle spacing",
          {"0.1", "0.25", "0.5", "1.0", "1.5", "2.0", "3.0", "5.0"});
    label("ID_dB", "dB");
    toolBar_->addSeparator();
    label("ID_NoiseCircles", "Noise Circles:");
    combo("ID_NumberNoiseCircles", "3", "Number of noise circles", {"1", "2", "3", "4", "5"});
    combo("ID_NoiseCircleSpacing", "0.5", "Noise circle spacing",
          {"0.05", "0.10", "0.25", "0.5", "1.0", "2.0", "3.0", "4.0"});
    label("ID_dB2", "dB");
}

void frmSparam::buildTree(int index) {
    QTreeWidget* t = tree(index);
    try {
        for (const TreeNode& n : TreeNodes(index)) {
            const QString caption = QString::fromUtf8(n.caption.c_str());
            const int tab = caption.indexOf(QLatin1Char('\t'));
            QStringList cols{tab < 0 ? caption : caption.left(tab)};
            if (tab >= 0) cols << caption.mid(tab + 1);
            QTreeWidgetItem* item = nullptr;
            if (n.parent.empty()) {
                item = new QTreeWidgetItem(t, cols);
            } else {
                QTreeWidgetItem* parent = node(index, n.parent);
                if (!parent) rterr::raise(rterr::SubscriptRange);
                item = new QTreeWidgetItem(parent, cols);
            }
            item->setData(0, KeyRole, QString::fromStdString(n.key));
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            if (NodeLevel(n) < 3) {
                QFont f = item->font(0);
                f.setBold(true);
                item->setFont(0, f);
                item->setExpanded(true);
                item->setFirstColumnSpanned(true);
            } else {
                item->setCheckState(0, Qt::Unchecked);
                if (tab < 0) item->setFirstColumnSpanned(true);  // no unit: the whole width
            }
        }
        t->expandAll();
    } catch (const std::exception& e) {
        showRuntimeError(("Error SP" + std::to_string(31 + index) + " - ").c_str(), e);
    }
}

// ---------------------------------------------------------------------------
// Load

void frmSparam::loadWindow() {
    try {
        loadSteps();
    } catch (const std::exception&) {
        // The window is not opened: the main menus come back and the window goes.
        loading_ = false;
        platform::MsgBox("S-Parameters Initialization Error", platform::MsgButtons::OK, platform::MsgIcon::None,
                         platform::kProgramTitle);
        setMainMenusForSparam(false);
        QMetaObject::invokeMethod(this, [this] { ReturnToMainMenu(); }, Qt::QueuedConnection);
    }
}

void frmSparam::loadSteps() {
    loading_ = true;
    fraDataSets_->setTitle(kLoadHint);
    for (int i = 1; i <= MaxDataSets; ++i) chkDataSets_[static_cast<std::size_t>(i)]->setEnabled(false);
    for (auto* l : Line1_) l->hide();
    model_.chart() = ChartOptions{};
    SetChartColors(true);
    if (auto* sb = statusBar())
        for (int p = 1; p <= 3; ++p) sb->emptyPanel(p);
    picSplash_->hide();
    optDisplay_[3]->setChecked(true);
    ShowParameterTree("Smith");
    model_.data().LastDirectory = libraryFolder();
    txtSmithGamma_->show();
    txtZNorm_->show();
    txtYNorm_->show();
    txtZ_->hide();
    txtY_->hide();
    optFreq_[1]->setChecked(true);
    Command2_->hide();
    auto comboText = [this](const char* id) {
        return findChild<QComboBox*>(QString::fromLatin1(id))->currentText().toStdString();
    };
    model_.circles().NumGainCircles = static_cast<int>(RoundBankers(Val(comboText("ID_NumberGainCircles")), 0));
    model_.circles().GainCircleSpacing = static_cast<float>(Val(comboText("ID_GainCircleSpacing")));
    model_.circles().NumNoiseCircles = static_cast<int>(RoundBankers(Val(comboText("ID_NumberNoiseCircles")), 0));
    model_.circles().NoiseCircleSpacing = static_cast<float>(Val(comboText("ID_NoiseCircleSpacing")));
    setFrequencyBoxes("1000", "6000", "200");
    model_.setDataChanged(true);
    setMainMenusForSparam(true);
    loading_ = false;
}

bool frmSparam::eventFilter(QObject* watched, QEvent* event) {
    const bool handled = CalculatorWindow::eventFilter(watched, event);
    if (watched == client() && event->type() == QEvent::Resize) placeBody();
    return handled;
}

void frmSparam::placeBody() {
    auto* body = client()->findChild<QWidget*>(QStringLiteral("sparamBody"), Qt::FindDirectChildrenOnly);
    if (!body) return;
    const int barHeight = statusBar() ? statusBar()->height() : 0;
    body->setGeometry(0, 0, client()->width(), std::max(0, client()->height() - barHeight));
}

void frmSparam::setFrequencyBoxes(const char* start, const char* stop, const char* step) {
    txtStart_->setText(QString::fromLatin1(start));
    txtStop_->setText(QString::fromLatin1(stop));
    txtStep_->setText(QString::fromLatin1(step));
}

void frmSparam::SetChartColors(bool whiteBackground) {
    try {
        applyChartColors(whiteBackground);
    } catch (const std::exception& e) {
        showRuntimeError("Error SP14 - ", e);
    }
}

void frmSparam::applyChartColors(bool whiteBackground) {
    model_.chart().setChartColors(whiteBackground);
    const QColor back = toQColor(model_.chart().ChartBackColor);
    const QColor fore = whiteBackground ? Qt::black : Qt::white;
    for (QLineEdit* b : {txtSmithGamma_, txtZNorm_, txtZ_, txtYNorm_, txtY_}) {
        QPalette p = b->palette();
        p.setColor(QPalette::Base, back);
        p.setColor(QPalette::Text, fore);
        b->setPalette(p);
    }
    for (int i = 1; i <= MaxDataSets; ++i) {
        QPalette p = Line1_[static_cast<std::size_t>(i - 1)]->palette();
        p.setColor(QPalette::Window, toQColor(model_.chart().DataSetColors[static_cast<std::size_t>(i)]));
        Line1_[static_cast<std::size_t>(i - 1)]->setPalette(p);
    }
    for (auto& r : displays_.routines) r->applyColors(model_);
}

// The main window's ten menus: hidden while this window is open; on the way
// back File, Options and Help return with four Help items still hidden.
void frmSparam::setMainMenusForSparam(bool loading) {
    QWidget* main = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("frmQuobixmain")) main = w;
    if (!main) return;
    struct Item { const char* name; bool shownAfter; };
    const Item items[10] = {{"mnuCustomize", true},        {"mnuFile", true},         {"mnuFileExit", true},
                            {"mnuFileReturn", true},       {"mnuHelp", true},         {"mnuHelpTolvaneOnWeb", false},
                            {"mnuHelpQuobix", false},      {"mnuHelpKeyboard", false}, {"mnuHelpSystem", false},
                            {"mnuOptionsPreferences", true}};
    for (const Item& i : items) {
        const bool visible = !loading && i.shownAfter;
        if (auto* m = main->findChild<QMenu*>(QString::fromLatin1(i.name)))
            m->menuAction()->setVisible(visible);
        else if (auto* a = main->findChild<QAction*>(QString::fromLatin1(i.name)))
            a->setVisible(visible);
    }
}

// ---------------------------------------------------------------------------
// Calculate

void frmSparam::showRuntimeError(const char* code, const std::exception& e) {
    platform::MsgBox(errorText(code, e), platform::MsgButtons::OK, platform::MsgIcon::None, platform::kProgramTitle);
}

FrequencyMode frmSparam::frequencyMode() const {
    if (optFreq_[1]->isChecked()) return FrequencyMode::StartStop;
    if (optFreq_[2]->isChecked()) return FrequencyMode::CenterBW;
    return FrequencyMode::None;
}

int frmSparam::visibleTree() const {
    for (int i = 0; i < TreeCount; ++i)
        if (!tree(i)->isHidden()) return i;
    return -1;
}

void frmSparam::CalculateDisplay() {
    try {
        PendingStatus& st = model_.status();
        st.clear();
        SparamData& d = model_.data();

        // Loaded files come first, before any box is looked at.
        int numLoaded = 0;
        for (int k = 1; k <= MaxDataSets; ++k) numLoaded += d.DataSets(k).Loaded ? 1 : 0;
        if (numLoaded == 0) return refuse(NoFilesLoaded());

        // The frequency boxes, each with the one conversion that also reads them.
        const int vt = visibleTree();
        const bool circles = vt == TreeSmithCircles;
        const FrequencyMode mode = frequencyMode();
        QLineEdit* const boxes[3] = {txtStart_, txtStop_, txtStep_};
        if (circles || mode != FrequencyMode::None) {
            const auto first = FrequencyBoxChecks(circles, mode, 0.0).front();
            if (!CheckInput(txtStart_->text(), txtStart_, false)) return;
            if (!CheckRange(txtStart_->text(), first.min, first.max, first.zeroAllowed, QString(), txtStart_)) return;
            const double start = boxNumber(txtStart_).value_or(0.0);
            const auto checks = FrequencyBoxChecks(circles, mode, start);
            for (std::size_t i = 1; i < checks.size(); ++i) {
                QLineEdit* b = boxes[static_cast<int>(checks[i].box)];
                if (!CheckInput(b->text(), b, false)) return;
                if (!CheckRange(b->text(), checks[i].min, checks[i].max, checks[i].zeroAllowed, QString(), b)) return;
            }
        }
        if (!circles && mode == FrequencyMode::CenterBW) {
            const double points = boxNumber(txtStep_).value_or(0.0);
            if (auto odd = OddPointsText(points)) txtStep_->setText(QString::fromStdString(*odd));
        }

        // Only ticked, loaded sets take part; their impedances must agree.
        Selection& sel = model_.selection();
        std::array<bool, MaxDataSets + 1> ticked{};
        for (int k = 1; k <= MaxDataSets; ++k)
            ticked[static_cast<std::size_t>(k)] =
                chkDataSets_[static_cast<std::size_t>(k)]->isChecked() && d.DataSets(k).Loaded;
        const int pairs[3][2] = {{1, 2}, {1, 3}, {2, 3}};
        for (const auto& p : pairs)
            if (ticked[static_cast<std::size_t>(p[0])] && ticked[static_cast<std::size_t>(p[1])] &&
                d.DataSets(p[0]).RefImpedance != d.DataSets(p[1]).RefImpedance)
                return refuse(IncompatibleFiles());
        sel.Ticked = ticked;
        sel.NumSelectedDataSets = 0;
        sel.OnePortSelected = false;
        for (int k = 1; k <= MaxDataSets; ++k)
            if (ticked[static_cast<std::size_t>(k)]) {
                ++sel.NumSelectedDataSets;
                if (d.DataSets(k).NumPorts == 1) sel.OnePortSelected = true;
            }
        if (vt != TreeText && sel.NumSelectedDataSets == 0) return refuse(NoDataSetsSelected());
        if (vt == TreeText) return refuse(TextDisplayHint());
        picSplash_->hide();
        picGraph_->setFrameShape(QFrame::NoFrame);
        if (optDisplay_[6]->isChecked()) {
            optDisplay_[6]->setAutoExclusive(false);
            optDisplay_[6]->setChecked(false);
            optDisplay_[6]->setAutoExclusive(true);
            return refuse(NoDisplayType());
        }

        // The ticked, enabled leaves of the visible tree, in tree order.
        std::vector<std::string> keys;
        if (vt >= 0 && vt < TreeText)
            for (QTreeWidgetItemIterator it(tree(vt)); *it; ++it)
                if (GetIndentation(*it) == 3 && isTicked(*it) && !(*it)->isDisabled()) keys.push_back(keyOf(*it));
        sel.NumSelectedParams = static_cast<int>(keys.size());
        if (sel.NumSelectedParams == 0) return refuse(NoParametersSelected());
        int traceCount = sel.NumSelectedDataSets * sel.NumSelectedParams;
        if (traceCount > MaxTraces) return refuse(PlotError());
        keys.emplace_back();
        sel.SelectedParamKeys = keys;

        {
            Hourglass hourglass;
            if (model_.dataChanged()) {
                const FrequencyBoxes fb{mode, circles, txtStart_->text().toStdString(),
                                        txtStop_->text().toStdString(), txtStep_->text().toStdString()};
                // A failed interpolation has shown its box: nothing is drawn.
                if (!InterpolateDataSets(d, fb)) return;
            }
            for (int k = 1; k <= MaxDataSets; ++k)
                Line1_[static_cast<std::size_t>(k - 1)]->setVisible(ticked[static_cast<std::size_t>(k)]);
            switch (vt) {
            case TreeTabular: displays_[DisplayKind::Tabular].run(model_, traceCount); break;
            case TreeRectangular:
                if (MixedPlotCategories(sel.SelectedParamKeys)) return refuse(OneCategoryPerPlot());
                displays_[DisplayKind::Rectangular].run(model_, traceCount);
                break;
            case TreeSmith: displays_[DisplayKind::Smith].run(model_, traceCount); break;
            case TreePolar: displays_[DisplayKind::Polar].run(model_, traceCount); break;
            case TreeSmithCircles:
                displays_[DisplayKind::SmithCircles].run(model_, traceCount);
                model_.setDataChanged(true);
                break;
            default: break;
            }
        }
        if (!model_.status().AbortFlag) ShowStatus();
    } catch (const std::exception& e) {
        showRuntimeError("Error SP02 - ", e);
    }
}

void frmSparam::ShowStatus() {
    const PendingStatus& st = model_.status();
    if (!st.anyPending()) {
        setStatusLamp(1, Lamp::Grn, QStringLiteral("Normal"));
        setBannerVisible(true);
    }
    if (st.CautionFlag) {
        PlaySoundFile(kDing);
        setStatusLamp(1, Lamp::Yel, QString::fromStdString(st.CautionText));
        setBannerVisible(false);
    } else if (st.anyPending()) {
        emptyStatusPanel(1);  // no caution pending: no stale caution text
    }
    if (st.WarningFlag) {
        PlaySoundFile(kDing);
        setStatusLamp(2, Lamp::Org, QString::fromStdString(st.WarningText));
        setBannerVisible(false);
    } else {
        emptyStatusPanel(2);
    }
    if (st.errorPending()) {
        PlaySoundFile(kLaser);
        setStatusLamp(3, Lamp::Red, QString::fromStdString(st.ErrorText + "   " + st.ErrorDetail));
        setBannerVisible(false);
    } else {
        emptyStatusPanel(3);
    }
}

void frmSparam::updateSelectionFlags() {
    Selection& sel = model_.selection();
    sel.OnePortSelected = false;
    sel.NoiseDataAvailable = true;
    for (int k = 1; k <= MaxDataSets; ++k) {
        const SnpDataSet& s = model_.data().DataSets(k);
        const bool ticked = chkDataSets_[static_cast<std::size_t>(k)]->isChecked() && s.Loaded;
        if (ticked && s.NumPorts == 1) sel.OnePortSelected = true;
        if (ticked && !s.HasNoise) sel.NoiseDataAvailable = false;
    }
}

void frmSparam::chkDataSets_Click(int) {
    updateSelectionFlags();
    EnableTreeNodes();
}

// ---------------------------------------------------------------------------
// Trees

QTreeWidgetItem* frmSparam::node(int treeIndex, const std::string& key) const {
    const QString k = QString::fromStdString(key);
    for (QTreeWidgetItemIterator it(tree(treeIndex)); *it; ++it)
        if ((*it)->data(0, KeyRole).toString() == k) return *it;
    return nullptr;
}

std::string frmSparam::keyOf(const QTreeWidgetItem* n) {
    return n ? n->data(0, KeyRole).toString().toStdString() : std::string();
}

std::string frmSparam::captionOf(const QTreeWidgetItem* n) {
    if (!n) return {};
    QString c = n->text(0);
    if (!n->text(1).isEmpty()) c += QLatin1Char('\t') + n->text(1);
    return c.toStdString();
}

bool frmSparam::isTicked(const QTreeWidgetItem* n) { return n && n->checkState(0) == Qt::Checked; }
void frmSparam::setTicked(QTreeWidgetItem* n, bool ticked) {
    if (n) n->setCheckState(0, ticked ? Qt::Checked : Qt::Unchecked);
}

int frmSparam::GetIndentation(const QTreeWidgetItem* n) {
    int level = 0;
    for (; n; n = n->parent()) ++level;
    return level;
}

void frmSparam::ShowParameterTree(const std::string& displayType) {
    try {
        const int index = TreeIndexOf(displayType);
        if (index < 0) return;
        if (index == TreeText)
            for (int k = 1; k <= MaxDataSets; ++k)
                if (auto* n = node(TreeText, "2key TData Set #" + std::to_string(k)))
                    n->setDisabled(!model_.data().DataSets(k).Loaded);
        for (const std::string& cat : CategoriesExpandedOnShow(index))
            if (auto* n = node(index, cat)) n->setExpanded(true);
        if (auto* root = node(index, RootKey)) tree(index)->setCurrentItem(root);
        for (int i = 0; i < TreeCount; ++i) tree(i)->setVisible(i == index);
    } catch (const std::exception& e) {
        showRuntimeError("Error SP29 - ", e);
    }
}

void frmSparam::EnableTreeNodes() {
    const Selection& sel = model_.selection();
    for (int i = 0; i < TreeText; ++i)
        for (QTreeWidgetItemIterator it(tree(i)); *it; ++it)
            (*it)->setDisabled(!LeafEnabled(keyOf(*it), sel.OnePortSelected, sel.NoiseDataAvailable,
                                            !(*it)->isDisabled()));
}

void frmSparam::SSTree_Click(int index, QTreeWidgetItem* n) {
    try {
        if (GetIndentation(n) < 3 || n->isDisabled()) return;
        setTicked(n, !isTicked(n));
        const std::string key = keyOf(n);
        for (int k = 1; k <= MaxDataSets; ++k) {
            if (key != "2key TData Set #" + std::to_string(k)) continue;
            for (int o = 1; o <= MaxDataSets; ++o)
                if (o != k) setTicked(node(index, "2key TData Set #" + std::to_string(o)), false);
            if (model_.data().DataSets(k).Loaded) ViewDataFile(k);
            return;
        }
    } catch (const std::exception& e) {
        showRuntimeError("Error SP26 - ", e);
    }
}

void frmSparam::Command3_Click() {
    const int vt = visibleTree();
    if (vt < 0) return;
    for (QTreeWidgetItemIterator it(tree(vt)); *it; ++it)
        if (GetIndentation(*it) == 3) setTicked(*it, false);
}

void frmSparam::Command2_Click() {
    optFreq_[1]->setChecked(true);
    setFrequencyBoxes("1000", "8000", "500");
    for (int k = 1; k <= MaxDataSets; ++k) chkDataSets_[static_cast<std::size_t>(k)]->setChecked(false);
    chkDataSets_Click(1);
    loadLibraryFile("krn618q2_10ma.s2p", 1);
    loadLibraryFile("bqx214.s2p", 2);
    ShowParameterTree("Tabular");
    optDisplay_[1]->setChecked(true);
    for (int i = 0; i < TreeCount; ++i)
        for (QTreeWidgetItemIterator it(tree(i)); *it; ++it)
            if (GetIndentation(*it) == 3) setTicked(*it, false);
    for (const char* k : {"1key A11", "1key P11", "2key A12", "2key P12", "2key R21", "2key P21", "2key A22",
                          "2key P22"})
        setTicked(node(TreeTabular, k), true);
}

// ---------------------------------------------------------------------------
// Display type, frequency entry, keys, file viewer

void frmSparam::optDisplay_Click(int index) {
    model_.status().clear();
    ShowStatus();
    if (index < 0 || index > 6) return;
    try {
        if (index <= 5) {
            const int treeIndex = index == 0 ? TreeText : index - 1;
            const std::string name = DisplayTypeName(treeIndex);
            rtbFileViewer_->setVisible(index == 0);
            for (int k = 0; k < DisplayKindCount; ++k) areas_[static_cast<std::size_t>(k)]->setVisible(index == k + 1);
            ShowParameterTree(name);
            SetFrequencyEntry(name);
            const bool smith = index == 3 || index == 5;
            txtSmithGamma_->setVisible(smith);
            txtZNorm_->setVisible(smith);
            txtYNorm_->setVisible(smith);
            txtZ_->hide();
            txtY_->hide();
        }
        picSplash_->hide();
        picGraph_->setFrameShape(QFrame::NoFrame);
    } catch (const std::exception& e) {
        model_.status().ErrorFlag = true;
        model_.status().ErrorText = errorText("Error SP16 -", e);
    }
}

void frmSparam::SetFrequencyEntry(const std::string& name) {
    const QColor grey(200, 200, 200);
    auto boxes = [&](bool on) {
        for (QLineEdit* b : {txtStop_, txtStep_}) {
            b->setEnabled(on);
            setBoxColour(b, on ? QColor(Qt::white) : grey);
        }
        lblStop_->setEnabled(on);
        lblStep_->setEnabled(on);
    };
    // In Center-BW mode the first box is the center whatever the display.
    const QString firstLabel = optFreq_[2]->isChecked() ? QStringLiteral("Center:") : QStringLiteral("Start:");
    if (name == "Tabular") {
        optFreq_[1]->setText(QStringLiteral("Start-Stop"));
        optFreq_[1]->setEnabled(true);
        optFreq_[2]->setEnabled(false);
        boxes(true);
        lblStart_->setText(firstLabel);
    } else if (name == "Rectangular" || name == "Smith" || name == "Polar") {
        optFreq_[1]->setText(QStringLiteral("Start-Stop"));
        optFreq_[2]->setEnabled(true);
        boxes(true);
        lblStart_->setText(firstLabel);
    } else if (name == "SmithCircles") {
        optFreq_[1]->setText(QStringLiteral("Single"));
        optFreq_[1]->setEnabled(true);
        optFreq_[2]->setEnabled(false);
        boxes(false);
        lblStart_->setText(QStringLiteral("Freq:"));
    }
}

void frmSparam::optFreq_Click(int index) {
    if (index == 1) {
        lblStart_->setText(QStringLiteral("Start:"));
        lblStop_->setText(QStringLiteral("Stop:"));
        lblStep_->setText(QStringLiteral("Step:"));
    } else if (index == 2) {
        lblStart_->setText(QStringLiteral("Center:"));
        lblStop_->setText(QStringLiteral("BW:"));
        lblStep_->setText(QStringLiteral("Points:"));
    }
    model_.setDataChanged(true);
}

QWidget* frmSparam::firstVisibleChart(DisplayKind* kind) const {
    for (DisplayKind k : {DisplayKind::Rectangular, DisplayKind::Smith, DisplayKind::SmithCircles, DisplayKind::Polar}) {
        QWidget* a = areas_[static_cast<std::size_t>(k)];
        if (!a->isHidden()) {
            *kind = k;
            return a;
        }
    }
    return nullptr;
}

bool frmSparam::windowKey(int key, Qt::KeyboardModifiers) {
    DisplayKind kind{};
    switch (key) {
    case Qt::Key_F1: platform::helpService().openTopic(10); return true;
    case Qt::Key_F4: CalculateDisplay(); return true;
    case Qt::Key_Escape:
        if (firstVisibleChart(&kind)) displays_[kind].undoZoom();
        return true;
    case Qt::Key_F9:
        if (firstVisibleChart(&kind)) displays_[kind].launchMaximized();
        return true;
    case Qt::Key_F8: LeaveSparamWindow(); return true;
    default: return false;
    }
}

void frmSparam::LeaveSparamWindow() {
    setMainMenusForSparam(false);
    ReturnToMainMenu();
}

void frmSparam::ViewDataFile(int dataSet) {
    try {
        picSplash_->hide();
        picGraph_->setFrameShape(QFrame::NoFrame);
        const SnpDataSet& s = model_.data().DataSets(dataSet);
        std::ifstream in(s.Directory + "/" + s.FileName, std::ios::binary);
        if (!in) throw RuntimeError(53, "File not found");
        std::ostringstream text;
        text << in.rdbuf();
        rtbFileViewer_->setPlainText(QString::fromLatin1(text.str().c_str()));
    } catch (const std::exception& e) {
        showRuntimeError("Error SP12 - ", e);
    }
}

// ---------------------------------------------------------------------------
// Files

void frmSparam::GetSnpFile(int dataSet) { afterLoad(dataSet, sparam::GetSnpFile(model_.data(), dataSet)); }

void frmSparam::loadLibraryFile(const std::string& name, int k) {
    const std::string folder = libraryFolder();
    afterLoad(k, ReadSnpFile(model_.data(), name, k, folder + "/" + name));
}

void frmSparam::afterLoad(int k, SnpLoadOutcome outcome) {
    if (outcome == SnpLoadOutcome::Cancelled) return;
    for (auto& routine : displays_.routines)
        if (routine) routine->dataChanged();
    SparamData& d = model_.data();
    QCheckBox* chk = chkDataSets_[static_cast<std::size_t>(k)];
    if (outcome == SnpLoadOutcome::Loaded) {
        lblChkDataSets_[static_cast<std::size_t>(k)]->setText(QString::fromStdString(d.DataSets(k).FileName));
        fraDataSets_->setTitle(kDataSetsCaption);
        for (int i = 1; i <= MaxDataSets; ++i)
            if (auto* n = node(TreeText, "2key TData Set #" + std::to_string(i))) {
                if (d.DataSets(i).Loaded)
                    n->setText(0, QStringLiteral("File #%1:  %2")
                                      .arg(i)
                                      .arg(QString::fromStdString(d.DataSets(i).FileName)));
                setTicked(n, false);
                n->setDisabled(!d.DataSets(i).Loaded);
            }
        rtbFileViewer_->clear();
        chk->setEnabled(true);
        chk->setChecked(true);
    } else {
        lblChkDataSets_[static_cast<std::size_t>(k)]->setText(kNoFile);
        chk->setChecked(false);
        chk->setEnabled(false);
        if (auto* n = node(TreeText, "2key TData Set #" + std::to_string(k))) {
            n->setText(0, QStringLiteral("Data Set #%1").arg(k));
            setTicked(n, false);
            n->setDisabled(true);
        }
    }
    // Whatever the box was before, the trees follow the sets now ticked.
    chkDataSets_Click(k);
}

// ---------------------------------------------------------------------------
// Tool bar

void frmSparam::ToolActivated(const QString& toolId) {
    try {
        const std::string id = toolId.toStdString();
        DisplayKind kind{};
        ChartOptions& c = model_.chart();
        if (id == "id_OpenDataFile1") GetSnpFile(1);
        else if (id == "ID_OpenDataFile2") GetSnpFile(2);
        else if (id == "ID_OpenDataFile3") GetSnpFile(3);
        else if (id == "ID_MainMenu") LeaveSparamWindow();
        else if (id == "ID_EXIT") shell::ExitProgram();
        else if (id == "ID_ParameterDefinitions") platform::helpService().openTopic(14);
        else if (id == "ID_CommentaryonStability") platform::helpService().openTopic(16);
        else if (id == "ID_S-ParameterFileFormat") platform::helpService().openTopic(15);
        else if (id == "ID_HelpMenu") platform::helpService().openTopic(10);
        else if (id == "ID_Points") { c.RectPlottingMethod = 1; c.SmithPlottingMethod = 1; CalculateDisplay(); }
        else if (id == "ID_Line") { c.RectPlottingMethod = 0; c.SmithPlottingMethod = 0; CalculateDisplay(); }
        else if (id == "ID_Line+Points") {
            c.RectPlottingMethod = 8;
            c.SmithPlottingMethod = 2;
            CalculateDisplay();
            if (firstVisibleChart(&kind)) displays_[kind].setPlottingMethod(kind == DisplayKind::Rectangular ? 8 : 2);
        } else if (id == "ID_LinearFreq(RectangularPlot)" || id == "ID_LogFreq(RectangularPlot)") {
            if (!displayArea(DisplayKind::Rectangular)->isHidden()) c.FreqAxisScale = id[3] == 'L' && id[4] == 'o' ? 2 : 0;
            CalculateDisplay();
        } else if (id == "ID_LabelFrequency(Smith)") { c.LabelFrequencies = true; CalculateDisplay(); }
        else if (id == "ID_NoLabels") { c.LabelFrequencies = false; CalculateDisplay(); }
        else if (id == "ID_WhiteBackground") { SetChartColors(true); CalculateDisplay(); }
        else if (id == "ID_BlackBackground") { SetChartColors(false); CalculateDisplay(); }
        else if (id == "ID_FullScreen[F9]") { if (firstVisibleChart(&kind)) displays_[kind].launchMaximized(); }
        else if (id == "ID_UndoZoom") { if (firstVisibleChart(&kind)) displays_[kind].undoZoom(); }
        else if (id == "id_Print") {
            platform::MsgBox(
                "Sorry, a 'real' print option is not available at this time.  For a work-around, use "
                "Alternate-Print Screen to copy the Quobix window to the Windows clipboard.  Then, Paste the "
                "contents of the clipboard into Windows Paint, where the screen dump can be printed.  A little "
                "funky, but better than copying by hand. Printing is on the list for a future upgrade - thanks for "
                "your patience.",
                platform::MsgButtons::OK, platform::MsgIcon::None, "Funky Little Print Work-around");
        } else {
            for (int i = 0; i < 6; ++i)
                if (id == kExampleIds[i]) RunExample(i + 1);
        }
    } catch (const std::exception& e) {
        showRuntimeError("Error SP21 - ", e);
    }
}

void frmSparam::ComboEdited(const QString& toolId) {
    try {
        auto* combo = findChild<QComboBox*>(toolId);
        if (!combo) return;
        const std::string id = toolId.toStdString();
        const std::string text = combo->currentText().toStdString();
        CircleSettings& cs = model_.circles();
        auto count = [&](int& target) {
            const CircleCount n = NumberOfCircles(text);
            {
                const QSignalBlocker block(combo);
                const QSignalBlocker blockEdit(combo->lineEdit());
                combo->setEditText(QString::fromStdString(n.text));
            }
            target = n.count;
            if (n.limited)
                platform::MsgBox(MaxCirclesMessage, platform::MsgButtons::OK, platform::MsgIcon::Exclamation,
                                 platform::kProgramTitle);
        };
        if (id == "ID_NumberGainCircles") count(cs.NumGainCircles);
        else if (id == "ID_GainCircleSpacing") cs.GainCircleSpacing = CircleSpacing(text);
        else if (id == "ID_NumberNoiseCircles") count(cs.NumNoiseCircles);
        else if (id == "ID_NoiseCircleSpacing") cs.NoiseCircleSpacing = CircleSpacing(text);
    } catch (const std::exception& e) {
        showRuntimeError("Error SP22 - ", e);
    }
}

// ---------------------------------------------------------------------------
// Worked examples

void frmSparam::RunExample(int number) {
    const WorkedExample& ex = examples().at(static_cast<std::size_t>(number - 1));
    optFreq_[1]->setChecked(true);
    setFrequencyBoxes(ex.start, ex.stop, ex.step);
    for (int k = 1; k <= MaxDataSets; ++k) chkDataSets_[static_cast<std::size_t>(k)]->setChecked(false);
    chkDataSets_Click(1);
    for (std::size_t i = 0; i < ex.files.size(); ++i) loadLibraryFile(ex.files[i], static_cast<int>(i) + 1);
    const int treeIndex = ex.display == 0 ? TreeText : ex.display - 1;
    ShowParameterTree(DisplayTypeName(treeIndex));
    if (optDisplay_[static_cast<std::size_t>(ex.display)]->isChecked())
        optDisplay_Click(ex.display);
    else
        optDisplay_[static_cast<std::size_t>(ex.display)]->setChecked(true);
    for (int i = 0; i < TreeCount; ++i)
        for (QTreeWidgetItemIterator it(tree(i)); *it; ++it)
            if (GetIndentation(*it) == 3) setTicked(*it, false);
    for (const auto& [t, key] : ex.leaves) {
        QTreeWidgetItem* n = node(t, key);
        if (!n) throw RuntimeError(35601, "Element not found");
        setTicked(n, true);
    }
    if (number <= 5)
        CalculateDisplay();
    else if (model_.data().DataSets(1).Loaded)
        ViewDataFile(1);
    frmInfo::ShowNote(QString::fromUtf8(ex.heading), QString::fromUtf8(ex.text.c_str()));
}

}  // namespace quobix::sparam
