#pragma once
// The listing's grid: a CellGrid over a TabularModel whose caption rows (0
// and 1) and frequency column (0) stay in view while the values scroll. The
// grid's own delegate paints each cell's background (white, or pale yellow
// for a failed stability test), its centred text in the cell's text colour,
// thin cell lines and the black 2-px separator on the right edge of a column
// that carries one. Column widths come from the captions, labels and the
// widest text a column's pattern can give, never from the rows.
#include "core/ui/CellGrid.h"
#include "sparam/TabularModel.h"

namespace quobix::sparam {

class TabularGrid : public CellGrid {
    Q_OBJECT
public:
    explicit TabularGrid(QWidget* parent = nullptr);

    TabularModel* listing() const { return model_; }
    // After the model took a new listing: column widths.
    void relayout();

    static constexpr int kSeparatorWidth = TabularModel::kSeparatorWidth;

private:
    TabularGrid(QWidget* parent, TabularModel* model);

    TabularModel* model_;
};

}  // namespace quobix::sparam
