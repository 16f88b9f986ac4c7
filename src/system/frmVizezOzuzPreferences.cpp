#include "system/frmVizezOzuzPreferences.h"

#include "core/NumberText.h"
#include "core/RuntimeError.h"
#include "core/ui/InputCheck.h"
#include "core/ui/Twips.h"
#include "shell/DialogFrame.h"
#include "shell/SingleWindow.h"
#include "system/CascadeSettings.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace quobix::system {
namespace {

QPointer<frmVizezOzuzPreferences> openOne;

QLabel* label(QWidget* parent, const char* name, const QString& text, int left, int top, int width, int height) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setGeometry(twips(left), twips(top), twips(width), twips(height));
    return l;
}

// The largest limit the 16-bit stage count can hold.
constexpr double kLargestLimit = 32767;

}  // namespace

frmVizezOzuzPreferences::frmVizezOzuzPreferences(CascadeSettings* settings, QWidget* parent)
    : QWidget(parent, Qt::Window), settings_(settings) {
    setObjectName(QStringLiteral("frmVizezOzuzPreferences"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("VizezOzuz"));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(250, 250, 200));
    setPalette(p);
    setFixedSize(twips(4800), twips(3420));

    QLabel* heading = label(this, "Label2", QStringLiteral("Maximum Number of Stages Allowed"), 240, 180, 4320, 255);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    heading->setAlignment(Qt::AlignCenter);
    label(this, "Label1", QStringLiteral("Current setting = "), 600, 600, 1800, 255)->setAlignment(Qt::AlignRight);
    lblCurrentMaxStages_ =
        label(this, "lblCurrentMaxStages", QString::number(settings ? settings->maxStages : 0), 2460, 600, 1200, 255);
    label(this, "Label4", QStringLiteral("New setting = "), 600, 990, 1800, 255)->setAlignment(Qt::AlignRight);
    txtNewMaxStages_ = new QLineEdit(this);
    txtNewMaxStages_->setObjectName(QStringLiteral("txtNewMaxStages"));
    txtNewMaxStages_->setGeometry(twips(2460), twips(950), twips(900), twips(285));
    QLabel* note = label(this, "Label3",
                         QStringLiteral("NOTE: Maximum number of stages is limited by available computer resources "
                                        "(memory). Exceeding memory will result in the famous Windows® GFP. (256 MB "
                                        "RAM will typically handle approximately 7000 stages.)"),
                         240, 1400, 4320, 1200);
    note->setWordWrap(true);
    auto* cmdSet = new QPushButton(QStringLiteral("Set New Limit"), this);
    cmdSet->setObjectName(QStringLiteral("Command2"));
    cmdSet->setGeometry(twips(840), twips(2820), twips(1400), twips(360));
    auto* cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancelMaxStages"));
    cmdCancel->setGeometry(twips(2560), twips(2820), twips(1400), twips(360));
    shell::makeDialogFrame(this, cmdSet, 0, cmdCancel);

    connect(cmdSet, &QPushButton::clicked, this, &frmVizezOzuzPreferences::setNewLimit);
    connect(cmdCancel, &QPushButton::clicked, this, &QWidget::close);
    connect(txtNewMaxStages_, &QLineEdit::textChanged, this, [this] { ClearInvalidInput(txtNewMaxStages_); });
}

frmVizezOzuzPreferences* frmVizezOzuzPreferences::showWindow(CascadeSettings* settings, QWidget* over) {
    if (!openOne) {
        openOne = new frmVizezOzuzPreferences(settings);
        shell::placeOver(openOne, over);
    }
    return shell::ShowSingleWindow(openOne);
}

void frmVizezOzuzPreferences::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    shell::focusAsTabWould(this);
}

frmVizezOzuzPreferences* frmVizezOzuzPreferences::openWindow() { return openOne.data(); }

void frmVizezOzuzPreferences::setNewLimit() {
    const QString text = txtNewMaxStages_->text();
    if (!CheckInput(text, txtNewMaxStages_, false)) return;
    if (!CheckRange(text, 0, 1e300, false, QString(), txtNewMaxStages_)) return;
    // The stage count is a 16-bit number: a larger limit could never be used.
    if (!CheckRange(text, 0, kLargestLimit, false, QString(), txtNewMaxStages_)) return;
    try {
        const std::int16_t limit = rt::CInt(ParseNumber(text.toStdString()).value_or(0));
        if (settings_) settings_->maxStages = limit;
    } catch (const RuntimeError&) {
        return;  // rounds beyond 16 bits: the limit stays
    }
    close();
}

}  // namespace quobix::system
