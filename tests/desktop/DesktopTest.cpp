// The windows on a real desktop: each maximized by the window manager before
// its first layout, restored onto the screen, and modal windows above the
// Instructions window.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFocusFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AboutBox.h"
#include "DesktopSession.h"
#include "DesktopWaits.h"
#include "InstructForm.h"
#include "ProgramWindows.h"
#include "galdony/MainForm.h"
#include "menu/Main.h"

namespace {

QRect WorkArea() {
    return QGuiApplication::primaryScreen()->availableGeometry();
}

QImage GrabScreen() {
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage();
}

// Every visible control inside a group box that touches the box's caption or
// crosses its frame line, as "Box: Control".
std::vector<std::string> GroupBoxOverlaps(QWidget& window) {
    std::vector<std::string> found;
    for (QGroupBox* box : window.findChildren<QGroupBox*>()) {
        if (!box->isVisibleTo(&window)) continue;
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.text = box->title();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        option.textAlignment = box->alignment();
        option.lineWidth = 1;
        const QRect frame = box->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                         QStyle::SC_GroupBoxFrame, box);
        const QRect label = box->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                         QStyle::SC_GroupBoxLabel, box);
        const QRect inside = frame.adjusted(1, 1, -1, -1);
        for (QWidget* child : box->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!child->isVisibleTo(&window) || child->isWindow()) continue;
            if (qobject_cast<QFocusFrame*>(child)) continue;  // drawn around the focus
            const QRect g = child->geometry();
            if (g.intersects(label) || !inside.contains(g))
                found.push_back((box->title() + ": " + child->metaObject()->className() + " " +
                                 child->objectName() +
                                 QString(" at %1,%2 %3x%4")
                                     .arg(g.x())
                                     .arg(g.y())
                                     .arg(g.width())
                                     .arg(g.height()))
                                    .toStdString());
        }
    }
    return found;
}

// Vertical sliders whose Up or Down key does not move the thumb that way.
std::vector<std::string> SlidersAgainstTheirKeys(QWidget& window) {
    std::vector<std::string> found;
    for (QSlider* slider : window.findChildren<QSlider*>()) {
        if (slider->orientation() != Qt::Vertical) continue;
        // The thumb's distance from the top, on a fine scale so that one step
        // of a long range still shows (as the style places the handle).
        auto thumbY = [slider] {
            return QStyle::sliderPositionFromValue(slider->minimum(), slider->maximum(),
                                                   slider->value(), 1'000'000,
                                                   !slider->invertedAppearance());
        };
        const int start = slider->value();
        slider->setValue((slider->minimum() + slider->maximum()) / 2);
        const int middle = thumbY();
        QTest::keyClick(slider, Qt::Key_Up);
        const int afterUp = thumbY();
        QTest::keyClick(slider, Qt::Key_Down);
        QTest::keyClick(slider, Qt::Key_Down);
        const int afterDown = thumbY();
        if (!(afterUp < middle && afterDown > middle))
            found.push_back(slider->objectName().toStdString() + " " +
                            std::to_string(slider->minimum()) + ".." +
                            std::to_string(slider->maximum()));
        slider->setValue(start);
    }
    return found;
}

using desktoptest::ProgramWindow;
using desktoptest::ProgramWindows;
using desktoptest::RunUntilDrawn;
using desktoptest::SaveScreen;

class FirstLayout : public ::testing::TestWithParam<ProgramWindow> {};

// The first call's layout sees the size the window keeps: the maximized one.
TEST_P(FirstLayout, UsesTheMaximizedClientSize) {
    std::unique_ptr<shell::DemoWindow> window = GetParam().Make();
    window->showMaximized();
    ASSERT_TRUE(testsupport::RunEventsUntil([&] { return window->LoopState() == 1; }));
    // Maximized, and the frames of the first layout on the screen.
    testsupport::RunEventsUntil(
        [&] { return window->frameGeometry().size() == WorkArea().size(); });
    ASSERT_TRUE(RunUntilDrawn(*window));
    EXPECT_EQ(window->frameGeometry().size(), WorkArea().size());
    EXPECT_EQ(window->FirstLayoutSize(), window->size());
    EXPECT_EQ(GroupBoxOverlaps(*window), std::vector<std::string>{});
    EXPECT_EQ(SlidersAgainstTheirKeys(*window), std::vector<std::string>{});
    SaveScreen(GetParam().Name);

    // Restored, the window lies wholly inside the work area (once the window
    // manager has placed it there).
    window->showNormal();
    testsupport::RunEventsUntil([&] {
        return !window->isMaximized() && window->frameGeometry().size() != WorkArea().size() &&
               WorkArea().contains(window->frameGeometry());
    });
    EXPECT_TRUE(WorkArea().contains(window->frameGeometry()))
        << "restored to " << window->frameGeometry().x() << "," << window->frameGeometry().y()
        << " " << window->frameGeometry().width() << "x" << window->frameGeometry().height();
    window->close();
}

// Every program of the suite.
INSTANTIATE_TEST_SUITE_P(Demos, FirstLayout, ::testing::ValuesIn(ProgramWindows),
                         [](const auto& info) { return std::string(info.param.Name); });

// The launcher's list is centred in the maximized window, not in the designed one.
TEST(LauncherOnDesktop, ListIsCentredInTheMaximizedWindow) {
    menu::TMainForm form;
    form.showMaximized();
    ASSERT_TRUE(testsupport::RunEventsUntil(
        [&] { return form.frameGeometry().size() == WorkArea().size(); }));
    ASSERT_TRUE(RunUntilDrawn(form));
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
    ASSERT_TRUE(testsupport::RunEventsUntil([&] { return form.LoopState() == 1; }));
    form.InstructionBtn->click();
    ASSERT_TRUE(RunUntilDrawn(*form.InstructForm));
    const QRect instructions = form.InstructForm->frameGeometry();
    QRect overlap;
    int whiteInOverlap = -1;
    // What the screen shows where About and Instructions overlap.
    const auto lookAtTheOverlap = [&] {
        overlap = form.AboutBox->geometry() & instructions;
        const QImage screen = GrabScreen();
        whiteInOverlap = 0;
        for (int y = overlap.top(); y <= overlap.bottom(); ++y)
            for (int x = overlap.left(); x <= overlap.right(); ++x)
                if ((screen.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF) ++whiteInOverlap;
        SaveScreen("About-over-Instructions");
        form.AboutBox->close();
    };
    // Looked at once About is on the screen, from inside its modal loop
    // (closed unseen if it never comes).
    QTimer aboutShown;
    QElapsedTimer waited;
    waited.start();
    aboutShown.callOnTimeout([&] {
        QWindow* about = form.AboutBox->windowHandle();
        if (waited.elapsed() > testsupport::kGiveUpMs) {
            aboutShown.stop();
            form.AboutBox->close();
            return;
        }
        if (!about || !about->isExposed()) return;
        aboutShown.stop();
        desktoptest::AfterFramesTaken(*about, 1, lookAtTheOverlap);
    });
    aboutShown.start(5);
    form.AboutBtn->click();  // modal: returns when closed
    ASSERT_FALSE(overlap.isEmpty());
    // The Instructions text view is white; the About window is not.
    EXPECT_LT(whiteInOverlap, overlap.width() * overlap.height() / 20);
    form.InstructForm->close();
    form.close();
}

}  // namespace
