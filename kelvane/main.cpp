// Kelvane: three control systems learning their output weights by reorganization.
#include <QApplication>
#include <QIcon>

#include "MainForm.h"
#include "Widgets.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    shell::InitApplication(app);
    // The program's icon on its windows, and the desktop entry it is started from.
    QApplication::setWindowIcon(QIcon(":/icons/corvale-kelvane.svg"));
    QApplication::setDesktopFileName("org.corvale.Corvale.Kelvane");
    kelvane::TMainForm form;
    form.showMaximized();
    return app.exec();
}
