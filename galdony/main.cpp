// Galdony: three control systems sharing three environmental variables.
#include <QApplication>

#include "FirstFrame.h"
#include "MainForm.h"
#include "Widgets.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    shell::InitApplication(app);
    // The desktop entry the program is started from.
    QApplication::setDesktopFileName("org.corvale.Corvale.Galdony");
    galdony::TMainForm w;
    shell::SetIconAfterFirstFrame(w, QStringLiteral(":/icons/corvale-galdony.svg"));
    w.showMaximized();
    return app.exec();
}
