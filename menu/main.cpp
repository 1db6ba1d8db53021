// The launcher: lists the demonstrations and starts the chosen one.
#include "Main.h"

#include <QApplication>

#include "AppStyle.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    menu::InitApplication(app);
    menu::TMainForm w;
    w.showMaximized();
    return app.exec();
}
