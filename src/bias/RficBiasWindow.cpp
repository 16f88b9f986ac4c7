#include "bias/RficBiasWindow.h"

#include "bias/PartPicture.h"
#include "bias/calc/RficBiasRules.h"
#include "core/platform/MessageBox.h"
#include "core/ui/ChoiceList.h"
#include "core/ui/MultiColumnCombo.h"
#include "core/ui/Twips.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

#include <stdexcept>

namespace quobix::bias {

namespace {
const char* const kUnitCodes[] = {"GHz", "MHz", "kHz", "Hz"};
}

RficBiasWindow::RficBiasWindow(const Identity& id, const std::vector<Placement>& ownRows, QWidget* parent)
    : CalculatorWindow({}, parent) {
    setBackground(background());
    QMenu* calc = addMenu(QStringLiteral("mnuCalculate"), QStringLiteral("&Calculate"));
    mnuCalculateBias_ = calc->addAction(QStringLiteral("&Calculate"));
    mnuCalculateBias_->setObjectName(QStringLiteral("mnuCalculateBias"));
    // F4 itself is the frame's key; the shortcut only labels the item.
    mnuCalculateBias_->setShortcut(QKeySequence(Qt::Key_F4));
    mnuCalculateBias_->setShortcutContext(Qt::WidgetShortcut);
    connect(mnuCalculateBias_, &QAction::triggered, this, [this] { CalculateBias(); });

    QMenu* select = addMenu(QStringLiteral("mnuSelectParameters"), QStringLiteral("&Select Parameters"));
    mnuSelectFreqUnits_ = select->addAction(QStringLiteral("&Frequency Units"));
    mnuSelectFreqUnits_->setObjectName(QStringLiteral("mnuSelectFreqUnits"));
    cin_.menu = select->addAction(QStringLiteral("&Cin included"));
    cin_.menu->setObjectName(QStringLiteral("mnuParametersCin"));
    cout_.menu = select->addAction(QStringLiteral("Cou&t included"));
    cout_.menu->setObjectName(QStringLiteral("mnuParametersCout"));
    for (QAction* a : {cin_.menu, cout_.menu}) a->setCheckable(true);
    // Qt flips a checkable item before it reports the trigger: the state it
    // reports is "not the check mark the user saw", which is the new state.
    connect(cin_.menu, &QAction::triggered, this, [this](bool nowChecked) {
        CinIncluded_ = nowChecked;
        SetCinIncluded(CinIncluded_);
    });
    connect(cout_.menu, &QAction::triggered, this, [this](bool nowChecked) {
        CoutIncluded_ = nowChecked;
        SetCoutIncluded(CoutIncluded_);
    });
    addHelpItem(QString::fromLatin1(id.helpItemName), QString::fromLatin1(id.helpItemText));

    setObjectName(QString::fromLatin1(id.objectName));
    setWindowTitle(QString::fromLatin1(id.windowTitle));
    std::vector<Placement> rows = rficlayout::drawingRows(id.drawing);
    rows.insert(rows.end(), ownRows.begin(), ownRows.end());
    placed_ = place(rows);
    placeShared(placed_);
}

void RficBiasWindow::placeShared(const PlacedControls& c) {
    QLabel* title = c.get<QLabel>("lblTitle");
    QFont f = title->font();
    f.setPointSizeF(f.pointSizeF() * 1.4);
    title->setFont(f);
    placeCapacitorPictures(rficlayout::x(105), rficlayout::y(145), rficlayout::x(345), rficlayout::y(145));
    wireShared(c);
    txtFreqLow_ = c.get<QLineEdit>("txtFreqLow");
    txtZ0_ = c.get<QLineEdit>("txtZ0");
    lblCin_ = c.get<QLabel>("lblCin");
    lblCinUnits_ = c.get<QLabel>("lblCinUnits");
    lblCout_ = c.get<QLabel>("lblCout");
    lblCoutUnits_ = c.get<QLabel>("lblCoutUnits");
    lblRfcUnits_ = c.get<QLabel>("lblRfcUnits");
    lblCbypass_ = c.get<QLabel>("lblCbypass");
    lblCbUnits_ = c.get<QLabel>("lblCbUnits");
}

void RficBiasWindow::placeCapacitorPictures(int cinLeft, int cinTop, int coutLeft, int coutTop) {
    struct Pic {
        const char* name;
        const char* resource;
        int left, top;
    };
    const Pic pics[] = {
        {"imgCinCap", ":/pictures/part-cap-series.svg", cinLeft, cinTop},
        {"imgCinSC", ":/pictures/part-short-series.svg", cinLeft, cinTop},
        {"imgCoutCap", ":/pictures/part-cap-series.svg", coutLeft, coutTop},
        {"imgCoutSC", ":/pictures/part-short-series.svg", coutLeft, coutTop},
    };
    for (const Pic& p : pics) {
        auto* w = new PartPicture(QString::fromLatin1(p.name), QString::fromLatin1(p.resource), client());
        w->setGeometry(twips(p.left), twips(p.top), twips(450), twips(450));
        w->raise();
    }
}

void RficBiasWindow::wireShared(const PlacedControls& c) {
    cmdCalculate_ = c.get<QPushButton>("cmdCalculate");
    connect(cmdCalculate_, &QPushButton::clicked, this, [this] { CalculateBias(); });
    connect(c.get<QPushButton>("cmdReadIMnote"), &QPushButton::clicked, this, [] {
        platform::MsgBox(kCbNoteText, platform::MsgButtons::OK, platform::MsgIcon::None, kCbNoteTitle);
    });
    const char* optNames[] = {"optLoss(0)", "optLoss(1)", "optLoss(2)", "optLoss(3)"};
    // The design-rule frame and its options share the window's colour.
    QPalette face = c.get<QWidget>("fraDesignRules")->palette();
    face.setColor(QPalette::Window, background());
    c.get<QWidget>("fraDesignRules")->setPalette(face);
    for (std::size_t i = 0; i < 4; ++i) {
        optLoss_[i] = c.get<QRadioButton>(optNames[i]);
        optLoss_[i]->setPalette(face);
    }
    wireCapacitors(c);
    wireUnitList(c);
}

void RficBiasWindow::wireCapacitors(const PlacedControls& c) {
    auto part = [this](const char* name) {
        auto* p = client()->findChild<PartPicture*>(QString::fromLatin1(name));
        if (!p) throw std::out_of_range(std::string("no part picture ") + name);
        return p;
    };
    cin_.cap = part("imgCinCap");
    cin_.shortWire = part("imgCinSC");
    cin_.value = c.get<QLabel>("lblCin");
    cin_.equal = c.get<QLabel>("lblCinEqual");
    cin_.units = c.get<QLabel>("lblCinUnits");
    cout_.cap = part("imgCoutCap");
    cout_.shortWire = part("imgCoutSC");
    cout_.value = c.get<QLabel>("lblCout");
    cout_.equal = c.get<QLabel>("lblCoutEqual");
    cout_.units = c.get<QLabel>("lblCoutUnits");
    connect(cin_.cap, &PartPicture::clicked, this, [this] {
        CinIncluded_ = false;
        SetCinIncluded(CinIncluded_);
    });
    connect(cin_.shortWire, &PartPicture::clicked, this, [this] {
        CinIncluded_ = true;
        SetCinIncluded(CinIncluded_);
    });
    connect(cout_.cap, &PartPicture::clicked, this, [this] {
        CoutIncluded_ = false;
        SetCoutIncluded(CoutIncluded_);
    });
    connect(cout_.shortWire, &PartPicture::clicked, this, [this] {
        CoutIncluded_ = true;
        SetCoutIncluded(CoutIncluded_);
    });
}

void RficBiasWindow::wireUnitList(const PlacedControls& c) {
    // The unit list: every row change stores the row's code; closing moves on
    // to Calculate; Enter takes the row, Esc goes back to the row the list
    // opened on. Rows are "GHz", "MHz", "kHz", "Hz" in one column of Arial.
    cbofpFreqUnits_ = c.get<MultiColumnCombo>("cbofpFreqUnits");
    cbofpFreqUnits_->setFont(QFont(QStringLiteral("Arial"), 8));
    cbofpFreqUnits_->setColumnCount(1);
    cbofpFreqUnits_->setCaptionsVisible(false);
    cbofpFreqUnits_->setColumnWidthUnits(0, 8);
    // Rows first: adding the first row selects it, before anyone listens.
    for (const char* code : kUnitCodes) cbofpFreqUnits_->addRow(QString::fromLatin1(code));
    wireChoiceList(
        cbofpFreqUnits_, this, SavedListIndex_,
        [this] {
            storeUnitCode();
            freqUnitsShown();
        },
        [this] { storeUnitCode(); }, [this] { cmdCalculate_->setFocus(); });
    connect(mnuSelectFreqUnits_, &QAction::triggered, this, [this] {
        cbofpFreqUnits_->setFocus();
        cbofpFreqUnits_->setListOpen(true);
    });
}

void RficBiasWindow::storeUnitCode() {
    const int row = cbofpFreqUnits_->selectedRow();
    if (row >= 0 && row < 4) FreqUnits_ = kUnitCodes[row];
}

void RficBiasWindow::loadShared() {
    optLoss_[0]->setChecked(true);
    for (std::size_t i = 0; i < 4; ++i) LossTable_[i] = kLossTable[i];
    cbofpFreqUnits_->setSelectedRow(1);
    storeUnitCode();
    freqUnitsShown();
}

void RficBiasWindow::includeBothCapacitors() {
    CinIncluded_ = true;
    SetCinIncluded(CinIncluded_);
    CoutIncluded_ = true;
    SetCoutIncluded(CoutIncluded_);
}

float RficBiasWindow::selectedLoss() {
    for (std::size_t i = 0; i < 4; ++i)
        if (optLoss_[i]->isChecked()) LossDB_ = LossTable_[i];
    return LossDB_;
}

void RficBiasWindow::emptyCapacitorResults() {
    for (QLabel* l : {lblCin_, lblCinUnits_, lblCout_, lblCoutUnits_, lblCbypass_, lblCbUnits_}) l->clear();
}

void RficBiasWindow::copyCinToCout() {
    lblCout_->setText(lblCin_->text());
    lblCoutUnits_->setText(lblCinUnits_->text());
}

void RficBiasWindow::showCapacitor(const CapacitorParts& parts, bool included) {
    parts.menu->setChecked(included);
    parts.cap->setVisible(included);
    parts.shortWire->setVisible(!included);
    for (QLabel* l : {parts.value, parts.equal, parts.units}) l->setVisible(included);
}

void RficBiasWindow::SetCinIncluded(bool included) { showCapacitor(cin_, included); }
void RficBiasWindow::SetCoutIncluded(bool included) { showCapacitor(cout_, included); }

}  // namespace quobix::bias
