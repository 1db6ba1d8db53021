// Docked panels, slider bindings and radio-group choices.
#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <QWidget>

#include "Bindings.h"
#include "Controls.h"
#include "Dock.h"
#include "NumberFormat.h"

using namespace shell;

TEST(Dock, StripsComeFromWhatIsStillFreeAndTheRestFillsIt) {
    Dock dock(QSize(1000, 700));
    EXPECT_EQ(dock.Left(200), QRect(0, 0, 200, 700));
    EXPECT_EQ(dock.Bottom(150), QRect(200, 550, 800, 150));
    EXPECT_EQ(dock.Right(100), QRect(900, 0, 100, 550));
    EXPECT_EQ(dock.Top(50), QRect(200, 0, 700, 50));
    EXPECT_EQ(dock.Rest(), QRect(200, 50, 700, 500));

    // A window smaller than its design: strips shrink to what is free, never below zero.
    Dock small(QSize(120, 80));
    EXPECT_EQ(small.Left(200), QRect(0, 0, 120, 80));
    EXPECT_EQ(small.Bottom(50), QRect(120, 30, 0, 50));
    EXPECT_EQ(small.Right(30).width(), 0);
    EXPECT_EQ(small.Rest().width(), 0);
    EXPECT_EQ(small.Rest().height(), 30);

    QWidget parent, panel;
    Dock placed(QRect(10, 20, 300, 200));
    placed.Top(&panel, 40);
    EXPECT_EQ(panel.geometry(), QRect(10, 20, 300, 40));
    placed.Fill(&panel);
    EXPECT_EQ(panel.geometry(), QRect(10, 60, 300, 160));
}

TEST(SliderBindings, ScaleSetAndShowOnEveryChangeAndOnlyThen) {
    QWidget parent;
    QSlider* track = MakeTrackBar(&parent, Qt::Horizontal, {0, 0, 100, 20}, -50, 50, 10);
    auto* box = new QLineEdit(&parent);
    double model = 0;
    int sets = 0;
    SliderBindings sliders;
    sliders.Add({track, [](int p) { return p / 10.0; },
                 [&](double v) {
                     model = v;
                     ++sets;
                 },
                 box, [](double v) { return Format("%5.1f", v); }});
    EXPECT_EQ(sets, 0);  // adding binds; it does not apply

    track->setValue(-33);  // a user's move and the program's setValue are alike
    EXPECT_EQ(model, -3.3);
    EXPECT_EQ(box->text(), " -3.3");
    track->setValue(-33);  // the same position runs nothing
    EXPECT_EQ(sets, 1);

    sliders.MoveTo(track, -33);  // start-up and reset apply whatever the position
    EXPECT_EQ(sets, 2);
    sliders.MoveTo(track, 500);  // clamped to the range
    EXPECT_EQ(track->value(), 50);
    EXPECT_EQ(model, 5.0);
    EXPECT_EQ(sets, 3);

    model = 0;
    sliders.ApplyAll();
    EXPECT_EQ(model, 5.0);
    EXPECT_EQ(box->text(), "  5.0");
}

TEST(RadioGroup, AChoiceRunsItsHandlerWhenItChangesByClickOrInCode) {
    QWidget parent;
    RadioGroup group = MakeRadioGroup(&parent, "Speed", {0, 0, 120, 80}, {"Normal", "Slow"}, 0);
    std::vector<int> chosen;
    group.OnChoice(&parent, [&](int index) { chosen.push_back(index); });

    group.Items[1]->click();
    group.Items[1]->click();  // already chosen: nothing
    group.SetItemIndex(0);
    group.SetItemIndex(0);
    group.SetItemIndex(-1);  // cleared: no choice to report
    EXPECT_EQ(chosen, (std::vector<int>{1, 0}));
    EXPECT_EQ(group.ItemIndex(), -1);
}
