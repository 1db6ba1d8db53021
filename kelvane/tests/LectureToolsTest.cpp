// What Kelvane's window shows of the lecture tools, through the real idle loop
// and a fake counter: the Pause button as the tools' pause, a single step that
// shows the 3-D picture, slow motion of the fast speed, what the reset gives
// its boxes, view and pictures, the export of the error per cycle and the
// weights, and a screenshot of the mark (what every program does with the
// tools is tested in tests/programs).
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <cmath>
#include <memory>
#include <string>

#include "Csv.h"
#include "FirstDifference.h"
#include "Learning.h"
#include "LectureTools.h"
#include "MainForm.h"
#include "TestSupport.h"
#include "Widgets.h"

namespace kelvane {
namespace {

struct KelvaneTools : ::testing::Test {
    testsupport::FakeLoopScope scope;
    std::unique_ptr<TMainForm> w = NewWindow();

    std::unique_ptr<TMainForm> NewWindow() {
        auto window = std::make_unique<TMainForm>();
        testsupport::StartFrom(*window, 1000);
        window->showMaximized();
        QApplication::processEvents();
        return window;
    }
    void Idle(TMainForm& window, int calls) {
        testsupport::RunIdleCalls(window.Loop(), scope.clock, calls);
    }
    void Idle(int calls) { Idle(*w, calls); }
    shell::LectureTools& Tools() { return *w->Tools(); }
};

TEST_F(KelvaneTools, PauseIsThePauseButtonAndControlsStillAct) {
    Idle(1);
    Idle(300);
    // The P key, the button and the tools all stand the model still.
    QTest::keyClick(w.get(), Qt::Key_P);
    EXPECT_TRUE(w->IsPaused());
    EXPECT_EQ(w->PauseBtn->text(), "Continue");
    const ReorgModel before = w->Model;
    w->DetTrackBar->setValue(8);
    w->ReorgRadio.Items[1]->click();
    Idle(100);
    EXPECT_EQ(w->Model.DetLow, 0.8);
    EXPECT_EQ(w->DetRangeLabel->text(), "Determinant = 0.80 to 0.89");
    EXPECT_TRUE(w->Model.GlobalMode);
    ReorgModel expected = before;
    expected.DetLow = 0.8;
    expected.GlobalMode = true;
    EXPECT_EQ(shell::FirstDifference(w->Model, expected), "");
    // The button resumes, and the mark goes at once, without a tick.
    w->PauseBtn->click();
    EXPECT_FALSE(w->IsPaused());
    EXPECT_EQ(Tools().MarkText(), "");
    w->PauseBtn->click();
    EXPECT_EQ(Tools().MarkText(), "Paused");
    Tools().TogglePause();
    EXPECT_EQ(w->PauseBtn->text(), "Pause");
    Idle(1);
    EXPECT_NE(w->Model.Phase, expected.Phase);
}

// One step is one headless tick, at either speed, and the 3-D picture shows it
// (at the fast speed too, which otherwise shows only whole cycles).
TEST_F(KelvaneTools, OneStepIsOneTickAndShowsThePicture) {
    Idle(1);
    for (int speed : {0, 1}) {  // Fast, Slow
        SCOPED_TRACE(speed == 0 ? "Fast" : "Slow");
        w->SpeedRadio.Items[speed]->click();
        Idle(150);
        w->PauseBtn->click();
        ReorgModel headless = w->Model;
        Tick(headless, w->Mailbox.Pending());
        const QImage shown = w->ThreeDPaintBox->Picture.copy();
        Tools().Step();
        Idle(1);
        EXPECT_EQ(shell::FirstDifference(w->Model, headless), "");
        // The fast speed had shown nothing of this cycle yet; the step shows it.
        if (speed == 0) {
            EXPECT_FALSE(w->ThreeDPaintBox->Picture == shown);
        }
        w->PauseBtn->click();
    }
}

// The Fast speed's own rate (60,000 a second) slowed to 1/10 paces the idle
// calls ten of its periods apart and leaves the ticks as they are: the model
// after N slowed calls is the model of N headless ticks (the start speed,
// Slow, is slowed in the shared tests).
TEST_F(KelvaneTools, SlowMotionDividesTheFastSpeedsRate) {
    Idle(1);
    w->SpeedRadio.Items[0]->click();
    Tools().SetSlowMotion(10);
    ReorgModel headless = w->Model;
    EXPECT_TRUE(testsupport::PacedIdleCalls(w->Loop(), scope.clock, 700,
                                            [&](int) { Tick(headless, w->Mailbox.Pending()); }));
    EXPECT_EQ(shell::FirstDifference(w->Model, headless), "");
    EXPECT_GE(w->Model.Iterations, 1);
}

// Reset after every control has moved, new weights have been drawn and the
// run was paused and slowed: the model, the loop's rate, the pending inputs,
// the Pause button, the boxes, the view and the pictures are those of a fresh
// window with the same seeds after the same calls.
TEST_F(KelvaneTools, ResetGivesTheFreshWindowsStartWithTheSameSeeds) {
    Idle(1);
    w->SpeedRadio.Items[0]->click();
    w->PatternRadio.Items[1]->click();
    w->ReorgRadio.Items[1]->click();
    w->WeightRadio.Items[1]->click();
    w->SetRefX->setValue(60);
    w->DetTrackBar->setValue(8);
    w->RotateX->setValue(90);
    w->ChangeSize->setValue(3000);
    Idle(2500);
    w->WeightsBtn->click();
    Idle(700);
    w->PauseBtn->click();
    Tools().SetSlowMotion(4);
    Tools().Reset();
    Idle(1300);

    const std::unique_ptr<TMainForm> fresh = NewWindow();
    fresh->Tools()->SetSlowMotion(4);
    Idle(*fresh, 1);
    Idle(*fresh, 1300);
    EXPECT_EQ(w->ModelDifference(*fresh), "");
    EXPECT_GE(w->Model.Iterations, 2);
    EXPECT_EQ(w->Loop().StepsPerSecond(), fresh->Loop().StepsPerSecond());
    EXPECT_EQ(w->Mailbox.Pending(), fresh->Mailbox.Pending());
    EXPECT_EQ(w->PauseBtn->text(), fresh->PauseBtn->text());
    EXPECT_EQ(w->DetRangeLabel->text(), fresh->DetRangeLabel->text());
    for (auto box : {&TMainForm::RmsEdit, &TMainForm::IterationsEdit, &TMainForm::ReorgCountEdit})
        EXPECT_EQ(((*w).*box)->text(), ((*fresh).*box)->text());
    EXPECT_EQ(w->ThreeD.View.SizeOffset, fresh->ThreeD.View.SizeOffset);
    EXPECT_EQ(w->ThreeD.View.EyeDistance, fresh->ThreeD.View.EyeDistance);
    EXPECT_EQ(w->Errors.PointCount, fresh->Errors.PointCount);
    EXPECT_TRUE(w->ThreeDPaintBox->Picture == fresh->ThreeDPaintBox->Picture);
    EXPECT_TRUE(w->ThreeD.Picture == fresh->ThreeD.Picture);
    EXPECT_TRUE(w->Weights.Picture == fresh->Weights.Picture);
    EXPECT_TRUE(w->Errors.Picture == fresh->Errors.Picture);
}

// The export reads back to the graph's points and the weights, exactly.
TEST_F(KelvaneTools, ExportReadsBackToTheErrorPerCycleAndTheWeights) {
    Idle(1);
    w->SpeedRadio.Items[0]->click();
    Idle(4 * 599);
    const ReorgModel& m = w->Model;
    ASSERT_EQ(m.Iterations, 4);
    const auto tables = shell::ReadCsv(testsupport::ExportedText(*w));
    ASSERT_EQ(tables.size(), 2u);

    const shell::CsvTable& errors = tables[0];
    ASSERT_EQ(errors.Header.size(), 4u);
    EXPECT_EQ(errors.Header[1], "RMS error (as the graph plots it)");
    ASSERT_EQ(errors.Rows.size(), 4u);
    EXPECT_EQ(std::stod(errors.Rows[0][2]), 1000000);  // the start value, drawn at 1000
    EXPECT_EQ(std::stod(errors.Rows[1][3]), 1);        // the first decision reorganizes
    for (int i = 0; i < 4; ++i) EXPECT_EQ(std::stoi(errors.Rows[size_t(i)][0]), i + 1);
    const CycleEndRecord& last = m.LastCycleEnd;
    const auto& row = errors.Rows.back();
    EXPECT_EQ(std::stod(row[1]), std::sqrt(last.GraphMSE));
    EXPECT_EQ(std::stod(row[2]), last.CycleMSE);
    EXPECT_EQ(std::stoi(row[3]), last.ReorgTick ? 1 : 0);

    const shell::CsvTable& weights = tables[1];
    ASSERT_EQ(weights.Header.size(), 10u);
    EXPECT_EQ(weights.Header[4], "output weight EV 1");
    ASSERT_EQ(weights.Rows.size(), 3u);
    for (int k = 1; k <= 3; ++k) {
        const auto& r = weights.Rows[size_t(k - 1)];
        EXPECT_EQ(std::stoi(r[0]), k - 1);  // numbered as the table numbers them
        for (int j = 1; j <= 3; ++j) {
            EXPECT_EQ(std::stod(r[size_t(j)]), m.Systems[k].InWeights[j]);
            EXPECT_EQ(std::stod(r[size_t(3 + j)]), m.Systems[k].OutWeights[j]);
            EXPECT_EQ(std::stod(r[size_t(6 + j)]), m.ReorgWeights[k][j]);
        }
    }

    // New weights start the record again.
    w->WeightsBtn->click();
    w->TakeInputsNow();
    EXPECT_TRUE(shell::ReadCsv(testsupport::ExportedText(*w))[0].Rows.empty());
}

TEST_F(KelvaneTools, ScreenshotPausedAtAQuarterSpeedWithTheMark) {
    Idle(1);
    Idle(450);
    Tools().SetSlowMotion(4);
    w->PauseBtn->click();
    EXPECT_EQ(Tools().MarkText(), "Paused, 1/4 speed");
    EXPECT_TRUE(Tools().Mark()->isVisible());
    testsupport::SaveScreenshot(*w, "kelvane_paused_quarter_speed");
    w->showNormal();
    w->resize(w->minimumSize());
    QApplication::processEvents();
    Idle(1);
    testsupport::SaveScreenshot(*w, "kelvane_paused_smallest");
    // The mark stays inside the picture at the smallest size.
    EXPECT_TRUE(w->ThreeDPaintBox->rect().contains(Tools().Mark()->geometry()));
}

}  // namespace
}  // namespace kelvane
