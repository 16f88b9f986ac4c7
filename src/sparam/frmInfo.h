#pragma once
// The note window of the worked examples: a heading and an explanation beside
// a small picture, and a Close button. One instance, modeless, reused by the
// next example.
#include <QPointer>
#include <QWidget>

#include <vector>

class QLabel;
class QPushButton;

namespace quobix::sparam {

class frmInfo : public QWidget {
    Q_OBJECT
public:
    explicit frmInfo(QWidget* parent = nullptr);

    // Fills the one note window (made when needed) and brings it forward. With
    // the analyser given, the note is placed where it leaves the analyser in
    // view, and over it nowhere on the display it explains nor on keepClear
    // (NotePlace); a narrower note, its text in more lines, where only that
    // finds such a place. It is placed so again whenever the analyser's
    // window, the display or one of keepClear moves or changes size.
    static frmInfo* ShowNote(const QString& heading, const QString& text, QWidget* analyser = nullptr,
                             QWidget* display = nullptr, const std::vector<QWidget*>& keepClear = {});
    // Where the note's frame goes, in screen coordinates: in free screen
    // space beside the main window (right, else left; top edges level), else
    // above or below it (left edges level, kept on the screen). Where the
    // screen has no such room, over the window, clear of the display and of
    // every keepClear rectangle: as little over the window as may be, then
    // highest, then leftmost. Where nothing is clear, the place that covers
    // the least of the display, then of the others.
    enum class Fit { Free, OverWindow, Covering };
    struct NoteSpot {
        QPoint at;
        Fit fit = Fit::Free;
    };
    static NoteSpot NotePlace(const QRect& screen, const QRect& mainWindow, const QRect& display,
                              const std::vector<QRect>& keepClear, const QSize& note);
    // The open note window, or nullptr.
    static frmInfo* instance();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Sizes the note so that its heading and text show whole, keeping the
    // design's size where they fit in it and growing no larger than screen.
    void fitToText(const QSize& screen);
    // The height at which a note of this width shows its texts whole.
    int heightFor(int width) const;
    // Sizes and places the note by NotePlace beside (or over) the analyser
    // it was shown for.
    void placeBeside();
    // What the window system's title bar and borders add to the note.
    QSize frameBorders() const;
    // Watches the analyser's window, display and keepClear for moves and
    // size changes (the previous ones no more).
    void watch(bool on);

    struct Beside {
        QPointer<QWidget> analyser;
        QPointer<QWidget> display;
        std::vector<QPointer<QWidget>> keepClear;
    };
    Beside beside_;
    bool placing_ = false;

    QWidget* picFrmInfo_ = nullptr;
    QLabel* lblFrmHeaderText_ = nullptr;
    QLabel* lblFrmInfoText_ = nullptr;
    QPushButton* cmdClose_ = nullptr;
};

}  // namespace quobix::sparam
