// What Fenwold's window shows of the lecture tools, through the real idle loop
// and a fake counter: pause (the Bode button still measures), a single step
// drawn, the reset of the Bode plots and value boxes, the export of the step
// response and the Bode points, and a screenshot of the mark (what every
// program does with the tools is tested in tests/programs).
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include "Csv.h"
#include "FirstDifference.h"
#include "LectureTools.h"
#include "MainForm.h"
#include "TestSupport.h"
#include "TimePlot.h"
#include "Widgets.h"

namespace fenwold {
namespace {

struct FenwoldTools : ::testing::Test {
    testsupport::FakeLoopScope scope;
    std::unique_ptr<TMainForm> w = NewWindow();

    static std::unique_ptr<TMainForm> NewWindow() {
        auto window = std::make_unique<TMainForm>();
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

// Paused, the time plot stands still while the sliders still set the model
// and their boxes, and the Bode button still measures (it is no tick).
TEST_F(FenwoldTools, PausedThePlotStandsStillWhileControlsAct) {
    Idle(3);
    Tools().TogglePause();
    ASSERT_TRUE(w->IsPaused());
    EXPECT_EQ(Tools().MarkText(), "Paused");
    const std::vector<PlotColumn> run = w->Model().Run;
    const QImage plot = w->TimePlotPaint->Picture.copy();
    w->PosGainTrack->setValue(40);
    w->BodeUpDateBtn->click();
    w->TakeInputsNow();
    EXPECT_EQ(w->Model().Load.PositionGain, 4.0);
    EXPECT_EQ(w->PosGainEdit->text(), "  4.0");
    EXPECT_TRUE(w->Model().BodeMeasured);
    FenwoldModel expected = w->Model();
    expected.Run = run;
    Idle(100);
    EXPECT_EQ(shell::FirstDifference(w->Model(), expected), "");
    EXPECT_TRUE(w->TimePlotPaint->Picture == plot);
    Tools().TogglePause();
    Idle(1);
    EXPECT_NE(w->Model(), expected);
}

// One step recomputes the plot once, as a headless tick does, and draws it.
TEST_F(FenwoldTools, OneStepIsOneRecomputationOfThePlot) {
    Idle(3);
    Tools().TogglePause();
    w->MassTrack->setValue(200);
    w->TakeInputsNow();
    FenwoldModel headless = w->Model();
    Tick(headless, w->Mailbox.Pending());
    Tools().Step();
    Idle(1);
    EXPECT_EQ(shell::FirstDifference(w->Model(), headless), "");
    QImage expected = w->TimePlotPaint->Picture.copy();
    DrawTimePlot(headless.Run, expected);
    EXPECT_TRUE(w->TimePlotPaint->Picture == expected);
}

// Reset after the sliders moved, the Bode plots were measured and the run was
// paused: the model, the sliders' boxes and the pictures of a fresh window
// after the same calls.
TEST_F(FenwoldTools, ResetGivesTheFreshWindowsStart) {
    Idle(2);
    const struct {
        QSlider* slider;
        int position;
    } moves[] = {{w->PosGainTrack, 100}, {w->VelGainTrack, 3},   {w->MassTrack, 120},
                 {w->SpringTrack, 80},   {w->DampingTrack, 700}, {w->TargetTrack, 7}};
    for (const auto& m : moves) m.slider->setValue(m.position);
    w->BodeUpDateBtn->click();
    Idle(2);
    Tools().TogglePause();
    Tools().Reset();
    w->TakeInputsNow();
    EXPECT_FALSE(w->Model().BodeMeasured);
    Idle(2);

    const std::unique_ptr<TMainForm> fresh = NewWindow();
    Idle(*fresh, 3);
    EXPECT_EQ(shell::FirstDifference(w->Model(), fresh->Model()), "");
    for (auto box : {&TMainForm::PosGainEdit, &TMainForm::VelGainEdit, &TMainForm::MassEdit,
                     &TMainForm::SpringEdit, &TMainForm::DampingEdit, &TMainForm::TargetPosEdit})
        EXPECT_EQ(((*w).*box)->text(), ((*fresh).*box)->text());
    EXPECT_TRUE(w->TimePlotPaint->Picture == fresh->TimePlotPaint->Picture);
    for (int k = 0; k < 3; ++k)
        EXPECT_TRUE(w->BodePaint[k]->Picture == fresh->BodePaint[k]->Picture) << k;
}

// The step response always, the Bode points once measured, each read back to
// the model's values exactly.
TEST_F(FenwoldTools, ExportReadsBackToThePlotAndTheBodePoints) {
    Idle(2);
    const FenwoldModel& m = w->Model();
    auto tables = shell::ReadCsv(testsupport::ExportedText(*w));
    ASSERT_EQ(tables.size(), 1u);  // no Bode points before the button
    w->BodeUpDateBtn->click();
    w->TakeInputsNow();
    tables = shell::ReadCsv(testsupport::ExportedText(*w));
    ASSERT_EQ(tables.size(), 2u);

    const shell::CsvTable& plot = tables[0];
    EXPECT_EQ(plot.Header,
              (std::vector<std::string>{"time (s)", "target (units)", "position (units)",
                                        "velocity (units/s)", "force (units)"}));
    ASSERT_EQ(plot.Rows.size(), m.Run.size());
    ASSERT_GT(m.Run.size(), 100u);
    for (std::size_t c : {std::size_t(0), std::size_t(29), std::size_t(30), m.Run.size() - 1}) {
        const auto& row = plot.Rows[c];
        EXPECT_EQ(std::stod(row[0]), double(10 * c + 1) * 0.0005) << c;
        EXPECT_EQ(std::stod(row[1]), m.Run[c].Target) << c;
        EXPECT_EQ(std::stod(row[2]), m.Run[c].Position) << c;
        EXPECT_EQ(std::stod(row[3]), m.Run[c].Velocity) << c;
        EXPECT_EQ(std::stod(row[4]), m.Run[c].Force) << c;
    }
    EXPECT_EQ(std::stod(plot.Rows[30][1]), 100);  // the target's step

    const shell::CsvTable& bode = tables[1];
    ASSERT_EQ(bode.Header.size(), 6u);
    ASSERT_EQ(bode.Rows.size(), 3u * kBodeFrequencies);
    for (int k = 0; k < 3; ++k) {
        for (int f : {0, kBodeFrequencies - 1}) {
            const auto& row = bode.Rows[std::size_t(k * kBodeFrequencies + f)];
            const BodePoint& p = m.Bode[std::size_t(k)][std::size_t(f)];
            EXPECT_EQ(row[0], kBodeCases[std::size_t(k)].Title);
            EXPECT_EQ(std::stod(row[1]), p.Frequency);
            EXPECT_EQ(std::stod(row[2]), 2 * std::numbers::pi * p.Frequency);
            EXPECT_EQ(std::stod(row[3]), p.Ratio);
            EXPECT_EQ(std::stoi(row[5]), p.Phase);
        }
    }
    // The lowest frequency is 0.1 rad/s.
    EXPECT_NEAR(std::stod(bode.Rows[0][2]), 0.1, 1e-12);
}

TEST_F(FenwoldTools, ScreenshotPausedAtAQuarterSpeedWithTheMark) {
    Idle(3);
    Tools().SetSlowMotion(4);
    Tools().TogglePause();
    EXPECT_EQ(Tools().MarkText(), "Paused, 1/4 speed");
    EXPECT_TRUE(Tools().Mark()->isVisible());
    testsupport::SaveScreenshot(*w, "fenwold_paused_quarter_speed");
    w->showNormal();
    w->resize(w->minimumSize());
    QApplication::processEvents();
    Idle(1);
    testsupport::SaveScreenshot(*w, "fenwold_paused_smallest");
    EXPECT_TRUE(w->TimePlotBox->rect().contains(Tools().Mark()->geometry()));
}

}  // namespace
}  // namespace fenwold
