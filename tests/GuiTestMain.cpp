// Runs a test binary with a QApplication on the offscreen platform, so window
// tests need no display.
#include <gtest/gtest.h>

#include <QApplication>
#include <QStandardPaths>

#include "Widgets.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" CORVALE_OFFSCREEN_CONFIG);
    // Settings a test changes (the lettering size) stay out of the user's own.
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    shell::InitApplication(app);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
