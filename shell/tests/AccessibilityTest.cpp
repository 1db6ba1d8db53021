// Names, picture descriptions, announcements, spoken slider values and the
// keys list.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>

#include "Accessibility.h"
#include "Bindings.h"
#include "NumberFormat.h"
#include "TestSupport.h"

using namespace shell;

using testsupport::RunEventsUntil;

// Checks what assistive software is told about a window, read back through Qt's accessible names
// and descriptions. The widgets are children of a window on the stack, which deletes them when the
// test ends. Picture descriptions arrive through the event loop and are awaited with
// RunEventsUntil, while names, slider values and announcements are checked straight after the call
// that sets them.
TEST(Accessibility, ACaptionNamesItsControlAndBecomesItsBuddy) {
    QWidget window;
    auto* caption = new QLabel("Position Gain", &window);
    auto* slider = new QSlider(Qt::Horizontal, &window);
    NameControl(slider, "Position Gain", caption);
    EXPECT_EQ(slider->accessibleName(), "Position Gain");
    EXPECT_EQ(caption->buddy(), slider);
}

TEST(Accessibility, APicturesDescriptionFollowsItsModelWhileShown) {
    QWidget window;
    auto* picture = new QWidget(&window);
    int value = 1;
    // The lambda captures value by reference, so changing the int further down alters the next
    // description without a second call to DescribePicture.
    DescribePicture(
        picture, "Pendulum", [&] { return QString("angle %1").arg(value); }, 20);
    window.show();
    EXPECT_EQ(picture->accessibleName(), "Pendulum");
    EXPECT_TRUE(RunEventsUntil([&] { return picture->accessibleDescription() == "angle 1"; }));
    // Described again at its pace, by its timer alone.
    value = 2;
    EXPECT_TRUE(RunEventsUntil([&] { return picture->accessibleDescription() == "angle 2"; }));
}

TEST(Accessibility, SlidersSpeakTheirValueInTheProgramsUnits) {
    QWidget window;
    auto* withBox = new QSlider(Qt::Horizontal, &window);
    auto* spoken = new QSlider(Qt::Horizontal, &window);
    withBox->setRange(0, 100);
    spoken->setRange(-50, 50);
    auto* box = new QLineEdit(&window);
    double a = 0, b = 0;
    SliderBindings bindings;
    bindings.Add({withBox, [](int p) { return p * 0.1; }, [&](double v) { a = v; }, box,
                  [](double v) { return Format("%5.1f", v); }});
    // With no box there is no text to borrow, so the last function words the value. The factor is
    // negative: position -20 gives -20 * -5 = 100, hence "Target 100 mm".
    bindings.Add({spoken, [](int p) { return p * -5.0; }, [&](double v) { b = v; }, nullptr,
                  nullptr, [](double v) { return QString("Target %1 mm").arg(v); }});
    // Nothing has moved yet, so Add itself must have filled this in from position 0.
    EXPECT_EQ(withBox->accessibleDescription(), "0.0");  // from the start
    withBox->setValue(15);
    spoken->setValue(-20);
    EXPECT_EQ(withBox->accessibleDescription(), "1.5");  // the box's text, trimmed
    EXPECT_EQ(spoken->accessibleDescription(), "Target 100 mm");
    EXPECT_EQ(a, 1.5);
    EXPECT_EQ(b, 100.0);
}

TEST(Accessibility, AnAnnouncementIsKeptForReadingAgain) {
    QWidget window;
    Announcer announcer(&window);
    window.show();
    announcer.Announce("Position is the controlled characteristic");
    EXPECT_EQ(announcer.LastText(), "Position is the controlled characteristic");
    // Invisible on screen: one transparent pixel in the corner.
    const QWidget* alert = window.findChild<QWidget*>("Announcement");
    // Stops the test here on null, because the next line dereferences alert. The lookup goes by
    // object name, so renaming the widget fails here.
    ASSERT_NE(alert, nullptr);
    EXPECT_LE(alert->width() * alert->height(), 1);
}

TEST(Accessibility, TheKeysListEndsWithTheWindowsOwnKeys) {
    // The window's own lines come after the common ones, which start with Tab and include F1.
    const QStringList lines = KeysHelpLines({"Arrow keys on the target: move it"});
    EXPECT_TRUE(lines.first().startsWith("Tab"));
    EXPECT_EQ(lines.last(), "Arrow keys on the target: move it");
    EXPECT_TRUE(lines.join('\n').contains("F1"));
}
