#include "lines/LineLayout.h"

#include "core/ui/Twips.h"

#include <QLabel>

namespace quobix::lines::linelayout {

QLabel* caption(QWidget* parent, const QString& text, int x, int y, int w, Qt::Alignment align) {
    auto* l = new QLabel(text, parent);
    l->setTextFormat(text.contains(QLatin1Char('<')) ? Qt::RichText : Qt::PlainText);
    l->setAlignment(align | Qt::AlignVCenter);
    l->setGeometry(twips(x), twips(y), twips(w), twips(kBoxH));
    return l;
}

std::vector<QLabel*> layOutResultRows(QWidget* parent, int top, int step, const std::vector<ResultRow>& rows) {
    std::vector<QLabel*> captions;
    int y = top;
    for (const ResultRow& r : rows) {
        captions.push_back(caption(parent, r.caption, kRightX + 90, y, 1890));
        r.value->setGeometry(twips(kResultValueX), twips(y), twips(kResultValueW), twips(kBoxH));
        if (!r.unit.isEmpty()) caption(parent, r.unit, kResultUnitX, y, 1500, Qt::AlignLeft);
        y += step;
    }
    return captions;
}

}  // namespace quobix::lines::linelayout
