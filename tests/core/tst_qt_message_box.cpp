// The program's real message box: what the user reads and which answer a
// button gives back.
#include "core/platform/qt/QtPlatform.h"

#include "QtTestSupport.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

using namespace quobix;

class QtMessageBoxTest : public QObject {
    Q_OBJECT

    // Shows the box and, once it is up, reads it and presses `press`.
    platform::MsgResult showAndPress(const std::string& text, platform::MsgButtons buttons, platform::MsgIcon icon,
                                     const std::string& title, QMessageBox::StandardButton press,
                                     QString* shownText, QString* shownTitle) {
        QTimer::singleShot(0, [=] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            *shownText = box->text();
            *shownTitle = box->windowTitle();
            box->button(press)->click();
        });
        platform::MessageRequest request;
        request.text = text;
        request.buttons = buttons;
        request.icon = icon;
        request.title = title;
        return platform::QtMessageBox().show(request);
    }

private slots:
    void initTestCase() { test::useQtTestFailures(); }

    void carriageReturnsBreakTheLines() {
        QString text, title;
        const auto answer = showAndPress("Sys Error #11  Division by zero\r\rCheck input data.",
                                         platform::MsgButtons::OK, platform::MsgIcon::Exclamation,
                                         "Unexpected math error.", QMessageBox::Ok, &text, &title);
        QVERIFY(answer == platform::MsgResult::OK);
        QCOMPARE(text, QString("Sys Error #11  Division by zero\n\nCheck input data."));
        QCOMPARE(title, QString("Unexpected math error."));
    }

    void aPressedButtonGivesItsAnswer() {
        QString text, title;
        const auto answer = showAndPress("Line one\r\nLine two", platform::MsgButtons::YesNoCancel,
                                         platform::MsgIcon::Question, "Quobix", QMessageBox::No, &text, &title);
        QVERIFY(answer == platform::MsgResult::No);
        QCOMPARE(text, QString("Line one\nLine two"));
    }
};

QUOBIX_QTEST(QtMessageBoxTest)
#include "tst_qt_message_box.moc"
