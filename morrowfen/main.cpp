// Morrowfen: one control loop as a live block diagram.
#include <QApplication>

#include "FirstFrame.h"
#include "MainForm.h"
#include "Widgets.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    shell::InitApplication(app);
    // The desktop entry the program is started from.
    QApplication::setDesktopFileName("org.corvale.Corvale.Morrowfen");
    morrowfen::TMainForm form;
    shell::SetIconAfterFirstFrame(form, QStringLiteral(":/icons/corvale-morrowfen.svg"));
    form.showMaximized();
    return app.exec();
}
