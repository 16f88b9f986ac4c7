#include "core/ui/FittedText.h"

#include "core/NumberText.h"

#include <QFontMetrics>
#include <QWidget>

#include <algorithm>

namespace quobix {

bool fitsWidth(const QFont& font, int width, const std::string& text) {
    return QFontMetrics(font).horizontalAdvance(QString::fromStdString(text)) <= width;
}

bool fitsWidget(const QWidget* widget, const std::string& text) {
    // A little inner margin on either side of the text.
    return fitsWidth(widget->font(), widget->contentsRect().width() - 4, text);
}

QString fittedNumber(const QWidget* widget, double value, const char* pattern) {
    return QString::fromStdString(FitNumber(value, pattern, [widget](const std::string& t) { return fitsWidget(widget, t); }));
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
