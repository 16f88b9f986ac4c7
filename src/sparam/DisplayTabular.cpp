// The tabular display routine (ShowTabular): one row per listed analysis
// frequency, one column per selected key and listed data set, filled lazily
// by the grid from the interpolated data (see calc/ListingLayout.h and
// calc/ListingCell.h for the columns, their formulas and marks).
#include "core/RuntimeError.h"
#include "core/platform/MessageBox.h"
#include "sparam/DisplayRoutines.h"
#include "sparam/TabularGrid.h"
#include "sparam/calc/AnalysisModel.h"

#include <algorithm>
#include <new>

namespace quobix::sparam {
namespace {

class TabularDisplay : public DisplayRoutine {
public:
    QWidget* createArea(QWidget* parent) override {
        grid_ = new TabularGrid(parent);
        grid_->setObjectName(QStringLiteral("grdTabular"));
        return grid_;
    }

    // A failed set-up shows its box; the status then reads Normal.
    Verdicts run(AnalysisModel& model, int& /*traceCount*/) override {
        if (!grid_) return {};
        try {
            ShowTabular(model);
        } catch (const RuntimeError& e) {
            fail(e.number, e.description);
        } catch (const std::bad_alloc&) {
            fail(7, rterr::describe(7));
        }
        return {};
    }

    bool keepShownData(AnalysisModel& model) override {
        if (grid_) grid_->listing()->keepShownData(model);
        return grid_ != nullptr;
    }

    // The listing reads the data sets as it scrolls: after a load its layout
    // and labels no longer match them, so it empties until Calculate.
    void dataChanged() override {
        if (grid_) grid_->listing()->clearListing();
    }
    void emptyArea(const AnalysisModel& /*model*/) override { dataChanged(); }

private:
    void ShowTabular(AnalysisModel& model) {
        model.markSkippedDataSets();
        const Selection& sel = model.selection();
        const SparamView view = model.view();
        const auto count = static_cast<std::size_t>(
            std::clamp(sel.NumSelectedParams, 0, static_cast<int>(sel.SelectedParamKeys.size())));
        const std::vector<std::string> keys(sel.SelectedParamKeys.begin(),
                                            sel.SelectedParamKeys.begin() + static_cast<std::ptrdiff_t>(count));
        ListingLayout layout = LayOutListing(keys, ListingSetsOf(view, sel.Ticked), view.pointCount(), view.singleFrequency());
        grid_->scrollToTop();
        grid_->listing()->show(&model, std::move(layout), model.chart().DataSetColors);
    }

    // A failure of the set-up: the box, and an empty grid rather than a half one.
    void fail(int number, const std::string& description) {
        grid_->listing()->clearListing();
        platform::MsgBox("Error SP16 - " + std::to_string(number) + "  " + description);
    }

    TabularGrid* grid_ = nullptr;
};

}  // namespace

std::unique_ptr<DisplayRoutine> makeTabularDisplay() { return std::make_unique<TabularDisplay>(); }

}  // namespace quobix::sparam
