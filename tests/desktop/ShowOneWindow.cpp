/*
 * Builds one window by name, runs it maximized for a given number of seconds, then prints its
 * sizes and cut-off controls and saves a picture of it. The measurements come after the event loop
 * ends, so they describe the settled window, while the first-layout size was recorded by the
 * window itself.
 */
#include "ShowOneWindow.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <cstdio>
#include <memory>

#include "ProgramWindows.h"
#include "TestSupport.h"
#include "Widgets.h"
#include "menu/Main.h"

namespace desktoptest {

namespace {

std::unique_ptr<QWidget> MakeWindow(const QString& name) {
    if (name == "Menu") return std::make_unique<menu::TMainForm>();
    for (const ProgramWindow& program : ProgramWindows)
        if (name == program.Name) return program.Make();
    return nullptr;
}

void Print(const QString& line) {
    std::printf("%s\n", qPrintable(line));
}

QString SizeText(QSize size) {
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

}  // namespace

int ShowOneWindow(int argc, char** argv) {
    // Five entries are needed: program, flag, name, seconds and picture path. Exit status 2 means
    // too few, 3 an unknown name.
    if (argc < 5) return 2;
    QApplication app(argc, argv);
    shell::InitApplication(app);
    const QString name = QString::fromLocal8Bit(argv[2]);
    // Text that is not a number becomes 0, which ends the loop almost at once.
    const int seconds = QString::fromLocal8Bit(argv[3]).toInt();
    std::unique_ptr<QWidget> window = MakeWindow(name);
    if (!window) return 3;
    window->showMaximized();
    QEventLoop loop;
    QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
    loop.exec();

    Print("size " + SizeText(window->size()));
    if (auto* demo = qobject_cast<shell::DemoWindow*>(window.get()))
        Print("first-layout " + SizeText(demo->FirstLayoutSize()));
    for (const std::string& cut : testsupport::ControlsCutOff(*window))
        Print("cut-off " + QString::fromStdString(cut));
    window->grab().save(QString::fromLocal8Bit(argv[4]));
    std::fflush(stdout);
    return 0;
}

}  // namespace desktoptest
