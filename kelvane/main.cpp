// Kelvane: three control systems learning their output weights by reorganization.
#include <QApplication>

#include "MainForm.h"
#include "Widgets.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    shell::InitApplication(app);
    kelvane::TMainForm form;
    form.showMaximized();
    return app.exec();
}
