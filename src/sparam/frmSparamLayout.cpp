// The S-parameter window's controls and their layout: the tool bar on top,
// then a band of the data sets (with the buttons), the frequencies and the
// display type, and below it the parameter trees on the left and the display
// area on the right, with a border the user can move between them. The
// trees' column is as wide as their longest caption with its unit, so the
// display area takes the rest of the width. The body follows the window's
// size through layouts.
#include "core/RuntimeError.h"
#include "core/ui/ElidedLabel.h"
#include "core/ui/FocusFrame.h"
#include "core/ui/InputCheck.h"
#include "core/ui/Twips.h"
#include "shell/StatusInfoBar.h"
#include "sparam/SparamWindowShared.h"
#include "sparam/calc/ParameterTrees.h"
#include "sparam/frmSparam.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSplitter>
#include <QStackedLayout>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QToolBar>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

#include <algorithm>

namespace quobix::sparam {

namespace {

// The frequency boxes with their captions, one grid row each.
struct FrequencyRow {
    const char* labelName;
    const char* caption;
    const char* boxName;
};
const FrequencyRow kFrequencyRows[3] = {
    {"lblStart", "Start:", "txtStart"}, {"lblStop", "Stop:", "txtStop"}, {"lblStep", "Step:", "txtStep"}};

// optDisplay(0..6); the last stands for no choice and is never shown.
const char* const kDisplayCaptions[7] = {"View S-parameter file",
                                         "Tabular Listing",
                                         "Rectangular Plot",
                                         "Smith Chart",
                                         "Polar Plot",
                                         "Smith Chart:  Gain / Noise Circles",
                                         "temp"};

// The cursor read-outs above the charts, left to right.
struct ReadOutBox {
    const char* name;
    const char* text;
};
const ReadOutBox kReadOuts[5] = {
    {"txtSmithGamma", "G = "}, {"txtZNorm", "Zn = "}, {"txtYNorm", "Yn ="}, {"txtZ", "Z = "}, {"txtY", "Y ="}};

// Display areas, by DisplayKind.
const char* const kAreaNames[DisplayKindCount] = {"grdTabular", "peRectPlot", "peSmith", "pePolar", "peSmithCircles"};

}  // namespace

void frmSparam::build() {
    setBackground(QColor(213, 239, 226));
    if (auto* ret = client()->findChild<QPushButton*>(QStringLiteral("cmdReturnMainMenu"))) {
        ret->hide();
        ret->setEnabled(false);
    }

    auto* body = new QWidget(client());
    body->setObjectName(QStringLiteral("sparamBody"));
    // The body follows the client's size; it sets no size of its own to scroll to.
    body->setProperty(shell::kFillsClient, true);
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(twips(60), 0, twips(60), 0);
    column->setSpacing(twips(60));

    buildToolBar();
    column->addWidget(toolBar_);
    body->lower();

    auto* band = new QHBoxLayout;
    column->addLayout(band, 0);
    QVBoxLayout* bandColumns[3] = {new QVBoxLayout, new QVBoxLayout, new QVBoxLayout};
    for (QVBoxLayout* c : bandColumns) band->addLayout(c, 0);
    band->addStretch(1);
    buildDataSetFrame(body, bandColumns[0]);
    buildCommandButtons(body, bandColumns[0]);
    buildFrequencyFrame(body, bandColumns[1]);
    buildDisplayFrame(body, bandColumns[2]);
    for (QVBoxLayout* c : bandColumns) c->addStretch(1);

    auto* split = new QSplitter(Qt::Horizontal, body);
    split->setObjectName(QStringLiteral("splTreeGraph"));
    split->setChildrenCollapsible(false);
    column->addWidget(split, 1);
    buildTreeArea(body, split);
    buildGraphArea(body, split);
    split->setStretchFactor(0, 0);
    split->setStretchFactor(1, 1);
}

// One row per data set: its number, box, file name and colour stripe. The
// frame keeps one width whatever it shows (either title, any file name, the
// stripes shown or hidden), so the frames beside it stay where they are.
void frmSparam::buildDataSetFrame(QWidget* body, QVBoxLayout* column) {
    fraDataSets_ = new QGroupBox(kDataSetsCaption, body);
    fraDataSets_->setObjectName(QStringLiteral("fraDataSets"));
    auto* grid = new QGridLayout(fraDataSets_);
    for (int i = 1; i <= MaxDataSets; ++i) {
        auto* num = new QLabel(QStringLiteral("%1:").arg(i), fraDataSets_);
        num->setObjectName(QStringLiteral("Label%1").arg(i));
        auto* chk = new QCheckBox(fraDataSets_);
        chk->setObjectName(QStringLiteral("chkDataSets(%1)").arg(i));
        auto* lbl = new ElidedLabel(kNoFile, fraDataSets_);  // shows file names as they stand
        lbl->setObjectName(QStringLiteral("lblChkDataSets(%1)").arg(i));
        lbl->setMinimumWidth(twips(1900));
        auto* stripe = new QFrame(fraDataSets_);
        stripe->setObjectName(QStringLiteral("Line1(%1)").arg(i - 1));
        stripe->setFixedSize(twips(300), twips(45));
        stripe->setAutoFillBackground(true);
        QSizePolicy keepsRoom = stripe->sizePolicy();
        keepsRoom.setRetainSizeWhenHidden(true);
        stripe->setSizePolicy(keepsRoom);
        grid->addWidget(num, i, 0);
        grid->addWidget(chk, i, 1);
        grid->addWidget(lbl, i, 2);
        grid->addWidget(stripe, i, 3);
        chkDataSets_[static_cast<std::size_t>(i)] = chk;
        lblChkDataSets_[static_cast<std::size_t>(i)] = lbl;
        stripes_[static_cast<std::size_t>(i - 1)] = stripe;
        connect(chk, &QCheckBox::clicked, this, [this, i] { chkDataSets_Click(i); });
    }
    grid->setColumnStretch(2, 1);  // the names take what room the frame has over
    // As wide as the wider of its two titles needs (the load hint at opening).
    int width = 0;
    for (const QString& title : {kDataSetsCaption, kLoadHint}) {
        fraDataSets_->setTitle(title);
        width = std::max(width, fraDataSets_->minimumSizeHint().width());
    }
    fraDataSets_->setTitle(kDataSetsCaption);
    fraDataSets_->setMinimumWidth(width);
    column->addWidget(fraDataSets_);
}

// The two frequency modes over the three boxes; editing a box marks the data
// as changed, so the next Calculate interpolates again.
void frmSparam::buildFrequencyFrame(QWidget* body, QVBoxLayout* column) {
    fraFreq_ = new QGroupBox(QStringLiteral(" Frequency (MHz) "), body);
    fraFreq_->setObjectName(QStringLiteral("fraFreq"));
    auto* grid = new QGridLayout(fraFreq_);
    optFreq_[1] = new QRadioButton(QStringLiteral("Start-Stop"), fraFreq_);
    optFreq_[2] = new QRadioButton(QStringLiteral("Center-BW"), fraFreq_);
    for (int i = 1; i <= 2; ++i) {
        QRadioButton* mode = optFreq_[static_cast<std::size_t>(i)];
        mode->setObjectName(QStringLiteral("optFreq(%1)").arg(i));
        grid->addWidget(mode, 0, (i - 1) * 2, 1, 2);
        connect(mode, &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) optFreq_Click(i);
        });
    }
    QLabel* labels[3] = {};
    QLineEdit* boxes[3] = {};
    for (int r = 0; r < 3; ++r) {
        labels[r] = new QLabel(QString::fromLatin1(kFrequencyRows[r].caption), fraFreq_);
        labels[r]->setObjectName(QString::fromLatin1(kFrequencyRows[r].labelName));
        QLineEdit* box = boxes[r] = new QLineEdit(fraFreq_);
        box->setObjectName(QString::fromLatin1(kFrequencyRows[r].boxName));
        grid->addWidget(labels[r], r + 1, 0);
        grid->addWidget(box, r + 1, 1, 1, 3);
        connect(box, &QLineEdit::textChanged, this, [this, box] {
            model_.setDataChanged(true);
            ClearInvalidInput(box);
        });
    }
    lblStart_ = labels[0];
    lblStop_ = labels[1];
    lblStep_ = labels[2];
    txtStart_ = boxes[0];
    txtStop_ = boxes[1];
    txtStep_ = boxes[2];
    column->addWidget(fraFreq_);
}

void frmSparam::buildDisplayFrame(QWidget* body, QVBoxLayout* column) {
    fraDisplay_ = new QGroupBox(QStringLiteral(" Display Type"), body);
    fraDisplay_->setObjectName(QStringLiteral("fraDisplay"));
    auto* options = new QVBoxLayout(fraDisplay_);
    options->setSpacing(0);  // six options in a band no taller than the frequency frame
    for (int i = 0; i < 7; ++i) {
        auto* o = new QRadioButton(QString::fromLatin1(kDisplayCaptions[i]), fraDisplay_);
        o->setObjectName(QStringLiteral("optDisplay(%1)").arg(i));
        options->addWidget(o);
        optDisplay_[static_cast<std::size_t>(i)] = o;
        connect(o, &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) optDisplay_Click(i);
        });
    }
    optDisplay_[6]->hide();
    column->addWidget(fraDisplay_);
}

// Calculate, Clear and the hidden Test button, side by side.
void frmSparam::buildCommandButtons(QWidget* body, QVBoxLayout* column) {
    auto* buttons = new QHBoxLayout;
    cmdCalc_ = new QPushButton(QStringLiteral("&Calculate [F4]"), body);
    cmdCalc_->setObjectName(QStringLiteral("cmdCalc"));
    clearButton_ = new QPushButton(QStringLiteral("Clea&r"), body);
    clearButton_->setObjectName(QStringLiteral("Command3"));
    testButton_ = new QPushButton(QStringLiteral("&Test"), body);
    testButton_->setObjectName(QStringLiteral("Command2"));
    buttons->addWidget(cmdCalc_);
    buttons->addWidget(clearButton_);
    buttons->addWidget(testButton_);
    connect(cmdCalc_, &QPushButton::clicked, this, [this] { CalculateDisplay(); });
    connect(clearButton_, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(testButton_, &QPushButton::clicked, this, [this] { Command2_Click(); });
    column->addLayout(buttons);
}

// The six parameter trees, stacked; one is visible at a time. The column is
// as wide as the widest tree needs to show every caption whole.
void frmSparam::buildTreeArea(QWidget* body, QSplitter* split) {
    picTree_ = new QWidget(body);
    picTree_->setObjectName(QStringLiteral("picTree"));
    auto* stack = new QStackedLayout(picTree_);
    stack->setStackingMode(QStackedLayout::StackAll);
    for (int i = 0; i < TreeCount; ++i) {
        auto* t = new QTreeWidget(picTree_);
        t->setObjectName(QStringLiteral("SSTree(%1)").arg(i));
        t->setColumnCount(2);
        t->setHeaderHidden(true);
        t->header()->setStretchLastSection(true);
        t->header()->setSectionResizeMode(0, QHeaderView::Interactive);
        t->header()->setMinimumSectionSize(1);
        t->setFrameShape(QFrame::StyledPanel);
        QPalette p = t->palette();
        p.setColor(QPalette::Base, Qt::white);
        t->setPalette(p);
        frameTheFocus(t);
        t->hide();
        trees_[static_cast<std::size_t>(i)] = t;
        stack->addWidget(t);
        buildTree(i);
        connect(t, &QTreeWidget::itemClicked, this, [this, i](QTreeWidgetItem* item, int) { SSTree_Click(i, item); });
    }
    int width = 0;
    for (QTreeWidget* t : trees_) width = std::max(width, fitTreeColumns(t));
    const QMargins margins = stack->contentsMargins();
    picTree_->setMinimumWidth(width + margins.left() + margins.right());
    split->addWidget(picTree_);
}

// Sets the caption column of tree t as wide as its widest caption and gives
// the width the tree needs to show every caption and unit whole.
int frmSparam::fitTreeColumns(QTreeWidget* t) {
    QAbstractItemDelegate* delegate = t->itemDelegate();
    int captions = 0, units = 0, spanned = 0;
    for (QTreeWidgetItemIterator it(t); *it; ++it) {
        QTreeWidgetItem* item = *it;
        int depth = t->rootIsDecorated() ? 1 : 0;
        for (QTreeWidgetItem* p = item->parent(); p; p = p->parent()) ++depth;
        QStyleOptionViewItem option;
        option.initFrom(t);
        const int caption = depth * t->indentation() + delegate->sizeHint(option, t->indexFromItem(item, 0)).width();
        if (item->isFirstColumnSpanned()) {
            spanned = std::max(spanned, caption);
        } else {
            captions = std::max(captions, caption);
            units = std::max(units, delegate->sizeHint(option, t->indexFromItem(item, 1)).width());
        }
    }
    t->setColumnWidth(0, captions);
    t->setColumnWidth(1, units);  // a hidden header does not stretch its last section
    const int scrollBar = t->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, t);
    return std::max(spanned, captions + units) + 2 * t->frameWidth() + scrollBar + 6;
}

// The display area: the read-outs above, the file viewer and the display
// routines' areas stacked below.
void frmSparam::buildGraphArea(QWidget* body, QSplitter* split) {
    picGraph_ = new QFrame(body);
    picGraph_->setObjectName(QStringLiteral("picGraph"));
    picGraph_->setFrameShape(QFrame::Box);
    auto* graphColumn = new QVBoxLayout(picGraph_);
    // Close to the frame, so that the charts get all the room there is.
    graphColumn->setContentsMargins(3, 3, 3, 3);
    graphColumn->setSpacing(3);
    buildReadOuts(graphColumn);
    buildDisplayAreas(graphColumn);
    split->addWidget(picGraph_);
}

void frmSparam::buildReadOuts(QVBoxLayout* graphColumn) {
    auto* readOuts = new QHBoxLayout;
    QLineEdit* boxes[5] = {};
    for (int i = 0; i < 5; ++i) {
        boxes[i] = new QLineEdit(QString::fromLatin1(kReadOuts[i].text), picGraph_);
        boxes[i]->setObjectName(QString::fromLatin1(kReadOuts[i].name));
        boxes[i]->setReadOnly(true);
        readOuts->addWidget(boxes[i]);
    }
    txtSmithGamma_ = boxes[0];
    txtZNorm_ = boxes[1];
    txtYNorm_ = boxes[2];
    txtZ_ = boxes[3];
    txtY_ = boxes[4];
    graphColumn->addLayout(readOuts);
}

void frmSparam::buildDisplayAreas(QVBoxLayout* graphColumn) {
    auto* areaStack = new QStackedLayout;
    areaStack->setStackingMode(QStackedLayout::StackAll);
    rtbFileViewer_ = new QPlainTextEdit(picGraph_);
    rtbFileViewer_->setObjectName(QStringLiteral("rtbFileViewer"));
    rtbFileViewer_->setReadOnly(true);
    rtbFileViewer_->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont mono = rtbFileViewer_->font();
    mono.setFamily(QStringLiteral("monospace"));
    mono.setStyleHint(QFont::Monospace);
    mono.setPointSize(10);
    rtbFileViewer_->setFont(mono);
    rtbFileViewer_->hide();
    areaStack->addWidget(rtbFileViewer_);
    const ReadOutBoxes boxes{txtSmithGamma_, txtZNorm_, txtYNorm_};
    for (int k = 0; k < DisplayKindCount; ++k) {
        auto& r = displays_.routines[static_cast<std::size_t>(k)];
        QWidget* a = r->createArea(picGraph_);
        a->setObjectName(QString::fromLatin1(kAreaNames[k]));
        a->hide();
        r->attachReadOuts(boxes);
        areas_[static_cast<std::size_t>(k)] = a;
        areaStack->addWidget(a);
    }
    picSplash_ = new QLabel(picGraph_);
    picSplash_->setObjectName(QStringLiteral("picSplash"));
    picSplash_->hide();
    graphColumn->addLayout(areaStack, 1);
}

// Fills tree index from its node table: bold, expanded root and categories,
// leaves with a check box and their unit in the second column.
void frmSparam::buildTree(int index) {
    QTreeWidget* t = tree(index);
    try {
        for (const TreeNode& n : TreeNodes(index)) {
            const QString caption = QString::fromUtf8(n.caption.c_str());
            // The unit goes in its own column, whether a tab or a run of
            // blanks stands before it, so that all units line up.
            static const QRegularExpression beforeUnit(QStringLiteral("\t| {2,}(?=\\()"));
            const QRegularExpressionMatch unit = beforeUnit.match(caption);
            const int tab = unit.hasMatch() ? static_cast<int>(unit.capturedStart()) : -1;
            QStringList cols{tab < 0 ? caption : caption.left(tab)};
            if (tab >= 0) cols << caption.mid(unit.capturedEnd());
            QTreeWidgetItem* item = nullptr;
            if (n.parent.empty()) {
                item = new QTreeWidgetItem(t, cols);
            } else {
                QTreeWidgetItem* parent = node(index, n.parent);
                if (!parent) rterr::raise(rterr::SubscriptRange);
                item = new QTreeWidgetItem(parent, cols);
            }
            item->setData(0, KeyRole, QString::fromStdString(n.key));
            if (tab >= 0) item->setData(1, KeyRole, unit.captured());  // what stood between name and unit
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            if (NodeLevel(n) < 3) {
                QFont f = item->font(0);
                f.setBold(true);
                item->setFont(0, f);
                item->setExpanded(true);
                item->setFirstColumnSpanned(true);
            } else {
                item->setCheckState(0, Qt::Unchecked);
                if (tab < 0) item->setFirstColumnSpanned(true);  // no unit: the whole width
            }
        }
        t->expandAll();
    } catch (const std::exception& e) {
        showRuntimeError(("Error SP" + std::to_string(31 + index) + " - ").c_str(), e);
    }
}

bool frmSparam::eventFilter(QObject* watched, QEvent* event) {
    const bool handled = CalculatorWindow::eventFilter(watched, event) || treeKey(watched, event);
    if (watched == client() && event->type() == QEvent::Resize) placeBody();
    return handled;
}

void frmSparam::placeBody() {
    auto* body = client()->findChild<QWidget*>(QStringLiteral("sparamBody"), Qt::FindDirectChildrenOnly);
    if (!body) return;
    const int barHeight = statusBar() ? statusBar()->height() : 0;
    body->setGeometry(0, 0, client()->width(), std::max(0, client()->height() - barHeight));
}

}  // namespace quobix::sparam
