#pragma once
// The web-link banner of a calculator window: picWeb, a coloured strip, holding
// lblWeb, the caption. A click on either opens the program's web address.
#include <QFrame>

class QLabel;

namespace quobix::shell {

// A colour held as red + 256 green + 65536 blue, rounded to a whole number.
QColor colourFromNumber(float number);

// The banner's hand cursor, drawn from our own picture; the standard pointing
// hand when the picture is missing.
QCursor linkCursor();

class WebBanner : public QFrame {
    Q_OBJECT
public:
    explicit WebBanner(QWidget* parent = nullptr);

    // Caption and colours from the program-wide banner state; the label keeps
    // 100 twips from either edge of the strip.
    void setUp();
    QLabel* label() const { return lblWeb_; }
    void setBannerVisible(bool visible);
    bool isBannerShown() const;  // both parts set visible

signals:
    void clicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QLabel* lblWeb_;
};

}  // namespace quobix::shell
