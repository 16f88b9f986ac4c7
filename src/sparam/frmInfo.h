#pragma once
// The note window of the worked examples: a heading and an explanation beside
// a small picture, and a Close button. One instance, modeless, reused by the
// next example.
#include <QWidget>

class QLabel;
class QPushButton;

namespace quobix::sparam {

class frmInfo : public QWidget {
    Q_OBJECT
public:
    explicit frmInfo(QWidget* parent = nullptr);

    // Fills the one note window (made when needed) and brings it forward. With
    // the analyser and its display area given, the note is placed where it
    // leaves the display in view (NotePlace).
    static frmInfo* ShowNote(const QString& heading, const QString& text, const QWidget* analyser = nullptr,
                             const QWidget* display = nullptr);
    // Where the note's frame goes, in screen coordinates: beside the main
    // window (right, else left; top edges level) when the screen has room,
    // otherwise over the trees and controls left of the display area, or over
    // the frames above it, on the screen and clear of the display area (where
    // nothing is clear, covering the least of it).
    static QPoint NotePlace(const QRect& screen, const QRect& mainWindow, const QRect& display, const QSize& note);
    // The open note window, or nullptr.
    static frmInfo* instance();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // Sizes the note so that its heading and text show whole, keeping the
    // design's size where they fit in it and growing no larger than screen.
    void fitToText(const QSize& screen);

    QWidget* picFrmInfo_ = nullptr;
    QLabel* lblFrmHeaderText_ = nullptr;
    QLabel* lblFrmInfoText_ = nullptr;
    QPushButton* cmdClose_ = nullptr;
};

}  // namespace quobix::sparam
