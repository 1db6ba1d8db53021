// Ardenwick: hold one of the object's three characteristics steady with the
// one slider, record a minute, and see which one the analysis finds.
#include <QApplication>

#include "MainForm.h"
#include "Widgets.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    shell::InitApplication(app);
    ardenwick::TMainForm w;
    w.showMaximized();
    return app.exec();
}
