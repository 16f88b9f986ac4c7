#include "shell/frmQuobixmain.h"

#include "core/Globals.h"
#include "core/Links.h"
#include "core/platform/Services.h"
#include "core/ui/SvgPicture.h"
#include "core/ui/Twips.h"
#include "shell/Dialogs.h"
#include "shell/HelpTopics.h"
#include "shell/ListBar.h"
#include "shell/ListBarContent.h"
#include "shell/WindowTable.h"
#include "shell/frmAbout.h"
#include "shell/frmMainMenu.h"
#include "shell/frmSplash.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include <functional>

namespace quobix::shell {

namespace {

frmQuobixmain* g_main = nullptr;

// The maker's RF web page, opened by a click on any calculator's banner.
constexpr const char* kMakerWebAddress = "https://tolvane.example/rf";

QTimer* oneShot(QObject* owner, const char* name) {
    auto* t = new QTimer(owner);
    t->setObjectName(QString::fromLatin1(name));
    t->setSingleShot(true);
    return t;
}

// The child area watches the whole program's keys and takes Ctrl+Tab and
// Ctrl+Shift+Tab to switch between its children. The calculators are shown
// one at a time, so there is nothing to switch to, and their grids need those
// keys to hand the keyboard on to the next (previous) control. This filter
// stands in for the area's program-wide one: every event goes on to the
// area's own filter as before, except those two keys, which reach the
// control with the focus unchanged.
class ChildAreaKeys : public QObject {
public:
    explicit ChildAreaKeys(QMdiArea* area) : QObject(area), area_(area) {
        qApp->removeEventFilter(area);
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
            const auto* k = static_cast<QKeyEvent*>(event);
            if ((k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) && (k->modifiers() & Qt::ControlModifier))
                return false;
        }
        return static_cast<QObject*>(area_)->eventFilter(watched, event);
    }

private:
    QMdiArea* area_;
};

}  // namespace

frmQuobixmain* frmQuobixmain::instance() { return g_main; }

frmQuobixmain::frmQuobixmain(const StartOptions& options, QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("frmQuobixmain"));
    setWindowTitle(QStringLiteral("Quobix"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/quobix6.svg")));
    g_main = this;
    setCurrent(this);

    auto* central = new QWidget(this);
    auto* row = new QHBoxLayout(central);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    listBar_ = new ListBar(central);
    row->addWidget(listBar_);
    mdi_ = new QMdiArea(central);
    mdi_->setObjectName(QStringLiteral("mdiArea"));
    mdi_->setBackground(QColor(255, 255, 255));
    mdi_->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
    new ChildAreaKeys(mdi_);
    row->addWidget(mdi_, 1);
    // A child in the normal state follows the room the child area gives it.
    mdi_->viewport()->installEventFilter(this);
    // Tab within a child stays in it; the last control's Tab is seen here first.
    qApp->installEventFilter(this);
    setCentralWidget(central);
    connect(mdi_, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* w) {
        if (w) syncMenus();
    });
    connect(listBar_, &ListBar::itemClicked, this, &frmQuobixmain::ListBarItemClick);
    connect(listBar_, &ListBar::groupChanged, this, &frmQuobixmain::ListBarGroupChanged);

    tmrSplash_ = oneShot(this, "tmrSplash");
    tmrLoading_ = oneShot(this, "tmrLoading");
    tmrSpam_ = oneShot(this, "tmrSpam");
    connect(tmrSplash_, &QTimer::timeout, this, &frmQuobixmain::tmrSplash_Timer);
    connect(tmrLoading_, &QTimer::timeout, this, &frmQuobixmain::tmrLoading_Timer);
    connect(tmrSpam_, &QTimer::timeout, this, &frmQuobixmain::tmrSpam_Timer);

    buildMenus();
    MDIForm_Load(options);
}

frmQuobixmain::~frmQuobixmain() {
    if (g_main == this) {
        g_main = nullptr;
        setCurrent(nullptr);
    }
    if (splash_) delete splash_.data();
    if (credits_) delete credits_.data();
}

void frmQuobixmain::MDIForm_Load(const StartOptions& options) {
    helpContext_ = loadStepTopic(objectName());
    // The main window stays hidden until the second splash step.
    if (options.showSplash) {
        splashInstance()->setStartupText(QStringLiteral("Loading . . . ."));
        splash_->show();
        tmrSplash_->start(platform::timerPolicy().interval(2000));
    }
    setOuterSize(QSize(twips(11520), twips(8050)));

    // The list bar's look: width, grey back colour, group 1 open with its picture.
    listBar_->setFixedWidth(twips(1360));
    listBar_->setVisible(true);
    listBar_->setBackColour(QColor(140, 140, 140));
    listBar_->setCurrentGroup(1);
    listBar_->group(1)->setBackgroundPicture(svgPixmap(QStringLiteral(":/icons/tolvaneblue.svg")));

    startingUp_ = true;
    BuildListBar(*listBar_);
    // Items whose windows do not exist in this build are left out.
    for (const auto& entry : listBarItems())
        if (auto* item = listBar_->item(entry.key)) item->setVisible(WindowTable::instance().contains(entry.key));

    ResetProgramState(QLocale().decimalPoint().toStdString());
    InitWebLink();
    WebAddress = kMakerWebAddress;

    if (!options.showSplash) {
        show();
        ShowMainMenu();
    }
}

frmSplash* frmQuobixmain::splashInstance() {
    if (!splash_) splash_ = new frmSplash;
    return splash_;
}

void frmQuobixmain::tmrSplash_Timer() {
    splashInstance()->setStartupText(QStringLiteral("Initializing calculations ...."));
    tmrSplash_->stop();
    tmrLoading_->start(platform::timerPolicy().interval(2000));
}

void frmQuobixmain::tmrLoading_Timer() {
    show();
    ShowMainMenu();
    if (splash_) splash_->close();
    tmrLoading_->stop();
}

void frmQuobixmain::tmrSpam_Timer() {
    // The active child's banner, found by name, whatever the child's class.
    QMdiSubWindow* sub = mdi_->activeSubWindow() ? mdi_->activeSubWindow() : mdi_->currentSubWindow();
    if (sub && sub->widget() && sub->isVisible()) {
        auto* pic = sub->widget()->findChild<QWidget*>(QStringLiteral("picWeb"));
        auto* lbl = sub->widget()->findChild<QWidget*>(QStringLiteral("lblWeb"));
        if (pic && lbl) {
            pic->setVisible(true);
            lbl->setVisible(true);
            pic->raise();
        }
    }
    tmrSpam_->stop();
}

void frmQuobixmain::startSpamTimer(int designedMs) { tmrSpam_->start(platform::timerPolicy().interval(designedMs)); }

void frmQuobixmain::setListBarVisible(bool visible) { listBar_->setVisible(visible); }

int frmQuobixmain::mainOuterWidth() const { return frameGeometry().width(); }

void frmQuobixmain::resetMainWindow() {
    showNormal();
    setOuterSize(QSize(twips(11520), twips(8060)));
}

void frmQuobixmain::setOuterSize(const QSize& outer) {
    wantedOuter_ = outer;
    outerClock_.invalidate();
    applyOuterSize(true);
}

void frmQuobixmain::applyOuterSize(bool now) {
    if (!wantedOuter_.isValid()) return;
    // The window's frame (title bar and borders) is known only once the window
    // is shown and, under a window manager, once the manager has framed it; until
    // then frameGeometry() equals geometry(). So the size is applied again when
    // the frame changes (seen on show, move and resize events) during the first
    // one and a half seconds after showing; any other size change is the user's
    // or the program's own and is left alone.
    const QSize frame = frameGeometry().size() - geometry().size();
    if (isVisible()) {
        if (!outerClock_.isValid()) outerClock_.start();
        if (outerClock_.elapsed() > 1500) {
            wantedOuter_ = {};
            return;
        }
    }
    if (!now && frame == appliedFrame_) return;
    if (isMaximized() || isFullScreen()) return;
    appliedFrame_ = frame;
    resize(wantedOuter_ - frame);
}

bool frmQuobixmain::eventFilter(QObject* watched, QEvent* event) {
    if (mdi_ && watched == mdi_->viewport() && event->type() == QEvent::Resize) fitNormalChildren();
    if (tabToListBar(watched, event)) return true;
    return QMainWindow::eventFilter(watched, event);
}

bool frmQuobixmain::event(QEvent* event) {
    const bool handled = QMainWindow::event(event);
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::WindowStateChange:
        if (wantedOuter_.isValid()) applyOuterSize(false);
        break;
    default: break;
    }
    return handled;
}

void frmQuobixmain::buildMenus() {
    struct Item {
        const char* name;
        const char* text;
        bool shown;
        bool enabled;
        std::function<void()> command;
    };
    auto menu = [this](const char* name, const char* title, std::initializer_list<Item> items) {
        auto* m = new QMenu(QString::fromUtf8(title), this);
        m->setObjectName(QString::fromLatin1(name));
        for (const auto& i : items) {
            auto* a = new QAction(QString::fromUtf8(i.text), this);
            a->setObjectName(QString::fromLatin1(i.name));
            if (QString::fromUtf8(i.text) == "-") a->setSeparator(true);
            a->setVisible(i.shown);
            a->setEnabled(i.enabled);
            if (i.command) connect(a, &QAction::triggered, this, i.command);
            m->addAction(a);
        }
        ownMenus_ << m;
    };
    menu("mnuFile", "&File",
         {{"mnuFileReturn", "&Return to Main Menu", true, true,
           [this] {
               setListBarVisible(true);
               ShowMainMenu();
           }},
          {"mnuFileSep4", "-", true, true, {}},
          {"mnuFileExit", "E&xit", true, true, [this] { close(); }}});
    menu("mnuCustomize", "&Options",
         {{"mnuOptionsPreferences", "&Preferences ...", true, true, [] { ShowPreferences(); }},
          {"mnuOptionsWindow", "&Reset window size", true, true, [this] { resetMainWindow(); }}});
    menu("mnuHelp", "&Help",
         {{"mnuHelpQuobix", "Quobix &Help", false, false,
           [this] {
               helpContext_ = itemTopic(objectName(), QStringLiteral("mnuHelpQuobix"));
               platform::helpService().openTopic(helpContext_);
           }},
          {"mnuHelpKeyboard", "&Keyboard Shortcuts", false, false, {}},
          {"dummy8", "-", false, true, {}},
          {"mnuHelpSystem", "&System Information", false, true, [] { frmAbout::StartSysInfo(); }},
          {"dummy20", "-", false, true, {}},
          {"mnuHelpTolvaneOnWeb", "Tolvane on the &Web", false, false,
           [this] {
               helpContext_ = itemTopic(objectName(), QStringLiteral("mnuHelpTolvaneOnWeb"));
               platform::helpService().openTopic(helpContext_);
           }},
          {"dummy9", "-", false, true, {}},
          {"mnuHelpAbout", "&About Quobix", true, true, [] { ShowAboutBox(); }}});
    showOwnMenus();
}

void frmQuobixmain::showOwnMenus() {
    QMenuBar* bar = menuBar();
    for (auto* a : bar->actions()) bar->removeAction(a);
    for (auto* m : ownMenus_) bar->addMenu(m);
}

QMdiSubWindow* frmQuobixmain::frontChild() const {
    QMdiSubWindow* front = mdi_->activeSubWindow();
    if (front && front->isVisible()) return front;
    const auto stack = mdi_->subWindowList(QMdiArea::StackingOrder);
    for (auto it = stack.rbegin(); it != stack.rend(); ++it)
        if ((*it)->isVisible()) return *it;
    return nullptr;
}

void frmQuobixmain::syncMenus() {
    // The front child's menus replace the main window's while it is in front.
    QMdiSubWindow* front = frontChild();
    QMenuBar* childBar = front && front->widget()
                             ? front->widget()->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly)
                             : nullptr;
    if (!childBar) {
        showOwnMenus();
        return;
    }
    QMenuBar* bar = menuBar();
    for (auto* a : bar->actions()) bar->removeAction(a);
    for (auto* a : childBar->actions()) bar->addAction(a);
}

void frmQuobixmain::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1) {
        platform::helpService().openTopic(helpContext_);
        return;
    }
    // The backdrop's own key reaches it also while the list bar has the focus.
    const auto held = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (event->key() == Qt::Key_M && held == (Qt::ShiftModifier | Qt::ControlModifier) && backdropSub_ &&
        backdropSub_->isVisible()) {
        showCredits();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void frmQuobixmain::closeEvent(QCloseEvent* event) {
    // Children close first, running their own closing steps. Sounds need no
    // closing: a sound still playing simply ends with the program.
    mdi_->closeAllSubWindows();
    windows_.clear();
    event->accept();
    QCoreApplication::quit();
}

}  // namespace quobix::shell
