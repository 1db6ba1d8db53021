// Dravik: an inverted pendulum on a cart balanced by five control levels.
#include <QApplication>
#include <QIcon>

#include "MainForm.h"
#include "Widgets.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    shell::InitApplication(app);
    // The program's icon on its windows, and the desktop entry it is started from.
    QApplication::setWindowIcon(QIcon(":/icons/corvale-dravik.svg"));
    QApplication::setDesktopFileName("org.corvale.Corvale.Dravik");
    // The application's own title (task bar and window class), set before any window.
    QApplication::setApplicationName("Dravik");
    dravik::TMainForm form;
    form.showMaximized();
    return app.exec();
}
