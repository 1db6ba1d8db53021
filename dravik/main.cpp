// Dravik: an inverted pendulum on a cart balanced by five control levels.
#include <QApplication>

#include "FirstFrame.h"
#include "MainForm.h"
#include "Widgets.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    shell::InitApplication(app);
    // The desktop entry the program is started from.
    QApplication::setDesktopFileName("org.corvale.Corvale.Dravik");
    // The application's own title (task bar and window class), set before any window.
    QApplication::setApplicationName("Dravik");
    dravik::TMainForm form;
    shell::SetIconAfterFirstFrame(form, QStringLiteral(":/icons/corvale-dravik.svg"));
    form.showMaximized();
    return app.exec();
}
