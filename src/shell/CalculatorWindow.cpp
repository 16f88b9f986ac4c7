#include "shell/CalculatorWindow.h"

#include "core/Globals.h"
#include "core/Links.h"
#include "core/platform/MessageBox.h"
#include "core/platform/Services.h"
#include "core/ui/AccessKeys.h"
#include "core/ui/CellGrid.h"
#include "core/ui/InputCheck.h"
#include "core/ui/TabOrder.h"
#include "core/ui/Twips.h"
#include "shell/Dialogs.h"
#include "shell/HelpTopics.h"
#include "shell/ShellHost.h"
#include "shell/StatusInfoBar.h"
#include "shell/WebBanner.h"

#include <QAbstractSpinBox>
#include <QActionEvent>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace quobix::shell {

namespace {

QAction* menuItem(QMenu* menu, QObject* owner, const QString& name, const QString& text) {
    auto* a = new QAction(text, owner);
    a->setObjectName(name);
    menu->addAction(a);
    return a;
}

QAction* separator(QMenu* menu, QObject* owner, const QString& name) {
    auto* a = new QAction(owner);
    a->setObjectName(name);
    a->setSeparator(true);
    menu->addAction(a);
    return a;
}

// A control the user enters a value into or chooses with.
bool isInput(const QWidget* w) {
    if (auto* box = qobject_cast<const QLineEdit*>(w)) return !box->isReadOnly();
    return qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w);
}

bool isCalculateButton(const QWidget* w) { return w->objectName().startsWith(QLatin1String("cmdCalculate")); }
bool isCalculateMenu(const QObject* o) {
    return qobject_cast<const QMenu*>(o) && o->objectName().startsWith(QLatin1String("mnuCalculate"));
}

// The window's Tab stops: its controls in reading order (or the order its
// design names), the calculate buttons after the last input, the return
// button last.
std::vector<QWidget*> keyboardOrder(const QWidget* window, QWidget* client, QWidget* returnButton) {
    std::vector<QWidget*> stops = readingOrder(client);
    std::erase(stops, returnButton);
    applyNamedTabOrder(window, stops);
    const auto lastInput = std::find_if(stops.rbegin(), stops.rend(), isInput).base();
    std::stable_partition(stops.begin(), lastInput, [](QWidget* w) { return !isCalculateButton(w); });
    stops.push_back(returnButton);
    return stops;
}

constexpr const char* kKeyboardReady = "keyboardReady";

}  // namespace

CalculatorWindow::CalculatorWindow(const FrameOptions& options, QWidget* parent)
    : QWidget(parent),
      helpTopic_(options.helpTopic),
      designedPanels_(options.statusPanels),
      maximised_(options.maximised) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    menuBar_ = new QMenuBar(this);
    menuBar_->setObjectName(QStringLiteral("menuBar"));
    column->setMenuBar(menuBar_);
    // The controls lie on client(), held in a scroll area: a window smaller
    // than its layout scrolls instead of cutting controls off, and the status
    // bar below it (with the banner over its middle) never covers a control.
    scroll_ = new QScrollArea(this);
    scroll_->setObjectName(QStringLiteral("clientScroll"));
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setFocusPolicy(Qt::NoFocus);
    scroll_->setWidgetResizable(true);
    client_ = new QWidget;
    client_->setObjectName(QStringLiteral("client"));
    client_->setAutoFillBackground(true);
    client_->installEventFilter(this);
    scroll_->setWidget(client_);
    column->addWidget(scroll_, 1);

    sbrInfo_ = new StatusInfoBar(this);
    column->addWidget(sbrInfo_);
    picWeb_ = new WebBanner(this);
    picWeb_->setBannerVisible(false);
    connect(picWeb_, &WebBanner::clicked, this, &CalculatorWindow::webLinkClicked);

    cmdReturnMainMenu_ = new QPushButton(QStringLiteral("Main Menu [F8]"), client_);
    cmdReturnMainMenu_->setObjectName(QStringLiteral("cmdReturnMainMenu"));
    // 1290 x 317 twips, widened where the font needs more room for the caption.
    cmdReturnMainMenu_->setFixedSize(std::max(twips(1290), cmdReturnMainMenu_->sizeHint().width()), twips(317));
    connect(cmdReturnMainMenu_, &QPushButton::clicked, this, &CalculatorWindow::ReturnToMainMenu);

    buildMenus(QString::fromUtf8(options.exitText));
    resize(twips(11520), twips(8050));
    // Key preview: the frame sees F1, F4 and F8 before any of its controls.
    qApp->installEventFilter(this);
}

CalculatorWindow::~CalculatorWindow() = default;

void CalculatorWindow::buildMenus(const QString& exitText) {
    menFile_ = new QMenu(QStringLiteral("&File"), this);
    menFile_->setObjectName(QStringLiteral("menFile"));
    connect(menuItem(menFile_, this, "menFileReturn", "&Return to Main Menu"), &QAction::triggered, this,
            &CalculatorWindow::ReturnToMainMenu);
    separator(menFile_, this, "dummy2");
    connect(menuItem(menFile_, this, "menFileExitProgram", exitText), &QAction::triggered, this,
            [] { ExitProgram(); });

    mnuCustomize_ = new QMenu(QStringLiteral("&Options"), this);
    mnuCustomize_->setObjectName(QStringLiteral("mnuCustomize"));
    connect(menuItem(mnuCustomize_, this, "mnuCustomizePreferences", "&Preferences ..."), &QAction::triggered,
            this, [] { ShowPreferences(); });
    connect(menuItem(mnuCustomize_, this, "mnuOptionsWindow", "&Reset window size"), &QAction::triggered, this,
            [] {
                if (auto* host = ShellHost::current()) host->resetMainWindow();
            });

    menHelp_ = new QMenu(QStringLiteral("&Help"), this);
    menHelp_->setObjectName(QStringLiteral("menHelp"));
    aboutSeparator_ = separator(menHelp_, this, "AboutSeperator");
    connect(menuItem(menHelp_, this, "menHelpAbout", "&About Quobix"), &QAction::triggered, this,
            &CalculatorWindow::ShowAboutBox);

    menuBar_->addMenu(menFile_);
    menuBar_->addMenu(mnuCustomize_);
    menuBar_->addMenu(menHelp_);
}

QMenu* CalculatorWindow::addMenu(const QString& objectName, const QString& title) {
    auto* m = new QMenu(title, this);
    m->setObjectName(objectName);
    menuBar_->insertMenu(mnuCustomize_->menuAction(), m);
    return m;
}

QAction* CalculatorWindow::addHelpItem(const QString& objectName, const QString& text) {
    auto* a = new QAction(text, this);
    a->setObjectName(objectName);
    menHelp_->insertAction(aboutSeparator_, a);
    connect(a, &QAction::triggered, this, [this, objectName] {
        const int topic = itemTopic(this->objectName(), objectName);
        OpenHelpTopic(topic ? topic : helpTopic_);
    });
    return a;
}

void CalculatorWindow::openItemTopic(const QString& item) { OpenHelpTopic(itemTopic(objectName(), item)); }

void CalculatorWindow::setBackground(const QColor& colour) {
    QPalette p = client_->palette();
    p.setColor(QPalette::Window, colour);
    client_->setPalette(p);
    // The frame behind the scroll bars and the status bar's ends wear the same colour.
    QPalette frame = scroll_->palette();
    frame.setColor(QPalette::Window, colour);
    scroll_->setPalette(frame);
}

QSize CalculatorWindow::layoutExtent() const {
    // The room the window's own controls take, from the client's top left to
    // the right and bottom edges of the farthest control, plus a small margin.
    // The frame's return button follows the client's width, so it is not counted.
    int right = 0, bottom = 0;
    for (QObject* o : client_->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w->isWindow() || w->isHidden() || w == cmdReturnMainMenu_ || w->property(kFillsClient).toBool())
            continue;
        right = std::max(right, w->geometry().right() + 1);
        bottom = std::max(bottom, w->geometry().bottom() + 1);
    }
    if (right == 0 && bottom == 0) return {0, 0};  // nothing placed (a body that fills the client): no room needed
    return {right + twips(90), bottom + twips(90)};
}

// The margin beyond the farthest control is kept where the window has room
// for it; a layout that fits without it takes no scroll bar for a few pixels.
void CalculatorWindow::fitClientToLayout() {
    const QSize extent = layoutExtent();
    const QSize room = scroll_->maximumViewportSize();
    const int margin = twips(90);
    auto fit = [margin](int need, int room) { return need > room && need - margin <= room ? room : need; };
    const QSize wanted =
        extent.isEmpty() ? extent : QSize(fit(extent.width(), room.width()), fit(extent.height(), room.height()));
    if (client_->minimumSize() != wanted) client_->setMinimumSize(wanted);
}

void CalculatorWindow::load() {
    if (loaded_) return;
    loaded_ = true;
    // A window given no topic takes the one of its class in the topic table.
    if (helpTopic_ == 0) helpTopic_ = loadStepTopic(objectName());
    // Frame steps: banner from the program-wide state, hidden until revealed;
    // return button and banner placed; the status panels, hidden and empty.
    picWeb_->setUp();
    picWeb_->setBannerVisible(false);
    placeFrameControls();
    while (sbrInfo_->panelCount() < designedPanels_) sbrInfo_->addPanel();
    for (int i = 1; i <= sbrInfo_->panelCount(); ++i) sbrInfo_->emptyPanel(i);

    loadWindow();

    // Last step: the banner appears once, WebTimerInterval after opening.
    const int designed = std::isfinite(WebTimerInterval) ? static_cast<int>(std::lround(WebTimerInterval)) : 1000;
    if (auto* host = ShellHost::current(); host && qobject_cast<QMdiSubWindow*>(parentWidget())) {
        host->startSpamTimer(designed);
    } else {
        if (!ownSpamTimer_) {
            ownSpamTimer_ = new QTimer(this);
            ownSpamTimer_->setObjectName(QStringLiteral("tmrSpam"));
            ownSpamTimer_->setSingleShot(true);
            connect(ownSpamTimer_, &QTimer::timeout, this, [this] {
                if (isVisible()) setBannerVisible(true);
            });
        }
        ownSpamTimer_->start(platform::timerPolicy().interval(designed));
    }
}

void CalculatorWindow::OpenHelpTopic(int topic) {
    helpTopic_ = topic;
    platform::helpService().openTopic(topic);
}

void CalculatorWindow::setStatusLamp(int panel, Lamp lamp, const QString& text) {
    sbrInfo_->showVerdict(panel, text, lamp);
    if (lamp == Lamp::Grn)
        setBannerVisible(true);
    else if (lamp != Lamp::None)
        setBannerVisible(false);
}

void CalculatorWindow::setStatusText(int panel, const QString& text) { sbrInfo_->showVerdict(panel, text, Lamp::None); }
void CalculatorWindow::emptyStatusPanel(int panel) { sbrInfo_->emptyPanel(panel); }
void CalculatorWindow::showVerdicts(const Verdicts& verdicts) {
    for (const Verdict& v : verdicts) {
        if (!v.sound.empty()) PlaySoundFile(v.sound);
        if (v.boxTitle)
            platform::MsgBox(v.text, platform::MsgButtons::OK, platform::MsgIcon::None, *v.boxTitle);
        else if (v.lamp == Lamp::None && v.text.empty())
            emptyStatusPanel(v.panel);
        else if (v.lamp == Lamp::None)
            setStatusText(v.panel, QString::fromStdString(v.text));
        else
            setStatusLamp(v.panel, v.lamp, QString::fromStdString(v.text));
    }
}

PlacedControls CalculatorWindow::place(const std::vector<Placement>& table) {
    PlacedControls placed = placeControls(client_, table);
    // A label the program writes can be selected and copied, as a result label can.
    for (const Placement& row : table)
        if (row.kind == Ctl::Label && !row.name.empty())
            placed.get<QLabel>(row.name)->setTextInteractionFlags(Qt::TextSelectableByMouse);
    for (const auto& [box, partners] : placed.whitening()) {
        std::vector<QLineEdit*> boxes;
        for (QWidget* p : partners)
            if (auto* e = qobject_cast<QLineEdit*>(p)) boxes.push_back(e);
        if (auto* e = qobject_cast<QLineEdit*>(box)) watchInput(e, boxes);
    }
    return placed;
}

void CalculatorWindow::setBannerVisible(bool visible) { picWeb_->setBannerVisible(visible); }
bool CalculatorWindow::isBannerShown() const { return picWeb_->isBannerShown(); }

void CalculatorWindow::watchInput(QLineEdit* box, std::initializer_list<QLineEdit*> partners) {
    watchInput(box, std::vector<QLineEdit*>(partners));
}

void CalculatorWindow::watchInput(QLineEdit* box, const std::vector<QLineEdit*>& partners) {
    std::vector<QPointer<QLineEdit>> all{box};
    for (auto* p : partners) all.emplace_back(p);
    connect(box, &QLineEdit::textChanged, this, [all] {
        for (auto& b : all)
            if (b) ClearInvalidInput(b);
    });
}

void CalculatorWindow::ReturnToMainMenu() {
    auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (auto* host = ShellHost::current(); host && sub) {
        host->returnToMainMenu(this);
        return;
    }
    // Alone: there is no main menu to return to; the window simply goes.
    hide();
    deleteLater();
}

void CalculatorWindow::ShowAboutBox() { shell::ShowAboutBox(); }

void CalculatorWindow::webLinkClicked() {
    WebLinkResult = OpenDocument(WebAddress) ? -1 : 0;
}

bool CalculatorWindow::windowKey(int, Qt::KeyboardModifiers) { return false; }

bool CalculatorWindow::handleFrameKey(int key, Qt::KeyboardModifiers modifiers) {
    if (windowKey(key, modifiers)) return true;
    switch (key) {
    case Qt::Key_F1: OpenHelpTopic(helpTopic_); return true;
    case Qt::Key_F4:
        commitOpenEdits();
        calculate();
        return true;
    case Qt::Key_F8: ReturnToMainMenu(); return true;
    default: return false;
    }
}

// A number typed into a cell counts as soon as a calculation is asked for:
// F4 and the calculate menu's items leave no cell editor open with text the
// calculation would not see. (A click on a calculate button takes the focus
// from the editor, which writes its text then.)
void CalculatorWindow::commitOpenEdits() {
    for (CellGrid* grid : client_->findChildren<CellGrid*>()) grid->commitOpenEdit();
}

bool CalculatorWindow::eventFilter(QObject* watched, QEvent* event) {
    // An item added to one of this window's calculate menus commits open
    // edits before any handler the window connects to it afterwards.
    if (event->type() == QEvent::ActionAdded && watched->parent() == this && isCalculateMenu(watched)) {
        if (QAction* a = static_cast<QActionEvent*>(event)->action())
            connect(a, &QAction::triggered, this, &CalculatorWindow::commitOpenEdits, Qt::UniqueConnection);
    }
    if (watched == client_) {
        if (event->type() == QEvent::Resize) {
            placeFrameControls();
            return false;
        }
        if (event->type() == QEvent::ChildRemoved) fitClientToLayout();
    }
    // The room the scroll area offers decides whether the margin fits.
    if (watched == scroll_ && event->type() == QEvent::Resize) fitClientToLayout();
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
        // A control placed, resized, shown or hidden on the client changes the
        // room the layout needs.
        if (watched->parent() == client_ && watched != cmdReturnMainMenu_) fitClientToLayout();
        break;
    default: break;
    }
    // The window itself given the focus (as the main window does on opening
    // it) hands it to its first input box.
    if (event->type() == QEvent::FocusIn && watched == this && property(kKeyboardReady).toBool())
        focusFirstInput(this, keyboardOrder(this, client_, cmdReturnMainMenu_));
    if (event->type() == QEvent::KeyPress) {
        auto* w = qobject_cast<QWidget*>(watched);
        if (w && (w == this || isAncestorOf(w)) && isVisible()) {
            auto* k = static_cast<QKeyEvent*>(event);
            if (handleFrameKey(k->key(), k->modifiers())) return true;
            // Controls shown, moved or placed since the last Tab take their
            // place in the order before this one moves on.
            if ((k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) && property(kKeyboardReady).toBool())
                chainTabOrder(keyboardOrder(this, client_, cmdReturnMainMenu_));
        }
    }
    return QWidget::eventFilter(watched, event);
}

void CalculatorWindow::showEvent(QShowEvent* event) {
    updateOwnMenuBar();
    load();
    fitClientToLayout();
    QWidget::showEvent(event);
    // Once built and loaded, the window is ready for the keyboard: Tab walks
    // it in reading order and the first input box holds the focus, its text
    // selected, so a typed number replaces it.
    if (!property(kKeyboardReady).toBool()) {
        setProperty(kKeyboardReady, true);
        oneTabStopPerOptionGroup(client_);
        yieldAccessKeysToMenus(client_, menuBar_);
        const std::vector<QWidget*> stops = keyboardOrder(this, client_, cmdReturnMainMenu_);
        chainTabOrder(stops);
        focusFirstInput(this, stops);
    }
}

void CalculatorWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeFrameControls();
}

void CalculatorWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ParentChange) updateOwnMenuBar();
    QWidget::changeEvent(event);
}

void CalculatorWindow::updateOwnMenuBar() {
    // Inside the main window the menus show in the main window's bar.
    if (!menuBar_) return;
    const bool child = qobject_cast<QMdiSubWindow*>(parentWidget()) != nullptr && ShellHost::current();
    menuBar_->setVisible(!child);
}

void CalculatorWindow::placeFrameControls() {
    const int w = client_->width();
    const int h = height();
    const auto* host = ShellHost::current();
    const int mainWidth = host && parentWidget() ? host->mainOuterWidth() : w;
    // Right edge 180 twips short of the main window's width, and as far in
    // from the window's own right edge when the window is narrower.
    int x = mainWidth - cmdReturnMainMenu_->width() - twips(180);
    x = std::max(0, std::min(x, w - cmdReturnMainMenu_->width() - twips(180)));
    cmdReturnMainMenu_->move(x, 0);
    // The status bar lies along the bottom of the frame; the banner sits over its middle.
    const int frameWidth = width();
    picWeb_->move(std::max(0, (std::min(mainWidth, frameWidth) - picWeb_->width()) / 2), h - twips(330));
    picWeb_->raise();
}

}  // namespace quobix::shell
