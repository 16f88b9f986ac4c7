// The S-parameter window's commands: the menu bar and the tool bar with the
// circle settings, what each tool does, the window's keys and the Clear and
// Test buttons.
#include "core/platform/MessageBox.h"
#include "core/platform/Services.h"
#include "shell/HelpTopics.h"
#include "shell/PrintWorkaround.h"
#include "shell/ShellHost.h"
#include "sparam/calc/CalculateRules.h"
#include "sparam/calc/ParameterTrees.h"
#include "sparam/frmSparam.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QToolBar>
#include <QTreeWidget>

namespace quobix::sparam {

namespace {

// A circle-setting box's property: the text its settings were last taken from.
constexpr const char* kTakenText = "takenText";

// The examples' tool identifiers, in example order.
const char* const kExampleIds[6] = {"ID_LoadExample1:PHEMT",
                                    "ID_LoadExample2",
                                    "ID_LoadExample3",
                                    "ID_Example4:StabilityAnalysis",
                                    "ID_Example5:RFICatthreebiases",
                                    "ID_Example6:ViewSnPfilecontents"};

// Paired by index with kExampleIds; buildExamplesMenu reads both arrays with the same index 0..5,
// so an entry added to one needs its partner in the other. The & marks the menu accelerator.
const char* const kExampleCaptions[6] = {"Example &1: E-pHEMT",
                                         "Example &2: GaAs RFIC Amplifier",
                                         "Example &3: Differential Z",
                                         "Example &4: Stability Analysis",
                                         "Example &5: RFIC at three biases",
                                         "Example &6: View SnP file contents"};

// A tool of a menu: identifier, caption and whether it can be chosen.
struct ToolEntry {
    // addTools tests only this field, so a separator leaves its text null too.
    const char* id;  // nullptr: a separator
    const char* text;
    // Defaults to true, so only the entries that cannot be chosen spell out false; makeTool builds
    // those actions disabled.
    bool available = true;
};

// The File menu in display order. runFileOrHelpTool compares ids exactly, case included, so each
// id here must match its string there character for character.
const ToolEntry kFileTools[] = {{"id_New", "New", false},
                                {"id_OpenDataFile1", "Open Data File #&1"},
                                {"ID_OpenDataFile2", "Open Data File #&2"},
                                {"ID_OpenDataFile3", "Open Data File #&3"},
                                {"id_Save", "&Save", false},
                                {"ID_SAVE_AS", "Save As ...", false},
                                {nullptr, nullptr},
                                {"id_Print", "&Print"},
                                {nullptr, nullptr},
                                {"ID_MainMenu", "&Return to Main Menu"},
                                {nullptr, nullptr},
                                {"ID_EXIT", "E&xit Quobix"}};

// runPlotOption dispatches on these ids exactly. The three line-weight entries are built disabled,
// so the menu never sends them.
const ToolEntry kPlotOptionTools[] = {{"ID_FullScreen[F9]", "&Zoom Full Screen"},
                                      {"ID_UndoZoom", "&Undo Zoom         Esc"},
                                      {nullptr, nullptr},
                                      {"ID_LinearFreq(RectangularPlot)", "Linear Freq (Rectangular Plot)"},
                                      {"ID_LogFreq(RectangularPlot)", "Log Freq (Rectangular Plot)"},
                                      {"ID_LightLine", "&Fine Line", false},
                                      {"ID_MediumLine", "&Medium Line", false},
                                      {"ID_HeavyLine", "&Heavy Line", false},
                                      {nullptr, nullptr},
                                      {"ID_Points", "&Points"},
                                      {"ID_Line", "&Line"},
                                      {"ID_Line+Points", "Line + P&oints"},
                                      {nullptr, nullptr},
                                      {"ID_LabelFrequency(Smith)", "&Show Data Point Labels"},
                                      {"ID_NoLabels", "&No Data Point Labels"},
                                      {nullptr, nullptr},
                                      {"ID_WhiteBackground", "&White Background"},
                                      {"ID_BlackBackground", "&Black Background"}};

// Apart from the separator, these ids reach runFileOrHelpTool, which looks up their help topic
// through shell::itemTopic by this window's object name and the id.
const ToolEntry kHelpTools[] = {{"ID_DesigningwithS-Parameters", "&Designing with S-Parameters", false},
                                {"ID_ParameterDefinitions", "&Parameter Definitions"},
                                {"ID_S-ParameterFileFormat", "&S-Parameter File Format"},
                                {"ID_CommentaryonStability", "Commentary on Stability"},
                                {"ID_HelpMenu", "&Help"},
                                {nullptr, nullptr},
                                {"id_OA", "&About Zizudazidi Z-Udodidivud", false}};

}  // namespace

// ---------------------------------------------------------------------------
// Building the menus and the tool bar

QAction* frmSparam::makeTool(QWidget* owner, const char* id, const char* text, bool available) {
    // The action is parented to owner (a menu, the menu bar or the tool bar), which deletes it
    // along with itself.
    auto* a = new QAction(QString::fromUtf8(text), owner);
    // The object name carries the id, so the action can be found by it with findChild.
    a->setObjectName(QString::fromLatin1(id));
    a->setEnabled(available);
    // The id is captured by value, so each action reports its own id to ToolActivated, which
    // dispatches on it.
    const QString toolId = QString::fromLatin1(id);
    connect(a, &QAction::triggered, this, [this, toolId] { ToolActivated(toolId); });
    return a;
}

void frmSparam::buildToolBar() {
    QMenuBar* bar = menuBar();
    // Clearing first means a repeated build replaces the menus instead of adding them a second
    // time.
    bar->clear();
    // Menus are added in call order, so the bar reads File, Application Examples, Plot Options,
    // Help, then the Return action.
    auto menu = [bar](const char* title, const char* id) {
        QMenu* m = bar->addMenu(QString::fromLatin1(title));
        m->setObjectName(QString::fromLatin1(id));
        return m;
    };
    buildFileMenu(menu("&File", "ID_FILE"));
    buildExamplesMenu(menu("&Application Examples", "ID_Examples"));
    buildPlotOptionsMenu(menu("&Plot Options", "ID_PlotOptions"));
    buildHelpMenu(menu("&Help", "ID_HELP"));
    // A second ID_MainMenu action placed directly on the bar, besides the one in the File menu;
    // both run LeaveSparamWindow.
    QAction* ret = makeTool(bar, "ID_MainMenu", "&Return to Main Menu");
    ret->setToolTip(QStringLiteral("Quobix Main Menu"));
    bar->addAction(ret);
    // The circle band comes last; it creates toolBar_, which addCircleCombo and the band's labels
    // need.
    buildCircleBand();
}

namespace {

// N is deduced from the array, so the loop covers every entry of each table with no separate
// count; make builds the action for each entry that is not a separator.
template <std::size_t N, class Make>
void addTools(QMenu* menu, const ToolEntry (&tools)[N], Make&& make) {
    for (const ToolEntry& t : tools) {
        if (!t.id)
            menu->addSeparator();
        else
            menu->addAction(make(menu, t));
    }
}

}  // namespace

void frmSparam::buildFileMenu(QMenu* file) {
    // The entry's availability is passed through, so New, Save and Save As appear greyed.
    addTools(file, kFileTools, [this](QMenu* m, const ToolEntry& t) { return makeTool(m, t.id, t.text, t.available); });
}

void frmSparam::buildExamplesMenu(QMenu* examples) {
    // Six is the size of both example arrays; ToolActivated turns the id at index i into
    // RunExample(i + 1).
    for (int i = 0; i < 6; ++i) examples->addAction(makeTool(examples, kExampleIds[i], kExampleCaptions[i]));
}

void frmSparam::buildPlotOptionsMenu(QMenu* options) {
    addTools(options, kPlotOptionTools,
             [this](QMenu* m, const ToolEntry& t) { return makeTool(m, t.id, t.text, t.available); });
}

void frmSparam::buildHelpMenu(QMenu* help) {
    addTools(help, kHelpTools, [this](QMenu* m, const ToolEntry& t) { return makeTool(m, t.id, t.text, t.available); });
}

// The button band: open, print, and the gain and noise circle settings.
void frmSparam::buildCircleBand() {
    // toolBar_ must be set before addCircleCombo runs, since the combos are created as its
    // children.
    toolBar_ = new QToolBar(this);
    toolBar_->setObjectName(QStringLiteral("SSActiveToolBars1"));
    // Uses the same id as the File menu's first Open entry, so both load data set 1.
    toolBar_->addAction(makeTool(toolBar_, "id_OpenDataFile1", "Open Data File #&1"));
    toolBar_->addAction(makeTool(toolBar_, "id_Print", "&Print"));
    toolBar_->addSeparator();
    // The labels only name the groups; they carry no action.
    auto label = [this](const char* id, const char* text) {
        auto* l = new QLabel(QString::fromLatin1(text), toolBar_);
        l->setObjectName(QString::fromLatin1(id));
        toolBar_->addWidget(l);
    };
    label("ID_GainCircle", "Gain Circles:");
    // Each combo starts from the text given: the count boxes at 3 of 1..5, the gain spacing at 1.0
    // and the noise spacing at 0.5.
    addCircleCombo("ID_NumberGainCircles", "3", "Number of gain circles", {"1", "2", "3", "4", "5"});
    addCircleCombo("ID_GainCircleSpacing", "1.0", "Gain circle spacing",
                   {"0.1", "0.25", "0.5", "1.0", "1.5", "2.0", "3.0", "5.0"});
    label("ID_dB", "dB");
    toolBar_->addSeparator();
    label("ID_NoiseCircles", "Noise Circles:");
    addCircleCombo("ID_NumberNoiseCircles", "3", "Number of noise circles", {"1", "2", "3", "4", "5"});
    addCircleCombo("ID_NoiseCircleSpacing", "0.5", "Noise circle spacing",
                   {"0.05", "0.10", "0.25", "0.5", "1.0", "2.0", "3.0", "4.0"});
    label("ID_dB2", "dB");
}

void frmSparam::addCircleCombo(const char* id, const char* text, const char* tip, const QStringList& items) {
    auto* c = new QComboBox(toolBar_);
    c->setObjectName(QString::fromLatin1(id));
    // Editable with NoInsert: any value may be typed, but a typed value never joins the list.
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->addItems(items);
    c->setEditText(QString::fromLatin1(text));
    // Recording the starting text as taken means takeTypedCircleSettings sees nothing pending
    // until the user changes the box.
    c->setProperty(kTakenText, c->currentText());
    c->setToolTip(QString::fromLatin1(tip));
    // Room for at least four characters, enough for the longest listed values such as 0.25.
    c->setMinimumContentsLength(4);
    const QString toolId = QString::fromLatin1(id);
    // Both finishing an edit and picking from the list call ComboEdited. Text typed without either
    // is taken at the next Calculate.
    connect(c->lineEdit(), &QLineEdit::editingFinished, this, [this, toolId] { ComboEdited(toolId); });
    connect(c, &QComboBox::activated, this, [this, toolId](int) { ComboEdited(toolId); });
    toolBar_->addWidget(c);
}

// ---------------------------------------------------------------------------
// What the tools do

void frmSparam::ToolActivated(const QString& toolId) {
    // An exception from any tool ends in the SP21 runtime error box.
    try {
        const std::string id = toolId.toStdString();
        // File and help tools are tried first, then plot options; each returns true once it has
        // handled the id, so an id runs at most one command.
        if (runFileOrHelpTool(id) || runPlotOption(id)) return;
        // Examples are numbered from 1: "ID_Example4:StabilityAnalysis" sits at index 3 and runs
        // RunExample(4). An id that matches nothing here does nothing.
        for (int i = 0; i < 6; ++i)
            if (id == kExampleIds[i]) RunExample(i + 1);
    } catch (const std::exception& e) {
        showRuntimeError("Error SP21 - ", e);
    }
}

bool frmSparam::runFileOrHelpTool(const std::string& id) {
    if (id == "id_OpenDataFile1")
        GetSnpFile(1);
    else if (id == "ID_OpenDataFile2")
        GetSnpFile(2);
    else if (id == "ID_OpenDataFile3")
        GetSnpFile(3);
    else if (id == "ID_MainMenu")
        LeaveSparamWindow();
    else if (id == "ID_EXIT")
        shell::ExitProgram();
    else if (id == "id_Print")
        showPrintWorkAround();
    else if (const int topic = shell::itemTopic(objectName(), QString::fromStdString(id)))
        platform::helpService().openTopic(topic);  // the help tools' topics are in the topic table
    else
        return false;
    // Reached only through a branch that ran a command.
    return true;
}

// Every plot option changes the chart options first and then calculates, so
// the option shows at once on the current display.
bool frmSparam::runPlotOption(const std::string& id) {
    // firstVisibleChart fills kind only when it finds a chart, and kind is read only after that
    // check.
    DisplayKind kind{};
    ChartOptions& c = model_.chart();
    if (id == "ID_Points") {
        // Points uses 1 for both chart kinds and Line uses 0, but Line + Points uses 8 for the
        // rectangular plot and 2 for Smith.
        c.RectPlottingMethod = 1;
        c.SmithPlottingMethod = 1;
        CalculateDisplay();
    } else if (id == "ID_Line") {
        c.RectPlottingMethod = 0;
        c.SmithPlottingMethod = 0;
        CalculateDisplay();
    } else if (id == "ID_Line+Points") {
        c.RectPlottingMethod = 8;
        c.SmithPlottingMethod = 2;
        CalculateDisplay();
        // After the recalculation, the first visible chart is also given the method directly: 8 if
        // it is the rectangular plot, 2 for any other chart.
        if (firstVisibleChart(&kind)) displays_[kind].setPlottingMethod(kind == DisplayKind::Rectangular ? 8 : 2);
    } else if (id == "ID_LinearFreq(RectangularPlot)" || id == "ID_LogFreq(RectangularPlot)") {
        // The axis changes only while the rectangular plot is shown.
        if (!displayArea(DisplayKind::Rectangular)->isHidden())
            c.FreqAxisScale = id == "ID_LogFreq(RectangularPlot)" ? 2 : 0;
        // Calculate runs even when the scale was left unchanged.
        CalculateDisplay();
    } else if (id == "ID_LabelFrequency(Smith)" || id == "ID_NoLabels") {
        // True for the Smith labels entry, false for No Data Point Labels.
        c.LabelFrequencies = id == "ID_LabelFrequency(Smith)";
        CalculateDisplay();
    } else if (id == "ID_WhiteBackground" || id == "ID_BlackBackground") {
        SetChartColors(id == "ID_WhiteBackground");
        CalculateDisplay();
    } else if (id == "ID_FullScreen[F9]") {
        // Zoom and undo act only on the first visible chart and need no recalculation. With no
        // chart visible they do nothing, yet still count as handled.
        if (firstVisibleChart(&kind)) displays_[kind].launchMaximized();
    } else if (id == "ID_UndoZoom") {
        if (firstVisibleChart(&kind)) displays_[kind].undoZoom();
    } else {
        return false;
    }
    return true;
}

// The notice every print command shows, adapted to the platform.
void frmSparam::showPrintWorkAround() { shell::ShowPrintWorkaround(); }

// A circle-setting box was edited: the number boxes are rewritten to the
// whole number they stand for; the settings take effect at the next Calculate.
void frmSparam::ComboEdited(const QString& toolId) {
    try {
        // The combo is found by its object name, which is the tool id; an id with no combo ends
        // here quietly.
        auto* combo = findChild<QComboBox*>(toolId);
        if (!combo) return;
        const std::string id = toolId.toStdString();
        const std::string text = combo->currentText().toStdString();
        // The raw text is marked as taken first, so a spacing box, which is not rewritten, stops
        // counting as pending.
        combo->setProperty(kTakenText, combo->currentText());
        CircleSettings& cs = model_.circles();
        auto count = [&](int& target) {
            // NumberOfCircles gives the count, the text to show for it and whether the count had
            // to be limited.
            const CircleCount n = NumberOfCircles(text);
            {
                // Signals are blocked while the text is rewritten, so the rewrite sends no change
                // signals from the combo or its line edit.
                const QSignalBlocker block(combo);
                const QSignalBlocker blockEdit(combo->lineEdit());
                combo->setEditText(QString::fromStdString(n.text));
            }
            // The rewritten text becomes the taken one, so it does not look like a pending edit at
            // the next Calculate.
            combo->setProperty(kTakenText, combo->currentText());
            target = n.count;
            // The limit message appears after the box already shows the limited value.
            if (n.limited)
                platform::MsgBox(MaxCirclesMessage, platform::MsgButtons::OK, platform::MsgIcon::Exclamation,
                                 platform::kProgramTitle);
        };
        // Only the two count boxes are rewritten; the spacing boxes keep the typed text and store
        // what CircleSpacing makes of it.
        if (id == "ID_NumberGainCircles")
            count(cs.NumGainCircles);
        else if (id == "ID_GainCircleSpacing")
            cs.GainCircleSpacing = CircleSpacing(text);
        else if (id == "ID_NumberNoiseCircles")
            count(cs.NumNoiseCircles);
        else if (id == "ID_NoiseCircleSpacing")
            cs.NoiseCircleSpacing = CircleSpacing(text);
    } catch (const std::exception& e) {
        // A failure while taking a setting ends in the SP22 runtime error box.
        showRuntimeError("Error SP22 - ", e);
    }
}

// A circle setting typed and not yet taken (by Enter, by leaving its box or
// by a pick from its list) is taken at Calculate, whatever started it, so the
// chart draws what the boxes show.
void frmSparam::takeTypedCircleSettings() {
    // A box whose text differs from the text last taken goes through ComboEdited, as if the edit
    // had been confirmed.
    for (const char* id :
         {"ID_NumberGainCircles", "ID_GainCircleSpacing", "ID_NumberNoiseCircles", "ID_NoiseCircleSpacing"}) {
        auto* combo = findChild<QComboBox*>(QString::fromLatin1(id));
        if (combo && combo->currentText() != combo->property(kTakenText).toString())
            ComboEdited(QString::fromLatin1(id));
    }
}

// ---------------------------------------------------------------------------
// Keys and buttons

QWidget* frmSparam::firstVisibleChart(DisplayKind* kind) const {
    // The search order: rectangular, Smith, circles, then polar. The first area that is not hidden
    // wins.
    for (DisplayKind k :
         {DisplayKind::Rectangular, DisplayKind::Smith, DisplayKind::SmithCircles, DisplayKind::Polar}) {
        QWidget* a = areas_[static_cast<std::size_t>(k)];
        if (!a->isHidden()) {
            *kind = k;
            return a;
        }
    }
    return nullptr;
}

// Modifiers are ignored, so for example Shift+F4 also calculates. Each key handled here returns
// true, and any other key returns false.
bool frmSparam::windowKey(int key, Qt::KeyboardModifiers) {
    DisplayKind kind{};
    switch (key) {
    // Opens the help topic for the window's current load step.
    case Qt::Key_F1: platform::helpService().openTopic(shell::loadStepTopic(objectName())); return true;
    case Qt::Key_F4: CalculateDisplay(); return true;
    case Qt::Key_Escape:
        // Escape counts as handled even when no chart is visible.
        if (firstVisibleChart(&kind)) displays_[kind].undoZoom();
        return true;
    case Qt::Key_F9:
        if (firstVisibleChart(&kind)) displays_[kind].launchMaximized();
        return true;
    case Qt::Key_F8: LeaveSparamWindow(); return true;
    default: return false;
    }
}

void frmSparam::Command3_Click() {
    const int vt = visibleTree();
    // With no tree visible there is nothing to clear.
    if (vt < 0) return;
    // Only leaves, at indentation 3, lose their ticks; group nodes are left as they are.
    for (QTreeWidgetItemIterator it(tree(vt)); *it; ++it)
        if (GetIndentation(*it) == 3) setTicked(*it, false);
}

void frmSparam::Command2_Click() {
    // Start-stop mode over 1000 to 8000 in steps of 500.
    optFreq_[1]->setChecked(true);
    setFrequencyBoxes("1000", "8000", "500");
    // Every data-set box is cleared, then chkDataSets_Click(1) runs the same handler a click on
    // set 1's box would.
    for (int k = 1; k <= MaxDataSets; ++k) chkDataSets_[static_cast<std::size_t>(k)]->setChecked(false);
    chkDataSets_Click(1);
    // Sets 1 and 2 are loaded by name from the example library folder.
    loadLibraryFile("krn618q2_10ma.s2p", 1);
    loadLibraryFile("bqx214.s2p", 2);
    // The Tabular tree is shown and its option chosen before any ticks change, so the ticks land
    // in the tree Calculate reads.
    ShowParameterTree("Tabular");
    optDisplay_[1]->setChecked(true);
    clearAllTicks();
    // Eight Tabular leaves are ticked, two keys for each of 11, 12, 21 and 22; node must find each
    // key, since setTicked gets its result directly.
    for (const char* k :
         {pkey::A11, pkey::P11, pkey::A12, pkey::P12, pkey::R21, pkey::P21, pkey::A22, pkey::P22})
        setTicked(node(TreeTabular, k), true);
}

}  // namespace quobix::sparam
