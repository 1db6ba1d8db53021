// The launcher: lists the demonstrations and starts the chosen one.
#include "Main.h"

#include <QApplication>

#include "AppStyle.h"
#include "FirstFrame.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    menu::InitApplication(app);
    // The desktop entry the program is started from.
    QApplication::setDesktopFileName("org.corvale.Corvale");
    menu::TMainForm w;
    shell::SetIconAfterFirstFrame(w, QStringLiteral(":/icons/corvale-menu.svg"));
    w.showMaximized();
    return app.exec();
}
