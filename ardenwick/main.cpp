// Ardenwick: hold one of the object's three characteristics steady with the
// one slider, record a minute, and see which one the analysis finds.
#include <QApplication>

#include "FirstFrame.h"
#include "MainForm.h"
#include "Widgets.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    shell::InitApplication(app);
    // The desktop entry the program is started from.
    QApplication::setDesktopFileName("org.corvale.Corvale.Ardenwick");
    ardenwick::TMainForm w;
    shell::SetIconAfterFirstFrame(w, QStringLiteral(":/icons/corvale-ardenwick.svg"));
    w.showMaximized();
    return app.exec();
}
