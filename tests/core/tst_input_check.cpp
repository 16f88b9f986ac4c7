// The invalid-input display on real line edits: yellow box, focus, whole text
// selected, sound and message.
#include "core/Globals.h"
#include "core/ui/InputCheck.h"

#include "QtTestSupport.h"

#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>

#include <memory>

using namespace quobix;

class InputCheckTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestPlatform> platform;
    std::unique_ptr<QWidget> window;
    QLineEdit* first = nullptr;
    QLineEdit* second = nullptr;

    void expectBox(const char* text) {
        QCOMPARE(platform->messages.count(), 1);
        QCOMPARE(QString::fromStdString(platform->messages.last().text), QString(text));
        QCOMPARE(QString::fromStdString(platform->messages.last().title), QString("Oops... Invalid input."));
        QVERIFY(platform->messages.last().icon == platform::MsgIcon::Exclamation);
        QVERIFY(platform->messages.last().buttons == platform::MsgButtons::OK);
    }
    // The box holding the focus shows its whole text selected (a line edit
    // drops its selection when the focus moves on).
    void expectMarked(QLineEdit* box) {
        QVERIFY(IsMarkedInvalid(box));
        QCOMPARE(box->palette().color(QPalette::Base), QColor(255, 255, 0));
        if (window->focusWidget() == box) QCOMPARE(box->selectedText(), box->text());
    }

private slots:
    void initTestCase() { test::useQtTestFailures(); }

    void init() {
        ResetProgramState(".");
        platform = std::make_unique<test::TestPlatform>();
        window = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(window.get());
        first = new QLineEdit("12.5", window.get());
        second = new QLineEdit("12.5", window.get());
        layout->addWidget(first);
        layout->addWidget(second);
        window->show();
        QVERIFY(test::waitForWindowExposed(window.get()));
    }

    void cleanup() {
        QVERIFY(platform->messages.allExpectedShown());
        window.reset();
        platform.reset();
    }

    void failedInputIsMarkedAndExplained_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("optional");
        QTest::addColumn<QString>("message");
        QTest::newRow("blank required") << "   " << false << "Input not optional";
        QTest::newRow("letters required") << "abc" << false << "Input must be numeric value";
        QTest::newRow("letters optional") << "abc" << true << "Input must be numeric value";
        QTest::newRow("not a finite number") << "1e400" << false << "Input must be numeric value";
    }
    void failedInputIsMarkedAndExplained() {
        QFETCH(QString, text);
        QFETCH(bool, optional);
        QFETCH(QString, message);
        first->setText(text);
        platform->messages.expect();
        QVERIFY(!CheckInput(first->text(), first, optional));
        expectBox(message.toUtf8().constData());
        expectMarked(first);
        QCOMPARE(window->focusWidget(), first);
        QCOMPARE(platform->sounds.played, std::vector<std::string>{"ding.wav"});
        QVERIFY(!IsMarkedInvalid(second));
    }

    void validInputChangesNothing() {
        QVERIFY(CheckInput("  ", first, true));
        QVERIFY(CheckInput(first->text(), first, false));
        QVERIFY(CheckRange(first->text(), 0, 100, false, "mm", first));
        QVERIFY(CheckRatio(first->text(), first, "25", second, 0.001, 1000, false));
        QVERIFY(!IsMarkedInvalid(first));
        QVERIFY(platform->sounds.played.empty());
        QCOMPARE(platform->messages.count(), 0);
    }

    void rangeFailureNamesTheLimit() {
        first->setText("1500");
        platform->messages.expect();
        QVERIFY(!CheckRange(first->text(), 1, 1000, false, "MHz", first));
        expectBox("Input value too high.  Must be <  1000");
        expectMarked(first);
        platform->messages.clear();
        platform->messages.expect();
        QVERIFY(!CheckRange(0.0, 1, 1000, false, "MHz", second));
        expectBox("Input cannot be zero");
    }

    void ratioFailureMarksBothBoxesWithFocusInTheSecond() {
        platform->messages.expect();
        QVERIFY(!CheckRatio(first->text(), first, second->text(), second, 0, 10, false));
        expectBox("Ratio of highlighted fields cannot be unity");
        QCOMPARE(window->focusWidget(), second);
        expectMarked(first);
        expectMarked(second);
        QCOMPARE(platform->sounds.played.size(), std::size_t(1));
    }

    void ratioWithZeroDenominatorIsInvalidInput() {
        second->setText("0");
        platform->messages.expect();
        QVERIFY(!CheckRatio(first->text(), first, second->text(), second, 0.001, 1000, true, QString("W"),
                            QString("H")));
        expectBox("Ratio W / H must be <  1000");
        expectMarked(first);
        expectMarked(second);
    }

    void noSoundWhenSoundIsOff() {
        SoundOn = false;
        first->setText("x");
        platform->messages.expect();
        QVERIFY(!CheckInput(first->text(), first, false));
        expectBox("Input must be numeric value");
        QVERIFY(platform->sounds.played.empty());
    }

    void boxThatCannotTakeTheFocusStillGetsItsMessage() {
        first->setEnabled(false);
        second->hide();
        platform->messages.expect();
        ShowInputError(first, "Input cannot be zero", second);
        expectBox("Input cannot be zero");
        QVERIFY(IsMarkedInvalid(first));
        QVERIFY(IsMarkedInvalid(second));
    }

    void editedBoxTurnsWhiteAgainByTheSharedConvention() {
        MarkInvalidInput(first);
        QVERIFY(IsMarkedInvalid(first));
        ClearInvalidInput(first);
        QVERIFY(!IsMarkedInvalid(first));
        QCOMPARE(first->palette().color(QPalette::Base), QColor(Qt::white));
    }
};

QUOBIX_QTEST(InputCheckTest)
#include "tst_input_check.moc"
