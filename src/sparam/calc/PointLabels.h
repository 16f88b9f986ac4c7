#pragma once
// The labels of a chart's data points, one rule for every chart: placed in
// turn after the chart's other texts, each label takes the first of its spots
// around its point that the chart's LabelSpace allows - inside the frame,
// apart from every text and obstacle, crossed by no drawn line - or is left
// out. Its spots: above the point, below it, right of it, left of it, then
// its four corners, 3 pixels away, then 6, then 10.
//
// A spot at any width (or height) holds the spot of the same place at every
// narrower one, so where no spot fits at the narrowest width a label's text
// can have, no spot of its own does: mayFit answers that before the text is
// formed or measured. And a spot drawn in by a pixel on every side lies
// within the same spot of every point up to a pixel away: where none of
// those fits, no point that near has room for a label as wide or wider.
// Room once taken is never given back, so that stays true while labels are
// placed, and the many points of a dense trace are mostly passed at once,
// by mayFit at the narrowest width and by place at the text's own.
#include "sparam/calc/LabelSpace.h"

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace quobix::sparam {

class PointLabels {
public:
    explicit PointLabels(LabelSpace& space) : space_(space) {}

    // The spots of a w x h label of the point (px, py), best first.
    static constexpr std::size_t kSpots = 24;
    static std::vector<LabelBox> spots(double px, double py, double w, double h);
    static void spotsInto(double px, double py, double w, double h, std::array<LabelBox, kSpots>& spots);

    // Whether a label of the point no narrower than w (h high) may find a spot.
    bool mayFit(double px, double py, double w, double h);
    // Of a point's spots (bit k: spot k of spots()), those the lines leave
    // open, drawn in a pixel as mayFit first asks them and as they are.
    struct Room {
        std::uint32_t near = 0, inset = 0;
        bool any() const { return inset != 0; }
    };
    // The same, asking only the spots the lines leave open: those others
    // are refused whatever else the space holds.
    bool mayFit(double px, double py, double w, double h, const Room& room);
    // Places the w x h label of the point (px, py) and keeps its room.
    LabelPlace place(double px, double py, double w, double h);

    // A point whose label may be no narrower than w (h high).
    struct Candidate {
        double x = 0.0, y = 0.0, w = 0.0, h = 0.0;
    };
    // For each point, the spots of its label's narrowest size the lines
    // marked in the space leave open inside the frame: where none, mayFit
    // says no. Found on several threads at once before the labels are
    // placed; the space is read, never changed.
    static std::vector<Room> roomBesideLines(const LabelSpace& space, const std::vector<Candidate>& points);

private:
    static constexpr std::uint32_t kAllSpots = ~std::uint32_t{0};
    bool anyFits(double px, double py, const std::vector<LabelBox>& shape, double drawnIn,
                 std::uint32_t asked = kAllSpots) const;

    // A point found with no room for a label of its size within a pixel.
    struct Blocked {
        bool set = false;
        double x = 0.0, y = 0.0, w = 0.0, h = 0.0;
        // Whether a label of the point (px, py), w x h, has no room either.
        bool near(double px, double py, double w, double h) const;
    };

    LabelSpace& space_;
    // The spots about the point (0, 0) of each size asked by mayFit.
    std::vector<std::pair<std::pair<double, double>, std::vector<LabelBox>>> shapes_;
    Blocked blocked_;  // the last one at the narrowest width (mayFit)
    Blocked refused_;  // the last one at a text's own width (place)
};

}  // namespace quobix::sparam
