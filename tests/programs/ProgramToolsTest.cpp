// The lecture tools as every program has them: a paused window takes no tick
// however many idle calls pass, a single step is one tick, slow motion paces
// the calls and computes exactly what real time does, a reset gives the state
// of a fresh start, and the data export writes a file (or keeps the old one).
#include <QAction>
#include <QLabel>
#include <QMenu>

#include "Csv.h"
#include "LectureTools.h"
#include "ProgramTestSupport.h"

namespace programtest {

namespace {

// Pauses through the tools and runs idle calls until the window says it is
// paused (a program whose own pause waits for its next mark takes a few).
void PauseNow(shell::DemoWindow& window, const std::function<void(int)>& calls) {
    window.Tools()->TogglePause();
    for (int call = 0; call < 600 && !window.IsPaused(); ++call) calls(1);
    ASSERT_TRUE(window.IsPaused());
}

}  // namespace

TEST_P(EveryProgram, PausedTakesNoTickAndAStepTakesOne) {
    auto [window, twin] = Twins();
    for (shell::DemoWindow* w : {window.get(), twin.get()}) {
        Calls(*w, 90);
        PauseNow(*w, [&](int n) { Calls(*w, n); });
        EXPECT_EQ(w->Tools()->MarkText(), "Paused");
        EXPECT_TRUE(w->Tools()->Mark()->isVisible());
    }
    ASSERT_EQ(window->ModelDifference(*twin), "");
    Calls(*window, 120);
    EXPECT_EQ(window->ModelDifference(*twin), "") << "a paused window took a tick";
    // Controls moved while paused reach the model alike, still without a tick.
    for (shell::DemoWindow* w : {window.get(), twin.get()}) {
        w->Controls().MoveTo(PositionsAwayFromStart(*w, 11));
        Calls(*w, 30);
    }
    EXPECT_EQ(window->ModelDifference(*twin), "");

    window->Tools()->Step();
    Calls(*window, 10);
    EXPECT_NE(window->ModelDifference(*twin), "") << "a step took no tick";
    twin->Tools()->Step();
    Calls(*twin, 1);
    EXPECT_EQ(window->ModelDifference(*twin), "") << "a step took more than one tick";
    EXPECT_EQ(window->Controls().Positions(), twin->Controls().Positions());
}

TEST_P(EveryProgram, SlowMotionComputesWhatRealTimeDoes) {
    auto [slowed, realTime] = Twins();
    slowed->Tools()->SetSlowMotion(4);
    EXPECT_EQ(slowed->Tools()->MarkText(), "1/4 speed");
    EXPECT_TRUE(testsupport::PacedIdleCalls(slowed->Loop(), scope.clock, 120));
    Calls(*realTime, 120);
    // Controls moved in the middle act alike.
    for (shell::DemoWindow* w : {slowed.get(), realTime.get()})
        w->Controls().MoveTo(PositionsAwayFromStart(*w, 3));
    EXPECT_TRUE(testsupport::PacedIdleCalls(slowed->Loop(), scope.clock, 120));
    Calls(*realTime, 120);
    EXPECT_EQ(slowed->ModelDifference(*realTime), "");
    slowed->Tools()->SetSlowMotion(1);
    EXPECT_FALSE(slowed->Tools()->Mark()->isVisible());
}

TEST_P(EveryProgram, ResetGivesTheStateOfAFreshStart) {
    auto [window, fresh] = Twins();
    window->Controls().MoveTo(PositionsAwayFromStart(*window, 7));
    window->Tools()->SetSlowMotion(2);
    Calls(*window, 300);
    PauseNow(*window, [&](int n) { Calls(*window, n); });

    window->Tools()->Reset();
    EXPECT_FALSE(window->IsPaused());
    EXPECT_EQ(window->Tools()->SlowMotion(), 2) << "a reset keeps the speed";
    EXPECT_EQ(window->Tools()->MarkText(), "1/2 speed");
    EXPECT_EQ(window->Controls().Positions(), fresh->Controls().Positions());
    window->Tools()->SetSlowMotion(1);
    for (int tick = 0; tick < 300; ++tick) {
        Calls(*window, 1);
        Calls(*fresh, 1);
        ASSERT_EQ(window->ModelDifference(*fresh), "") << "tick " << tick << " after the reset";
    }
}

TEST_P(EveryProgram, ExportWritesTheDataOrKeepsTheOldFile) {
    auto window = Started();
    Calls(*window, 120);
    const std::vector<shell::CsvTable> tables = shell::ReadCsv(testsupport::ExportedText(*window));
    ASSERT_FALSE(tables.empty());
    for (const shell::CsvTable& table : tables) {
        EXPECT_FALSE(table.Header.empty());
        for (const std::vector<std::string>& row : table.Rows)
            EXPECT_EQ(row.size(), table.Header.size());
    }
    EXPECT_TRUE(testsupport::FailedExportKeepsTheOldFile(*window));
}

// Every tool is in the window's menu with its key, and the F1 list names them.
TEST_P(EveryProgram, MenuHoldsEveryToolWithItsKey) {
    auto window = Started();
    QStringList texts;
    for (QAction* action : window->Tools()->Actions()) {
        texts += action->text();
        if (!action->shortcuts().isEmpty()) {
            EXPECT_TRUE(window->actions().contains(action)) << action->text().toStdString();
        }
    }
    for (const char* tool : {"Pause", "Step one tick", "Reset everything", "Export data...",
                             "Open set-up...", "Save set-up..."})
        EXPECT_TRUE(texts.contains(tool)) << tool;
    const QString keys = testsupport::KeysListOf(*window);
    for (const QString& line : shell::LectureTools::KeyLines())
        EXPECT_TRUE(keys.contains(line)) << line.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Programs, EveryProgram, ::testing::ValuesIn(ProgramWindows), ProgramName);

}  // namespace programtest
