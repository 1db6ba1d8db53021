// What Galdony's window shows of the teaching tools, through the real idle
// handler and a fake clock: its boxes while paused and after one step, the
// reset of new weights, the export and where the state mark sits (what every
// program does with the tools is tested in tests/programs).
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

#include "Csv.h"
#include "FirstDifference.h"
#include "LectureTools.h"
#include "MainForm.h"
#include "NumberFormat.h"
#include "TestSupport.h"
#include "TimeTools.h"
#include "Widgets.h"

using galdony::ThreeSystems;
using galdony::TMainForm;
using shell::Format;

namespace {

// Shared by every window of these tests, so two windows start with equal weights and can be
// compared.
constexpr std::uint32_t kSeed = 6148;

class GaldonyTools : public ::testing::Test {
  protected:
    // A maximized window after its first call, started afresh from kSeed.
    std::unique_ptr<TMainForm> Window() {
        auto w = std::make_unique<TMainForm>();
        w->showMaximized();
        QApplication::processEvents();
        Idle(*w, 1);
        testsupport::StartFrom(*w, kSeed);
        return w;
    }
    void Idle(TMainForm& w, int calls) { testsupport::RunIdleCalls(w.Loop(), scope.clock, calls); }
    // Systems in conflict, so that every signal keeps changing for a while.
    static void Drive(TMainForm& w) {
        w.RefTrackBars[1]->setValue(700);
        w.RefTrackBars[2]->setValue(-400);
        w.DTrackBars[3]->setValue(250);
    }

    // One fake clock serves all windows of a test.
    testsupport::FakeLoopScope scope;
};

// What the boxes and sliders show, in one list.
QStringList Shown(const TMainForm& w) {
    QStringList shown;
    // Two windows built alike list their boxes in the same order, so their lists can be compared
    // entry by entry.
    for (const QLineEdit* box : w.findChildren<QLineEdit*>()) shown << box->text();
    for (int k = 1; k <= 3; ++k)
        shown << QString::number(w.RefTrackBars[k]->value())
              << QString::number(w.DTrackBars[k]->value());
    return shown;
}

}  // namespace

TEST_F(GaldonyTools, PausedSystemsStandStillWhileTheControlsStillAct) {
    auto w = Window();
    Drive(*w);
    Idle(*w, 30);
    w->Tools()->TogglePause();
    EXPECT_TRUE(w->IsPaused());
    EXPECT_EQ(w->Tools()->MarkText(), "Paused");
    ThreeSystems expected = w->Model;
    const QString p1 = w->PEdits[1]->text();

    w->RefTrackBars[3]->setValue(-250);
    w->NewWeightsBtn->click();
    Idle(*w, 100);
    EXPECT_EQ(w->REdits[3]->text(), " -2.5");
    EXPECT_EQ(w->PEdits[1]->text(), p1);
    expected.SetReference(3, -2.5);
    expected.NewWeights();
    EXPECT_EQ(shell::FirstDifference(w->Model, expected), "");
    EXPECT_EQ(w->InWeightEdits[2][1]->text(), Format("%5.3f", expected.Systems[2].InWeights[1]));
}

TEST_F(GaldonyTools, OneStepWhilePausedIsExactlyOneTick) {
    auto w = Window();
    Drive(*w);
    Idle(*w, 20);
    w->Tools()->TogglePause();
    ThreeSystems headless = w->Model;
    galdony::Tick(headless, w->Mailbox.Pending());

    w->Tools()->Step();
    Idle(*w, 1);
    EXPECT_EQ(shell::FirstDifference(w->Model, headless), "");
    EXPECT_EQ(w->Model.Steps, 21);
    EXPECT_EQ(w->QoEdits[2]->text(), Format("%5.1f", headless.Systems[2].Qo));
}

TEST_F(GaldonyTools, ResetGivesTheStateOfAFreshStartWithTheSameSeed) {
    auto w = Window();
    Drive(*w);
    Idle(*w, 50);
    w->NewWeightsBtn->click();
    w->DTrackBars[1]->setValue(-999);
    Idle(*w, 50);
    w->Tools()->TogglePause();
    w->Tools()->SetSlowMotion(2);

    w->Tools()->Reset();
    w->TakeInputsNow();
    EXPECT_EQ(w->Tools()->SlowMotion(), 2);  // a viewing choice, kept
    auto fresh = Window();
    for (const int after : {0, 1, 40}) {
        SCOPED_TRACE(after);
        EXPECT_EQ(w->ModelDifference(*fresh), "");
        EXPECT_EQ(Shown(*w), Shown(*fresh));
        Idle(*w, after);
        Idle(*fresh, after);
    }
    EXPECT_GT(w->Model.Steps, 0);
}

TEST_F(GaldonyTools, ExportGivesTheLastMinuteOfSignalsAndTheWeights) {
    auto w = Window();
    Drive(*w);
    constexpr int kTicks = 3650;  // past the minute the record keeps
    Idle(*w, kTicks);
    const std::vector<shell::CsvTable> tables = shell::ReadCsv(testsupport::ExportedText(*w));
    ASSERT_EQ(tables.size(), 2u);
    const shell::CsvTable& record = tables[0];
    ASSERT_EQ(record.Header.size(), 20u);
    EXPECT_EQ(record.Header[1], "time after the step (s)");
    EXPECT_EQ(record.Header[5], "Qo system 1");
    EXPECT_EQ(record.Header[19], "EV 3");
    ASSERT_EQ(record.Rows.size(), 3600u);
    EXPECT_EQ(record.Rows.front()[0], std::to_string(kTicks - 3599));
    // The newest row holds the values the model has now.
    const std::vector<std::string>& last = record.Rows.back();
    const ThreeSystems& m = w->Model;
    EXPECT_EQ(last[0], std::to_string(kTicks));
    EXPECT_EQ(std::stod(last[1]), kTicks * m.Dt);
    for (int k = 1; k <= 3; ++k) {
        const galdony::SystemType& s = m.Systems[k];
        const int at = 2 + 5 * (k - 1);
        const double values[] = {s.R, s.P, s.E, s.Qo, s.D};
        for (int i = 0; i < 5; ++i) EXPECT_EQ(std::stod(last[at + i]), values[i]) << k << i;
        EXPECT_EQ(std::stod(last[16 + k]), m.EV[k]);
        const std::vector<std::string>& weights = tables[1].Rows[k - 1];
        for (int j = 1; j <= 3; ++j) {
            EXPECT_EQ(std::stod(weights[j]), s.InWeights[j]);
            EXPECT_EQ(std::stod(weights[3 + j]), s.OutWeights[j]);
        }
    }
}

TEST_F(GaldonyTools, PausedAtQuarterSpeedTheMarkSitsInAnEmptyCorner) {
    auto w = Window();
    testsupport::StartFrom(*w, 1);
    Drive(*w);
    Idle(*w, 120);
    w->Tools()->SetSlowMotion(4);
    w->Tools()->TogglePause();
    for (const bool smallest : {false, true}) {
        if (smallest) {
            w->showNormal();
            w->resize(w->minimumSize());
            QApplication::processEvents();
        }
        const QRect mark = w->Tools()->Mark()->geometry();
        EXPECT_TRUE(w->DiagramBox->rect().contains(mark));
        EXPECT_EQ(w->Tools()->Mark()->text(), "Paused, 1/4 speed");
        // Nothing of the diagram lies under it (the tools' history bar, which
        // shows along the picture's lower edge while paused, is not the diagram's).
        for (const QWidget* control : w->DiagramBox->findChildren<QWidget*>()) {
            const bool drawn = control != w->Tools()->Mark() && control != w->DiagramPaint &&
                               control != w->Tools()->Time()->HistoryBar() &&
                               control->isVisible() && control->parentWidget() == w->DiagramBox;
            if (drawn) {
                EXPECT_FALSE(control->geometry().intersects(mark))
                    << control->objectName().toStdString();
            }
        }
        testsupport::SaveScreenshot(*w, smallest ? "galdony-paused-smallest" : "galdony-paused");
    }
}
