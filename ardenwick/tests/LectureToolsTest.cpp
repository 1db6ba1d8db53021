// What Ardenwick's window shows of the lecture tools, through the real idle
// loop and a fake counter: a pause in the middle of the recorded minute, one
// tick at a time through the run's turning points, what the reset gives its
// boxes and pictures, the model window opened while paused, the exported run
// with its correlations, and the state mark over the object (what every
// program does with the tools is tested in tests/programs).
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <memory>
#include <string>
#include <vector>

#include "Csv.h"
#include "FirstDifference.h"
#include "LectureTools.h"
#include "MainForm.h"
#include "ModelingForm.h"
#include "NumberFormat.h"
#include "TestSupport.h"
#include "Widgets.h"

using namespace ardenwick;

namespace {

constexpr std::uint32_t kSeed = 31415;

// Shown, and past its first call (the layout and the fresh start).
std::unique_ptr<TMainForm> SeededWindow(testsupport::FakeClock& clock) {
    auto form = std::make_unique<TMainForm>(kSeed);
    form->showMaximized();
    QApplication::processEvents();
    testsupport::RunIdleCalls(form->Loop(), clock, 1);
    return form;
}

struct ArdenwickTools : ::testing::Test {
    testsupport::FakeLoopScope scope;
    std::unique_ptr<TMainForm> owner = SeededWindow(scope.clock);
    TMainForm& form = *owner;
    shell::LectureTools& tools = *form.Tools();
    // The model run alone with the same seed, sizes and inputs.
    std::unique_ptr<ObjectRun> twin = std::make_unique<ObjectRun>(ardenwick::Start(kSeed));
    Inputs twinInputs;

    void SetUp() override {
        const QSize box = form.ObjectPaint->Picture.deviceIndependentSize().toSize();
        twinInputs.ObjectBoxWidth = box.width();
        twinInputs.ObjectBoxHeight = box.height();
        twinInputs.FitDisplayHeight =
            form.ModelingForm->ModelPaint->Picture.deviceIndependentSize().toSize().height();
        Apply(*twin, twinInputs);
    }
    void TwinTick() { Tick(*twin, twinInputs); }
    void Idle(TMainForm& window, int n) {
        testsupport::RunIdleCalls(window.Loop(), scope.clock, n);
    }
    void Idle(int n) { Idle(form, n); }
    // `n` idle calls of the running window and `n` ticks of the twin.
    void Both(int n) {
        Idle(n);
        for (int i = 0; i < n; ++i) TwinTick();
    }
    void Pad(int position) {
        form.MouseTrack->setValue(position);
        twinInputs.Mouse = position;
        Apply(*twin, twinInputs);
    }
    void Start() {
        form.StartBtn->click();
        twin->StartRun();
    }
};

// The run counts ticks, so a pause in the recorded minute stops it where it
// is: no sample is taken or lost, the counter and status keep their texts,
// while the Control Pad still reaches the model and goes into the next sample.
TEST_F(ArdenwickTools, PauseInTheRecordedMinuteHoldsTheRunWhileThePadStillActs) {
    Both(5);
    Start();
    Both(180 + 200);
    ASSERT_EQ(form.Run->RunCounter, 200);
    QTest::keyClick(&form, Qt::Key_P);
    ASSERT_TRUE(form.IsPaused());
    EXPECT_TRUE(tools.Mark()->isVisible());
    const QImage object = form.ObjectPaint->Picture.copy();
    const QString counter = form.ETcounter->text();

    Pad(-420);
    Idle(100);
    EXPECT_EQ(shell::FirstDifference(*form.Run, *twin), "");
    EXPECT_EQ(form.Run->MouseValue, -420);
    EXPECT_EQ(form.MouseTrack->accessibleDescription(), "-420");
    EXPECT_EQ(form.ETcounter->text(), counter);
    EXPECT_EQ(form.StatusBox->text(), "Recording");
    EXPECT_EQ(form.ObjectPaint->Picture, object);

    QTest::keyClick(&form, Qt::Key_P);
    EXPECT_FALSE(form.IsPaused());
    EXPECT_FALSE(tools.Mark()->isVisible());
    Both(3400 + 1);  // the rest of the minute, then the analysis
    EXPECT_EQ(shell::FirstDifference(*form.Run, *twin), "");
    EXPECT_EQ(form.Run->RunState, rsAnalysed);
    EXPECT_EQ(form.Run->Data.MouseData[199], form.Run->Data.MouseData[198]);
    EXPECT_EQ(form.Run->Data.MouseData[200], -420);
}

// One step while paused is one tick of the model with its drawing, whatever
// the tick does: a practice step, the step that begins recording, the one
// that stores the last sample, and the analysis after it.
TEST_F(ArdenwickTools, OneStepIsOneTickWithItsDrawingThroughTheRunsTurningPoints) {
    struct Case {
        const char* what;
        int runningBefore;  // ticks run before pausing
        bool start;         // Start is pressed first
        const char* status;
        TRunState state;
    };
    const Case cases[] = {
        {"practice", 20, false, "Practice", rsPractice},
        {"recording begins", 179, true, "Recording", rsRunning},
        {"last sample", 3599, false, "Plotting", rsPlotting},
        {"analysis", 0, false, "Practice", rsAnalysed},
    };
    int pad = 500;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.start) Start();
        Both(c.runningBefore);
        QTest::keyClick(&form, Qt::Key_P);
        ASSERT_TRUE(form.IsPaused());
        // A large move of the Pad, not yet drawn: the step must draw it.
        pad = -pad;
        Pad(pad);
        const QImage before = form.ObjectPaint->Picture.copy();
        tools.Step();
        Idle(1);
        TwinTick();
        EXPECT_EQ(shell::FirstDifference(*form.Run, *twin), "");
        EXPECT_EQ(form.Run->RunState, c.state);
        EXPECT_EQ(form.StatusBox->text(), c.status);
        const QImage shown = form.ObjectPaint->Picture.copy();
        EXPECT_NE(shown, before);
        form.DrawObject();  // what the model's state looks like
        EXPECT_EQ(form.ObjectPaint->Picture, shown);
        QTest::keyClick(&form, Qt::Key_P);
        ASSERT_FALSE(form.IsPaused());
    }
    EXPECT_GT(testsupport::CountPixels(form.PositionGroup.Graph->Picture,
                                       form.PositionGroup.Graph->Picture.rect(), 0x008000),
              100);
}

// What the window shows besides the controls' positions (the shared reset
// test compares those), and its pictures.
struct Shown {
    std::vector<std::string> texts;
    std::vector<QImage> pictures;
};

Shown WhatIsShown(TMainForm& form) {
    Shown s;
    auto text = [&s](const QString& t) { s.texts.push_back(t.toStdString()); };
    text(form.MouseTrack->accessibleDescription());
    text(form.StatusBox->text());
    text(form.StatusBox->palette().color(QPalette::Base).name());
    text(form.ETcounter->text());
    for (const GraphGroup* g : {&form.PositionGroup, &form.AxisGroup, &form.ShapeGroup}) {
        text(g->Box->palette().color(QPalette::Window).name());
        for (const QLineEdit* box : g->Edits) text(box->text());
        s.pictures.push_back(g->Graph->Picture);
    }
    const TModelingForm& fit = *form.ModelingForm;
    text(fit.GainUpDown->accessibleDescription());
    text(fit.RmsBox->text());
    s.pictures.push_back(form.ObjectPaint->Picture);
    s.pictures.push_back(fit.ModelPaint->Picture);
    return s;
}

// From anywhere (a run analysed, its fit changed, a new run recording, the
// pause and 1/4 speed on), the reset is a fresh start with this start's
// disturbances: after the same idle calls the model, every box and picture
// are those of a new window with the same seed, and the mark keeps the speed.
TEST_F(ArdenwickTools, ResetToStartIsAFreshStartWithTheSameDisturbances) {
    for (int after : {1, 240}) {
        SCOPED_TRACE(after);
        form.MouseTrack->setValue(-200);
        form.StartBtn->click();
        Idle(180 + kSamples + 1);
        ASSERT_EQ(form.Run->RunState, rsAnalysed);
        TModelingForm& fit = *form.ModelingForm;
        fit.GainUpDown->setValue(37);
        fit.RefUpDown->setValue(-12);
        fit.Characteristic.Items[2]->click();
        form.StartBtn->click();
        Idle(190);
        tools.SetSlowMotion(4);
        tools.TogglePause();
        tools.Step();

        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        QTest::keyClick(&form, Qt::Key_R, Qt::ControlModifier);
        EXPECT_EQ(tools.MarkText(), "1/4 speed");
        Idle(after);

        const std::unique_ptr<TMainForm> fresh = SeededWindow(scope.clock);
        Idle(*fresh, after);
        EXPECT_EQ(shell::FirstDifference(*form.Run, *fresh->Run), "");
        const Shown reset = WhatIsShown(form), start = WhatIsShown(*fresh);
        EXPECT_EQ(reset.texts, start.texts);
        ASSERT_EQ(reset.pictures.size(), start.pictures.size());
        for (std::size_t k = 0; k < reset.pictures.size(); ++k)
            EXPECT_TRUE(reset.pictures[k] == start.pictures[k]) << "picture " << k;
        tools.SetSlowMotion(1);
    }
}

// Paused, no step draws the model window's curve: it opens drawn all the
// same, and its controls still redraw it.
TEST_F(ArdenwickTools, ModelWindowOpenedWhilePausedShowsItsCurve) {
    Idle(3);
    form.Run->Data.Dist2Data.fill(300);
    form.Run->RunState = rsAnalysed;
    form.Run->ChosenCharacteristic = 1;
    tools.TogglePause();
    TModelingForm& fit = *form.ModelingForm;
    auto limePixels = [&fit] {
        const QImage& p = fit.ModelPaint->Picture;
        return testsupport::CountPixels(p, p.rect(), 0x00FF00);
    };
    int opened = -1, afterGain = -1;
    std::string rms, rmsOfTheModel;
    QTimer::singleShot(0, &fit, [&] {
        opened = limePixels();
        rms = fit.RmsBox->text().toStdString();
        rmsOfTheModel = shell::Format("%10.2f", form.Run->RmsError).toStdString();
        fit.GainUpDown->setValue(100);  // the model reaches -300 sooner: more lime low down
        form.TakeInputsNow();
        afterGain = limePixels();
        fit.reject();
    });
    form.ModelBtn->click();
    EXPECT_GT(opened, 500);
    EXPECT_FALSE(rms.empty());
    EXPECT_EQ(rms, rmsOfTheModel);
    EXPECT_NE(afterGain, opened);
    EXPECT_TRUE(form.IsPaused());
}

std::vector<shell::CsvTable> Exported(TMainForm& form) {
    return shell::ReadCsv(testsupport::ExportedText(form));
}

// Each field of `row` read back as the double it was written from.
std::vector<double> Numbers(const std::vector<std::string>& row, std::size_t from = 0) {
    std::vector<double> values;
    for (std::size_t k = from; k < row.size(); ++k) values.push_back(std::stod(row[k]));
    return values;
}

// With a complete run the file holds all of it and its correlations (the
// same whether the analysis has run yet or not); while a run records, the
// samples so far; otherwise one row of the object now.
TEST_F(ArdenwickTools, ExportGivesTheRunAndItsCorrelationsOrWhatThereIsSoFar) {
    const std::vector<std::string> values = {"position (-1000..1000)",
                                             "axis orientation (-1000..1000)",
                                             "shape (-800..800)",
                                             "control pad (-600..600)",
                                             "position disturbance (-600..600)",
                                             "axis disturbance (-600..600)",
                                             "shape disturbance (-600..600)"};
    std::vector<std::string> runHeader = {"run time (s)"};
    runHeader.insert(runHeader.end(), values.begin(), values.end());

    Pad(250);
    Idle(10);
    const ObjectRun& r = *form.Run;
    std::vector<shell::CsvTable> tables = Exported(form);
    ASSERT_EQ(tables.size(), 1u);
    EXPECT_EQ(tables[0].Header, values);
    ASSERT_EQ(tables[0].Rows.size(), 1u);
    EXPECT_EQ(
        Numbers(tables[0].Rows[0]),
        (std::vector<double>{double(r.PositionValue), double(r.AxisValue), double(r.ShapeValue),
                             250, double(r.Dist1), double(r.Dist2), double(r.Dist3)}));

    // A run held against the shape's disturbance, exported as it records and once complete.
    form.StartBtn->click();
    auto hold = [&](int steps) {
        for (int i = 0; i < steps; ++i) {
            form.MouseTrack->setValue(-r.Dist3);
            Idle(1);
        }
    };
    hold(180 + 25);
    tables = Exported(form);
    ASSERT_EQ(tables.size(), 1u);
    EXPECT_EQ(tables[0].Header, runHeader);
    EXPECT_EQ(tables[0].Rows.size(), 25u);
    hold(kSamples - 25);
    ASSERT_EQ(r.RunState, rsPlotting);
    const std::string plotting = testsupport::ExportedText(form);
    Idle(1);
    ASSERT_EQ(r.RunState, rsAnalysed);
    ASSERT_EQ(r.AnalysisChoice, 2);
    EXPECT_EQ(testsupport::ExportedText(form), plotting);

    tables = shell::ReadCsv(plotting);
    ASSERT_EQ(tables.size(), 2u);
    EXPECT_EQ(tables[0].Header, runHeader);
    ASSERT_EQ(tables[0].Rows.size(), std::size_t(kSamples));
    const RecordedRun& d = r.Data;
    for (std::size_t n = 0; n < std::size_t(kSamples); ++n) {
        const std::vector<double> expected = {double(n + 1) / 60, d.PositionData[n], d.AxisData[n],
                                              d.ShapeData[n],     d.MouseData[n],    d.Dist1Data[n],
                                              d.Dist2Data[n],     d.Dist3Data[n]};
        ASSERT_EQ(Numbers(tables[0].Rows[n]), expected) << "sample " << n;
    }
    EXPECT_EQ(tables[0].Rows.back()[0], "60");

    const shell::CsvTable& corr = tables[1];
    EXPECT_EQ(corr.Header,
              (std::vector<std::string>{"characteristic", "characteristic vs disturbance (-1..1)",
                                        "disturbance vs control pad (-1..1)",
                                        "characteristic vs control pad (-1..1)",
                                        "controlled (1: highlighted yellow)"}));
    const Correlations& c = r.Corr;
    const std::vector<std::vector<double>> expected = {
        {c.CorrPosDist, c.CorrDist1Mouse, c.CorrPosMouse, 0},
        {c.CorrAxisDist, c.CorrDist2Mouse, c.CorrAxisMouse, 0},
        {c.CorrShapeDist, c.CorrDist3Mouse, c.CorrShapeMouse, 1}};
    const char* names[] = {"position", "axis orientation", "shape"};
    ASSERT_EQ(corr.Rows.size(), 3u);
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(corr.Rows[k][0], names[k]);
        EXPECT_EQ(Numbers(corr.Rows[k], 1), expected[k]);
    }
}

// The mark sits in the object picture's top left corner, where the object
// never comes: at the window's usual and smallest sizes, with the object at
// its extremes on that side, the picture under the mark is all background.
TEST_F(ArdenwickTools, TheMarkHidesNothingOfTheObjectAndReads) {
    struct Extreme {
        int pad, d1, d2, d3;
    };
    // Far left with every tilt and shape the Pad allows there.
    const Extreme extremes[] = {{-600, -600, -600, -600}, {-600, -600, 600, 600},
                                {0, -600, 600, 600},      {0, -600, -600, 600},
                                {-200, -600, -600, 600},  {-600, -600, 0, -200}};
    Idle(30);
    tools.SetSlowMotion(4);
    tools.TogglePause();
    ASSERT_EQ(tools.MarkText(), "Paused, 1/4 speed");
    for (bool smallest : {false, true}) {
        SCOPED_TRACE(smallest ? "smallest" : "maximized");
        if (smallest) {
            form.showNormal();
            form.resize(form.minimumSize());
            QApplication::processEvents();
        }
        QLabel* mark = tools.Mark();
        ASSERT_TRUE(mark->isVisible());
        const QRect area = mark->geometry();
        ASSERT_TRUE(form.ObjectPaint->rect().contains(area));
        EXPECT_EQ(area.topLeft(), QPoint(6, 6));
        EXPECT_GE(area.width(), mark->sizeHint().width());  // the whole text shows
        for (const Extreme& e : extremes) {
            form.MouseTrack->setValue(e.pad);
            form.Run->Disturb1.Table.fill(e.d1);
            form.Run->Disturb2.Table.fill(e.d2);
            form.Run->Disturb3.Table.fill(e.d3);
            tools.Step();
            Idle(1);
            const QImage& p = form.ObjectPaint->Picture;
            EXPECT_EQ(testsupport::CountPixels(p, area, 0x000000), area.width() * area.height())
                << e.pad << " " << e.d1 << " " << e.d2 << " " << e.d3;
        }
        testsupport::SaveScreenshot(
            form, smallest ? "ardenwick-tools-smallest" : "ardenwick-tools-paused-quarter");
    }
    // And with the tools' menu open over the picture.
    tools.ShowMenu(form.ObjectPaint->mapToGlobal(QPoint(200, 60)));
    QApplication::processEvents();
    ASSERT_TRUE(tools.Menu()->isVisible());
    QImage both = form.grab().toImage();
    QPainter painter(&both);
    painter.drawPixmap(tools.Menu()->geometry().topLeft() - form.geometry().topLeft(),
                       tools.Menu()->grab());
    painter.end();
    const QString shot = testsupport::SaveScreenshot(form, "ardenwick-tools-menu");
    both.save(shot);
    tools.Menu()->close();
}

}  // namespace
