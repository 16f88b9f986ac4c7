#include "sparam/WrappedText.h"

#include <QFontMetrics>
#include <QRegularExpression>
#include <QStringList>

namespace quobix::sparam {

namespace {

// Greedy breaking of one paragraph into lines no wider than room at the
// blanks that `separator` matches: the run at a break goes, every other run
// stays as it is; pieces wider than room are left for the caller.
QStringList brokenAt(const QString& paragraph, const QRegularExpression& separator, const QFontMetrics& fm, int room) {
    QStringList lines;
    QString line;
    int from = 0;
    auto take = [&](const QString& blanks, const QString& piece) {
        if ((line.isEmpty() && lines.isEmpty()) || fm.horizontalAdvance(line + blanks + piece) <= room) {
            line += blanks + piece;     // the paragraph's leading blanks stay too
        } else if (!piece.isEmpty()) {  // trailing blanks that do not fit go
            lines << line;
            line = piece;
        }
    };
    QString blanks;
    for (auto it = separator.globalMatch(paragraph); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        take(blanks, paragraph.mid(from, m.capturedStart() - from));
        blanks = m.captured();
        from = m.capturedEnd();
    }
    take(blanks, paragraph.mid(from));
    lines << line;
    return lines;
}

}  // namespace

QString wrappedAtBlanks(const QString& text, const QFont& font, int room) {
    const QFontMetrics fm(font);
    static const QRegularExpression runs(QStringLiteral(" {2,}"));
    static const QRegularExpression blanks(QStringLiteral(" +"));
    QStringList lines;
    for (const QString& paragraph : text.split(QLatin1Char('\n')))
        for (const QString& line : brokenAt(paragraph, runs, fm, room))
            lines << (fm.horizontalAdvance(line) <= room ? QStringList{line} : brokenAt(line, blanks, fm, room));
    return lines.join(QLatin1Char('\n'));
}

}  // namespace quobix::sparam
