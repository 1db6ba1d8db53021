/*
 * Opens program windows for the parameterised tests and drives them by idle calls under the
 * fixture's one clock. A window is shown and given one call before a test gets it; a pair is built
 * from two such windows and then brought to one set-up. Set-up text goes through a temporary file,
 * so it takes the same opening path as a saved one.
 */
#include "ProgramTestSupport.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <random>

#include "LectureTools.h"

namespace programtest {

std::unique_ptr<shell::DemoWindow> EveryProgram::Started() {
    std::unique_ptr<shell::DemoWindow> window = GetParam().Make();
    window->showMaximized();
    QApplication::processEvents();
    Calls(*window, 1);
    return window;
}

std::pair<std::unique_ptr<shell::DemoWindow>, std::unique_ptr<shell::DemoWindow>>
EveryProgram::Twins() {
    auto first = Started();
    auto second = Started();
    const shell::Setup setup = first->CurrentSetup();
    shell::ControlFault fault;
    const std::vector<int> positions = first->Controls().PositionsFor(setup, fault);
    EXPECT_EQ(fault.Problem, shell::ControlProblem::None) << fault.Key;
    // The first window gets its own set-up too, so that both begin from the same applied state.
    first->ApplySetup(setup, positions);
    second->ApplySetup(setup, positions);
    return {std::move(first), std::move(second)};
}

void EveryProgram::Calls(shell::DemoWindow& window, int count) {
    testsupport::RunIdleCalls(window.Loop(), scope.clock, count);
}

std::vector<int> PositionsAwayFromStart(const shell::DemoWindow& window, unsigned seed) {
    std::mt19937 random(seed);
    std::vector<int> positions;
    for (const shell::ControlRow& row : window.Controls().Rows()) {
        // With a single position the loop below could never draw another and would not end.
        if (row.Max == row.Min) {
            positions.push_back(row.Start);
            continue;
        }
        int position = row.Start;
        // Draws again until the position differs: a 0 to 1 row starting at 0 can only end at 1.
        while (position == row.Start)
            position = std::uniform_int_distribution<int>(row.Min, row.Max)(random);
        positions.push_back(position);
    }
    return positions;
}

bool OpenSetupText(shell::DemoWindow& window, const std::string& text) {
    QTemporaryDir folder;
    const QString path = folder.filePath("lecture.corvale");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.write(text.data(), qint64(text.size()));
    // Closing flushes the buffered bytes before the path is read.
    file.close();
    return window.Tools()->OpenSetupFrom(path);
}

void CloseMessageBoxes() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(widget)) box->close();
    QApplication::processEvents();
}

// GoogleTest needs these names unique, with only letters, digits and underscores.
std::string ProgramName(const ::testing::TestParamInfo<ProgramWindow>& info) {
    return info.param.Name;
}

}  // namespace programtest
