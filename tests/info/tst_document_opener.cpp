// The desktop opener refuses everything but web and mail addresses and the
// program's own shipped files: nothing here reaches a browser or a viewer,
// because every case is refused before the desktop is asked.
#include "core/platform/qt/QtPlatform.h"

#include <QCoreApplication>
#include <QDir>
#include <QTest>
#include <QUrl>

class TestDocumentOpener : public QObject {
    Q_OBJECT
private slots:
    void refusesWhatDoesNotShipWithTheProgram() {
        quobix::platform::QtDocumentOpener opener;
        const QString outside = QUrl::fromLocalFile(QDir::rootPath() + "etc/passwd").toString();
        const QString missing =
            QUrl::fromLocalFile(QCoreApplication::applicationDirPath() + "/no-such-guide.pdf").toString();
        const QString folder = QUrl::fromLocalFile(QCoreApplication::applicationDirPath()).toString();
        for (const QString& target : {outside, missing, folder, QString("../CorvishGuide.pdf"),
                                      QString("javascript:alert(1)"), QString("cmd.exe /c del *"),
                                      QString("https://bad host.example/"), QString()}) {
            const int result = opener.open(target.toStdString());
            QVERIFY2(result <= 32, qPrintable(target));
        }
    }
};

QUOBIX_QTEST(TestDocumentOpener)
#include "tst_document_opener.moc"
