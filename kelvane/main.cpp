// Kelvane: three control systems learning their output weights by reorganization.
#include <QApplication>

#include "FirstFrame.h"
#include "MainForm.h"
#include "Widgets.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    shell::InitApplication(app);
    // The desktop entry the program is started from.
    QApplication::setDesktopFileName("org.corvale.Corvale.Kelvane");
    kelvane::TMainForm form;
    shell::SetIconAfterFirstFrame(form, QStringLiteral(":/icons/corvale-kelvane.svg"));
    form.showMaximized();
    return app.exec();
}
