// Calculate: the window's choices go to PlanDisplay (calc/DisplayRequest.h),
// which refuses the request or names the display to run; the window checks
// the frequency boxes, interpolates when the data changed, runs the display
// routine and shows the status it reports.
#include "core/VectorUnit.h"
#include "core/ui/BoxText.h"
#include "core/ui/InputCheck.h"
#include "sparam/calc/CalculateRules.h"
#include "sparam/calc/Interpolation.h"
#include "sparam/calc/ParameterTrees.h"
#include "sparam/frmSparam.h"

#include <QCheckBox>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTreeWidget>

#include <algorithm>

namespace quobix::sparam {

namespace {

// The hourglass for as long as Calculate interpolates and displays.
class Hourglass {
public:
    Hourglass() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Hourglass() { QGuiApplication::restoreOverrideCursor(); }
    Hourglass(const Hourglass&) = delete;
    Hourglass& operator=(const Hourglass&) = delete;
};

// A refused request: its box; the lamps keep what the last run showed.
void refuse(const Refusal& r) { platform::MsgBox(r.text, platform::MsgButtons::OK, r.icon, r.title); }

}  // namespace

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
    takeTypedCircleSettings();
    try {
        const DisplayChoices choices = readChoices();
        if (const auto refusal = FilesLoadedRefusal(choices)) {
            // Nothing is left to show: no display keeps a set, and no lamp
            // speaks of one, while the box says why.
            dropShownSet(0);
            emptyLamp();
            return refuse(*refusal);
        }
        if (!checkFrequencyBoxes()) return;
        makePointsOdd();
        const DisplayRequest request = PlanDisplay(choices);
        takeCounts(request);
        if (request.hidesPlaceholder) hidePlaceholder();
        if (request.clearsDisplayTypeChoice) clearDisplayTypeChoice();
        if (request.refusal) return refuse(*request.refusal);
        runDisplay(*request.run);
    } catch (const std::exception& e) {
        showRuntimeError("Error SP02 - ", e);
    }
}

DisplayChoices frmSparam::readChoices() const {
    DisplayChoices c;
    for (int k = 1; k <= MaxDataSets; ++k) {
        const SnpDataSet& s = model_.data().DataSets(k);
        c.sets[static_cast<std::size_t>(k)] = {s.Loaded, chkDataSets_[static_cast<std::size_t>(k)]->isChecked(),
                                               static_cast<double>(s.RefImpedance), s.NumPorts};
    }
    c.visibleTree = visibleTree();
    c.noDisplayType = optDisplay_[6]->isChecked();
    // The ticked, enabled leaves of the visible tree, in tree order.
    if (c.visibleTree >= 0 && c.visibleTree < TreeText)
        for (QTreeWidgetItemIterator it(tree(c.visibleTree)); *it; ++it)
            if (GetIndentation(*it) == 3 && isTicked(*it) && !(*it)->isDisabled()) c.tickedKeys.push_back(keyOf(*it));
    return c;
}

// The frequency boxes in order, each checked as a number and then against its
// limits; the first that fails has shown its message and ends Calculate.
bool frmSparam::checkFrequencyBoxes() {
    const bool circles = visibleTree() == TreeSmithCircles;
    const FrequencyMode mode = frequencyMode();
    if (!circles && mode == FrequencyMode::None) return true;
    QLineEdit* const boxes[3] = {txtStart_, txtStop_, txtStep_};
    auto check = [&](const BoxCheck& c) {
        QLineEdit* b = boxes[static_cast<int>(c.box)];
        return CheckInput(b->text(), b, false) && CheckRange(b->text(), c.min, c.max, c.zeroAllowed, QString(), b);
    };
    // The start box bounds the others, so it is checked before it is read.
    if (!check(FrequencyBoxChecks(circles, mode, 0.0).front())) return false;
    const auto checks = FrequencyBoxChecks(circles, mode, boxNumber(txtStart_).value_or(0.0));
    for (std::size_t i = 1; i < checks.size(); ++i)
        if (!check(checks[i])) return false;
    return true;
}

// Center-BW lists an odd number of points, centred on the center frequency.
void frmSparam::makePointsOdd() {
    if (visibleTree() == TreeSmithCircles || frequencyMode() != FrequencyMode::CenterBW) return;
    if (auto odd = OddPointsText(boxNumber(txtStep_).value_or(0.0))) txtStep_->setText(QString::fromStdString(*odd));
}

// The counts of the steps Calculate reached; later ones keep the last run's.
void frmSparam::takeCounts(const DisplayRequest& request) {
    Selection& sel = model_.selection();
    if (request.sets) {
        sel.Ticked = request.sets->ticked;
        sel.NumSelectedDataSets = request.sets->numSelected;
        sel.OnePortSelected = request.sets->onePortSelected;
    }
    if (request.numSelectedParams) sel.NumSelectedParams = *request.numSelectedParams;
    if (request.run) sel.SelectedParamKeys = request.run->keys;
}

void frmSparam::hidePlaceholder() {
    picSplash_->hide();
    picGraph_->setFrameShape(QFrame::NoFrame);
}

// The hidden "no display type" option is switched off again.
void frmSparam::clearDisplayTypeChoice() {
    optDisplay_[6]->setAutoExclusive(false);
    optDisplay_[6]->setChecked(false);
    optDisplay_[6]->setAutoExclusive(true);
}

void frmSparam::runDisplay(const DisplayRun& run) {
    Verdicts reported;
    {
        Hourglass hourglass;
        // The data go onto the frequencies this display shows, whatever list
        // a run of another display left; a display that reads them as it
        // shows them keeps the ones it shows.
        const FrequencyBoxes boxes = frequencyBoxes();
        std::optional<std::string> failure;
        std::array<bool, DisplayKindCount> kept{};
        if (model_.needsInterpolation(boxes)) {
            for (int k = 0; k < DisplayKindCount; ++k)
                if (k != run.tree)
                    kept[static_cast<std::size_t>(k)] = displays_[static_cast<DisplayKind>(k)].keepShownData(model_);
            failure = interpolate(boxes);
        }
        if (failure) {
            // A failed interpolation has shown its box: the display that ran
            // and the charts show no values, neither of the failed run nor of
            // an earlier one, and the red lamp names the failure, at every
            // Calculate until one succeeds. A listing of an earlier run keeps
            // the rows it listed from the data it took over.
            for (int k = 0; k < DisplayKindCount; ++k) {
                if (kept[static_cast<std::size_t>(k)]) continue;
                displays_[static_cast<DisplayKind>(k)].emptyArea(model_);
                shownSets_[static_cast<std::size_t>(k)] = {};
            }
            reported = {DisplayFailure(*failure)};
        } else {
            showStripes();
            if (run.lateRefusal) return refuse(*run.lateRefusal);
            int traceCount = run.traceCount;
            // What the run writes stays, even where it fails part way.
            shownSets_[static_cast<std::size_t>(run.tree)] = model_.selection().Ticked;
            reported = displays_[static_cast<DisplayKind>(run.tree)].run(model_, traceCount);
            // The circles display left the data on its one frequency.
            if (run.needsInterpolationAfter) model_.setDataChanged(true);
        }
    }
    ShowStatus(reported);
}

FrequencyBoxes frmSparam::frequencyBoxes() const {
    return {frequencyMode(), visibleTree() == TreeSmithCircles, txtStart_->text().toStdString(),
            txtStop_->text().toStdString(), txtStep_->text().toStdString()};
}

std::optional<std::string> frmSparam::interpolate(const FrequencyBoxes& boxes) {
    model_.setInterpolatedFor(std::nullopt);
    const InterpolationOutcome outcome = FormNumbers([&] { return InterpolateDataSets(model_.data(), boxes); });
    if (outcome.box) showBox(*outcome.box);
    if (!outcome.completed) return outcome.failure;
    model_.setInterpolatedFor(boxes);
    return std::nullopt;
}

// Each data set taking part shows its colour stripe.
void frmSparam::showStripes() {
    for (int k = 1; k <= MaxDataSets; ++k)
        stripes_[static_cast<std::size_t>(k - 1)]->setVisible(model_.selection().takesPart(k));
}

void frmSparam::ShowStatus(const Verdicts& reported) { showVerdicts(StatusVerdicts(reported)); }

std::array<bool, MaxDataSets + 1> frmSparam::dropShownSet(int k) {
    std::array<bool, MaxDataSets + 1> drawn{};
    bool dropped = false;
    for (std::size_t kind = 0; kind < shownSets_.size(); ++kind) {
        auto& shown = shownSets_[kind];
        const bool showsIt =
            k == 0 ? std::find(shown.begin(), shown.end(), true) != shown.end() : shown[static_cast<std::size_t>(k)];
        if (!showsIt) continue;
        displays_[static_cast<DisplayKind>(kind)].emptyArea(model_);
        for (std::size_t j = 0; j < drawn.size(); ++j) drawn[j] = drawn[j] || shown[j];
        shown = {};
        dropped = true;
    }
    if (dropped) emptyLamp();
    return drawn;
}

void frmSparam::hideUndrawnStripes(const std::array<bool, MaxDataSets + 1>& sets) {
    for (int k = 1; k <= MaxDataSets; ++k) {
        const auto j = static_cast<std::size_t>(k);
        const bool drawn =
            std::any_of(shownSets_.begin(), shownSets_.end(), [j](const auto& shown) { return shown[j]; });
        if (sets[j] && !drawn) stripes_[j - 1]->hide();
    }
}

// No verdict in any panel: no display is left for the lamp to speak of.
void frmSparam::emptyLamp() { showVerdicts({Verdict::empty(1), Verdict::empty(2), Verdict::empty(3)}); }

}  // namespace quobix::sparam
