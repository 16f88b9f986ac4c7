#pragma once
// An up-down spinner bound to a text box beside it: each click of an arrow
// reads the whole number in the box (0 when it holds none), steps it by one
// within [minimum, maximum] and writes it back, which counts as an edit of
// the box. stepped() follows every step that changed the number. Up and Down
// pressed in the box step it as the arrows do.
#include <QWidget>

class QLineEdit;
class QToolButton;

namespace quobix {

class UpDown : public QWidget {
    Q_OBJECT
public:
    UpDown(const char* name, QLineEdit* buddy, int minimum, int maximum, QWidget* parent);
    QToolButton* upButton() const { return up_; }
    QToolButton* downButton() const { return down_; }
    void step(int delta);

signals:
    void stepped();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* buddy_;
    int minimum_, maximum_;
    QToolButton* up_;
    QToolButton* down_;
};

}  // namespace quobix
