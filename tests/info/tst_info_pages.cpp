// The information pages inside the main window: page states through the
// window registry, chain walks, returns by button, F8 and File menu, the
// credits chords, every link's exact address through the recording opener,
// the guide document and the link cursor's fallback.
#include "QtTestSupport.h"

#include "core/Globals.h"
#include "info/InfoPage.h"
#include "info/MakerPages.h"
#include "info/RegisterWindows.h"
#include "info/calc/PageLinks.h"
#include "shell/ListBar.h"
#include "shell/ShellHost.h"
#include "shell/WindowTable.h"
#include "shell/frmQuobixmain.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QRegularExpression>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QUrl>

using namespace quobix;
using namespace quobix::shell;

namespace {

// Window-table keys of the reliability chain in page order: index 0 is the list-bar item, index 3
// the last page. The keyboard tests index into it by position, so the order matters.
const QStringList kReliability{"Semiconductors-SPCS", "frmSPCS2", "frmSPCS3", "frmSPCS5"};
// The web-guide chain, in the same page order as kReliability, so both fit the same Case loops
// below.
const QStringList kWebGuide{"KX-Web", "frmBrowser1", "frmBrowser2", "frmBrowser3"};

// The window-table key of a page class.
QString keyOf(const std::string& page) {
    // Maps page class names, as info::pageLinks() reports them, to the keys those pages are loaded
    // under. A name not in the map is its own key: "frmSPCS2" stays "frmSPCS2", while "frmCorvish"
    // becomes "KX-Corvish".
    static const std::map<std::string, QString> keys = {{"frmQuobixinfo", "KX-Quobix"},
                                                        {"frmKXcontacts", "KX-Contacts"},
                                                        {"frmCorvish", "KX-Corvish"},
                                                        {"frmBrowser", "KX-Web"}};
    auto it = keys.find(page);
    return it != keys.end() ? it->second : QString::fromStdString(page);
}

}  // namespace

// Each test gets a new recording platform and main window from init(), and cleanup() tears them
// down. So no page state, opened address or message count carries over between tests. The window
// registry and the exit handler are set once for the whole run.
class TestInfoPages : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestPlatform> platform;
    // Owned by the test: created in init(), deleted in cleanup().
    frmQuobixmain* main = nullptr;
    // Counts calls to the exit handler installed in initTestCase, so a File > Exit command can be
    // checked without ending the test run.
    int exits = 0;

    // Returns null once a page is unloaded. That lets the tests tell unloaded (null) apart from
    // loaded but hidden (not null, and not shown).
    QWidget* page(const QString& key) const { return main->loadedWindow(key); }
    // Visibility is read from the page's parent widget, the frame that is shown and hidden. A page
    // that is not loaded counts as not shown.
    bool shown(const QString& key) const {
        auto* w = page(key);
        return w && w->parentWidget() && w->parentWidget()->isVisible();
    }
    // Keeps the chain's order, so a comparison against a one-item list asserts that exactly that
    // page, and no other, is on screen.
    QStringList visiblePages(const QStringList& chain) const {
        QStringList v;
        for (const auto& k : chain)
            if (shown(k)) v << k;
        return v;
    }
    // The backdrop may not exist yet, so a null mainMenu() counts as not shown instead of being
    // dereferenced.
    bool backdropShown() const { return main->mainMenu() && main->mainMenu()->parentWidget()->isVisible(); }
    bool listBarShown() const { return main->SSListBar1()->isVisible(); }
    // The page arrows are QLabels found by object name; a mouse click on one turns the page.
    void clickArrow(const QString& key, const char* arrow) {
        auto* a = test::child<QLabel>(page(key), arrow);
        QVERIFY2(a, arrow);
        QTest::mouseClick(a, Qt::LeftButton);
    }

private slots:
    // Clearing the table before registering the info windows gives the run exactly this module's
    // entries. The exit handler is replaced so that exit commands only bump the counter.
    void initTestCase() {
        test::useQtTestFailures();
        WindowTable::instance().clear();
        info::registerWindows(WindowTable::instance());
        setExitHandler([this] { ++exits; });
    }

    // Fresh per test. The link cursor resource is cleared because linksWorkWithoutTheLinkCursor
    // points it at a missing file. WebLinkResult is reset because link clicks leave -1 or 0 in it.
    void init() {
        platform = std::make_unique<test::TestPlatform>();
        main = new frmQuobixmain(StartOptions{.showSplash = false});
        QVERIFY(test::waitForWindowExposed(main));
        info::InfoPage::setLinkCursorResource({});
        WebLinkResult = 0;
        exits = 0;
    }

    // Deferred deletions are flushed after the window is deleted and before the platform goes.
    // Widgets queued with deleteLater are therefore destroyed while the recording platform still
    // exists.
    void cleanup() {
        delete main;
        main = nullptr;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        platform.reset();
    }

    // Opening the reliability item loads all four pages at once but shows only the first. It also
    // hides both the list bar and the backdrop.
    void reliabilityWalkShowsExactlyOnePage() {
        main->ListBarItemClick("Semiconductors-SPCS");
        for (const auto& k : kReliability) QVERIFY2(page(k), qPrintable(k));
        QCOMPARE(visiblePages(kReliability), QStringList{"Semiconductors-SPCS"});
        QVERIFY(!listBarShown());
        QVERIFY(!backdropShown());
        // No previous arrow on page 1, no next arrow on page 4.
        QVERIFY(!test::child<QLabel>(page("Semiconductors-SPCS"), "Image1"));
        QVERIFY(!test::child<QLabel>(page("frmSPCS5"), "Image5"));
        // Each pair is the arrow to click on the current page and the page expected afterwards.
        // Image5 steps forward and Image1 steps back: three steps out to frmSPCS5, then three back
        // to the first page.
        const std::vector<std::pair<const char*, QString>> walk = {
            {"Image5", "frmSPCS2"}, {"Image5", "frmSPCS3"}, {"Image5", "frmSPCS5"},
            {"Image1", "frmSPCS3"}, {"Image1", "frmSPCS2"}, {"Image1", "Semiconductors-SPCS"}};
        QString current = "Semiconductors-SPCS";
        for (const auto& [arrow, expected] : walk) {
            clickArrow(current, arrow);
            QCOMPARE(visiblePages(kReliability), QStringList{expected});
            // Turning a page only hides and shows frames, so all four windows stay loaded
            // throughout the walk.
            for (const auto& k : kReliability) QVERIFY(page(k));  // nothing unloaded
            current = expected;
        }
    }

    // After two forward steps frmSPCS3 is shown. F8 is pressed while its return button has the
    // focus, so the key must work there and not only on the page body.
    void f8ReturnsWhileTheButtonHasTheFocus() {
        main->ListBarItemClick("Semiconductors-SPCS");
        clickArrow("Semiconductors-SPCS", "Image5");
        clickArrow("frmSPCS2", "Image5");
        auto* button = test::child<QPushButton>(page("frmSPCS3"), "cmdReturnMainMenu");
        QCOMPARE(button->text(), QString("Menu [F8]"));
        button->setFocus();
        QTest::keyClick(button, Qt::Key_F8);
        // Only the page in front is unloaded. The other three stay loaded but hidden, and the
        // backdrop comes back maximized.
        QVERIFY(!page("frmSPCS3"));
        for (const char* k : {"Semiconductors-SPCS", "frmSPCS2", "frmSPCS5"}) {
            QVERIFY(page(k));
            QVERIFY(!shown(k));
        }
        QVERIFY(listBarShown());
        QVERIFY(backdropShown() && main->mainMenu()->parentWidget()->isMaximized());
        // Reopening shows page 1 alone; the hidden pages are the same windows.
        QPointer<QWidget> two = page("frmSPCS2");
        main->ListBarItemClick("Semiconductors-SPCS");
        QCOMPARE(visiblePages(kReliability), QStringList{"Semiconductors-SPCS"});
        QCOMPARE(page("frmSPCS2"), two.data());
        QCOMPARE(main->findChildren<info::InfoPage*>("frmSPCS2").size(), 1);
    }

    // Each key is sent with Shift held, and none of them may act like F8.
    void otherKeysDoNotReturn() {
        main->ListBarItemClick("Semiconductors-SPCS");
        for (auto key : {Qt::Key_F7, Qt::Key_Escape, Qt::Key_A})
            QTest::keyClick(page("Semiconductors-SPCS"), key, Qt::ShiftModifier);
        QVERIFY(shown("Semiconductors-SPCS"));
    }

    // The return button is clicked on the last page. Only that page is unloaded and the three
    // earlier pages stay loaded.
    void returnButtonUnloadsOnlyThePageShown() {
        main->ListBarItemClick("Semiconductors-SPCS");
        for (const char* k : {"Semiconductors-SPCS", "frmSPCS2", "frmSPCS3"}) clickArrow(k, "Image5");
        test::click(test::child<QPushButton>(page("frmSPCS5"), "cmdReturnMainMenu"));
        QVERIFY(!page("frmSPCS5"));
        for (const char* k : {"Semiconductors-SPCS", "frmSPCS2", "frmSPCS3"}) QVERIFY(page(k));
        QVERIFY(listBarShown());
    }

    // Unlike the return button, the File menu's return command unloads the whole chain.
    void fileMenuReturnUnloadsAllFour() {
        main->ListBarItemClick("Semiconductors-SPCS");
        for (const char* k : {"Semiconductors-SPCS", "frmSPCS2", "frmSPCS3"}) clickArrow(k, "Image5");
        // The page's menus are the main window's while it is in front.
        QStringList titles;
        // The main window's menu bar carries the front page's menus, so its titles are exactly
        // those of the page.
        for (auto* a : main->menuBar()->actions()) titles << a->text();
        QCOMPARE(titles, (QStringList{"&File", "&Options"}));
        auto* ret = page("frmSPCS5")->findChild<QAction*>("menFileReturn");
        QCOMPARE(ret->text(), QString("&Return to Main Menu"));
        ret->trigger();
        for (const auto& k : kReliability) QVERIFY2(!page(k), qPrintable(k));
        QVERIFY(listBarShown());
        QVERIFY(backdropShown());
    }

    // The page's exit command goes through the handler once. The Window option takes the maximized
    // main window back to normal size.
    void exitAndResetItems() {
        main->ListBarItemClick("Semiconductors-SPCS");
        page("Semiconductors-SPCS")->findChild<QAction*>("menFileExitProgram")->trigger();
        QCOMPARE(exits, 1);
        main->showMaximized();
        page("Semiconductors-SPCS")->findChild<QAction*>("mnuOptionsWindow")->trigger();
        QVERIFY(!main->isMaximized());
    }

    // Unlike the reliability chain, the web guide keeps the list bar shown while its pages are up.
    void webGuideOpensAllFourAndWalks() {
        main->ListBarItemClick("KX-Web");
        for (const auto& k : kWebGuide) QVERIFY(page(k));
        QCOMPARE(visiblePages(kWebGuide), QStringList{"KX-Web"});
        QVERIFY(listBarShown());
        // The first web page has no previous arrow. The last page's next arrow exists but is
        // hidden, unlike the reliability chain, where frmSPCS5 has no Image5 at all.
        QVERIFY(!test::child<QLabel>(page("KX-Web"), "Image2"));
        auto* lastNext = test::child<QLabel>(page("frmBrowser3"), "Image5");
        QVERIFY(lastNext && lastNext->isHidden());
        QVERIFY(test::child<QLabel>(page("frmBrowser2"), "Label12")->isHidden());
        QCOMPARE(test::child<QLabel>(page("frmBrowser1"), "Label15")->text(),
                 QString("Guide to Design Data on the Web  (2 of 4)"));
        // Two forward steps: KX-Web to frmBrowser1, then frmBrowser1 to frmBrowser2.
        clickArrow("KX-Web", "Image5");
        QCOMPARE(visiblePages(kWebGuide), QStringList{"frmBrowser1"});
        clickArrow("frmBrowser1", "Image5");
        // The return button unloads page 3 only.
        test::click(test::child<QPushButton>(page("frmBrowser2"), "cmdReturnMainMenu"));
        QVERIFY(!page("frmBrowser2"));
        for (const char* k : {"KX-Web", "frmBrowser1", "frmBrowser3"}) QVERIFY(page(k) && !shown(k));
        // Reopening the web guide reloads the page that was unloaded, so all four exist again.
        main->ListBarItemClick("KX-Web");
        QCOMPARE(visiblePages(kWebGuide), QStringList{"KX-Web"});
        QVERIFY(page("frmBrowser2"));
    }

    // The arrows are Tab stops that turn the page on Enter and Space, Page Up
    // and Page Down turn it from anywhere on the page, and F8 does what the
    // "Menu [F8]" button does on the web-guide pages too.
    void pageChainsFromTheKeyboard() {
        // Key events go to QApplication::focusWidget(), which stays null unless the main window is
        // active.
        main->activateWindow();
        QVERIFY(test::waitForWindowActive(main));
        auto focused = [] { return QApplication::focusWidget(); };
        auto press = [&](Qt::Key key) {
            QTest::keyClick(focused(), key);
            QCoreApplication::processEvents();
        };
        // Tab from the focus until the named control of the page has it.
        auto tabTo = [&](const QString& key, const char* name) {
            // Gives up after 40 Tab presses, or as soon as nothing has the focus. A name match
            // counts only inside the named page, because every page has its own Image5.
            for (int i = 0; i < 40 && focused(); ++i) {
                if (focused()->objectName() == name && page(key)->isAncestorOf(focused())) return true;
                press(Qt::Key_Tab);
            }
            return false;
        };
        struct Case {
            QStringList chain;
            const char* previous;
        };
        // The two chains name their previous arrow differently: Image1 on the reliability pages
        // and Image2 on the web guide.
        for (const Case& c : {Case{kReliability, "Image1"}, Case{kWebGuide, "Image2"}}) {
            main->ListBarItemClick(c.chain[0]);
            QVERIFY(tabTo(c.chain[0], "Image5"));
            // Return on the next arrow turns page 0 to 1. Then Space on the next arrow turns 1 to
            // 2, and keypad Enter on the previous arrow turns 2 back to 1.
            press(Qt::Key_Return);
            QCOMPARE(visiblePages(c.chain), QStringList{c.chain[1]});
            QVERIFY(tabTo(c.chain[1], "Image5"));
            press(Qt::Key_Space);
            QCOMPARE(visiblePages(c.chain), QStringList{c.chain[2]});
            QVERIFY(tabTo(c.chain[2], c.previous));
            press(Qt::Key_Enter);
            QCOMPARE(visiblePages(c.chain), QStringList{c.chain[1]});
            // Starting on page 1: Page Up goes to 0, and Page Up again stays at 0. Page Down then
            // goes to 1, 2 and 3, and a final Page Down stays at 3. The chain ends clamp instead
            // of wrapping.
            for (const auto& [key, shownAfter] :
                 {std::pair{Qt::Key_PageUp, 0}, std::pair{Qt::Key_PageUp, 0}, std::pair{Qt::Key_PageDown, 1},
                  std::pair{Qt::Key_PageDown, 2}, std::pair{Qt::Key_PageDown, 3}, std::pair{Qt::Key_PageDown, 3}}) {
                press(key);
                QCOMPARE(visiblePages(c.chain), QStringList{c.chain[shownAfter]});
            }
            // F8 is pressed from page 3, the last page, and unloads it.
            press(Qt::Key_F8);
            QVERIFY(!page(c.chain[3]));
            QVERIFY(listBarShown() && backdropShown());
        }
    }

    // Enter on an arrow turns the page and the keyboard stays on that arrow
    // of the page shown, so Enter after Enter walks the chain; at its end,
    // where there is no arrow on, the arrow back holds the focus.
    void theKeyboardStaysOnTheArrowPressed() {
        main->activateWindow();
        QVERIFY(test::waitForWindowActive(main));
        auto focused = [] { return QApplication::focusWidget(); };
        struct Case {
            QStringList chain;
            const char* previous;
        };
        for (const Case& c : {Case{kReliability, "Image1"}, Case{kWebGuide, "Image2"}}) {
            main->ListBarItemClick(c.chain[0]);
            test::child<QWidget>(page(c.chain[0]), "Image5")->setFocus(Qt::TabFocusReason);
            // Step 2 uses Space and the other steps use Return. On pages 1 and 2 the focus stays
            // on Image5. On page 3, which has no usable next arrow, the focus falls to the
            // previous arrow.
            for (int shownAfter = 1; shownAfter < 4; ++shownAfter) {
                QTest::keyClick(focused(), shownAfter == 2 ? Qt::Key_Space : Qt::Key_Return);
                QCoreApplication::processEvents();
                QCOMPARE(visiblePages(c.chain), QStringList{c.chain[shownAfter]});
                const char* stays = shownAfter < 3 ? "Image5" : c.previous;
                QVERIFY(focused());
                QCOMPARE(focused()->objectName(), QString(stays));
                QVERIFY(page(c.chain[shownAfter])->isAncestorOf(focused()));
            }
            // Enter on the previous arrow of page 3 goes back to page 2, and the focus stays on
            // that page's previous arrow.
            QTest::keyClick(focused(), Qt::Key_Enter);  // back from the end
            QCoreApplication::processEvents();
            QCOMPARE(visiblePages(c.chain), QStringList{c.chain[2]});
            QCOMPARE(focused()->objectName(), QString(c.previous));
            QTest::keyClick(focused(), Qt::Key_F8);
            QCoreApplication::processEvents();
            QVERIFY(listBarShown() && backdropShown());
        }
    }

    // Each maker item unloads the maker page before it: Corvish, then Products, then Contacts,
    // then Quobix. The list bar stays visible and the backdrop stays hidden throughout.
    void makerPageReplacesAnotherAndKeepsTheListBar() {
        main->ListBarItemClick("KX-Corvish");
        main->ListBarItemClick("KX-Products");
        QVERIFY(!page("KX-Corvish"));
        QVERIFY(shown("KX-Products"));
        QVERIFY(listBarShown());
        main->ListBarItemClick("KX-Contacts");
        QVERIFY(!page("KX-Products"));
        main->ListBarItemClick("KX-Quobix");
        QVERIFY(!page("KX-Contacts"));
        QVERIFY(shown("KX-Quobix"));
        QVERIFY(listBarShown());
        QVERIFY(!backdropShown());
        // The semiconductor-care item unloads the maker pages and hides the bar.
        main->ListBarItemClick("Semiconductors-SPCS");
        QVERIFY(!page("KX-Quobix"));
        QVERIFY(!listBarShown());
    }

    // The product-families artwork fills its page at every size: no bare
    // edge beyond it on a large page, nothing of it cut on a small one.
    void productArtworkFillsThePage() {
        // The picture's geometry must equal the page's whole rectangle, both at first and again
        // after the main window grows by 200 by 100 pixels.
        main->ListBarItemClick("KX-Products");
        QWidget* products = page("KX-Products");
        auto* pic = test::child<QWidget>(products, "Picture1");
        QVERIFY(pic);
        QCOMPARE(pic->geometry(), products->rect());
        main->resize(main->width() + 200, main->height() + 100);
        QCoreApplication::processEvents();
        QCOMPARE(pic->geometry(), products->rect());
        // Its picture's right edge, where the tower's arcs end, lies on the page's.
        const QImage shot = pic->grab().toImage();
        const QColor sky = shot.pixelColor(shot.width() - 2, shot.height() / 3);
        QVERIFY2(sky != QColor(Qt::white), qPrintable(sky.name()));
    }

    // Checks every link listed by info::pageLinks().
    void everyLinkOpensItsExactAddress() {
        for (const auto& link : info::pageLinks()) {
            const QString key = keyOf(link.page);
            // Web-guide pages are reached by opening KX-Web, then bringing the named page to the
            // front with showPage.
            if (key == "KX-Web" || key.startsWith("frmBrowser"))
                main->ListBarItemClick("KX-Web");
            else
                main->ListBarItemClick(key);
            if (key.startsWith("frmBrowser")) main->showPage(key);
            auto* control = test::child<QWidget>(page(key), QString::fromStdString(link.control));
            QVERIFY2(control, link.control.c_str());
            QVERIFY(control->isVisibleTo(page(key)));
            // Cleared before each click, so the comparison sees exactly one address from this
            // link.
            platform->documents.opened.clear();
            WebLinkResult = 0;
            // The click lands two pixels in from the left, halfway down, so it hits the start of
            // the label's text whatever its width.
            QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(2, control->height() / 2));
            QCOMPARE(platform->documents.opened, std::vector<std::string>{link.address});
            // -1 is what the link handler leaves after the opener accepts; the refused cases below
            // leave 0.
            QCOMPARE(WebLinkResult, -1);
            // Well formed in strict mode, and of an allowed scheme.
            const QUrl url = QUrl::fromEncoded(QByteArray::fromStdString(link.address), QUrl::StrictMode);
            QVERIFY2(url.isValid(), link.address.c_str());
            QVERIFY(QStringList({"https", "mailto"}).contains(url.scheme()));
        }
        // No link across the whole loop raised a message box.
        QCOMPARE(platform->messages.count(), 0);
    }

    void refusedLinkReportsOnceAndKeepsThePage() {
        main->ListBarItemClick("KX-Contacts");
        // A result of 2 makes the opener refuse. The page then shows one "Browser Unavailable"
        // box, leaves WebLinkResult at 0 and stays shown.
        platform->documents.result = 2;
        platform->messages.expect();
        QTest::mouseClick(test::child<QLabel>(page("KX-Contacts"), "Label12"), Qt::LeftButton);
        QCOMPARE(platform->messages.count(), 1);
        QCOMPARE(platform->messages.last().title, std::string("Browser Unavailable"));
        QCOMPARE(WebLinkResult, 0);
        QVERIFY(shown("KX-Contacts"));
    }

    void linksWorkWithoutTheLinkCursor() {
        main->ListBarItemClick("KX-Quobix");
        // With the default cursor resource, link labels carry a bitmap cursor.
        QCOMPARE(test::child<QLabel>(page("KX-Quobix"), "Label3")->cursor().shape(), Qt::BitmapCursor);
        // Unloading KX-Quobix makes the next click rebuild it, so the missing cursor resource set
        // next takes effect.
        main->ListBarItemClick("KX-Contacts");  // unloads the other page
        info::InfoPage::setLinkCursorResource(":/icons/no-such-cursor.svg");
        main->ListBarItemClick("KX-Quobix");
        // With the resource missing, each link falls back to the arrow cursor yet still hands
        // exactly one address to the opener.
        for (const char* name : {"Label3", "Label9", "lblFennickUrl", "Image3"}) {
            auto* l = test::child<QLabel>(page("KX-Quobix"), name);
            QCOMPARE(l->cursor().shape(), Qt::ArrowCursor);
            platform->documents.opened.clear();
            QTest::mouseClick(l, Qt::LeftButton, {}, QPoint(2, l->height() / 2));
            QCOMPARE(platform->documents.opened.size(), size_t(1));
        }
        // The envelope and the mail label open the same address.
        QCOMPARE(info::linkAddress("frmQuobixinfo", "Image3"), info::linkAddress("frmQuobixinfo", "Label9"));
    }

    // The credits window opens from the chord on the information page and from Shift+Ctrl+M on the
    // backdrop.
    void creditsChordsAndClosingKeys() {
        main->ListBarItemClick("KX-Quobix");
        auto* info = page("KX-Quobix");
        QVERIFY(!main->credits());
        // The press of the last of the three modifiers carries all three.
        QTest::keyPress(info, Qt::Key_Alt, Qt::ShiftModifier | Qt::ControlModifier);
        QPointer<QWidget> credits = main->credits();
        QVERIFY(credits && credits->isVisible());
        // A parentless, frameless tool window, so it floats outside the main window.
        QVERIFY(credits->isWindow() && !credits->parentWidget());
        QVERIFY(credits->windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(credits->windowFlags() & Qt::Tool);  // no task-bar entry
        // 18 labels whose names begin with "Label1(".
        QCOMPARE(credits->findChildren<QLabel*>(QRegularExpression("^Label1\\(")).size(), 18);
        // The same chord ending on Shift finds the window already open and keeps that one window.
        QTest::keyPress(info, Qt::Key_Shift, Qt::ControlModifier | Qt::AltModifier);
        QCOMPARE(main->credits(), credits.data());  // still one window
        // Keys without a character leave it open; mouse clicks too.
        for (auto key : {Qt::Key_F5, Qt::Key_Left, Qt::Key_Shift, Qt::Key_Control, Qt::Key_Alt})
            QTest::keyClick(credits, key);
        QTest::mouseClick(credits, Qt::LeftButton);
        QVERIFY(credits && credits->isVisible());
        // Only Shift+Ctrl without Alt on the page does nothing new.
        QTest::keyClick(credits, Qt::Key_Q);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!credits);
        // Enter, Esc, space and letters each close it; the backdrop's
        // Shift+Ctrl+M opens it again.
        for (auto key : {Qt::Key_Return, Qt::Key_Escape, Qt::Key_Space, Qt::Key_Z}) {
            // Each round returns to the backdrop first, because Shift+Ctrl+M opens the credits
            // only there.
            main->ShowMainMenu();
            QTest::keyClick(main->mainMenu(), Qt::Key_M, Qt::ShiftModifier | Qt::ControlModifier);
            credits = main->credits();
            QVERIFY(credits && credits->isVisible());
            QTest::keyClick(credits, key);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY(!credits);
        }
    }

    // Shift+Ctrl+M and F8 are backdrop and chain-page keys; on KX-Quobix neither opens the credits
    // nor leaves the page.
    void plainKeysOnTheInformationPageDoNothing() {
        main->ListBarItemClick("KX-Quobix");
        QTest::keyClick(page("KX-Quobix"), Qt::Key_M, Qt::ShiftModifier | Qt::ControlModifier);
        QTest::keyClick(page("KX-Quobix"), Qt::Key_F8);
        QVERIFY(!main->credits());
        QVERIFY(shown("KX-Quobix"));
    }

    // A temporary folder holding CorvishGuide.pdf becomes the program data folder for this test.
    void guideOpensFromTheDataFolder() {
        QTemporaryDir dir;
        QFile f(dir.filePath("CorvishGuide.pdf"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("%PDF-1.4\n");
        f.close();
        info::setProgramDataFolder(dir.path());
        main->ListBarItemClick("KX-Corvish");
        auto* link = test::child<QLabel>(page("KX-Corvish"), "Label1");
        QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(2, link->height() / 2));
        const std::string expected =
            QUrl::fromLocalFile(QFileInfo(f).absoluteFilePath()).toString(QUrl::FullyEncoded).toStdString();
        QCOMPARE(platform->documents.opened, std::vector<std::string>{expected});
        QCOMPARE(platform->messages.count(), 0);
        QCOMPARE(WebLinkResult, -1);

        // Refused by the opener: the "Error" box.
        platform->documents.result = 31;
        platform->messages.expect();
        QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(2, link->height() / 2));
        QCOMPARE(platform->messages.count(), 1);
        QCOMPARE(platform->messages.last().text, std::string("No application to open PDF files was found. Install a "
                                                             "PDF viewer to read the Corvish Quick Guide."));
        QCOMPARE(WebLinkResult, 0);

        // Removed: the "Error" box, and nothing is handed to the opener.
        platform->documents.result = 42;
        QVERIFY(QFile::remove(f.fileName()));
        platform->documents.opened.clear();
        platform->messages.expect();
        QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(2, link->height() / 2));
        QVERIFY(platform->documents.opened.empty());
        // Message counts add up over the test: one from the refusal, then one for each
        // missing-file click.
        QCOMPARE(platform->messages.count(), 2);
        QCOMPARE(platform->messages.last().title, std::string("Error"));
        QCOMPARE(platform->messages.last().text,
                 std::string("Quobix cannot find the Corvish Quick Guide (CorvishGuide.pdf) in its folder."));
        QCOMPARE(platform->messages.last().icon, platform::MsgIcon::Information);

        // A folder of that name is not a document either.
        QVERIFY(QDir(dir.path()).mkdir("CorvishGuide.pdf"));
        platform->messages.expect();
        QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(2, link->height() / 2));
        QVERIFY(platform->documents.opened.empty());
        QCOMPARE(platform->messages.count(), 3);
        QVERIFY(shown("KX-Corvish"));
        // Clears the data folder so later tests do not look in this temporary folder, which is
        // deleted when dir goes out of scope.
        info::setProgramDataFolder({});
    }
};

QUOBIX_QTEST(TestInfoPages)
#include "tst_info_pages.moc"
