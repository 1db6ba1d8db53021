// Runs the desktop tests on a real X display (an Xvfb of their own) with a
// real window manager, both started here before the application and ended
// after: openbox, or the tiling i3 when CORVALE_DESKTOP=i3. With CORVALE_DESKTOP=weston the tests
// start a headless Wayland compositor themselves and run each window in a
// child process of this binary ("--show-window").
#include <gtest/gtest.h>

#include <QApplication>
#include <QProcess>
#include <QStandardPaths>
#include <cstdio>
#include <cstring>

#include "DesktopSession.h"
#include "ShowOneWindow.h"
#include "Widgets.h"

namespace {
// The exit status CTest reads as "skipped".
constexpr int kSkipped = 77;
}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--show-window") == 0)
        return desktoptest::ShowOneWindow(argc, argv);

    const QString desktop = desktoptest::RequestedDesktop();
    const bool wayland = desktop == "weston";
    qputenv("QT_QPA_PLATFORM", wayland ? "offscreen" : "xcb");
    QProcess xServer, windowManager;
    QString why;
    int result = 0;
    if (!wayland && (!desktoptest::StartXServer(xServer, &why) ||
                     !desktoptest::StartWindowManager(windowManager, desktop, &why))) {
        if (desktoptest::MissingToolFails()) {
            std::fprintf(stderr, "Failed under CI, which is to have every desktop: %s\n",
                         qPrintable(why));
            result = 1;
        } else {
            std::fprintf(stderr, "Skipped: %s\n", qPrintable(why));
            result = kSkipped;
        }
    } else {
        // Settings a test changes (the lettering size) stay out of the user's own.
        QStandardPaths::setTestModeEnabled(true);
        QApplication app(argc, argv);
        shell::InitApplication(app);
        ::testing::InitGoogleTest(&argc, argv);
        result = RUN_ALL_TESTS();
    }
    for (QProcess* server : {&windowManager, &xServer}) {
        if (server->state() == QProcess::NotRunning) continue;
        server->terminate();
        server->waitForFinished(3000);
    }
    return result;
}
