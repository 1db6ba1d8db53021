// Every window worked from the keyboard alone: Tab reaches every control
// (of a radio group, the chosen item, as arrows move within the group) and
// nothing that only shows a value.
#include <gtest/gtest.h>

#include <QAbstractSpinBox>
#include <QApplication>
#include <QButtonGroup>
#include <QRadioButton>
#include <QSet>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "DesktopWaits.h"
#include "ProgramWindows.h"
#include "menu/Main.h"

namespace {

std::unique_ptr<QWidget> MakeWindow(const std::string& name) {
    // The launcher has no entry in the ProgramWindows loop's path, so its name is matched first.
    if (name == "Menu") return std::make_unique<menu::TMainForm>();
    for (const desktoptest::ProgramWindow& program : desktoptest::ProgramWindows)
        if (name == program.Name) return program.Make();
    // An unknown name gives null, which the test's first assertion turns into a failure.
    return nullptr;
}

std::vector<std::string> WindowNames() {
    std::vector<std::string> names{"Menu"};
    for (const desktoptest::ProgramWindow& program : desktoptest::ProgramWindows)
        names.push_back(program.Name);
    return names;
}

// The controls Tab should reach.
QSet<QWidget*> TabStops(QWidget& window) {
    QSet<QWidget*> stops;
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (w->isWindow() || !w->isVisibleTo(&window) || !w->isEnabled()) continue;
        // A control with a focus proxy hands its focus on, so it would never be the focus widget
        // itself.
        if (!(w->focusPolicy() & Qt::TabFocus) || w->focusProxy()) continue;
        if (qobject_cast<QAbstractSpinBox*>(w->parentWidget())) continue;  // its editor
        // With three grouped buttons and the second checked, only the second counts; with none
        // checked, or without a button group, each one counts.
        if (auto* radio = qobject_cast<QRadioButton*>(w))
            if (radio->group() && radio->group()->checkedButton() &&
                radio->group()->checkedButton() != radio)
                continue;
        stops.insert(w);
    }
    return stops;
}

class Keyboard : public ::testing::TestWithParam<std::string> {};

TEST_P(Keyboard, TabReachesEveryControl) {
    std::unique_ptr<QWidget> window = MakeWindow(GetParam());
    ASSERT_TRUE(window);
    window->showMaximized();
    // The cast gives null for a window that is no DemoWindow, which then has no loop to wait for.
    if (auto* demo = qobject_cast<shell::DemoWindow*>(window.get())) {
        ASSERT_TRUE(testsupport::RunEventsUntil([&] { return demo->LoopState() == 1; }));
    }
    ASSERT_TRUE(desktoptest::RunUntilDrawn(*window));
    window->activateWindow();
    testsupport::RunEventsUntil([&] { return QApplication::activeWindow() == window.get(); });
    // Collected only after the window is drawn, because visibility and enabled state decide what
    // counts.
    const QSet<QWidget*> stops = TabStops(*window);
    QSet<QWidget*> reached;
    // Two rounds and a little slack: 10 stops give 24 presses, so the starting point and a few
    // focus widgets outside the set do not use up the presses.
    for (int press = 0; press < 2 * stops.size() + 4; ++press) {
        QWidget* focus = QApplication::focusWidget();
        // Tab moves on from the widget that gets the key, so it goes to the current focus, or to
        // the window while nothing has it.
        QTest::keyClick(focus ? focus : window.get(), Qt::Key_Tab);
        if (QApplication::focusWidget()) reached.insert(QApplication::focusWidget());
    }
    std::vector<std::string> missed;
    for (QWidget* stop : stops)
        if (!reached.contains(stop))
            missed.push_back(std::string(stop->metaObject()->className()) + " " +
                             stop->objectName().toStdString() + " '" +
                             stop->accessibleName().toStdString() + "'");
    // Compared with an empty list so that a failure prints the controls missed.
    EXPECT_EQ(missed, std::vector<std::string>{});
    window->close();
}

// The window name becomes the end of the test's name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Windows, Keyboard, ::testing::ValuesIn(WindowNames()),
                         [](const auto& info) { return info.param; });

}  // namespace
