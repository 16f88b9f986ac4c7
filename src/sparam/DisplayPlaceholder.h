#pragma once
// An empty display area for a display type whose routine is not built in:
// run() only marks the data sets and reports nothing.
#include "sparam/DisplayRoutines.h"
#include "sparam/calc/AnalysisModel.h"

#include <QFrame>

namespace quobix::sparam {

class PlaceholderDisplay : public DisplayRoutine {
public:
    QWidget* createArea(QWidget* parent) override {
        auto* f = new QFrame(parent);
        f->setAutoFillBackground(true);
        return f;
    }
    Verdicts run(AnalysisModel& model, int& /*traceCount*/) override {
        model.markSkippedDataSets();
        return {};
    }
};

}  // namespace quobix::sparam
