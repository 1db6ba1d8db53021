// Runs the desktop tests on a real X display (Xvfb) with a real window
// manager: openbox is started here, before the application, and ended after.
#include <gtest/gtest.h>

#include <QApplication>
#include <QProcess>
#include <QThread>

#include "Widgets.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "xcb");
    QProcess windowManager;
    windowManager.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    windowManager.start("openbox", {"--sm-disable"});
    if (!windowManager.waitForStarted(5000)) {
        std::fprintf(stderr, "openbox did not start\n");
        return 1;
    }
    QThread::msleep(800);  // until it manages the screen
    int result = 0;
    {
        QApplication app(argc, argv);
        shell::InitApplication(app);
        ::testing::InitGoogleTest(&argc, argv);
        result = RUN_ALL_TESTS();
    }
    windowManager.terminate();
    windowManager.waitForFinished(3000);
    return result;
}
