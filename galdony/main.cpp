// Galdony: three control systems sharing three environmental variables.
#include <QApplication>

#include "MainForm.h"
#include "Widgets.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    shell::InitApplication(app);
    galdony::TMainForm w;
    w.showMaximized();
    return app.exec();
}
