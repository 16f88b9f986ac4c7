#pragma once
// Texts on the rectangular chart (reference-line captions and notes) wrapped
// to the room they have.
#include <QFont>
#include <QString>

namespace quobix::sparam {

// The text broken into lines no wider than room, at blanks only: at runs of
// two or more blanks first (between a note's figures), at single blanks
// within a piece still too wide; the runs inside a line stay as they are, the
// run at a break goes, and a word wider than room stays whole.
QString wrappedAtBlanks(const QString& text, const QFont& font, int room);

}  // namespace quobix::sparam
