// Zolkin: a shaded 3-D arm with fourteen joints that reaches for a target.
#include <QApplication>
#include <QIcon>

#include "MainForm.h"
#include "Widgets.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    shell::InitApplication(app);
    // The program's icon on its windows, and the desktop entry it is started from.
    QApplication::setWindowIcon(QIcon(":/icons/corvale-zolkin.svg"));
    QApplication::setDesktopFileName("org.corvale.Corvale.Zolkin");
    zolkin::TMainForm form;
    // The window maximizes itself in its first idle call.
    form.show();
    return app.exec();
}
