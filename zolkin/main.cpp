// Zolkin: a shaded 3-D arm with fourteen joints that reaches for a target.
#include <QApplication>

#include "MainForm.h"
#include "Widgets.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    shell::InitApplication(app);
    zolkin::TMainForm form;
    // The window maximizes itself in its first idle call.
    form.show();
    return app.exec();
}
