#include "core/ui/FittedText.h"

#include "core/NumberText.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QWidget>

#include <algorithm>

namespace quobix {

bool fitsWidth(const QFont& font, int width, const std::string& text) {
    return QFontMetrics(font).horizontalAdvance(QString::fromStdString(text)) <= width;
}

int textRoom(const QWidget* widget) {
    if (const auto* box = qobject_cast<const QLineEdit*>(widget)) {
        // The text area the box paints in: inside its frame and text
        // margins, less the two pixels it keeps clear on either side.
        QStyleOptionFrame opt;
        opt.initFrom(box);
        opt.rect = box->contentsRect();
        opt.lineWidth = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, box) : 0;
        opt.midLineWidth = 0;
        opt.state |= QStyle::State_Sunken;
        const QRect r =
            box->style()->subElementRect(QStyle::SE_LineEditContents, &opt, box).marginsRemoved(box->textMargins());
        return r.width() - 4;
    }
    // A little inner margin on either side of the text.
    return widget->contentsRect().width() - 4;
}

bool fitsWidget(const QWidget* widget, const std::string& text) {
    return fitsWidth(widget->font(), textRoom(widget), text);
}

void setTextFromStart(QLineEdit* box, const QString& text) {
    box->setText(text);
    // The box scrolls its text to keep the cursor in view; a text that fits
    // keeps the cursor at its end, as any new text does.
    if (!fitsWidget(box, text.toStdString())) box->setCursorPosition(0);
}

QString fittedNumber(const QWidget* widget, double value, const char* pattern) {
    return QString::fromStdString(
        FitNumber(value, pattern, [widget](const std::string& t) { return fitsWidget(widget, t); }));
}

QFont fontFittingWords(const QFont& font, const QString& text, int width) {
    QFont fitted = font;
    if (fitted.pointSizeF() <= 0 || width <= 0) return fitted;  // a size in pixels, or no room yet
    const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    auto widest = [&words](const QFont& f) {
        const QFontMetrics fm(f);
        int w = 0;
        for (const QString& word : words) w = std::max(w, fm.horizontalAdvance(word));
        return w;
    };
    while (widest(fitted) > width && fitted.pointSizeF() > 6.0) fitted.setPointSizeF(fitted.pointSizeF() - 0.5);
    return fitted;
}

}  // namespace quobix
