// The S-parameter window's parameter trees, the display-type choice and the
// frequency entry that goes with it.
#include "sparam/SparamWindowShared.h"
#include "sparam/calc/ParameterKeys.h"
#include "sparam/calc/ParameterTrees.h"
#include "sparam/frmSparam.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTreeWidget>

namespace quobix::sparam {

namespace {

void setBoxColour(QLineEdit* box, const QColor& c) {
    QPalette p = box->palette();
    p.setColor(QPalette::Base, c);
    box->setPalette(p);
}

}  // namespace

// ---------------------------------------------------------------------------
// Nodes

QTreeWidgetItem* frmSparam::node(int treeIndex, const std::string& key) const {
    const QString k = QString::fromStdString(key);
    for (QTreeWidgetItemIterator it(tree(treeIndex)); *it; ++it)
        if ((*it)->data(0, KeyRole).toString() == k) return *it;
    return nullptr;
}

std::string frmSparam::keyOf(const QTreeWidgetItem* n) {
    return n ? n->data(0, KeyRole).toString().toStdString() : std::string();
}

std::string frmSparam::captionOf(const QTreeWidgetItem* n) {
    if (!n) return {};
    QString c = n->text(0);
    if (!n->text(1).isEmpty()) {
        const QVariant between = n->data(1, KeyRole);
        c += (between.isValid() ? between.toString() : QStringLiteral("\t")) + n->text(1);
    }
    return c.toStdString();
}

bool frmSparam::isTicked(const QTreeWidgetItem* n) { return n && n->checkState(0) == Qt::Checked; }
void frmSparam::setTicked(QTreeWidgetItem* n, bool ticked) {
    if (n) n->setCheckState(0, ticked ? Qt::Checked : Qt::Unchecked);
}

int frmSparam::GetIndentation(const QTreeWidgetItem* n) {
    int level = 0;
    for (; n; n = n->parent()) ++level;
    return level;
}

// Clears every leaf of every tree (the examples and the Test button start so).
void frmSparam::clearAllTicks() {
    for (int i = 0; i < TreeCount; ++i)
        for (QTreeWidgetItemIterator it(tree(i)); *it; ++it)
            if (GetIndentation(*it) == 3) setTicked(*it, false);
}

// ---------------------------------------------------------------------------
// Trees

void frmSparam::ShowParameterTree(const std::string& displayType) {
    try {
        const int index = TreeIndexOf(displayType);
        if (index < 0) return;
        if (index == TreeText)
            for (int k = 1; k <= MaxDataSets; ++k)
                if (auto* n = node(TreeText, dataFileKey(k))) n->setDisabled(!model_.data().DataSets(k).Loaded);
        for (const std::string& cat : CategoriesExpandedOnShow(index))
            if (auto* n = node(index, cat)) n->setExpanded(true);
        if (auto* root = node(index, RootKey)) tree(index)->setCurrentItem(root);
        for (int i = 0; i < TreeCount; ++i) tree(i)->setVisible(i == index);
    } catch (const std::exception& e) {
        showRuntimeError("Error SP29 - ", e);
    }
}

void frmSparam::EnableTreeNodes() {
    const Selection& sel = model_.selection();
    for (int i = 0; i < TreeText; ++i)
        for (QTreeWidgetItemIterator it(tree(i)); *it; ++it)
            (*it)->setDisabled(
                !LeafEnabled(keyOf(*it), sel.OnePortSelected, sel.NoiseDataAvailable, !(*it)->isDisabled()));
}

void frmSparam::SSTree_Click(int index, QTreeWidgetItem* n) {
    try {
        if (GetIndentation(n) < 3 || n->isDisabled()) return;
        setTicked(n, !isTicked(n));
        const std::string key = keyOf(n);
        for (int k = 1; k <= MaxDataSets; ++k) {
            if (key != dataFileKey(k)) continue;
            // One data file at a time.
            for (int o = 1; o <= MaxDataSets; ++o)
                if (o != k) setTicked(node(index, dataFileKey(o)), false);
            if (model_.data().DataSets(k).Loaded) ViewDataFile(k);
            return;
        }
    } catch (const std::exception& e) {
        showRuntimeError("Error SP26 - ", e);
    }
}

bool frmSparam::treeKey(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* k = static_cast<QKeyEvent*>(event);
    if (k->key() != Qt::Key_Space || k->modifiers() != Qt::NoModifier) return false;
    for (int i = 0; i < TreeCount; ++i)
        if (watched == tree(i) && tree(i)->currentItem()) {
            emit tree(i)->itemClicked(tree(i)->currentItem(), 0);
            return true;
        }
    return false;
}

// ---------------------------------------------------------------------------
// Display type and frequency entry

void frmSparam::optDisplay_Click(int index) {
    ShowStatus();
    if (index < 0 || index > 6) return;
    try {
        if (index <= 5) {
            const int treeIndex = index == 0 ? TreeText : index - 1;
            const std::string name = DisplayTypeName(treeIndex);
            rtbFileViewer_->setVisible(index == 0);
            for (int k = 0; k < DisplayKindCount; ++k) areas_[static_cast<std::size_t>(k)]->setVisible(index == k + 1);
            ShowParameterTree(name);
            SetFrequencyEntry(name);
            const bool smith = index == 3 || index == 5;
            txtSmithGamma_->setVisible(smith);
            txtZNorm_->setVisible(smith);
            txtYNorm_->setVisible(smith);
            txtZ_->hide();
            txtY_->hide();
        }
        hidePlaceholder();
    } catch (const std::exception&) {
        // The status was shown above and the next Calculate shows its own, so
        // a failure here has nowhere to go: the display stays as far as it got.
    }
}

void frmSparam::SetFrequencyEntry(const std::string& name) {
    const QColor grey(200, 200, 200);
    auto boxes = [&](bool on) {
        for (QLineEdit* b : {txtStop_, txtStep_}) {
            b->setEnabled(on);
            setBoxColour(b, on ? QColor(Qt::white) : grey);
        }
        lblStop_->setEnabled(on);
        lblStep_->setEnabled(on);
    };
    // In Center-BW mode the first box is the center whatever the display.
    const QString firstLabel = optFreq_[2]->isChecked() ? QStringLiteral("Center:") : QStringLiteral("Start:");
    if (name == "Tabular") {
        optFreq_[1]->setText(QStringLiteral("Start-Stop"));
        optFreq_[1]->setEnabled(true);
        optFreq_[2]->setEnabled(false);
        boxes(true);
        lblStart_->setText(firstLabel);
    } else if (name == "Rectangular" || name == "Smith" || name == "Polar") {
        optFreq_[1]->setText(QStringLiteral("Start-Stop"));
        optFreq_[2]->setEnabled(true);
        boxes(true);
        lblStart_->setText(firstLabel);
    } else if (name == "SmithCircles") {
        optFreq_[1]->setText(QStringLiteral("Single"));
        optFreq_[1]->setEnabled(true);
        optFreq_[2]->setEnabled(false);
        boxes(false);
        lblStart_->setText(QStringLiteral("Freq:"));
    }
}

void frmSparam::optFreq_Click(int index) {
    if (index == 1) {
        lblStart_->setText(QStringLiteral("Start:"));
        lblStop_->setText(QStringLiteral("Stop:"));
        lblStep_->setText(QStringLiteral("Step:"));
    } else if (index == 2) {
        lblStart_->setText(QStringLiteral("Center:"));
        lblStop_->setText(QStringLiteral("BW:"));
        lblStep_->setText(QStringLiteral("Points:"));
    }
    model_.setDataChanged(true);
}

}  // namespace quobix::sparam
