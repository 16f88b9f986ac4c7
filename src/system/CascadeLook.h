#pragma once
// Colours and sizes of the cascade window.
#include <QColor>
#include <QString>

class QTableView;

namespace quobix::system {

inline const QColor kWindowColour(244, 244, 229);
inline const QColor kFrameColour(130, 130, 130);
inline const QColor kPictureCellColour(240, 240, 240);
inline const QColor kNoiseSourceColour(220, 220, 220);
inline const QColor kKeyResultColour(255, 255, 200);
inline const QColor kInvalidColour(255, 255, 0);

// Grid row height before the layout sets it, and the stage-column width (twips).
// Rows are as high as the grids' type needs and no higher, and the picture row
// only as high as the pictures need, so that the window fits the main window's
// start size without scrolling.
inline constexpr int kDefaultRowHeight = 225;
inline constexpr int kPictureRowHeight = 450;
inline constexpr int kStageColumnWidth = 1000;

// Left edges of the system grids in the designed layout (twips). The result
// grid holds a noise temperature of some three hundred digits in scientific
// form ("9.99E+307"), so it starts that much further left and its right edge
// stays where it was.
inline constexpr int kInputGridLeft = 982;
inline constexpr int kAnalysisGridLeft = 4400;

// Text sizes. The window's designed face is narrower than the sans-serif we
// draw with; a little smaller keeps the labels inside their designed cells.
inline constexpr double kWindowPointSize = 8.0;
inline constexpr double kGridPointSize = 7.5;

// "Stage", then the number with a blank in front of it: "Stage  3".
QString StageHeading(int stage);

// Height of the stage grid (pixels): its rows and border, and room for the
// sideways scroll bar when the stage columns do not all show.
int StageGridHeight(const QTableView* grid, bool scrolls);

}  // namespace quobix::system
