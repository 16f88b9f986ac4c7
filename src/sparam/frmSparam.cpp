// The S-parameter analysis window: construction, load, chart colours, the
// main window's menus, and loading files into data sets.
#include "sparam/frmSparam.h"

#include "core/FreedMemory.h"
#include "core/NumberText.h"
#include "core/RuntimeError.h"
#include "core/platform/MessageBox.h"
#include "core/platform/Services.h"
#include "core/ui/ElidedLabel.h"
#include "core/ui/PlainText.h"
#include "shell/StatusInfoBar.h"
#include "sparam/FileViewer.h"
#include "sparam/SparamWindowShared.h"
#include "sparam/calc/ParameterTrees.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

namespace quobix::sparam {

namespace {

std::string& libraryFolderRef() {
    static std::string folder;
    return folder;
}

std::string errorText(const char* code, const std::exception& e) {
    if (const auto* rt = dynamic_cast<const RuntimeError*>(&e))
        return std::string(code) + std::to_string(rt->number) + "  " + rt->description;
    return std::string(code) + "0  " + e.what();
}

}  // namespace

void frmSparam::setLibraryFolder(const std::string& folder) { libraryFolderRef() = folder; }

std::string frmSparam::libraryFolder() {
    if (libraryFolderRef().empty()) return QCoreApplication::applicationDirPath().toStdString() + "/library";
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
    // The free heap the displays leave goes back to the system (but for what
    // the next window reuses) once the window's parts, its charts among
    // them, are gone too; until then the heap keeps it whole.
    HoldFreedMemory();
    QMetaObject::invokeMethod(qApp, [] { ReleaseFreedMemory(); }, Qt::QueuedConnection);
}

// ---------------------------------------------------------------------------
// Load

void frmSparam::loadWindow() {
    try {
        loadSteps();
    } catch (const std::exception&) {
        // The window is not opened: the main menus come back and the window goes.
        platform::MsgBox("S-Parameters Initialization Error", platform::MsgButtons::OK, platform::MsgIcon::None,
                         platform::kProgramTitle);
        setMainMenusForSparam(false);
        QMetaObject::invokeMethod(this, [this] { ReturnToMainMenu(); }, Qt::QueuedConnection);
    }
}

void frmSparam::loadSteps() {
    fraDataSets_->setTitle(kLoadHint);
    for (int i = 1; i <= MaxDataSets; ++i) chkDataSets_[static_cast<std::size_t>(i)]->setEnabled(false);
    for (auto* l : stripes_) l->hide();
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
    testButton_->hide();
    readCircleSettings();
    setFrequencyBoxes("1000", "6000", "200");
    model_.setDataChanged(true);
    setMainMenusForSparam(true);
}

// The circle settings start from the texts of the tool bar's four boxes.
void frmSparam::readCircleSettings() {
    auto comboText = [this](const char* id) {
        return findChild<QComboBox*>(QString::fromLatin1(id))->currentText().toStdString();
    };
    CircleSettings& c = model_.circles();
    c.NumGainCircles = static_cast<int>(RoundBankers(Val(comboText("ID_NumberGainCircles")), 0));
    c.GainCircleSpacing = static_cast<float>(Val(comboText("ID_GainCircleSpacing")));
    c.NumNoiseCircles = static_cast<int>(RoundBankers(Val(comboText("ID_NumberNoiseCircles")), 0));
    c.NoiseCircleSpacing = static_cast<float>(Val(comboText("ID_NoiseCircleSpacing")));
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
        QFrame* stripe = stripes_[static_cast<std::size_t>(i - 1)];
        QPalette p = stripe->palette();
        p.setColor(QPalette::Window, toQColor(model_.chart().DataSetColors[static_cast<std::size_t>(i)]));
        stripe->setPalette(p);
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
    struct Item {
        const char* name;
        bool shownAfter;
    };
    const Item items[10] = {{"mnuCustomize", true},         {"mnuFile", true},          {"mnuFileExit", true},
                            {"mnuFileReturn", true},        {"mnuHelp", true},          {"mnuHelpTolvaneOnWeb", false},
                            {"mnuHelpQuobix", false},       {"mnuHelpKeyboard", false}, {"mnuHelpSystem", false},
                            {"mnuOptionsPreferences", true}};
    for (const Item& i : items) {
        const bool visible = !loading && i.shownAfter;
        if (auto* m = main->findChild<QMenu*>(QString::fromLatin1(i.name)))
            m->menuAction()->setVisible(visible);
        else if (auto* a = main->findChild<QAction*>(QString::fromLatin1(i.name)))
            a->setVisible(visible);
    }
}

void frmSparam::LeaveSparamWindow() {
    setMainMenusForSparam(false);
    ReturnToMainMenu();
}

void frmSparam::showRuntimeError(const char* code, const std::exception& e) {
    platform::MsgBox(errorText(code, e), platform::MsgButtons::OK, platform::MsgIcon::None, platform::kProgramTitle);
}

void frmSparam::showBox(const platform::MessageRequest& box) {
    platform::MsgBox(box.text, box.buttons, box.icon, box.title, box.defaultButton);
}

// ---------------------------------------------------------------------------
// Data sets

void frmSparam::GetSnpFile(int dataSet) {
    const std::optional<std::string> path = platform::fileChooser().chooseOpenFile(SnpFileChoice(model_.data()));
    afterLoad(dataSet, ReadChosenSnpFile(model_.data(), dataSet, path));
}

void frmSparam::loadLibraryFile(const std::string& name, int k) {
    const std::string folder = libraryFolder();
    afterLoad(k, ReadSnpFile(model_.data(), name, k, folder + "/" + name));
}

void frmSparam::afterLoad(int k, const SnpLoadResult& result) {
    if (result.outcome == SnpLoadOutcome::Cancelled) return;
    // The listing reads the data sets live: it lets go of them before a box
    // can let it repaint over a data set that the failed load has emptied.
    for (auto& routine : displays_.routines)
        if (routine) routine->dataChanged();
    if (result.box) showBox(*result.box);  // why the load failed, before the controls change
    if (result.outcome == SnpLoadOutcome::Loaded) {
        showLoadedSet(k);
    } else {
        showEmptySet(k);
        // No display shows a set that is no longer loaded. A set's stripe goes
        // with the displays that drew it; an empty set's goes in any case.
        std::array<bool, MaxDataSets + 1> undrawn = dropShownSet(k);
        undrawn[static_cast<std::size_t>(k)] = true;
        hideUndrawnStripes(undrawn);
    }
    // Whatever the box was before, the trees follow the sets now ticked.
    chkDataSets_Click(k);
}

// A loaded set: its name beside its box, which is enabled and ticked; the
// Text tree names every loaded file.
void frmSparam::showLoadedSet(int k) {
    const SparamData& d = model_.data();
    ElidedLabel* name = lblChkDataSets_[static_cast<std::size_t>(k)];
    name->setFullText(QString::fromStdString(d.DataSets(k).FileName));
    ShowPlainToolTip(name, QString::fromStdString(d.DataSets(k).Directory + "/" + d.DataSets(k).FileName));
    fraDataSets_->setTitle(kDataSetsCaption);
    for (int i = 1; i <= MaxDataSets; ++i)
        if (auto* n = node(TreeText, dataFileKey(i))) {
            if (d.DataSets(i).Loaded)
                n->setText(0,
                           QStringLiteral("File #%1:  %2").arg(i).arg(QString::fromStdString(d.DataSets(i).FileName)));
            setTicked(n, false);
            n->setDisabled(!d.DataSets(i).Loaded);
        }
    rtbFileViewer_->clear();
    QCheckBox* chk = chkDataSets_[static_cast<std::size_t>(k)];
    chk->setEnabled(true);
    chk->setChecked(true);
}

// A failed load leaves the set empty: no name, its box cleared and disabled.
// As after a load that succeeds, the viewer shows no file and no file node
// is ticked: the text of the set's earlier file is gone with it.
void frmSparam::showEmptySet(int k) {
    ElidedLabel* name = lblChkDataSets_[static_cast<std::size_t>(k)];
    name->setFullText(kNoFile);
    name->setToolTip(QString());
    QCheckBox* chk = chkDataSets_[static_cast<std::size_t>(k)];
    chk->setChecked(false);
    chk->setEnabled(false);
    if (auto* n = node(TreeText, dataFileKey(k))) {
        n->setText(0, QStringLiteral("Data Set #%1").arg(k));
        n->setDisabled(true);
    }
    for (int i = 1; i <= MaxDataSets; ++i)
        if (auto* n = node(TreeText, dataFileKey(i))) setTicked(n, false);
    rtbFileViewer_->clear();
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

void frmSparam::ViewDataFile(int dataSet) {
    try {
        hidePlaceholder();
        const SnpDataSet& s = model_.data().DataSets(dataSet);
        ShowFileInViewer(rtbFileViewer_, s.Directory + "/" + s.FileName);
    } catch (const std::exception& e) {
        showRuntimeError("Error SP12 - ", e);
    }
}

}  // namespace quobix::sparam
