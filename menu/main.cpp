// The launcher: lists the demonstrations and starts the chosen one.
#include "Main.h"

#include <QApplication>
#include <QIcon>

#include "AppStyle.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    menu::InitApplication(app);
    // The program's icon on its windows, and the desktop entry it is started from.
    QApplication::setWindowIcon(QIcon(":/icons/corvale-menu.svg"));
    QApplication::setDesktopFileName("org.corvale.Corvale");
    menu::TMainForm w;
    w.showMaximized();
    return app.exec();
}
