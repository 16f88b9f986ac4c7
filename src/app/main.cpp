#include "core/platform/qt/QtPlatform.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    quobix::platform::installQtPlatform();
    return 0;
}
