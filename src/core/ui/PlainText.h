#pragma once
// Text from outside the program (file names, file contents, typed text) shown
// in a label as it stands. A label's default format guesses from the text: a
// file named "<b>bold.s2p" would be drawn as a bold "bold.s2p". Labels that
// show outside text are made with these. (A label that is rich text on purpose
// would escape the outside part with QString::toHtmlEscaped instead.)
class QLabel;
class QString;
class QWidget;

namespace quobix {

// A label that shows its texts as they stand, never as markup.
QLabel* PlainLabel(const QString& text, QWidget* parent);
// Makes label show its texts as they stand, then shows text.
void ShowPlainText(QLabel* label, const QString& text);
// A tool tip that shows text as it stands (a tool tip, too, guesses markup).
void ShowPlainToolTip(QWidget* widget, const QString& text);

}  // namespace quobix
