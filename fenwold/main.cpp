// Fenwold: a two-level controller driving a mass-spring-damper load.
#include <QApplication>

#include "FirstFrame.h"
#include "MainForm.h"
#include "Widgets.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    shell::InitApplication(app);
    // The desktop entry the program is started from.
    QApplication::setDesktopFileName("org.corvale.Corvale.Fenwold");
    fenwold::TMainForm w;
    shell::SetIconAfterFirstFrame(w, QStringLiteral(":/icons/corvale-fenwold.svg"));
    w.showMaximized();
    return app.exec();
}
