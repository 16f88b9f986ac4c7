#include "tools/frmConstants.h"

#include "core/NumberText.h"
#include "core/ui/TabOrder.h"
#include "core/ui/Twips.h"
#include "tools/calc/Constants.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

namespace quobix::tools {

namespace {
const std::vector<Placement> kControls = {
    {"lblTitle", Ctl::Label, 240, 120, 6000, 480, "Engineering Constants", "", {}, Bold},
    {"lblListHeading", Ctl::Label, 240, 760, 5200, 280, "Engineering Constant", "", {}, Bold},
    {"lstConstants", Ctl::List, 240, 1040, 5200, 2500},
    {"lblSymbol", Ctl::Label, 5600, 1040, 1500, 300},
    {"lblConstantName", Ctl::Caption, 240, 3800, 3500, 300},
    {"lblEqualSign", Ctl::Label, 3760, 3800, 200, 300, "=", "", {}, AlignCenter},
    {"txtConstant", Ctl::Edit, 4000, 3800, 2300, 300},
    {"lblUnits", Ctl::Label, 6380, 3800, 1850, 300},
    {"Command1", Ctl::Button, 8300, 3760, 2800, 380, "Copy constant to clipboard"},
    {"Label2", Ctl::Label, 240, 4400, 1500, 280, "Comments:"},
    {"lblConstantComments", Ctl::Label, 240, 4700, 8600, 900},
};
}  // namespace

frmConstants::frmConstants(QWidget* parent) : CalculatorWindow({.statusPanels = 1}, parent) {
    setObjectName(QStringLiteral("frmConstants"));
    setWindowTitle(QStringLiteral("Engineering Constants"));
    setBackground(QColor(244, 244, 229));
    const PlacedControls c = place(kControls);
    QFont title = c.get<QLabel>("lblTitle")->font();
    title.setPointSize(14);
    c.get<QLabel>("lblTitle")->setFont(title);
    lstConstants_ = c.get<QListWidget>("lstConstants");
    nameFirstFocus(this, QStringLiteral("lstConstants"));  // the window comes to its list
    txtConstant_ = c.get<QLineEdit>("txtConstant");
    lblConstantName_ = c.get<QLabel>("lblConstantName");
    lblEqualSign_ = c.get<QLabel>("lblEqualSign");
    lblUnits_ = c.get<QLabel>("lblUnits");
    lblConstantComments_ = c.get<QLabel>("lblConstantComments");
    lblConstantComments_->setWordWrap(true);
    lblConstantComments_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblSymbol_ = c.get<QLabel>("lblSymbol");

    lstConstants_->setFont(QFont(QStringLiteral("Arial"), 9));
    QPalette p = lstConstants_->palette();
    p.setColor(QPalette::Base, QColor(223, 238, 255));
    p.setColor(QPalette::Highlight, QColor(200, 200, 200));
    p.setColor(QPalette::HighlightedText, Qt::black);
    lstConstants_->setPalette(p);
    connect(lstConstants_, &QListWidget::currentRowChanged, this, &frmConstants::showRow);
    // A click on the row already selected shows it too.
    connect(lstConstants_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { showRow(lstConstants_->row(item)); });
    connect(c.get<QPushButton>("Command1"), &QPushButton::clicked, this, &frmConstants::copyConstant);
    addHelpItem(QStringLiteral("menHelpConstants"), QStringLiteral("Engineering Constants &Help"));
}

void frmConstants::loadWindow() {
    {
        // The first row is selected at load; the value appears with the first selection.
        const QSignalBlocker quiet(lstConstants_);
        lstConstants_->clear();
        for (const EngineeringConstant& k : EngineeringConstants()) lstConstants_->addItem(QString::fromUtf8(k.name));
        lstConstants_->setCurrentRow(0);
    }
    txtConstant_->clear();
    lblConstantName_->clear();
    lblUnits_->clear();
    lblConstantComments_->clear();
    lblSymbol_->clear();
    lblEqualSign_->setVisible(false);
}

void frmConstants::showRow(int row) {
    const auto table = EngineeringConstants();
    if (row < 0 || row >= static_cast<int>(table.size())) return;  // no row selected: nothing to show
    const EngineeringConstant& k = table[static_cast<std::size_t>(row)];
    txtConstant_->setText(QString::fromStdString(CStr(k.value)));
    lblConstantName_->setText(QString::fromUtf8(k.name));
    lblUnits_->setText(QString::fromUtf8(k.units));
    lblConstantComments_->setText(QString::fromUtf8(k.comment));
    lblEqualSign_->setVisible(true);
}

void frmConstants::copyConstant() {
    QClipboard* clip = QApplication::clipboard();
    clip->clear();
    clip->setText(txtConstant_->text());
}

}  // namespace quobix::tools
