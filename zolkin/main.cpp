// Zolkin: a shaded 3-D arm with fourteen joints that reaches for a target.
#include <QApplication>

#include "FirstFrame.h"
#include "MainForm.h"
#include "Widgets.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    shell::InitApplication(app);
    // The desktop entry the program is started from.
    QApplication::setDesktopFileName("org.corvale.Corvale.Zolkin");
    zolkin::TMainForm form;
    shell::SetIconAfterFirstFrame(form, QStringLiteral(":/icons/corvale-zolkin.svg"));
    // The window maximizes itself in its first idle call.
    form.show();
    return app.exec();
}
