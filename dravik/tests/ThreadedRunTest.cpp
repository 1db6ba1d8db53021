// Dravik as it runs for a user: the steps on their own thread, input and
// drawing on the window's. Every column of the time graph must come from one
// step's state (the model's own record of that step), whatever the window's
// thread did meanwhile; input acts on the running model. Also run under
// ThreadSanitizer, where a read or write of shared state outside a lock fails.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <atomic>
#include <cstdint>

#include "LectureTools.h"
#include "MainForm.h"
#include "SteppingThread.h"
#include "TestSupport.h"
#include "TimeTools.h"
#include "Widgets.h"

using dravik::TMainForm;
using testsupport::RunEventsUntil;

namespace {

// The window counting its ticks where the test reads them without the model
// lock: a relaxed count orders nothing, so reading it hides no race.
class CountedForm : public TMainForm {
  public:
    ~CountedForm() override { StopLoop(); }
    std::int64_t Ticks() const { return ticks_.load(std::memory_order_relaxed); }

  protected:
    void SimulationTick() override {
        TMainForm::SimulationTick();
        ticks_.fetch_add(1, std::memory_order_relaxed);
    }

  private:
    std::atomic<std::int64_t> ticks_{0};
};

}  // namespace

TEST(DravikThreaded, EveryGraphColumnAndTheLastFrameShowOneStepsState) {
    CountedForm form;
    ASSERT_NE(form.Stepping(), nullptr);
    form.show();
    ASSERT_TRUE(RunEventsUntil([&] { return form.Ticks() >= 600; }));
    // Input from the window's thread while the steps run: the picture
    // described for a screen reader, an impulse, the reference moved right
    // by keys. Each input is followed by a frame's steps, so an input that
    // reached the model other than through the mailbox, or a picture drawn
    // from the model rather than from the posted frames, would race with the
    // steps.
    for (int i = 0; i < 12; ++i) {
        EXPECT_FALSE(form.DisplayDescription().isEmpty());
        if (i == 3) {
            form.ImpulseBtn->click();
            form.ForceTogBtn->click();  // ends the impulse's push; no steady one starts
        }
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
        EXPECT_TRUE(form.DisplayKeyPress(&key));
        const std::int64_t atInput = form.Ticks();
        ASSERT_TRUE(
            RunEventsUntil([&] { return form.Ticks() >= atInput + dravik::StepsPerFrame; }));
    }
    form.StopLoop();

    const auto& history = form.Model.GraphHistory;
    ASSERT_GE(history.Size(), 10u);
    ASSERT_LT(static_cast<int>(history.Size()), form.Model.GraphWidth);  // no wrap in this run
    EXPECT_GT(form.Model.MouseRefX, 0);  // the keys reached the model
    // The Force button shows what the presses left, which the model decided.
    EXPECT_EQ(form.Model.ExtForce, 0.0);
    EXPECT_EQ(form.ForceTogBtn->text(), "Turn &Force ON");
    // The graph drawn again from the model's record of each frame's step.
    dravik::PendulumDisplay redrawn;
    redrawn.Ratio = form.Pictures.Ratio;
    redrawn.LayoutGraph(form.GraphDisplay->size());
    for (std::size_t i = 0; i < history.Size(); ++i) {
        const dravik::GraphRow& row = history[i];
        redrawn.DrawGraphColumn({row.Bob, 0, row.Cart, 0, row.Reference}, static_cast<int>(i));
    }
    EXPECT_TRUE(redrawn.GraphBitmap == form.Pictures.GraphBitmap);
    // The pendulum shows the last frame's step.
    const dravik::GraphRow& last = history.Newest();
    EXPECT_EQ(form.Pictures.BobX, form.Pictures.ScreenX(last.Bob));
    EXPECT_EQ(form.Pictures.CartX, form.Pictures.ScreenX(last.Cart));
    EXPECT_EQ(form.Pictures.RefX, form.Pictures.ScreenX(last.Reference));
}

// Going back, recording and replay while the steps run on their own thread:
// the window's thread goes back and forth between two steps, the run goes on
// from a moment gone back to, and a recording made so replays to its end.
TEST(DravikThreaded, GoingBackRecordingAndReplayWhileTheStepsRunOnTheirThread) {
    CountedForm form;
    ASSERT_NE(form.Stepping(), nullptr);
    form.show();
    ASSERT_TRUE(RunEventsUntil([&] { return form.Ticks() >= 3000; }));
    form.Tools()->TogglePause();
    const auto now = [&] {
        auto lock = form.LockModel();
        return form.Timeline()->Now();
    };
    const std::int64_t newest = now();
    for (int i = 1; i <= 5; ++i) {
        form.GoBackTo(newest - i * 400);
        QApplication::processEvents();
        EXPECT_EQ(now(), newest - i * 400);
    }
    form.Tools()->Time()->StepBack();
    form.Tools()->Step();
    const std::int64_t from = now();
    EXPECT_EQ(from, newest - 2000);
    form.Tools()->TogglePause();
    std::int64_t at = form.Ticks();
    ASSERT_TRUE(RunEventsUntil([&] { return form.Ticks() >= at + 600; }));
    {
        auto lock = form.LockModel();
        EXPECT_EQ(form.Timeline()->Now(), form.Timeline()->Newest());
        EXPECT_GE(form.Timeline()->Now(), from + 600);
    }

    form.Tools()->Time()->ToggleRecording();
    at = form.Ticks();
    ASSERT_TRUE(RunEventsUntil([&] { return form.Ticks() >= at + 1200; }));
    form.ImpulseBtn->click();
    at = form.Ticks();
    ASSERT_TRUE(RunEventsUntil([&] { return form.Ticks() >= at + 600; }));
    form.Tools()->Time()->ToggleRecording();
    QTemporaryDir folder;
    const QString path = folder.filePath("threaded.corvale-recording");
    ASSERT_TRUE(form.Tools()->Time()->SaveRecordingTo(path));
    ASSERT_TRUE(form.Tools()->OpenSetupFrom(path));
    ASSERT_TRUE(RunEventsUntil([&] {
        auto lock = form.LockModel();
        return !form.Timeline()->Replaying() && form.IsPaused();
    }));
    form.StopLoop();
    EXPECT_TRUE(form.Tools()->MarkText().contains("as recorded"))
        << form.Tools()->MarkText().toStdString();
}
