// Morrowfen: one control loop as a live block diagram.
#include <QApplication>

#include "MainForm.h"
#include "Widgets.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    shell::InitApplication(app);
    morrowfen::TMainForm form;
    form.showMaximized();
    return app.exec();
}
