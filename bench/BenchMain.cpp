// The main of every tick benchmark: a QApplication (offscreen unless a
// platform is chosen) set up as the programs set theirs up.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "Widgets.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    shell::InitApplication(app);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
