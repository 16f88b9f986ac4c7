#pragma once
// Hostile input for a window's boxes: every text of hostileTexts() is typed
// into each box in turn, each calculation of the window runs after it, and no
// label, and no box but the one typed into (which holds the input itself),
// may then show a non-finite number. A bad text is refused with a message, an
// extreme number calculates or takes the window's error path.
//
//   hammerBoxes(window, {.calculations = {[&](QLineEdit*) { calculate(window); }}});
//   if (QTest::currentTestFailed()) return;
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QStringList>
#include <QTest>

#include <functional>
#include <vector>

namespace quobix::test {

// Empty and blank texts, words, non-finite and out-of-range numbers, the
// edges of double, numbers next to 1, a group separator, a digit of another
// script, broken exponents and signs.
inline const QStringList& hostileTexts() {
    static const QStringList texts = {
        "",      "abc",    "nan",    "inf",  "-inf", "1e400", "-1e400", "1e308", "1e300",          "-1e300",
        "1e-300", "1e-320", "0",     "-0",   "-5",   "1e15",  "0.0000001", "999999999999", "1,5", " 2 ",
        "\u0663", "1e",    "--1",   "0.999999999999", "1.0000000001", "1000", "50",
    };
    return texts;
}

// The first label of w, or box other than typedIn, whose text holds "nan" or
// "inf" (as whole words only when wordsOnly), with its text; empty when there
// is none.
inline QString nonFiniteShown(const QWidget* w, const QLineEdit* typedIn, bool wordsOnly = false) {
    static const QRegularExpression word(QStringLiteral("\\b(nan|inf)\\b"));
    const auto bad = [wordsOnly](const QString& text) {
        const QString t = text.toLower();
        if (wordsOnly) return word.match(t).hasMatch();
        return t.contains(QLatin1String("nan")) || t.contains(QLatin1String("inf"));
    };
    for (const auto* l : w->findChildren<QLabel*>())
        if (bad(l->text())) return l->objectName() + " \"" + l->text() + "\"";
    for (const auto* b : w->findChildren<QLineEdit*>())
        if (b != typedIn && bad(b->text())) return b->objectName() + " \"" + b->text() + "\"";
    return {};
}

struct HostileRun {
    // Each runs after the text is typed (typed again before each): a key, a
    // button, Enter in the boxes the window reads.
    std::vector<std::function<void(QLineEdit* typedIn)>> calculations = {};
    // The boxes that take the texts.
    std::function<bool(const QLineEdit*)> takesText = [](const QLineEdit* b) {
        return b->isVisible() && !b->isReadOnly();
    };
    // What else the window shows wrongly after a calculation (grid cells, say),
    // empty when nothing.
    std::function<QString(const QLineEdit* typedIn)> alsoWrong = {};
    // "nan" and "inf" count as whole words only, for windows whose own texts
    // hold them ("Infinite", "nanohenry").
    bool wordsOnly = false;
};

// Runs every hostile text through every box that takes text, restoring the
// box's own text after it; the first wrong display fails the test.
inline void hammerBoxes(QWidget* window, const HostileRun& run) {
    const QPointer<QWidget> alive(window);
    const auto boxes = window->findChildren<QLineEdit*>();
    QVERIFY(!boxes.isEmpty());
    for (QLineEdit* b : boxes) {
        if (!run.takesText(b)) continue;
        const QString original = b->text();
        for (const QString& text : hostileTexts()) {
            for (const auto& calculate : run.calculations) {
                b->setText(text);
                calculate(b);
                QCoreApplication::processEvents();
                QVERIFY2(alive, "the window went away");
                QString wrong = nonFiniteShown(window, b, run.wordsOnly);
                if (wrong.isEmpty() && run.alsoWrong) wrong = run.alsoWrong(b);
                QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("%1 = \"%2\" shows a non-finite value: %3")
                                                         .arg(b->objectName(), text, wrong)));
            }
        }
        b->setText(original);
    }
}

}  // namespace quobix::test
