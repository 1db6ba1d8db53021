// Fenwold: a two-level controller driving a mass-spring-damper load.
#include <QApplication>

#include "MainForm.h"
#include "Widgets.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    shell::InitApplication(app);
    fenwold::TMainForm w;
    w.showMaximized();
    return app.exec();
}
