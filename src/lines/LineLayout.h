#pragma once
// The layout the line windows share, in twips: input captions and boxes down
// the left, the results column on the right.
#include <QString>
#include <Qt>

#include <vector>

class QLabel;
class QWidget;

namespace quobix::lines::linelayout {

constexpr int kCaptionX = 300, kCaptionW = 1560;
constexpr int kBoxX = 1950, kBoxW = 1140, kBoxH = 300;
constexpr int kRowStep = 405;
constexpr int kRightX = 5880, kRightW = 5220;
// The results column: captions, then values, then units.
constexpr int kResultValueX = kRightX + 2040, kResultValueW = 1500;
constexpr int kResultUnitX = kResultValueX + kResultValueW + 90;

// A caption one box high (rich text where it holds markup), right-aligned
// unless told otherwise.
QLabel* caption(QWidget* parent, const QString& text, int x, int y, int w, Qt::Alignment align = Qt::AlignRight);

struct ResultRow {
    QString caption;
    QWidget* value;
    QString unit;  // empty: none
};

// The result rows down the results column from top, step apart: the caption,
// the value control placed, the unit caption. Returns the captions in order.
std::vector<QLabel*> layOutResultRows(QWidget* parent, int top, int step, const std::vector<ResultRow>& rows);

}  // namespace quobix::lines::linelayout
