// Morrowfen's window driven by a fake counter: counters, sliders, graph
// pixels, pause, reset, the About window and a screenshot.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QShortcut>
#include <QSlider>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <memory>
#include <random>
#include <vector>

#include "AboutBox.h"
#include "Colors.h"
#include "Controls.h"
#include "FirstDifference.h"
#include "MainForm.h"
#include "NumberFormat.h"
#include "SetupFiles.h"
#include "TestSupport.h"
#include "Widgets.h"

using morrowfen::TMainForm;
using testsupport::FakeLoopScope;
using testsupport::RunIdleCalls;

namespace {

// Shared set-up for the window tests that use TEST_F: each gets its own form and fake loop scope.
// Members are built in the order written and destroyed in reverse, so the scope with its clock is
// in place before the form is constructed and outlives it. Keep that order, because both SetUp and
// Steps hand scope.clock to the form's loop.
struct MorrowfenFixture : ::testing::Test {
    FakeLoopScope scope;
    TMainForm form;
    void SetUp() override {
        form.showMaximized();
        QApplication::processEvents();              // the window takes its maximized size
        RunIdleCalls(form.Loop(), scope.clock, 1);  // first-call setup, no step
    }
    // SetUp has already spent the setup call, so n here counts real model steps. Tests rely on
    // this: Steps(59) leaves the loop one step short of its first tick mark.
    void Steps(int n) { RunIdleCalls(form.Loop(), scope.clock, n); }
    // QImage::pixel returns the alpha byte as well. It is masked off here, as in Rgb, so that the
    // two results can be compared directly.
    QRgb GraphPixel(int x, int y) { return form.GraphSpace->Picture.pixel(x, y) & 0xFFFFFF; }
};

QRgb Rgb(shell::TColor c) {
    return shell::ToQColor(c).rgb() & 0xFFFFFF;
}

}  // namespace

// Checks the counters before any step, then after two. The delay counter's 0.133 is 8 steps of
// 1/60 s, and the same 8 steps explain why perception is still zero at the end.
TEST_F(MorrowfenFixture, FirstCallSetsUpWithoutStepThenCountersFollowTheModel) {
    EXPECT_EQ(form.windowTitle(), "Morrowfen Diagram");
    EXPECT_EQ(form.ErrorCounter->text(), "   0.00");
    EXPECT_EQ(form.OutputGainCounter->text(), "100.00");
    EXPECT_EQ(form.OutputTCCounter->text(), "   33.0");
    EXPECT_EQ(form.InOutDelayCounter->text(), "  0.133");
    EXPECT_EQ(form.InputGainCounter->text(), "   1.00");
    EXPECT_EQ(form.FeedbackGainCounter->text(), "  1.00");
    EXPECT_EQ(form.Model.OutputQuantity, 0.0);

    // The reference slider works in tenths, so position 100 is 10.00. The counter is checked
    // before any step, so the slider's own handler has to write it.
    form.SetReference->setValue(100);
    EXPECT_EQ(form.ReferenceCounter->text(), "  10.00");
    Steps(2);
    // Delay of 8 steps: the perception is still 0, the output integrates 10 twice.
    EXPECT_EQ(form.PerceptualCounter->text(), "   0.00");
    // With gain 100, time constant 33 and a step of 1/60 s, the first step gives 1000 / (60 * 33)
    // = 0.505. The second adds (1000 - 0.505) / 1980 = 0.505, which makes 1.01. Feedback is taken
    // from the output of the step before, so feedback and input show 0.51 and not 1.01.
    EXPECT_EQ(form.ErrorCounter->text(), "  10.00");
    EXPECT_EQ(form.OutputCounter->text(), "   1.01");
    EXPECT_EQ(form.FeedbackCounter->text(), "   0.51");
    EXPECT_EQ(form.InputCounter->text(), "   0.51");
    EXPECT_EQ(form.DisturbanceCounter->text(), "   0.00");
}

TEST_F(MorrowfenFixture, SliderHandlersWriteTheirFormats) {
    struct Case {
        QSlider* slider;
        int position;
        QLineEdit* counter;
        const char* text;
    };
    const Case cases[] = {
        {form.SetReference, -150, form.ReferenceCounter, " -15.00"},
        {form.SetDisturbance, 150, form.DisturbanceCounter, "  15.00"},
        {form.SetInputGain, 1, form.InputGainCounter, "   0.01"},
        {form.SetInOutDelay, 60, form.InOutDelayCounter, "  1.000"},
        {form.SetOutputGain, 0, form.OutputGainCounter, "    0.0"},
        {form.SetOutputTC, 10, form.OutputTCCounter, "    1.0"},
        {form.SetFeedbackGain, -1, form.FeedbackGainCounter, " -0.25"},
        {form.SetFeedbackGain, 10, form.FeedbackGainCounter, "  2.50"},
    };
    for (const Case& c : cases) {
        c.slider->setValue(c.position);
        EXPECT_EQ(c.counter->text(), c.text);
    }
    form.TakeInputsNow();
    EXPECT_EQ(form.Model.FeedbackGain, 2.5);
    EXPECT_EQ(form.Model.DelaySteps, 60);
    EXPECT_EQ(form.Model.TimeConstant, 1.0);
}

TEST_F(MorrowfenFixture, HideAndShowOnlyTheParameterSliders) {
    QSlider* parameters[] = {form.SetInputGain, form.SetInOutDelay, form.SetOutputGain,
                             form.SetOutputTC, form.SetFeedbackGain};
    for (QSlider* s : parameters) EXPECT_FALSE(s->isVisible());
    EXPECT_TRUE(form.InputGainCounter->isVisible());
    EXPECT_TRUE(form.SetReference->isVisible());
    // Moved while hidden on purpose: the value must survive both showing and hiding, and the
    // counter must follow although the slider can't be seen.
    form.SetOutputGain->setValue(40);
    form.ShowSliders.Items[0]->click();
    for (QSlider* s : parameters) EXPECT_TRUE(s->isVisible());
    EXPECT_EQ(form.SetOutputGain->value(), 40);
    form.ShowSliders.Items[1]->click();
    for (QSlider* s : parameters) EXPECT_FALSE(s->isVisible());
    EXPECT_TRUE(form.SetDisturbance->isVisible());
    EXPECT_EQ(form.OutputGainCounter->text(), "   40.0");
}

TEST_F(MorrowfenFixture, GraphColumnAndTickMark) {
    // Leaves the reference as the one plotted signal, so no other trace can cover the pixels
    // sampled below.
    for (int s = 0; s < morrowfen::kSignals; ++s)
        form.SetVariablesToGraph->item(s)->setCheckState(
            s == morrowfen::kReference ? Qt::Checked : Qt::Unchecked);
    form.SetReference->setValue(100);  // 10 units at 2 pixels per unit
    const int w = form.GraphSpace->Picture.width();
    const int mid = form.GraphSpace->Picture.height() / 2;
    // The newest column is at w - 1. After 59 steps the reference of 10 units stands 20 pixels
    // above the middle, and the pixel at mid + 4 is still white because no tick mark has been
    // drawn.
    Steps(59);
    EXPECT_EQ(GraphPixel(w - 1, mid - 20), Rgb(shell::clGreen));
    EXPECT_EQ(GraphPixel(w - 1, mid + 4), Rgb(shell::clWhite));
    EXPECT_EQ(GraphPixel(w - 1, mid), Rgb(shell::clBlack));  // the zero line
    EXPECT_EQ(GraphPixel(w - 1, mid - 40), Rgb(shell::clWhite));
    Steps(1);  // the 60th column carries the tick mark
    EXPECT_EQ(form.Model.TickCount, 0);
    // The mark reaches at least 4 pixels to either side of the zero line but not as far as 9, so
    // these three samples bound its height.
    EXPECT_EQ(GraphPixel(w - 1, mid + 4), Rgb(shell::clBlack));
    EXPECT_EQ(GraphPixel(w - 1, mid - 4), Rgb(shell::clBlack));
    EXPECT_EQ(GraphPixel(w - 1, mid + 9), Rgb(shell::clWhite));
    Steps(10);  // it scrolls left one pixel a step
    // The white pen that clears the right edge is as wide as the traces, so
    // the mark's leftmost column is what scrolls on: ten steps later at w - 13.
    EXPECT_EQ(GraphPixel(w - 13, mid + 4), Rgb(shell::clBlack));
    // Only one column of the mark survives the clearing. It was at w - 3 when drawn, and ten steps
    // move it to w - 13, so its right-hand neighbour must be white again.
    EXPECT_EQ(GraphPixel(w - 12, mid + 4), Rgb(shell::clWhite));
    EXPECT_EQ(GraphPixel(w - 1, mid + 4), Rgb(shell::clWhite));
    // A larger amplitude applies to new columns only.
    form.SetScale->setValue(1);
    // Position 1 is the 3.33 pixels per unit end of the scale, so 10 units now stand 33 pixels
    // high. The column at w - 20 was drawn 19 steps before the newest one, well before the 5 steps
    // at the new scale, and must still show the trace at 20.
    Steps(5);
    EXPECT_EQ(GraphPixel(w - 1, mid - 33), Rgb(shell::clGreen));
    EXPECT_EQ(GraphPixel(w - 20, mid - 20), Rgb(shell::clGreen));
    EXPECT_EQ(GraphPixel(w - 20, mid - 33), Rgb(shell::clWhite));
}

// A pause is a request first and takes effect at the next tick mark. The button already reads
// Resume while the request is pending, so its text alone doesn't tell that the loop has stopped.
TEST_F(MorrowfenFixture, PauseLandsOnATickMarkAndResumes) {
    form.SetReference->setValue(50);
    Steps(10);
    form.PauseButton->click();
    EXPECT_EQ(form.PauseButton->text(), "Resume");
    // 10 steps came before the click, so 49 more make 59, the last step at which the loop must
    // still be running.
    Steps(49);
    EXPECT_FALSE(form.Model.Paused);
    Steps(1);  // step 60 draws the tick mark and pauses
    EXPECT_TRUE(form.Model.Paused);
    EXPECT_FALSE(form.Model.PauseRequested);
    EXPECT_EQ(form.Model.TickCount, 0);
    // Exact equality is right for the comparison after the 30 calls: a paused loop does no
    // arithmetic on the output, so not even a last digit may change.
    const double output = form.Model.OutputQuantity;
    Steps(30);
    EXPECT_EQ(form.Model.OutputQuantity, output);
    form.SetReference->setValue(-50);  // sliders still work while paused
    EXPECT_EQ(form.ReferenceCounter->text(), "  -5.00");
    form.PauseButton->click();
    EXPECT_EQ(form.PauseButton->text(), "Pause");
    Steps(1);
    EXPECT_NE(form.Model.OutputQuantity, output);
}

TEST_F(MorrowfenFixture, AutoDisturbanceOffRoundsToTheNearestUnit) {
    form.AutoDisturb.Items[1]->click();
    EXPECT_FALSE(form.SetDisturbance->isVisible());
    Steps(3);
    // The window's generator keeps its fixed start seed: the third value of every run.
    EXPECT_EQ(form.Model.Disturbance, 0x1.858d848191082p-6);
    EXPECT_EQ(form.DisturbanceCounter->text(), shell::Format("%7.2f", form.Model.Disturbance));
    struct Case {
        double automatic;
        int position;
        const char* counter;
    };
    for (const Case c : {Case{7.63, 80, "   8.00"}, Case{-2.5, -20, "  -2.00"},
                         Case{412.0, 150, "  15.00"}, Case{8.2, 80, "   8.00"}}) {
        form.AutoDisturb.Items[1]->click();
        form.TakeInputsNow();
        form.Model.Disturbance = c.automatic;
        form.DisturbanceCounter->setText(shell::Format("%7.2f", c.automatic));
        form.AutoDisturb.Items[0]->click();
        form.TakeInputsNow();
        EXPECT_TRUE(form.SetDisturbance->isVisible());
        EXPECT_EQ(form.SetDisturbance->value(), c.position) << c.automatic;
        EXPECT_EQ(form.DisturbanceCounter->text(), c.counter) << c.automatic;
    }
    Steps(1);
    EXPECT_EQ(form.Model.Disturbance, 8.0);
}

TEST_F(MorrowfenFixture, ResetRestoresDefaultsAndTheControls) {
    form.SetReference->setValue(70);
    form.SetFeedbackGain->setValue(8);
    form.SetOutputTC->setValue(100);
    form.SetSpeed.Items[1]->click();
    form.TakeInputsNow();
    EXPECT_EQ(form.Model.StepLength, 1.0 / 600);
    Steps(20);
    form.PauseButton->click();
    for (int i = 0; i < 2; ++i) {
        form.ResetButton->click();
        form.TakeInputsNow();
        EXPECT_EQ(form.Model.DelaySteps, 4);
        EXPECT_EQ(form.InOutDelayCounter->text(), "  0.067");
    }
    EXPECT_EQ(form.Model.Reference, 0.0);
    EXPECT_EQ(form.ReferenceCounter->text(), "   0.00");
    EXPECT_EQ(form.SetReference->value(), 0);
    EXPECT_EQ(form.Model.FeedbackGain, 1.0);
    EXPECT_EQ(form.FeedbackGainCounter->text(), "  1.00");
    EXPECT_EQ(form.Model.TimeConstant, 33.0);
    EXPECT_EQ(form.SetSpeed.ItemIndex(), 0);
    EXPECT_EQ(form.Model.StepLength, 1.0 / 60);
    EXPECT_EQ(form.PauseButton->text(), "Pause");
    EXPECT_FALSE(form.Model.PauseRequested);
    EXPECT_EQ(form.Model.OutputQuantity, 0.0);
    EXPECT_EQ(form.Model.TickCount, 0);
}

TEST_F(MorrowfenFixture, ResizeKeepsPanel2CentredHorizontallyAndScrollsTheWholeWidth) {
    const int top = form.Panel2->y();
    // The fixture opens the window maximized. It must return to its normal state before resize can
    // set the size under test.
    form.setWindowState(Qt::WindowNoState);
    form.resize(1100, 700);
    // Each width is halved on its own, which is not the same as halving the difference. For widths
    // 1000 and 847 this gives 500 - 423 = 77, while (1000 - 847) / 2 gives 76.
    EXPECT_EQ(form.Panel2->x(), form.DiagramPanel->width() / 2 - form.Panel2->width() / 2);
    EXPECT_EQ(form.Panel2->y(), top);
    EXPECT_EQ(form.GraphSpace->Picture.size(), form.GraphSpace->size());
    // The graph moves left by one pixel a step, so the part that is kept is one column narrower
    // than the picture. A source left at an old width after a resize would scroll only part of it.
    EXPECT_EQ(form.Graph.ScrollSource.width(), form.GraphSpace->Picture.width() - 1);
}

// At every size down to the smallest, graph shown or not, every control stands
// whole in the window, the diagram's panel below its box's caption, and both
// pictures at their boxes' sizes; a size below the smallest gives the smallest.
TEST_F(MorrowfenFixture, EverySizeDownToTheSmallestShowsEverythingWhole) {
    const QSize smallest = form.minimumSize();
    const QMargins frame = form.DiagramPanel->contentsMargins();
    // The box's margins are read from the widget because they depend on the style and the
    // caption's font; only the fixed parts of the layout are written as numbers.
    EXPECT_EQ(smallest, QSize(153 + frame.left() + 847 + frame.right(),
                              frame.top() + 496 + frame.bottom() + 201));
    const struct {
        QSize asked;
        bool graphs;
    } cases[] = {
        {smallest, true},          {smallest, false},        {QSize(636, 740), true},
        {QSize(1280, 760), false}, {QSize(1280, 760), true}, {QSize(300, 200), false},
    };
    form.setWindowState(Qt::WindowNoState);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.asked.width() << "x" << c.asked.height()
                                        << (c.graphs ? " with graphs" : ""));
        // The button toggles, so it is clicked only when the current state differs from the one
        // the case asks for.
        if (form.GraphsOn != c.graphs) form.SetGraphs->click();
        form.resize(c.asked);
        QApplication::processEvents();
        Steps(1);
        // expandedTo takes the larger value for width and height separately. A request for 300 x
        // 200 therefore gives exactly the smallest size, while one that is only too narrow keeps
        // its own height if that is tall enough.
        EXPECT_EQ(form.size(), c.asked.expandedTo(smallest));
        // Compared with an empty list rather than tested for emptiness, so that a failure prints
        // the entries for the controls that are cut off.
        EXPECT_EQ(testsupport::ControlsCutOff(form), std::vector<std::string>{});
        EXPECT_TRUE(form.DiagramPanel->contentsRect().contains(form.Panel2->geometry()));
        EXPECT_EQ(form.Panel2->x(), form.DiagramPanel->width() / 2 - 847 / 2);
        EXPECT_EQ(shell::LogicalSize(form.Diagram->Picture), form.Diagram->size());
        EXPECT_EQ(shell::LogicalSize(form.GraphSpace->Picture), form.GraphSpace->size());
        EXPECT_EQ(form.Graph.ScrollSource.width(), form.GraphSpace->width() - 1);
    }
}

TEST_F(MorrowfenFixture, DiagramHasItsLinesArrowheadsAndBoundary) {
    const QImage& d = form.Diagram->Picture;
    // The reference line comes down into the top of the comparator (x = 376 + 44).
    EXPECT_EQ(d.pixel(420, 140) & 0xFFFFFF, 0u);
    EXPECT_EQ(d.pixel(420, 157) & 0xFFFFFF, 0u);  // inside the downward arrowhead
    // The dashed red boundary at y = 284 + 8, left of its label.
    int red = testsupport::CountPixels(d, QRect(0, 292, 320, 1), Rgb(shell::clRed));
    // Counted along a single row of 320 pixels. The lower bound shows that the line is there; the
    // upper one shows that it has gaps.
    EXPECT_GT(red, 100);
    EXPECT_LT(red, 320);  // dashed, not solid
    // The controlled quantity's circle outline at the anchor's left edge.
    EXPECT_EQ(d.pixel(216, 344) & 0xFFFFFF, 0u);
}

TEST(MorrowfenAbout, SimulationKeepsSteppingWhileAboutIsOpen) {
    FakeLoopScope scope(/*installIdle=*/true);
    scope.clock.AutoAdvance = 20000;  // every read is past the 1/60 s period
    TMainForm form;
    form.show();
    ASSERT_TRUE(testsupport::RunEventsUntil([&] { return form.LoopState() == 1; }));
    form.SetReference->setValue(100);
    double atOpen = 0, whileOpen = 0;
    bool wasOpen = false, closing = false;
    // Each wait handles events inside it: there, while About is open, the
    // first tick that has moved the output on has it closed.
    scope.pump.OnProcess = [&] {
        if (closing || !form.AboutBox.Made() || !form.AboutBox->isVisible()) return;
        wasOpen = true;
        whileOpen = form.Model.OutputQuantity;
        if (whileOpen == atOpen) return;
        closing = true;
        QTimer::singleShot(0, form.AboutBox.get(), [&] { form.AboutBox->close(); });
    };
    QTimer::singleShot(testsupport::kGiveUpMs, &form, [&] {
        if (form.AboutBox.Made()) form.AboutBox->close();
    });
    // Opened from an event handler while the loop runs, as a click opens it.
    QEventLoop running;
    QTimer::singleShot(0, &form, [&] {
        atOpen = whileOpen = form.Model.OutputQuantity;
        form.AboutButton->click();  // modal: returns when closed
        running.quit();
    });
    running.exec();
    scope.pump.OnProcess = nullptr;
    EXPECT_TRUE(wasOpen);
    EXPECT_GT(whileOpen, atOpen);
    EXPECT_EQ(form.ReferenceCounter->text(), "  10.00");
}

TEST(MorrowfenScreenshot, WindowAt1280x800) {
    FakeLoopScope scope;
    TMainForm form;
    form.showMaximized();
    QApplication::processEvents();
    RunIdleCalls(form.Loop(), scope.clock, 1);
    form.SetGraphsClick();
    form.ShowSliders.Items[0]->click();
    form.SetReference->setValue(80);
    form.AutoDisturb.Items[1]->click();
    // 400 steps are about 6.7 seconds of simulated time at 1/60 s each, enough to put a visible
    // stretch of traces on the graph.
    RunIdleCalls(form.Loop(), scope.clock, 400);
    const QString path = testsupport::SaveScreenshot(form, "morrowfen");
    // Loads the picture back from the path, which shows that a readable image was written and not
    // just that a path was returned.
    EXPECT_FALSE(QImage(path).isNull());
    // The button names what the next click would do, so it reads Graphs Off while the graphs are
    // shown.
    EXPECT_EQ(form.SetGraphs->text(), "Graphs Off");
    EXPECT_TRUE(form.Panel1->isVisible());
}

namespace {}  // namespace

// Every control away from its start, saved as a set-up and opened in a fresh
// window: the controls stand alike and the two loops (the first one started
// afresh from the same set-up) agree after every tick.
TEST(MorrowfenSetup, RoundTripGivesTheSameControlsAndLoop) {
    FakeLoopScope scope;
    auto started = [&] {
        auto form = std::make_unique<TMainForm>();
        form->showMaximized();
        QApplication::processEvents();
        RunIdleCalls(form->Loop(), scope.clock, 1);
        return form;
    };
    const std::unique_ptr<TMainForm> form = started();
    std::mt19937 random(2031);
    std::vector<int> away;
    for (const shell::ControlRow& row : form->Controls().Rows()) {
        int position = row.Start;
        while (position == row.Start)
            position = std::uniform_int_distribution<int>(row.Min, row.Max)(random);
        away.push_back(position);
    }
    form->Controls().MoveTo(away);
    ASSERT_EQ(form->Controls().Positions(), away);
    RunIdleCalls(form->Loop(), scope.clock, 90);
    const morrowfen::Inputs chosen = form->Mailbox.Pending();

    QTemporaryDir folder;
    const QString path = folder.filePath("morrowfen.corvale");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(shell::SetupBytes(*form));
    file.close();
    const std::unique_ptr<TMainForm> opened = started();
    const shell::SetupOpening opening = shell::ReadSetupFile(*opened, path);
    ASSERT_TRUE(opening.Read) << opening.Problem.toStdString();
    opened->ApplySetup(*opening.Read, opening.Positions);
    form->ApplySetup(*opening.Read, opening.Positions);
    EXPECT_EQ(opened->Controls().Positions(), away);
    EXPECT_EQ(form->Controls().Positions(), away);
    EXPECT_EQ(opened->Seed(), form->Seed());
    EXPECT_EQ(shell::FirstDifference(opened->Mailbox.Pending(), chosen), "");

    for (int tick = 1; tick <= 600; ++tick) {
        RunIdleCalls(form->Loop(), scope.clock, 1);
        RunIdleCalls(opened->Loop(), scope.clock, 1);
        ASSERT_EQ(opened->ModelDifference(*form), "") << "tick " << tick;
        ASSERT_EQ(opened->Controls().Positions(), form->Controls().Positions()) << "tick " << tick;
    }
    // What the set-up chose is running: the automatic disturbance at Slow speed.
    EXPECT_TRUE(opened->Model.AutoDisturbance);
    EXPECT_FALSE(opened->Model.NormalSpeed);
    EXPECT_EQ(opened->Model.StepsTaken, 600);
}

// Every value box shows its whole text (sign and every digit) at the values
// the loop reaches with its sliders at their ends, including the runaway of
// positive feedback to the output limit.
TEST_F(MorrowfenFixture, ValueBoxesShowTheirWholeTextAtTheLimits) {
    // These are slider positions, not model values: in the first row 150 is a reference of 15.00,
    // 200 an input gain of 2.00 and -1 a feedback gain of -0.25.
    const struct {
        int Reference, Disturbance, InputGain, FeedbackGain;
    } cases[] = {
        {150, 0, 200, -1},                         // positive feedback: output runs away to +10000
        {-150, 0, 200, -1},                        // ... and to -10000
        {150, 150, 200, 10},                       // largest feedback quantity and perception
        {-150, -150, 200, 10}, {150, -150, 1, 0},  // no feedback: the error at its limit
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "reference " << c.Reference << ", feedback gain " << c.FeedbackGain);
        form.SetReference->setValue(c.Reference);
        form.SetDisturbance->setValue(c.Disturbance);
        form.SetInputGain->setValue(c.InputGain);
        form.SetFeedbackGain->setValue(c.FeedbackGain);
        // 1200 steps are 20 simulated seconds. In the first row the error is 15 plus half the
        // output, so both feed each other until the error is held at 1000 and the output at 10000.
        // The loop is not reset between rows, so each one starts from the state the row before it
        // left.
        Steps(1200);
        // Looks the boxes up by type, so a value box added to the window later is checked without
        // changing this test.
        for (QLineEdit* box : form.findChildren<QLineEdit*>())
            EXPECT_TRUE(shell::TextFitsBox(box))
                << '"' << box->text().toStdString() << "\" in " << box->width() << " px";
    }
    // The designed font comes back once the text is short again.
    form.ResetButton->click();
    Steps(2);
    // The reference box serves as the measure of the designed size, since no pixel size is fixed
    // here.
    EXPECT_EQ(form.OutputCounter->font().pixelSize(), form.ReferenceCounter->font().pixelSize());
}

// ---- What a screen reader and a keyboard user get ------------------------------

namespace {

using testsupport::Interactive;
using testsupport::InteractiveControls;
using testsupport::KeysListOf;
using testsupport::RefreshedDescription;

}  // namespace

TEST_F(MorrowfenFixture, EveryControlHasANameOfItsOwnApartFromItsGroupsTitle) {
    const std::vector<Interactive> controls = InteractiveControls(form);
    // 6 choices, 5 buttons, 8 sliders, 12 value boxes, the list and its 7
    // signals, and the tools' history bar.
    EXPECT_EQ(controls.size(), 40u);
    QStringList titles;
    for (const QGroupBox* box : form.findChildren<QGroupBox*>()) titles << box->title();
    QSet<QString> seen;
    for (const Interactive& c : controls) {
        EXPECT_FALSE(c.name.trimmed().isEmpty()) << "role " << c.role;
        EXPECT_FALSE(titles.contains(c.name, Qt::CaseInsensitive)) << c.name.toStdString();
        seen.insert(c.name.toLower());
    }
    EXPECT_EQ(seen.size(), controls.size()) << "two controls share a name";
    EXPECT_EQ(form.PerceptualCounter->accessibleName(), "Perceptual Signal");
    EXPECT_EQ(form.SetReference->accessibleName(), "Reference Signal");
}

TEST_F(MorrowfenFixture, ValueBoxesAreReadOnlyAndTabReachesEveryOtherControl) {
    // Value boxes only display, so they must refuse both editing and focus; otherwise Tab would
    // stop at a dozen boxes that accept nothing.
    for (QLineEdit* box : form.findChildren<QLineEdit*>()) {
        EXPECT_TRUE(box->isReadOnly()) << box->accessibleName().toStdString();
        EXPECT_EQ(box->focusPolicy(), Qt::NoFocus) << box->accessibleName().toStdString();
    }
    std::vector<QWidget*> controls{form.SetVariablesToGraph, form.ResetButton, form.PauseButton,
                                   form.SetGraphs,           form.AboutButton, form.ExitButton};
    for (QSlider* s : form.findChildren<QSlider*>()) controls.push_back(s);
    // Tab stops at a group's chosen item; the arrow keys choose another.
    for (const shell::RadioGroup* g : {&form.SetSpeed, &form.ShowSliders, &form.AutoDisturb})
        controls.push_back(g->Items[g->ItemIndex()]);
    // TabFocus is one bit of the policy, so testing it with & also accepts wider policies such as
    // StrongFocus.
    for (QWidget* c : controls)
        EXPECT_TRUE(c->focusPolicy() & Qt::TabFocus)
            << c->metaObject()->className() << ' ' << c->accessibleName().toStdString();
}

TEST_F(MorrowfenFixture, SlidersSpeakTheValueTheProgramUses) {
    // From the start, before any of them has moved.
    EXPECT_EQ(form.SetReference->accessibleDescription(), "0.00");
    // The scale runs against the slider: position 1 gives 3.33 pixels per unit and position 10
    // gives 0.33, so the spoken value can't be guessed from the position.
    EXPECT_EQ(form.SetScale->accessibleDescription(), "2.00 pixels per unit");
    const struct {
        QSlider* slider;
        int position;
        const char* spoken;
    } cases[] = {
        {form.SetReference, -150, "-15.00"},        {form.SetDisturbance, 35, "3.50"},
        {form.SetInOutDelay, 30, "0.500 seconds"},  {form.SetOutputTC, 10, "1.0 seconds"},
        {form.SetFeedbackGain, -1, "-0.25"},        {form.SetScale, 1, "3.33 pixels per unit"},
        {form.SetScale, 10, "0.33 pixels per unit"}};
    for (const auto& c : cases) {
        c.slider->setValue(c.position);
        EXPECT_EQ(c.slider->accessibleDescription(), c.spoken) << c.position;
    }
}

TEST_F(MorrowfenFixture, PicturesDescribeTheLoopAsItRuns) {
    EXPECT_EQ(form.Diagram->accessibleName(), "Live diagram of the control loop");
    form.SetReference->setValue(100);
    Steps(2);
    // Kept for the later comparison. The numbers are those of the first test in this file: after
    // two steps the output is 1.01, and the delay still holds perception at zero.
    const QString early = RefreshedDescription(form.Diagram);
    EXPECT_TRUE(early.contains("Reference 10.00, perception 0.00, error 10.00, output 1.01"))
        << early.toStdString();
    form.SetGraphsClick();  // shown, so that its description is kept
    Steps(200);
    EXPECT_NE(RefreshedDescription(form.Diagram), early);
    EXPECT_EQ(RefreshedDescription(form.GraphSpace), form.GraphDescription());
    // Built from the model with two decimals, so the check holds whatever value the loop has
    // reached after the extra 200 steps.
    const QString perceived =
        QString("Perceptual Signal %1").arg(shell::Format("%.2f", form.Model.Perception));
    EXPECT_TRUE(form.GraphSpace->accessibleDescription().contains(perceived));
    // A signal taken off the graph leaves its description.
    form.SetVariablesToGraph->item(morrowfen::kPerceptual)->setCheckState(Qt::Unchecked);
    EXPECT_FALSE(RefreshedDescription(form.GraphSpace).contains("Perceptual Signal"));
}

TEST_F(MorrowfenFixture, SpaceInTheListPlotsASignalAsAClickDoes) {
    QListWidget* list = form.SetVariablesToGraph;
    // Space acts on the list's current item, so the row has to be made current first.
    list->setCurrentRow(morrowfen::kInput);
    // The key toggles, so the two checks below mean what they say only if the signal starts off
    // the graph. ASSERT stops the test here if it doesn't.
    ASSERT_FALSE(form.PlottedSignals()[morrowfen::kInput]);
    QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ");
    // sendEvent delivers at once and leaves ownership with the caller, so the same event on the
    // stack can be sent twice.
    QApplication::sendEvent(list, &space);
    EXPECT_TRUE(form.PlottedSignals()[morrowfen::kInput]);
    QApplication::sendEvent(list, &space);
    EXPECT_FALSE(form.PlottedSignals()[morrowfen::kInput]);
}

TEST_F(MorrowfenFixture, F1ListsTheWindowsOwnKeys) {
    const QString keys = KeysListOf(form);
    EXPECT_TRUE(keys.startsWith("Tab")) << keys.toStdString();
    // Takes the expected lines from the form's own list, so a key added there must also turn up in
    // the F1 text.
    for (const QString& line : TMainForm::OwnKeys()) EXPECT_TRUE(keys.contains(line));
}

// What the shared translation test cannot see: the legend's items and the
// words painted into the diagram go through the translation functions, in
// contexts the translation tools find, while the set-up keys made from the
// legend's names stay English whatever the language.
TEST(MorrowfenTranslation, LegendAndPaintedWordsAreTranslatedAndSetupKeysAreNot) {
    testsupport::PseudoTranslationScope pseudo;
    FakeLoopScope scope;
    TMainForm form;
    form.showMaximized();
    QApplication::processEvents();
    RunIdleCalls(form.Loop(), scope.clock, 1);
    form.DrawBlockDiagram();

    for (int s = 0; s < morrowfen::kSignals; ++s) {
        const QString english = morrowfen::kSignalStyles[s].Item;
        EXPECT_EQ(form.SetVariablesToGraph->item(s)->text().toStdString(),
                  QString::fromUtf8("\u27e6%1\u27e7").arg(english).toStdString());
        const std::string key = "plot-" + english.toLower().replace(' ', '-').toStdString();
        EXPECT_NE(form.Controls().Find(key), nullptr) << key;
    }

    using Asked = testsupport::PseudoTranslationScope::Asked;
    const std::vector<Asked> asked = pseudo.AskedTexts();
    const auto wasAsked = [&asked](const std::string& source) {
        return std::any_of(asked.begin(), asked.end(), [&source](const Asked& a) {
            return a.Context == "morrowfen" && a.Source == source;
        });
    };
    for (const char* painted : {"System-Environment Boundary", "+", "_"})
        EXPECT_TRUE(wasAsked(painted)) << painted;
}
