#pragma once
// The S-parameter analysis window: up to three Touchstone files as data sets,
// six parameter trees (one per display type), the frequency entry, a tool bar
// with the file, example, plot-option and help commands, and Calculate, which
// checks the request and hands it to the display routine of the visible tree.
//
// The window's code is split by job:
//   frmSparam.cpp           construction, load, chart colours, data-set loads
//   frmSparamLayout.cpp     the controls and their layout
//   frmSparamCommands.cpp   tool bar, menus, circle settings, keys, buttons
//   frmSparamCalculate.cpp  Calculate and the status bar
//   frmSparamTrees.cpp      parameter trees, display type, frequency entry
//   frmSparamExamples.cpp   the worked examples
#include "core/Verdict.h"
#include "core/platform/MessageBox.h"
#include "shell/CalculatorWindow.h"
#include "sparam/DisplayRoutines.h"
#include "sparam/calc/AnalysisFrequencies.h"
#include "sparam/calc/AnalysisModel.h"
#include "sparam/calc/DisplayRequest.h"
#include "sparam/calc/SnpFile.h"

#include <array>
#include <optional>
#include <string>

class QComboBox;
class QFrame;
class QGroupBox;
class QCheckBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSplitter;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;
class QVBoxLayout;

namespace quobix {
class ElidedLabel;
}

namespace quobix::sparam {

class frmSparam : public shell::CalculatorWindow {
    Q_OBJECT
public:
    explicit frmSparam(QWidget* parent = nullptr);
    // With the display routines given (tests pass a recording double).
    frmSparam(DisplayRoutines routines, QWidget* parent = nullptr);
    ~frmSparam() override;

    // The example library beside the program (tests point it at the source tree).
    static void setLibraryFolder(const std::string& folder);
    static std::string libraryFolder();

    AnalysisModel& model() { return model_; }

    // Commands.
    void CalculateDisplay();
    // The status bar after a display run or a change of display type, from
    // what the run reported (nothing: "Normal").
    void ShowStatus(const Verdicts& reported = {});
    void chkDataSets_Click(int index);
    void ShowParameterTree(const std::string& displayType);
    void EnableTreeNodes();
    // A click on a tree node: ticks or clears a leaf; in the Text tree shows the file.
    void SSTree_Click(int index, QTreeWidgetItem* node);
    // Space on a tree acts on its current node as a click does; true when it did.
    bool treeKey(QObject* watched, QEvent* event);
    static int GetIndentation(const QTreeWidgetItem* node);
    // The hidden "Test" button: loads two library files and ticks a listing of S-parameters.
    void Command2_Click();
    // The "Clear" button: clears the ticks of the visible tree.
    void Command3_Click();
    void optDisplay_Click(int index);
    void optFreq_Click(int index);
    void LeaveSparamWindow();
    void ViewDataFile(int dataSet);
    void ToolActivated(const QString& toolId);
    void ComboEdited(const QString& toolId);
    void GetSnpFile(int dataSet);
    void RunExample(int number);

    // Loads a file of the example library into data set k by its full path.
    void loadLibraryFile(const std::string& name, int k);

    // Tree helpers (by tree index and key).
    QTreeWidgetItem* node(int tree, const std::string& key) const;
    QTreeWidget* tree(int index) const { return trees_[static_cast<std::size_t>(index)]; }
    static std::string keyOf(const QTreeWidgetItem* node);
    static std::string captionOf(const QTreeWidgetItem* node);
    static bool isTicked(const QTreeWidgetItem* node);
    static void setTicked(QTreeWidgetItem* node, bool ticked);

    QWidget* displayArea(DisplayKind kind) const { return areas_[static_cast<std::size_t>(kind)]; }

protected:
    void loadWindow() override;
    void calculate() override { CalculateDisplay(); }
    bool windowKey(int key, Qt::KeyboardModifiers modifiers) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Layout (frmSparamLayout.cpp).
    void build();
    void buildDataSetFrame(QWidget* body, QVBoxLayout* column);
    void buildFrequencyFrame(QWidget* body, QVBoxLayout* column);
    void buildDisplayFrame(QWidget* body, QVBoxLayout* column);
    void buildCommandButtons(QWidget* body, QVBoxLayout* column);
    void buildTreeArea(QWidget* body, QSplitter* split);
    void buildGraphArea(QWidget* body, QSplitter* split);
    static int fitTreeColumns(QTreeWidget* t);
    void buildReadOuts(QVBoxLayout* graphColumn);
    void buildDisplayAreas(QVBoxLayout* graphColumn);
    void buildTree(int index);
    void placeBody();

    // Tool bar and menus (frmSparamCommands.cpp).
    void buildToolBar();
    QAction* makeTool(QWidget* owner, const char* id, const char* text, bool available = true);
    void buildFileMenu(QMenu* file);
    void buildExamplesMenu(QMenu* examples);
    void buildPlotOptionsMenu(QMenu* options);
    void buildHelpMenu(QMenu* help);
    void buildCircleBand();
    void addCircleCombo(const char* id, const char* text, const char* tip, const QStringList& items);
    void takeTypedCircleSettings();
    bool runFileOrHelpTool(const std::string& id);
    bool runPlotOption(const std::string& id);
    void showPrintWorkAround();
    QWidget* firstVisibleChart(DisplayKind* kind) const;

    // Calculate (frmSparamCalculate.cpp).
    DisplayChoices readChoices() const;
    bool checkFrequencyBoxes();
    void makePointsOdd();
    void takeCounts(const DisplayRequest& request);
    void hidePlaceholder();
    void clearDisplayTypeChoice();
    void runDisplay(const DisplayRun& run);
    // The frequency boxes as the display chosen reads them.
    FrequencyBoxes frequencyBoxes() const;
    // Interpolates the data sets; the failure of a failed run, as the lamp names it.
    std::optional<std::string> interpolate(const FrequencyBoxes& boxes);
    void showStripes();
    // Every display that shows data set k (0: any set) empties, and the lamp
    // that spoke of it goes with it. Returns the sets those displays showed.
    std::array<bool, MaxDataSets + 1> dropShownSet(int k);
    // The stripes of these sets go where no display draws them any more.
    void hideUndrawnStripes(const std::array<bool, MaxDataSets + 1>& sets);
    void emptyLamp();
    int visibleTree() const;
    FrequencyMode frequencyMode() const;

    // Load and the rest (frmSparam.cpp).
    void loadSteps();
    void readCircleSettings();
    void SetChartColors(bool whiteBackground);
    void applyChartColors(bool whiteBackground);
    void SetFrequencyEntry(const std::string& name);
    void setMainMenusForSparam(bool loading);
    void afterLoad(int k, const SnpLoadResult& result);
    void showLoadedSet(int k);
    void showEmptySet(int k);
    void updateSelectionFlags();
    void clearAllTicks();
    void showRuntimeError(const char* code, const std::exception& e);
    void setFrequencyBoxes(const char* start, const char* stop, const char* step);
    static void showBox(const platform::MessageRequest& box);

    AnalysisModel model_;
    DisplayRoutines displays_;
    std::array<QWidget*, DisplayKindCount> areas_{};
    // The data sets each display area shows, from the run that drew it.
    std::array<std::array<bool, MaxDataSets + 1>, DisplayKindCount> shownSets_{};

    QGroupBox* fraDataSets_ = nullptr;
    std::array<QCheckBox*, 4> chkDataSets_{};
    // The file names, each shown as far as its label's room allows.
    std::array<ElidedLabel*, 4> lblChkDataSets_{};
    std::array<QFrame*, 3> stripes_{};  // Line1(0..2): the colour of each data set taking part
    QGroupBox* fraFreq_ = nullptr;
    std::array<QRadioButton*, 3> optFreq_{};
    QLineEdit* txtStart_ = nullptr;
    QLineEdit* txtStop_ = nullptr;
    QLineEdit* txtStep_ = nullptr;
    QLabel* lblStart_ = nullptr;
    QLabel* lblStop_ = nullptr;
    QLabel* lblStep_ = nullptr;
    QGroupBox* fraDisplay_ = nullptr;
    std::array<QRadioButton*, 7> optDisplay_{};
    QWidget* picTree_ = nullptr;
    std::array<QTreeWidget*, 6> trees_{};  // SSTree(0..5), one per display type
    QFrame* picGraph_ = nullptr;
    QPlainTextEdit* rtbFileViewer_ = nullptr;
    QLabel* picSplash_ = nullptr;
    QLineEdit* txtSmithGamma_ = nullptr;
    QLineEdit* txtZNorm_ = nullptr;
    QLineEdit* txtYNorm_ = nullptr;
    QLineEdit* txtZ_ = nullptr;
    QLineEdit* txtY_ = nullptr;
    QPushButton* cmdCalc_ = nullptr;
    QPushButton* clearButton_ = nullptr;  // Command3
    QPushButton* testButton_ = nullptr;   // Command2
    QToolBar* toolBar_ = nullptr;
};

}  // namespace quobix::sparam
