// The launcher: lists the demonstrations and starts the chosen one; given a
// set-up file, starts the demonstration it was made for with it instead.
#include "Main.h"

#include <QApplication>

#include "AppStyle.h"
#include "FirstFrame.h"
#include "SetupLauncher.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    menu::InitApplication(app);
    // The desktop entry the program is started from.
    QApplication::setDesktopFileName("org.corvale.Corvale");
    QApplication::setApplicationVersion(QStringLiteral(CORVALE_VERSION));
    const QString setup = menu::SetupOnCommandLine(app);
    if (!setup.isEmpty()) return menu::OpenWithItsProgram(setup);
    menu::TMainForm w;
    shell::SetIconAfterFirstFrame(w, QStringLiteral(":/icons/corvale-menu.svg"));
    w.showMaximized();
    return app.exec();
}
