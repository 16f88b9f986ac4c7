// A wide line cut into pieces: together the pieces run along the whole line,
// every corner lies inside one piece, neighbours overlap by the set amount,
// and each piece knows how far along the line it starts.
#include "sparam/calc/LinePieces.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace quobix::sparam;

namespace {

double distance(const LinePoint& a, const LinePoint& b) { return std::hypot(b.x - a.x, b.y - a.y); }

// The length of a piece from its start through its last point.
double pieceLength(const std::vector<LinePoint>& line, const LinePiece& p) {
    double length = distance(p.start, line[p.next]);
    for (std::size_t i = p.next; i < p.last; ++i) length += distance(line[i], line[i + 1]);
    return length;
}

// A zigzag: x steps by 1, y alternates between 0 and the given height.
std::vector<LinePoint> zigzag(int points, double height) {
    std::vector<LinePoint> line;
    for (int i = 0; i < points; ++i) line.push_back({double(i), i % 2 ? height : 0.0});
    return line;
}

struct PieceCase {
    const char* name;
    std::vector<LinePoint> line;
    double maxLength;
};

class LinePieces : public testing::TestWithParam<PieceCase> {};

TEST_P(LinePieces, CoverTheLineWithEveryCornerInsideOnePiece) {
    const std::vector<LinePoint>& line = GetParam().line;
    const double maxLength = GetParam().maxLength;
    constexpr double overlap = 1.0;
    const std::vector<LinePiece> pieces = CutIntoPieces(line, maxLength, overlap);
    ASSERT_FALSE(pieces.empty());
    EXPECT_EQ(pieces.front().next, 1u);
    EXPECT_DOUBLE_EQ(pieces.front().start.x, line[0].x);
    EXPECT_DOUBLE_EQ(pieces.front().start.y, line[0].y);
    EXPECT_EQ(pieces.front().startLength, 0.0);
    EXPECT_EQ(pieces.back().last, line.size() - 1);
    for (std::size_t k = 0; k < pieces.size(); ++k) {
        const LinePiece& p = pieces[k];
        ASSERT_LE(p.next, p.last);
        // At most maxLength, unless the piece is a single segment, or goes a
        // single segment past the corner where the one before ended.
        if (p.last > (k == 0 ? p.next : pieces[k - 1].last + 1)) {
            EXPECT_LE(pieceLength(line, p), maxLength + 1e-9) << k;
        }
        if (k == 0) continue;
        const LinePiece& before = pieces[k - 1];
        // The piece starts on the last segment of non-zero length into the
        // corner where the one before ended, overlap before it (or at the
        // segment's start when shorter), and goes at least one segment past
        // that corner.
        std::size_t into = before.last;
        while (into > 1 && distance(line[into - 1], line[into]) == 0.0) --into;
        EXPECT_EQ(p.next, into) << k;
        EXPECT_GT(p.last, before.last) << k;
        const LinePoint& from = line[into - 1];
        const LinePoint& corner = line[into];
        const double segment = distance(from, corner);
        EXPECT_NEAR(distance(p.start, corner), std::min(overlap, segment), 1e-9) << k;
        EXPECT_NEAR(distance(from, p.start) + distance(p.start, corner), segment, 1e-9) << k;
        // Its start along the line: the one before's start plus its length, less the overlap.
        EXPECT_NEAR(p.startLength, before.startLength + pieceLength(line, before) - std::min(overlap, segment), 1e-6)
            << k;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, LinePieces,
    testing::Values(PieceCase{"smooth", [] {
                                  std::vector<LinePoint> l;
                                  for (int i = 0; i < 2000; ++i) l.push_back({i * 0.5, 100 + 20 * std::sin(i * 0.01)});
                                  return l;
                              }(),
                              256.0},
                    PieceCase{"zigzag", zigzag(500, 80.0), 256.0},
                    PieceCase{"segmentsLongerThanAPiece", zigzag(40, 600.0), 256.0},
                    PieceCase{"segmentsShorterThanTheOverlap", zigzag(3000, 0.3), 50.0},
                    PieceCase{"twoPoints", zigzag(2, 10.0), 256.0},
                    PieceCase{"repeatedPointAtTheEndOfAPiece", [] {
                                  std::vector<LinePoint> l;
                                  for (int i = 0; i <= 25; ++i) l.push_back({20.0 + 10 * i, 250});
                                  l.insert(l.end(), {{270, 250}, {270, 230}, {280, 120}, {400, 120}});
                                  return l;
                              }(),
                              256.0}),
    [](const testing::TestParamInfo<PieceCase>& info) { return info.param.name; });

TEST(LinePieces, ShortLineIsOnePieceAndNoLineHasNone) {
    const std::vector<LinePoint> line = zigzag(10, 5.0);
    const std::vector<LinePiece> one = CutIntoPieces(line, 256.0, 1.0);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].last, 9u);
    EXPECT_TRUE(CutIntoPieces(std::vector<LinePoint>{{1.0, 2.0}}, 256.0, 1.0).empty());
    EXPECT_TRUE(CutIntoPieces(std::vector<LinePoint>{}, 256.0, 1.0).empty());
}

}  // namespace
