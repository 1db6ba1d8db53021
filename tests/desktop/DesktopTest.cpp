// The windows on a real desktop: each maximized by the window manager before
// its first layout, restored onto the screen, and modal windows above the
// Instructions window.
#include <gtest/gtest.h>

#include <QDir>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QGroupBox>
#include <functional>
#include <memory>

#include "AboutBox.h"
#include "InstructForm.h"
#include "dravik/MainForm.h"
#include "fenwold/MainForm.h"
#include "galdony/MainForm.h"
#include "menu/Main.h"
#include "morrowfen/MainForm.h"

namespace {

void RunFor(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Runs the event loop until `done` holds or `ms` pass; returns `done()`.
bool RunUntil(const std::function<bool()>& done, int ms) {
    for (int waited = 0; waited < ms && !done(); waited += 20) RunFor(20);
    return done();
}

QRect WorkArea() { return QGuiApplication::primaryScreen()->availableGeometry(); }

QImage GrabScreen() { return QGuiApplication::primaryScreen()->grabWindow(0).toImage(); }

void SaveScreen(const QString& name) {
    const QString dir = QStringLiteral(CORVALE_SHOT_DIR);
    QDir().mkpath(dir);
    GrabScreen().save(dir + "/desktop-" + name + ".png");
}

using MakeWindow = std::function<std::unique_ptr<shell::DemoWindow>()>;

struct DemoCase {
    const char* Name;
    MakeWindow Make;
};

class FirstLayout : public ::testing::TestWithParam<DemoCase> {};

// The first call's layout sees the size the window keeps: the maximized one.
TEST_P(FirstLayout, UsesTheMaximizedClientSize) {
    std::unique_ptr<shell::DemoWindow> window = GetParam().Make();
    window->showMaximized();
    ASSERT_TRUE(RunUntil([&] { return window->LoopState() == 1; }, 5000));
    RunFor(600);  // the first frames, and any late resize
    EXPECT_EQ(window->frameGeometry().size(), WorkArea().size());
    EXPECT_EQ(window->FirstLayoutSize(), window->size());
    SaveScreen(GetParam().Name);

    // Restored, the window lies wholly inside the work area.
    window->showNormal();
    RunUntil([&] { return !window->isMaximized() && window->frameGeometry().size() != WorkArea().size(); },
             2000);
    RunFor(300);
    EXPECT_TRUE(WorkArea().contains(window->frameGeometry())) << "restored to "
        << window->frameGeometry().x() << "," << window->frameGeometry().y() << " "
        << window->frameGeometry().width() << "x" << window->frameGeometry().height();
    window->close();
}

INSTANTIATE_TEST_SUITE_P(
    Demos, FirstLayout,
    ::testing::Values(
        DemoCase{"Morrowfen", [] { return std::make_unique<morrowfen::TMainForm>(); }},
        DemoCase{"Fenwold", [] { return std::make_unique<fenwold::TMainForm>(); }},
        DemoCase{"Galdony", [] { return std::make_unique<galdony::TMainForm>(); }},
        DemoCase{"Dravik", [] { return std::make_unique<dravik::TMainForm>(); }}),
    [](const auto& info) { return std::string(info.param.Name); });

// The launcher's list is centred in the maximized window, not in the designed one.
TEST(LauncherOnDesktop, ListIsCentredInTheMaximizedWindow) {
    menu::TMainForm form;
    form.showMaximized();
    ASSERT_TRUE(RunUntil([&] { return form.frameGeometry().size() == WorkArea().size(); }, 3000));
    RunFor(200);
    const QPoint listCentre = form.DemoSelect->geometry().center();
    const QPoint clientCentre = form.rect().center();
    EXPECT_LE(std::abs(listCentre.x() - clientCentre.x()), 1);
    EXPECT_LE(std::abs(listCentre.y() - clientCentre.y()), 1);
    SaveScreen("Menu");
}

// About opened while the stay-on-top Instructions window is open comes up above it.
TEST(ModalOnDesktop, AboutComesUpAboveTheInstructionsWindow) {
    galdony::TMainForm form;
    form.showMaximized();
    ASSERT_TRUE(RunUntil([&] { return form.LoopState() == 1; }, 5000));
    form.InstructionBtnClick();
    RunFor(300);
    const QRect instructions = form.InstructForm->frameGeometry();
    QRect overlap;
    int whiteInOverlap = -1;
    QTimer::singleShot(600, [&] {
        overlap = form.AboutBox->geometry() & instructions;
        const QImage screen = GrabScreen();
        whiteInOverlap = 0;
        for (int y = overlap.top(); y <= overlap.bottom(); ++y)
            for (int x = overlap.left(); x <= overlap.right(); ++x)
                if ((screen.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF) ++whiteInOverlap;
        SaveScreen("About-over-Instructions");
        form.AboutBox->close();
    });
    form.AboutBtnClick();  // modal: returns when closed
    ASSERT_FALSE(overlap.isEmpty());
    // The Instructions text view is white; the About window is not.
    EXPECT_LT(whiteInOverlap, overlap.width() * overlap.height() / 20);
    form.InstructForm->close();
    form.close();
}

}  // namespace
