// Ardenwick: hold one of the object's three characteristics steady with the
// one slider, record a minute, and see which one the analysis finds.
#include <QApplication>
#include <QIcon>

#include "MainForm.h"
#include "Widgets.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    shell::InitApplication(app);
    // The program's icon on its windows, and the desktop entry it is started from.
    QApplication::setWindowIcon(QIcon(":/icons/corvale-ardenwick.svg"));
    QApplication::setDesktopFileName("org.corvale.Corvale.Ardenwick");
    ardenwick::TMainForm w;
    w.showMaximized();
    return app.exec();
}
