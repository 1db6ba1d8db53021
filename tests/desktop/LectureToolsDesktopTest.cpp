// The lecture tools on a real desktop: each program slowed and then paused
// with its tools' menu open, the state mark on screen where the window put
// it, and a screenshot of each state to look at.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QTest>
#include <vector>

#include "DesktopSession.h"
#include "DesktopWaits.h"
#include "LectureTools.h"
#include "ProgramWindows.h"

namespace {

using desktoptest::ProgramWindow;
using desktoptest::ProgramWindows;
using desktoptest::RunUntilDrawn;
using desktoptest::SaveScreen;

// The mark as the screen shows it: light text on its dark ground.
bool MarkOnScreen(const QLabel& mark) {
    const QRect area(mark.mapToGlobal(QPoint(0, 0)), mark.size());
    const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    int light = 0, dark = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const int grey = qGray(screen.pixel(x, y));
            light += grey > 200;
            dark += grey < 60;
        }
    return light > 20 && dark > area.width() * area.height() / 3;
}

class LectureToolsOnDesktop : public ::testing::TestWithParam<ProgramWindow> {};

TEST_P(LectureToolsOnDesktop, SlowedAndPausedWithTheMenuOpen) {
    const ProgramWindow& program = GetParam();
    std::unique_ptr<shell::DemoWindow> window = program.Make();
    window->showMaximized();
    ASSERT_TRUE(testsupport::RunEventsUntil([&] { return window->LoopState() == 1; }));
    ASSERT_TRUE(RunUntilDrawn(*window));
    shell::LectureTools* tools = window->Tools();
    ASSERT_NE(tools, nullptr);
    const QRect workArea = QGuiApplication::primaryScreen()->availableGeometry();

    // Slowed to 1/4 (Minus twice), then paused as well (P).
    for (const char* state : {"slowed", "paused"}) {
        SCOPED_TRACE(state);
        const bool pausing = QString(state) == "paused";
        window->activateWindow();
        for (Qt::Key key :
             pausing ? std::vector{Qt::Key_P} : std::vector{Qt::Key_Minus, Qt::Key_Minus})
            QTest::keyClick(window.get(), key);
        EXPECT_EQ(tools->SlowMotion(), 4);
        // A pause that waits for the program's next second comes within it
        // (four seconds at 1/4 speed).
        ASSERT_TRUE(testsupport::RunEventsUntil([&] { return window->IsPaused() == pausing; }));
        // The mark says so, and that frame is on the screen.
        const QLabel& mark = *tools->Mark();
        testsupport::RunEventsUntil(
            [&] { return mark.isVisible() && mark.text() == tools->MarkText(); });
        ASSERT_TRUE(RunUntilDrawn(*window));
        EXPECT_TRUE(MarkOnScreen(*tools->Mark())) << tools->MarkText().toStdString();
        const QWidget* picture = tools->Mark()->parentWidget();
        tools->ShowMenu(picture->mapToGlobal(picture->rect().center()));
        ASSERT_TRUE(RunUntilDrawn(*tools->Menu()));
        EXPECT_TRUE(tools->Menu()->isVisible());
        EXPECT_TRUE(workArea.contains(tools->Menu()->frameGeometry()));
        SaveScreen(QString("tools-%1-%2").arg(program.Name, state));
        tools->Menu()->close();
    }
    window->close();
}

INSTANTIATE_TEST_SUITE_P(Programs, LectureToolsOnDesktop, ::testing::ValuesIn(ProgramWindows),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
