// Going back in Dravik's window: at a moment gone back to, the window, the
// pendulum picture, the time graph, the switches' captions, the descriptions
// and what the pictures remember for their next frame are what they were
// then, across drags, the switches, impulses (one whose marker a second one
// leaves standing), the Reset button, a fresh start and the graph's wrap, and
// in slow motion; the switches' mirrors follow the model, whatever was on its
// way when the window went back.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <map>
#include <vector>

#include "LectureTools.h"
#include "MainForm.h"
#include "TestSupport.h"
#include "TimeTools.h"
#include "Timeline.h"
#include "Widgets.h"

namespace dravik {
namespace {

// What the window shows, and what its pictures remember for the next frame.
struct Shown {
    QImage Window, Display, Graph;
    QStringList Texts;
    std::vector<int> Remembered;
};

Shown ShownBy(TMainForm& form) {
    const PendulumDisplay& p = form.Pictures;
    return {form.Tools()->GrabWindow(1),
            p.DisplayBitmap.copy(),
            p.GraphBitmap.copy(),
            {form.ControlTogBtn->text(), form.ForceTogBtn->text(), form.SpinEditImpL->text(),
             form.DisplayDescription(), form.GraphDescription()},
            {p.BobX, p.BobY, p.CartX, p.CartY, p.RefX, p.PrevRefY, p.PrevCartY, p.PrevBobY, p.MarkX,
             p.MarkY}};
}

void ExpectShows(TMainForm& form, const Shown& was) {
    const Shown now = ShownBy(form);
    EXPECT_EQ(now.Texts, was.Texts);
    EXPECT_EQ(now.Remembered, was.Remembered);
    EXPECT_TRUE(now.Display == was.Display) << "the pendulum picture differs";
    EXPECT_TRUE(now.Graph == was.Graph) << "the time graph differs";
    // (A twin's window differs by the focus frame of the active window's picture.)
    if (!was.Window.isNull()) {
        EXPECT_TRUE(now.Window == was.Window) << "the window differs";
    }
}

// What a user does before a tick.
enum class Do { Drag, Control, Force, Impulse, Length, ResetButton, FreshStart };
struct Action {
    std::int64_t Tick;
    Do What;
    int Value = 0;  // a drag's pixels right of the centre, an impulse length
};

struct DravikHistory : ::testing::Test {
    void SetUp() override {
        form.showMaximized();
        QApplication::processEvents();
        Idle(1);  // the first call lays the window out
    }
    void Idle(int calls) { testsupport::RunIdleCalls(form.Loop(), scope.clock, calls); }
    static shell::TimelineControl& HistoryOf(TMainForm& w) { return *w.Timeline(); }
    static void Apply(TMainForm& w, const Action& a) {
        switch (a.What) {
            case Do::Drag: {
                const QPointF at(w.Pictures.MidX + a.Value, 100);
                QMouseEvent move(QEvent::MouseMove, at, w.Display->mapToGlobal(at), Qt::NoButton,
                                 Qt::LeftButton, Qt::NoModifier);
                QApplication::sendEvent(w.Display, &move);
                break;
            }
            case Do::Control:
                return w.ControlTogBtn->click();
            case Do::Force:
                return w.ForceTogBtn->click();
            case Do::Impulse:
                return w.ImpulseBtn->click();
            case Do::Length:
                return w.SpinEditImpL->setValue(a.Value);
            case Do::ResetButton:
                return w.ResetBtn->click();
            case Do::FreshStart:
                return w.Tools()->Reset();
        }
    }
    // Runs `w` to `last` ticks with the actions at their ticks, and takes
    // what it shows after each tick of `moments`.
    std::map<std::int64_t, Shown> Run(TMainForm& w, const std::vector<Action>& script,
                                      const std::vector<std::int64_t>& moments, std::int64_t last) {
        shell::TimelineControl& h = HistoryOf(w);
        const auto due = [&](std::int64_t t) {
            return std::find(moments.begin(), moments.end(), t) != moments.end();
        };
        std::map<std::int64_t, Shown> then;
        if (due(h.Now())) then[h.Now()] = ShownBy(w);
        while (h.Now() < last) {
            const std::int64_t t = h.Now() + 1;
            for (const Action& a : script)
                if (a.Tick == t) Apply(w, a);
            testsupport::RunIdleCalls(w.Loop(), scope.clock, 1);
            EXPECT_EQ(h.Now(), t);
            if (due(t)) then[t] = ShownBy(w);
        }
        return then;
    }
    std::map<std::int64_t, Shown> Run(const std::vector<Action>& script,
                                      const std::vector<std::int64_t>& moments, std::int64_t last) {
        return Run(form, script, moments, last);
    }
    void ExpectEachShownAgain(const std::map<std::int64_t, Shown>& then,
                              std::vector<std::int64_t> order) {
        if (!form.IsPaused()) form.Tools()->TogglePause();
        for (const std::int64_t t : order) {
            SCOPED_TRACE(testing::Message() << "going back to tick " << t);
            form.GoBackTo(t);
            ASSERT_EQ(history.Now(), t);
            ExpectShows(form, then.at(t));
        }
    }

    testsupport::FakeLoopScope scope;
    TMainForm form;
    shell::TimelineControl& history = HistoryOf(form);
};

TEST_F(DravikHistory, EveryMomentGoneBackToShowsWhatItShowedThen) {
    const int columns = form.Pictures.GraphWidth();
    ASSERT_GT(columns, 500);
    // The fresh start delivered before tick 7000 draws its first column with
    // it; the graph wraps with its last one.
    const std::int64_t wrap = 7000 + 1 + std::int64_t(StepsPerFrame) * (columns - 1);
    const std::vector<Action> script = {
        {5, Do::Drag, 120},
        {200, Do::Length, 1500},
        {400, Do::Impulse},       // the marker drawn at 400, erased at 1899
        {700, Do::Length, 1000},  // the countdown passes 1000 at 900: a second marker,
                                  // which the impulse's end erases; the first stays
        {2300, Do::Force},        // a steady push
        {2900, Do::Force},
        {3000, Do::Control},  // control off: the reference mark stands still
        {3600, Do::Drag, -150},
        {4200, Do::Control},
        {4500, Do::Impulse},  // Force during it ends the push, starts none
        {5000, Do::Force},
        {5800, Do::Impulse},      // runs on after the Reset button...
        {6000, Do::ResetButton},  // ...which clears the pendulum picture and its
                                  // marker, the graph stays
        {6300, Do::Drag, 60},
        {6900, Do::Impulse},
        {7000, Do::FreshStart},  // both pictures and the Control caption as at start
        {7300, Do::Impulse},
        {wrap - 600, Do::Drag, -80},
    };
    const std::vector<std::int64_t> moments = {
        0,    1,    150,  400,  401,  899,      900,  1200,     1899,      1900, 2400,
        3300, 4201, 4800, 5001, 5900, 6000,     6001, 6301,     6799,      6800, 6901,
        6999, 7000, 7001, 7400, 9000, wrap - 1, wrap, wrap + 1, wrap + 400};
    const auto then = Run(script, moments, wrap + 400);
    ASSERT_EQ(form.Model.GraphX, 1);  // it wrapped where the test expects
    std::vector<std::int64_t> order = moments;
    // Back and forth: each moment after a later one, an earlier one, a far one.
    std::reverse(order.begin(), order.end());
    std::rotate(order.begin(), order.begin() + order.size() / 3, order.end());
    order.push_back(wrap + 400);  // the newest moment again
    ExpectEachShownAgain(then, order);

    // Gone back to a moment in a narrower window, the model's graph (as wide
    // as the window's was) is drawn into the pictures the window has now.
    form.showNormal();
    form.resize(900, 600);
    QApplication::processEvents();
    form.GoBackTo(wrap - 1);
    EXPECT_GT(form.Model.GraphWidth, form.Pictures.GraphWidth());
    EXPECT_EQ(form.Pictures.GraphBitmap.size(), form.GraphDisplay->size());
    EXPECT_EQ(form.Pictures.DisplayBitmap.size(), form.Display->size());
}

// After a run longer than the kept past, the moments at its start show the
// frames drawn before it, which no tick kept recomputes.
TEST_F(DravikHistory, TheOldestMomentsKeptShowThePendulumAsItWasThen) {
    const std::vector<Action> script = {{5, Do::Drag, 150}, {300000, Do::Drag, -100}};
    Run(script, {}, 82 * std::int64_t(TMainForm::kStepsPerSecond));
    const std::int64_t oldest = history.Oldest();
    ASSERT_GT(oldest, 0);
    // A twin runs the same to those moments.
    TMainForm twin;
    twin.showMaximized();
    QApplication::processEvents();
    testsupport::RunIdleCalls(twin.Loop(), scope.clock, 1);
    auto then = Run(twin, script, {oldest, oldest + 150}, oldest + 150);
    for (auto& [tick, shown] : then) shown.Window = QImage();
    ExpectEachShownAgain(then, {oldest + 150, oldest});
}

// In slow motion the pendulum is drawn between the frames too: going back at
// that speed draws it so.
TEST_F(DravikHistory, InSlowMotionTheMomentsShowThePendulumAsTheSlowedRunDrewIt) {
    const std::vector<Action> script = {{5, Do::Drag, 200}, {900, Do::Impulse}};
    Run(script, {}, 800);
    form.Tools()->SetSlowMotion(4);
    const std::vector<std::int64_t> moments = {1000, 1076, 1151, 1230, 1500};
    const auto then = Run(script, moments, 1500);
    ExpectEachShownAgain(then, {1151, 1000, 1500, 1230, 1076});
}

// The switches show what the model had at the moment gone back to, and go on
// following the model's presses after it: a press still on its way, or a
// position logged before the model took its press, leaves nothing behind.
TEST_F(DravikHistory, TheSwitchesFollowTheModelAfterGoingBack) {
    struct Case {
        const char* name;
        std::function<void(DravikHistory&)> before;  // between the moment and going back
    };
    const Case cases[] = {
        {"a press on its way",
         [](DravikHistory& h) {
             h.Idle(300);
             h.form.Tools()->TogglePause();
             h.form.ControlTogBtn->click();  // not yet taken
         }},
        {"logged before it was taken",
         [](DravikHistory& h) {
             h.form.ControlTogBtn->click();
             h.history.ControlsShown(h.form.Controls().Positions());
             h.Idle(300);
             h.form.Tools()->TogglePause();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        form.Tools()->Reset();
        if (form.IsPaused()) form.Tools()->TogglePause();
        Idle(600);
        const std::int64_t moment = history.Now();
        const Shown was = ShownBy(form);
        c.before(*this);
        form.GoBackTo(moment);
        ExpectShows(form, was);
        EXPECT_EQ(form.Controls().Find("control")->Position(), 1);
        Idle(1);
        EXPECT_TRUE(form.Model.ControlOn);

        // Force pressed during an impulse ends its push and leaves none: the
        // caption takes that from the model once it has every press.
        form.Tools()->TogglePause();
        form.ImpulseBtn->click();
        Idle(10);
        form.ForceTogBtn->click();
        EXPECT_EQ(form.ForceTogBtn->text(), "Turn &Force OFF");
        Idle(1);
        EXPECT_EQ(form.Model.ExtForce, 0.0);
        EXPECT_EQ(form.ForceTogBtn->text(), "Turn &Force ON");
        form.ControlTogBtn->click();
        Idle(1);
        EXPECT_FALSE(form.Model.ControlOn);
        EXPECT_EQ(form.ControlTogBtn->text(), "Turn &Control ON");
    }
}

// A replay takes its presses from the recording, none from the window: once
// it has ended, the switches follow the model's presses as before it.
TEST_F(DravikHistory, AfterAReplayTheSwitchesFollowTheModel) {
    shell::TimeTools& time = *form.Tools()->Time();
    time.ToggleRecording();
    const std::vector<Action> script = {
        {10, Do::Impulse}, {50, Do::Control}, {60, Do::Force}, {300, Do::Control}};
    Run(script, {}, 700);
    time.ToggleRecording();
    QTemporaryDir folder;
    const QString path = folder.filePath("session.corvale-recording");
    ASSERT_TRUE(time.SaveRecordingTo(path));

    ASSERT_TRUE(form.Tools()->OpenSetupFrom(path));
    ASSERT_TRUE(history.Replaying());
    for (int call = 0; call < 1000 && !form.IsPaused(); ++call) Idle(1);
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(widget)) box->close();
    ASSERT_TRUE(form.IsPaused());
    ASSERT_FALSE(history.Replaying());

    // Force pressed during an impulse ends its push: the caption shows it
    // once the model has the press.
    form.Tools()->TogglePause();
    form.ImpulseBtn->click();
    Idle(10);
    form.ForceTogBtn->click();
    Idle(1);
    EXPECT_EQ(form.Model.ExtForce, 0.0);
    EXPECT_EQ(form.ForceTogBtn->text(), "Turn &Force ON");
}

}  // namespace
}  // namespace dravik
