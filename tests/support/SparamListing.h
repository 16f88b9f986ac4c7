#pragma once
// The analyser set to a listing, as a user asks for it.
#include "QtTestSupport.h"
#include "sparam/calc/ParameterKeyNames.h"
#include "sparam/calc/ParameterTrees.h"
#include "sparam/frmInfo.h"
#include "sparam/frmSparam.h"

#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidgetItemIterator>

namespace quobix::test {

// The analyser on its first worked example, its note read, listing MAG and
// MSG alone, calculated.
inline void showListingOfMagAndMsg(sparam::frmSparam* analyser) {
    analyser->RunExample(1);
    if (auto* note = sparam::frmInfo::instance()) note->close();
    auto* listing = child<QRadioButton>(analyser, "optDisplay(1)");
    QTest::mouseClick(listing, Qt::LeftButton, {}, QPoint(6, listing->height() / 2));
    for (QTreeWidgetItemIterator it(analyser->tree(sparam::TreeTabular)); *it; ++it)
        sparam::frmSparam::setTicked(*it, false);
    for (const char* k : {sparam::pkey::GMAG, sparam::pkey::GMSG})
        sparam::frmSparam::setTicked(analyser->node(sparam::TreeTabular, k), true);
    QTest::mouseClick(child<QPushButton>(analyser, "cmdCalc"), Qt::LeftButton);
    QCoreApplication::processEvents();
}

}  // namespace quobix::test
