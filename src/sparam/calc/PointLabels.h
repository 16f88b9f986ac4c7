#pragma once
// The labels of a chart's data points, one rule for every chart: placed in
// turn after the chart's other texts, each label takes the first of its spots
// around its point that the chart's LabelSpace allows - inside the frame,
// apart from every text and obstacle, crossed by no drawn line - or is left
// out. Its spots: above the point, below it, right of it, left of it, then
// its four corners, 3 pixels away, then 6, then 10.
//
// A spot at any width holds the spot of the same place at every narrower
// width, so where no spot fits at the narrowest width a label's text can
// have, no spot of its own does: mayFit answers that before the text is
// formed or measured.
#include "sparam/calc/LabelSpace.h"

#include <utility>
#include <vector>

namespace quobix::sparam {

class PointLabels {
public:
    explicit PointLabels(LabelSpace& space) : space_(space) {}

    // The spots of a w x h label of the point (px, py), best first.
    static std::vector<LabelBox> spots(double px, double py, double w, double h);

    // Whether a label of the point no narrower than w (h high) may find a spot.
    bool mayFit(double px, double py, double w, double h);
    // Places the w x h label of the point (px, py) and keeps its room.
    LabelPlace place(double px, double py, double w, double h);

private:
    LabelSpace& space_;
    // The spots about the point (0, 0) of each size asked by mayFit, drawn
    // in a little so that rounding never widens one.
    std::vector<std::pair<std::pair<double, double>, std::vector<LabelBox>>> shapes_;
};

}  // namespace quobix::sparam
