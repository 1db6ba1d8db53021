// The windows under a tiling window manager (i3), which gives a window the
// size of its tile and never "maximized": the first layout uses that size,
// nothing is cut off, and when another window opens beside it or the tile is
// resized, the window lays out again for its new size.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QProcess>
#include <QScrollBar>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "DesktopSession.h"
#include "DesktopWaits.h"
#include "ProgramWindows.h"
#include "TestSupport.h"
#include "Widgets.h"
#include "WindowFrame.h"
#include "menu/Main.h"

namespace {

using desktoptest::ProgramWindow;
using desktoptest::RunTicks;
using desktoptest::RunUntilDrawn;

// Sets the width of the tile holding `window` (i3's own command).
bool SetTileWidth(QWidget& window, int width) {
    const QString command =
        QStringLiteral("[id=%1] resize set width %2 px").arg(window.winId()).arg(width);
    return QProcess::execute("i3-msg", {"-q", command}) == 0;
}

// Paint boxes whose picture is not the size of the box (left at an old size).
std::vector<std::string> PicturesAtAnOldSize(QWidget& window) {
    std::vector<std::string> found;
    for (shell::PaintBox* box : window.findChildren<shell::PaintBox*>()) {
        if (!box->isVisibleTo(&window)) continue;
        const QSize picture = box->Shown().deviceIndependentSize().toSize();
        if (picture != box->size())
            found.push_back(box->objectName().toStdString() + " " +
                            std::to_string(picture.width()) + "x" +
                            std::to_string(picture.height()) + " in " +
                            std::to_string(box->width()) + "x" + std::to_string(box->height()));
    }
    return found;
}

// Waits until the window's size has held across a frame drawn at it and,
// for a demonstration, a step of its simulation, which draws its pictures at
// that size (a tiling manager may send more than one size); returns it.
QSize SettledSize(QWidget& window) {
    auto* demo = qobject_cast<shell::DemoWindow*>(&window);
    QSize before;
    for (int round = 0; round < 20 && window.size() != before; ++round) {
        before = window.size();
        if (demo) RunTicks(*demo, 1);
        RunUntilDrawn(window);
    }
    return window.size();
}

class Tiling : public ::testing::TestWithParam<ProgramWindow> {};

TEST_P(Tiling, LaysOutForItsTileAndAgainWhenTheTileChanges) {
    std::unique_ptr<shell::DemoWindow> window = GetParam().Make();
    window->showMaximized();
    ASSERT_TRUE(testsupport::RunEventsUntil([&] { return window->LoopState() == 1; }));
    const QSize tiled = SettledSize(*window);
    EXPECT_EQ(window->FirstLayoutSize(), tiled);
    EXPECT_EQ(testsupport::ControlsCutOff(*window), std::vector<std::string>{});
    EXPECT_EQ(PicturesAtAnOldSize(*window), std::vector<std::string>{});
    desktoptest::SaveScreen(QStringLiteral("i3-") + GetParam().Name);

    // Another window opens beside it; its tile is then set twice.
    QWidget beside;
    beside.setWindowTitle("beside");
    beside.show();
    testsupport::RunEventsUntil([&] { return window->width() < tiled.width(); });
    const int smallest = window->minimumWidth() + 4;  // the tile's border included
    for (const int width : {std::max(smallest, 700), std::max(smallest, 1000)}) {
        ASSERT_TRUE(SetTileWidth(*window, width));
        const QSize now = SettledSize(*window);
        EXPECT_GE(now.width(), window->minimumWidth());
        EXPECT_EQ(testsupport::ControlsCutOff(*window), std::vector<std::string>{})
            << "at " << now.width() << "x" << now.height();
        EXPECT_EQ(PicturesAtAnOldSize(*window), std::vector<std::string>{})
            << "at " << now.width() << "x" << now.height();
    }
    beside.close();
    window->close();
}

INSTANTIATE_TEST_SUITE_P(Demos, Tiling, ::testing::ValuesIn(desktoptest::ProgramWindows),
                         [](const auto& info) { return std::string(info.param.Name); });

// The program of the suite that fits half of the screen beside the launcher.
const ProgramWindow& HalfScreenProgram() {
    for (const ProgramWindow& program : desktoptest::ProgramWindows)
        if (std::string(program.Name) == "Dravik") return program;
    return desktoptest::ProgramWindows[0];
}

// The launcher shares the screen with a program started beside it: both lay
// out for their half.
TEST(TilingLauncher, LaunchersListAndAProgramBesideItAreWhole) {
    menu::TMainForm launcher;
    launcher.showMaximized();
    const QSize alone = SettledSize(launcher);
    EXPECT_EQ(testsupport::ControlsCutOff(launcher), std::vector<std::string>{});
    std::unique_ptr<shell::DemoWindow> program = HalfScreenProgram().Make();
    program->showMaximized();
    ASSERT_TRUE(testsupport::RunEventsUntil([&] { return program->LoopState() == 1; }));
    SettledSize(*program);
    SettledSize(launcher);
    EXPECT_LT(launcher.width(), alone.width());
    EXPECT_EQ(testsupport::ControlsCutOff(launcher), std::vector<std::string>{});
    EXPECT_LE(std::abs(launcher.DemoSelect->geometry().center().x() - launcher.rect().center().x()),
              1);
    EXPECT_GE(program->width(), program->minimumWidth());
    EXPECT_EQ(testsupport::ControlsCutOff(*program), std::vector<std::string>{});
    desktoptest::SaveScreen("i3-Menu-beside-" + QString(HalfScreenProgram().Name));
    program->close();
    launcher.close();
}

// In a third of the screen, beside two other windows, a program's window in
// the frame of real use keeps its whole design: at least its smallest size,
// nothing cut or overlapping, and the frame's scroll bars reach what the
// tile does not show.
class TilingFramed : public ::testing::TestWithParam<ProgramWindow> {};

TEST_P(TilingFramed, AThirdTileScrollsToTheWholeDesign) {
    auto* window = GetParam().Make().release();
    shell::WindowFrame frame(window);
    frame.showMaximized();
    ASSERT_TRUE(testsupport::RunEventsUntil([&] { return window->LoopState() == 1; }));
    QWidget first, second;
    for (QWidget* beside : {&first, &second}) {
        beside->setWindowTitle("beside");
        beside->show();
    }
    const int screenWidth = frame.screen()->availableGeometry().width();
    testsupport::RunEventsUntil([&] { return frame.width() < screenWidth / 2; });
    // Settled: the frame's size holds across a tick and a frame drawn at it.
    QSize before;
    for (int round = 0; round < 20 && frame.size() != before; ++round) {
        before = frame.size();
        RunTicks(*window, 1);
        desktoptest::RunUntilDrawn(frame);
    }
    const QSize smallest = shell::SmallestDesignSize(window);
    EXPECT_GE(window->width(), smallest.width());
    EXPECT_GE(window->height(), smallest.height());
    EXPECT_EQ(testsupport::ControlsCutOff(*window), std::vector<std::string>{});
    if (window->width() > frame.viewport()->width()) {
        EXPECT_TRUE(frame.horizontalScrollBar()->isVisible());
    }
    if (window->height() > frame.viewport()->height()) {
        EXPECT_TRUE(frame.verticalScrollBar()->isVisible());
    }
    desktoptest::SaveScreen(QStringLiteral("i3-third-") + GetParam().Name);
}

INSTANTIATE_TEST_SUITE_P(Demos, TilingFramed, ::testing::ValuesIn(desktoptest::ProgramWindows),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
