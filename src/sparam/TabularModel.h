#pragma once
// The listing's cells for the grid: a function-backed CellGridModel whose
// cells come from the listing frame (ListingLayout.h) when the view asks for
// them. Nothing is stored per cell or per row; a run replaces the layout and
// resets the model, so no text, colour, label colour or line of an earlier
// run survives. A cell carries its label's text colour and, in a column
// followed by a separator, the 2-px black line on its right edge.
//
// The listing reads the window's interpolated data until a run for another
// display is about to rebuild them; it then takes over the ones it lists, so
// it shows what its own run listed until its next run.
#include "core/ui/CellGridModel.h"
#include "sparam/calc/AnalysisModel.h"
#include "sparam/calc/ListingLayout.h"

#include <QColor>

#include <optional>

namespace quobix::sparam {

// Pale yellow of a failed stability test, and white.
QColor listingShade(CellShade shade);
QColor fromBgr(BgrColor c);

class TabularModel : public CellGridModel {
    Q_OBJECT
public:
    explicit TabularModel(QObject* parent = nullptr);

    // A new listing of `analysis` laid out as `layout`, label colours from
    // colours[1..3]. The analysis model must outlive the listing.
    void show(const AnalysisModel* analysis, ListingLayout layout,
              const std::array<BgrColor, MaxDataSets + 1>& colours);
    // An empty grid (one column, two rows, no text).
    void clearListing();
    // The interpolated data of `analysis` are about to be rebuilt: a listing
    // of them takes them over (TakeInterpolatedData).
    void keepShownData(AnalysisModel& analysis);

    const ListingLayout& layout() const { return layout_; }

    // The label text colour of (row, column); black when it has none.
    QColor textColour(int row, int column) const;
    bool rightLine(int column) const;

    static constexpr int kSeparatorWidth = 2;

private:
    CellGridModel::Cell cell(int row, int column) const;
    const ListingGridCell& listingCell(int row, int column) const;
    // The data the cells are read from.
    SparamView view() const;

    const AnalysisModel* analysis_ = nullptr;
    std::optional<SparamData> kept_;  // the data taken over from analysis_, once taken
    ListingLayout layout_;
    std::array<BgrColor, MaxDataSets + 1> colours_{};
    // The last cell computed: a painted cell is asked for several roles in a row.
    mutable int lastRow_ = -1, lastColumn_ = -1;
    mutable ListingGridCell last_;
    mutable CellGridModel::Cell lastShown_;
};

}  // namespace quobix::sparam
