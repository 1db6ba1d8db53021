// Ardenwick through time: going back to any moment of a session (practice,
// the delay, the recorded minute, the analysis, the fit with the model
// window open, a second run, an abort, a reset) shows every box, graph and
// picture of both windows as they were then; and a whole recorded run kept
// without the user pressing Record, saved and replayed in a fresh window of
// another size, gives the same analysis value for value.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "LectureTools.h"
#include "MainForm.h"
#include "ModelingForm.h"
#include "RecordingFile.h"
#include "TestSupport.h"
#include "Widgets.h"

using namespace ardenwick;

namespace {

constexpr std::uint32_t kSeed = 60606;

// Everything the two windows show, by name, for a message that says what differs.
struct Shown {
    std::map<std::string, std::string> texts;
    std::map<std::string, QImage> pictures;
};

Shown WhatIsShown(TMainForm& form) {
    Shown s;
    auto colour = [](const QWidget* w, QPalette::ColorRole role) {
        return w->palette().color(role).name().toStdString();
    };
    s.texts["status"] = form.StatusBox->text().toStdString();
    s.texts["status colour"] = colour(form.StatusBox, QPalette::Base);
    s.texts["counter"] = form.ETcounter->text().toStdString();
    s.texts["pad"] = std::to_string(form.MouseTrack->value());
    for (const GraphGroup* g : {&form.PositionGroup, &form.AxisGroup, &form.ShapeGroup}) {
        const std::string name = g->Box->title().toStdString();
        s.texts[name + " highlight"] = colour(g->Box, QPalette::Window);
        for (int r = 0; r < 3; ++r)
            s.texts[name + " box " + std::to_string(r)] = g->Edits[r]->text().toStdString();
        s.pictures[name + " graph"] = g->Graph->Picture;
    }
    const TModelingForm& fit = *form.ModelingForm;
    s.texts["fit gain"] = std::to_string(fit.GainUpDown->value());
    s.texts["fit reference"] = std::to_string(fit.RefUpDown->value());
    s.texts["fit choice"] = std::to_string(fit.Characteristic.ItemIndex());
    s.texts["fit RMS"] = fit.RmsBox->text().toStdString();
    s.pictures["object"] = form.ObjectPaint->Picture;
    s.pictures["model display"] = fit.ModelPaint->Picture;
    // The keyboard focus is the user's, not the moment's (going back leaves
    // it where the user is): it is taken away so that no focus frame shows.
    if (QWidget* focus = form.focusWidget()) focus->clearFocus();
    s.pictures["window"] = form.Tools()->GrabWindow(1);
    return s;
}

// "" when alike, else what differs.
std::string Differences(const Shown& now, const Shown& then) {
    std::string out;
    for (const auto& [name, text] : then.texts)
        if (now.texts.at(name) != text)
            out += name + ": \"" + now.texts.at(name) + "\" instead of \"" + text + "\"; ";
    for (const auto& [name, picture] : then.pictures)
        if (!(now.pictures.at(name) == picture)) {
            // Where: the rectangle around every pixel that differs.
            const QImage& shown = now.pictures.at(name);
            QRect where;
            for (int y = 0; y < shown.height(); ++y)
                for (int x = 0; x < shown.width(); ++x)
                    if (shown.pixel(x, y) != picture.pixel(x, y)) where |= QRect(x, y, 1, 1);
            out += QString("%1 differs in %2,%3 %4x%5; ")
                       .arg(QString::fromStdString(name))
                       .arg(where.x())
                       .arg(where.y())
                       .arg(where.width())
                       .arg(where.height())
                       .toStdString();
        }
    return out;
}

struct ArdenwickHistory : ::testing::Test {
    testsupport::FakeLoopScope scope;
    std::unique_ptr<TMainForm> owner = Opened(kSeed);
    TMainForm& form = *owner;
    TModelingForm& fit = *form.ModelingForm;

    // A window with the same disturbances every run, shown and past its first call.
    std::unique_ptr<TMainForm> Opened(std::uint32_t seed) {
        auto window = std::make_unique<TMainForm>(seed);
        window->showMaximized();
        QApplication::processEvents();
        Idle(*window, 1);
        return window;
    }
    void Idle(TMainForm& window, int n) {
        testsupport::RunIdleCalls(window.Loop(), scope.clock, n);
    }
    void Idle(int n) { Idle(form, n); }
    // Steps with the Pad held against the axis disturbance the previous step saw.
    void HoldAxis(int n) {
        for (int i = 0; i < n; ++i) {
            form.MouseTrack->setValue(-form.Run->Dist2);
            Idle(1);
        }
    }
    // A whole run from Start: the delay, the recorded minute and its analysis.
    void RecordedRun(const std::function<void(const char*)>& moment) {
        form.StartBtn->click();
        HoldAxis(60);
        moment("the delay");
        HoldAxis(130);
        moment("recording");
        HoldAxis(ObjectRun::kRecordDelay + kSamples - 190);
        ASSERT_EQ(form.Run->RunState, rsPlotting);
        moment("the last sample");
        Idle(1);
        ASSERT_EQ(form.Run->RunState, rsAnalysed);
        ASSERT_EQ(form.Run->AnalysisChoice, 1);
        moment("the analysis");
    }
};

using Moments = std::vector<std::pair<std::string, std::pair<std::int64_t, Shown>>>;

// Paused, each moment gone back to shows what it showed, backwards and
// forwards again (from a later and from an earlier moment); back at the
// newest, the run goes on from where it was.
void GoBackOver(TMainForm& form, const Moments& moments) {
    form.Tools()->TogglePause();
    ASSERT_TRUE(form.IsPaused());
    const std::int64_t newest = form.History.Now();
    const Shown latest = WhatIsShown(form);
    ASSERT_LE(form.History.Oldest(), moments.front().second.first);
    for (bool forwards : {false, true})
        for (std::size_t k = 0; k < moments.size(); ++k) {
            const auto& [what, then] = moments[forwards ? k : moments.size() - 1 - k];
            form.GoBackTo(then.first);
            ASSERT_EQ(form.History.Now(), then.first);
            EXPECT_EQ(Differences(WhatIsShown(form), then.second), "")
                << "at " << what << " (tick " << then.first << ")";
        }
    form.GoBackTo(newest);
    EXPECT_EQ(Differences(WhatIsShown(form), latest), "");
    form.Tools()->TogglePause();
}

// Every moment of a session, from start-up to the second run's abort, then
// from a reset on (the session kept as a recording begins there, so going
// back reaches no further).
TEST_F(ArdenwickHistory, GoingBackShowsBothWindowsAsTheyWereThen) {
    Moments moments;
    const auto moment = [&](const char* what) {
        moments.push_back({what, {form.History.Now(), WhatIsShown(form)}});
    };
    Idle(1);
    moment("the first step");
    Idle(19);
    form.MouseTrack->setValue(-250);
    Idle(10);
    moment("practice");
    RecordedRun(moment);
    fit.GainUpDown->setValue(40);
    fit.RefUpDown->setValue(-30);
    fit.Characteristic.Items[2]->click();
    Idle(1);
    moment("the fit changed");
    // The model window open: every step draws its curve.
    QTimer::singleShot(0, &fit, [&] {
        fit.GainUpDown->setValue(7);
        Idle(10);
        moment("the model window open");
        fit.reject();
    });
    form.ModelBtn->click();
    Idle(5);
    form.StartBtn->click();
    Idle(30);
    moment("a second run");
    form.ResetBtn->click();
    Idle(5);
    moment("aborted");
    GoBackOver(form, moments);

    moments.clear();
    form.ResetToStart();
    Idle(1);
    moment("the reset");
    // The run before the reset stays within reach.
    EXPECT_LT(form.History.Oldest(), form.History.Now());
    form.MouseTrack->setValue(300);
    form.StartBtn->click();
    Idle(10);
    moment("a run after the reset");
    GoBackOver(form, moments);
}

// The run is kept as a recording from the fresh start at start-up, though
// Record was never pressed, and the mark does not say so. Saved, opened in a
// fresh window of another size and seed, its replay comes to the same
// analysis: the characteristic, every correlation, the fit made in the model
// window and the whole model.
TEST_F(ArdenwickHistory, AWholeRunKeptSavedAndReplayedGivesTheSameAnalysis) {
    Idle(40);
    RecordedRun([](const char*) {});
    // Fit Model hands its request over between two steps; the window open,
    // its controls change the fit.
    QTimer::singleShot(0, &fit, [&] {
        fit.GainUpDown->setValue(25);
        fit.Characteristic.Items[0]->click();
        Idle(20);
        fit.reject();
    });
    form.ModelBtn->click();
    Idle(5);
    shell::TimelineControl& kept = *form.Timeline();
    EXPECT_FALSE(kept.RecordingOn());
    EXPECT_FALSE(form.Tools()->MarkText().contains("Recording"));
    ASSERT_TRUE(kept.HasRecorded());

    shell::TimelineControl::ControlTexts texts;
    const auto& rows = form.Controls().Rows();
    for (const shell::ControlRow& row : rows) texts.Keys.push_back(row.Key);
    texts.Text = [&rows](std::size_t row, int position) { return rows[row].Text(position); };
    const std::optional<shell::Recording> recording = kept.Recorded(texts);
    ASSERT_TRUE(recording);
    EXPECT_EQ(recording->Ticks, form.History.Now());  // from the delivery at start-up on
    EXPECT_EQ(recording->Start.Seed, kSeed);
    const std::string text = shell::WriteRecording(*recording);
    const shell::RecordingRead read = shell::ReadRecording(text, "Ardenwick");
    ASSERT_TRUE(read.Read) << "line " << read.Error.Line << ": " << read.Error.Key;
    EXPECT_EQ(shell::WriteRecording(*read.Read), text);
    QTemporaryDir folder;
    const QString path = folder.filePath("run.corvale-recording");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.data(), qint64(text.size()));
    }

    // Smaller than the recording window: its pictures get other sizes than
    // the model was handed, and stay drawable.
    const std::unique_ptr<TMainForm> replay = Opened(kSeed + 1);
    replay->showNormal();
    replay->resize(replay->SmallestClientSize());
    QApplication::processEvents();
    ASSERT_NE(replay->ObjectPaint->Picture.size(), form.ObjectPaint->Picture.size());
    ASSERT_TRUE(replay->Tools()->OpenSetupFrom(path));
    ASSERT_TRUE(replay->Timeline()->Replaying());
    for (int call = 0; call < recording->Ticks + 10 && !replay->IsPaused(); ++call)
        Idle(*replay, 1);
    EXPECT_TRUE(replay->IsPaused());
    EXPECT_FALSE(replay->Timeline()->Replaying());

    const ObjectRun &live = *form.Run, &again = *replay->Run;
    EXPECT_EQ(again.AnalysisChoice, live.AnalysisChoice);
    EXPECT_EQ(again.ChosenCharacteristic, 0);
    EXPECT_EQ(again.Corr, live.Corr);
    EXPECT_EQ(again.Params.ModelGain, GainFromUpDown(25));
    EXPECT_EQ(again.ModelMouse, live.ModelMouse);
    EXPECT_EQ(replay->ModelDifference(form), "");
    for (const auto& [box, twin] : {std::pair{replay->HCorrHD, form.HCorrHD},
                                    {replay->ADCorrM, form.ADCorrM},
                                    {replay->SCorrM, form.SCorrM}})
        EXPECT_EQ(box->text(), twin->text());
    EXPECT_EQ(replay->AxisGroup.Box->palette().color(QPalette::Window),
              form.AxisGroup.Box->palette().color(QPalette::Window));
    EXPECT_EQ(replay->ModelingForm->RmsBox->text(), fit.RmsBox->text());
}

}  // namespace
