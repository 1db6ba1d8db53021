// Galdony: three control systems sharing three environmental variables.
#include <QApplication>
#include <QIcon>

#include "MainForm.h"
#include "Widgets.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    shell::InitApplication(app);
    // The program's icon on its windows, and the desktop entry it is started from.
    QApplication::setWindowIcon(QIcon(":/icons/corvale-galdony.svg"));
    QApplication::setDesktopFileName("org.corvale.Corvale.Galdony");
    galdony::TMainForm w;
    w.showMaximized();
    return app.exec();
}
