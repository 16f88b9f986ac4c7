#pragma once
// Texts shown as wide as their place allows: numbers in the fixed pattern
// while it fits, scientific form beyond (FitNumber); captions in a type small
// enough that each word fits (fontFittingWords).
#include <QFont>
#include <QString>

#include <string>

class QLineEdit;
class QWidget;

namespace quobix {

// Whether a text fits a field of this many pixels in this font.
bool fitsWidth(const QFont& font, int width, const std::string& text);
// The width in pixels a widget has for its text: a label's inside its frame
// and contents margins, less four pixels (its indent is not taken off); a
// box's inside its frame and text margins, less the two pixels it keeps clear
// on either side.
int textRoom(const QWidget* widget);
// Whether a text fits the widget's text area (frame and margins left out).
bool fitsWidget(const QWidget* widget, const std::string& text);

// Sets a box's text with its first character in view: a text wider than the
// box shows its beginning (the sign and the leading digits), never its end.
void setTextFromStart(QLineEdit* box, const QString& text);

// value in pattern, fitted to the widget's width.
QString fittedNumber(const QWidget* widget, double value, const char* pattern);

// The font, at most as large as font and at least 6 points, in which every
// blank-separated word of text fits this many pixels (a caption that wraps
// at blanks then never cuts a word).
QFont fontFittingWords(const QFont& font, const QString& text, int width);

}  // namespace quobix
