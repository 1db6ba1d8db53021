// What Dravik's window shows of the lecture tools, through the real idle loop
// and the fake counter: pause, a single step that shows the pendulum, the
// frames of slow motion, the reset of its pictures and buttons, the export of
// the time graph's columns and where the state mark sits (what every program
// does with the tools is tested in tests/programs).
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include <memory>
#include <string>

#include "Csv.h"
#include "FirstDifference.h"
#include "LectureTools.h"
#include "MainForm.h"
#include "TestSupport.h"
#include "TimeTools.h"
#include "Widgets.h"

using dravik::PendulumModel;
using dravik::TMainForm;
using shell::FirstDifference;
using testsupport::FakeLoopScope;
using testsupport::RunIdleCalls;

namespace {

struct DravikTools : ::testing::Test {
    FakeLoopScope scope;
    std::unique_ptr<TMainForm> form = Started();

    std::unique_ptr<TMainForm> Started() {
        auto window = std::make_unique<TMainForm>();
        window->showMaximized();
        QApplication::processEvents();
        RunIdleCalls(window->Loop(), scope.clock, 1);  // the first call: layout, no step
        return window;
    }
    void Passes(int n) { RunIdleCalls(form->Loop(), scope.clock, n); }
    void Drag(TMainForm& w, int x) {
        const QPointF local(x, 100);
        QMouseEvent move(QEvent::MouseMove, local, w.Display->mapToGlobal(local), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w.Display, &move);
    }
    // Whether the pendulum's picture shows where the model has the bob and cart now.
    static bool PendulumShowsTheModel(const TMainForm& w) {
        const dravik::PendulumDisplay& p = w.Pictures;
        return p.BobX == p.ScreenX(w.Model.Bob.X) && p.BobY == p.ScreenY(w.Model.Bob.Y) &&
               p.CartX == p.ScreenX(w.Model.Cart.X) &&
               p.RefX == p.ScreenX(w.Model.BobPosSys.Reference);
    }
    // Control off and the steady push on: the pendulum falls, fast after a second.
    void Topple(TMainForm& w) {
        w.ControlTogBtn->click();
        w.ForceTogBtn->click();
    }
};

// Positions, texts and checks of every control and panel, and where each is
// shown (captions, the focus frame, the screen reader's alerts and the tools'
// history bar, which they lay out when it is first shown, left out).
std::vector<std::string> ControlsState(TMainForm& window) {
    std::vector<std::string> state;
    const QWidget* historyBar = window.Tools()->Time()->HistoryBar();
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (w->inherits("QLabel") || w->inherits("QFocusFrame") || w->inherits("QMenu") ||
            w == historyBar)
            continue;
        QString line = QString("%1 %2 %3,%4 %5x%6")
                           .arg(w->metaObject()->className())
                           .arg(w->isVisibleTo(&window))
                           .arg(w->x())
                           .arg(w->y())
                           .arg(w->width())
                           .arg(w->height());
        if (auto* b = qobject_cast<QAbstractButton*>(w)) line += " '" + b->text() + "'";
        if (auto* s = qobject_cast<QSpinBox*>(w)) line += QString(" %1").arg(s->value());
        state.push_back(line.toStdString());
    }
    return state;
}

}  // namespace

TEST_F(DravikTools, PausedModelStandsStillWhileTheControlsAct) {
    Drag(*form, form->Pictures.MidX + 60);
    Passes(450);
    form->Tools()->TogglePause();
    EXPECT_EQ(form->Tools()->MarkText(), "Paused");
    PendulumModel expected = form->Model;
    Drag(*form, form->Pictures.MidX - 40);
    form->SpinEditImpL->setValue(1200);
    expected.MouseRefX = -40;
    expected.ImpulseLength = 1200;
    Passes(100);
    EXPECT_EQ(FirstDifference(form->Model, expected), "");
    form->Tools()->TogglePause();
    Passes(1);
    EXPECT_NE(FirstDifference(form->Model, expected), "");
}

// A step while paused is one tick, equal to the tick of a model alone, and
// the pendulum and the reference tick are drawn after it although the tick
// is no frame tick.
TEST_F(DravikTools, SingleStepIsOneTickAndShowsThePendulum) {
    Topple(*form);
    Passes(9000 + 150);  // half-way between two frames
    form->Tools()->TogglePause();
    ASSERT_FALSE(PendulumShowsTheModel(*form));  // the last frame is 150 ticks old
    PendulumModel expected = form->Model;
    dravik::Tick(expected, form->Mailbox.Pending());

    form->Tools()->Step();
    Passes(1);
    EXPECT_EQ(FirstDifference(form->Model, expected), "");
    EXPECT_TRUE(PendulumShowsTheModel(*form));
}

// At 1/4 speed the pendulum is drawn four times as often per tick, so that it
// moves as often a second, and the time graph gets the same columns.
TEST_F(DravikTools, SlowMotionDrawsThePendulumFourTimesAsOften) {
    std::unique_ptr<TMainForm> realTime = Started();
    for (TMainForm* w : {form.get(), realTime.get()}) {
        Topple(*w);
        RunIdleCalls(w->Loop(), scope.clock, 9000);
    }
    form->Tools()->SetSlowMotion(4);

    constexpr int kTicks = 676;  // up to 75 ticks after the frame at StepCount 9600
    EXPECT_TRUE(testsupport::PacedIdleCalls(form->Loop(), scope.clock, kTicks));
    RunIdleCalls(realTime->Loop(), scope.clock, kTicks);
    EXPECT_TRUE(PendulumShowsTheModel(*form));
    EXPECT_FALSE(PendulumShowsTheModel(*realTime));
    EXPECT_EQ(form->Pictures.GraphBitmap, realTime->Pictures.GraphBitmap);
}

// The common reset after a run with everything changed, paused: the model,
// the pictures and the controls as a new window's, and the two run on alike.
TEST_F(DravikTools, ResetToStartGivesTheStateOfAFreshStart) {
    Drag(*form, form->Pictures.MidX + 80);
    form->SpinEditImpL->setValue(2000);
    form->ImpulseBtn->click();
    Passes(1000);
    Topple(*form);
    Passes(3000);
    form->Tools()->TogglePause();

    form->Tools()->Reset();
    form->TakeInputsNow();
    const std::unique_ptr<TMainForm> fresh = Started();
    fresh->TakeInputsNow();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "at once" : "700 ticks later");
        EXPECT_EQ(FirstDifference(form->Model, fresh->Model), "");
        EXPECT_EQ(ControlsState(*form), ControlsState(*fresh));
        EXPECT_EQ(form->Pictures.DisplayBitmap, fresh->Pictures.DisplayBitmap);
        EXPECT_EQ(form->Pictures.GraphBitmap, fresh->Pictures.GraphBitmap);
        EXPECT_EQ(form->Pictures.PrevBobY, fresh->Pictures.PrevBobY);
        for (TMainForm* w : {form.get(), fresh.get()}) {
            w->SpinEditImpL->setValue(300);
            w->ImpulseBtn->click();
            RunIdleCalls(w->Loop(), scope.clock, 700);
        }
    }
}

// The export's newest row is the column just drawn, each value as the model
// has it; the columns come every 300 ticks.
TEST_F(DravikTools, ExportHoldsTheGraphsColumnsExactly) {
    Drag(*form, form->Pictures.MidX + 90);
    form->ImpulseBtn->click();
    Passes(20 * 300 + 1);  // the 21st column is drawn on the last tick
    const std::vector<shell::CsvTable> tables = shell::ReadCsv(testsupport::ExportedText(*form));
    ASSERT_EQ(tables.size(), 1u);
    const shell::CsvTable& table = tables[0];
    EXPECT_EQ(table.Header, (std::vector<std::string>{"tick (one row per graph column)", "time (s)",
                                                      "bob position reference (m)",
                                                      "bob position (m)", "cart position (m)"}));
    ASSERT_EQ(table.Rows.size(), 21u);
    for (std::size_t i = 0; i < table.Rows.size(); ++i)
        EXPECT_EQ(std::stoll(table.Rows[i][0]), 300 * std::int64_t(i) + 1);
    const std::vector<std::string>& newest = table.Rows.back();
    EXPECT_EQ(std::stod(newest[1]), 6001 * dravik::PhysicsDt);
    EXPECT_EQ(std::stod(newest[2]), form->Model.BobPosSys.Reference);
    EXPECT_EQ(std::stod(newest[2]), 90 / dravik::PixelsPerMetre);
    EXPECT_EQ(std::stod(newest[3]), form->Model.Bob.X);
    EXPECT_EQ(std::stod(newest[4]), form->Model.Cart.X);
}

// Paused at 1/4 speed, the mark says both in the display panel's top right
// corner, over none of the banner's lettering, at the smallest size too.
TEST_F(DravikTools, MarkHidesNoneOfTheBannersText) {
    Drag(*form, form->Pictures.MidX + 150);
    Passes(3000);
    form->Tools()->SetSlowMotion(4);
    form->Tools()->TogglePause();
    QLabel* mark = form->Tools()->Mark();
    EXPECT_EQ(mark->text(), "Paused, 1/4 speed");
    for (const bool smallest : {false, true}) {
        if (smallest) {
            form->showNormal();
            form->resize(form->minimumSize());
            QApplication::processEvents();
        }
        ASSERT_TRUE(mark->isVisible());
        const QImage picture = form->Tools()->GrabPicture(1);
        const QRect under = mark->geometry().adjusted(-4, -4, 4, 4);
        EXPECT_EQ(testsupport::CountPixels(picture, under, 0xFFFF0000), 0) << smallest;
        testsupport::SaveScreenshot(*form, smallest ? "dravik-paused-quarter-speed-smallest"
                                                    : "dravik-paused-quarter-speed");
    }
}
