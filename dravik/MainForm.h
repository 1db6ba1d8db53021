#pragma once
// Dravik's main window: paces the cart-and-pendulum model at 6000 steps a
// second on a thread of its own, draws the pendulum and the time graph every
// 300th step, and turns mouse drags and button presses into the model's
// inputs and requests (posted to its mailbox, so each takes effect between
// two steps, before the next one).

#include <QStringList>
#include <string>
#include <vector>

#include "DemoWindow.h"
#include "FrameMailbox.h"
#include "InputMailbox.h"
#include "Pendulum.h"
#include "PendulumDisplay.h"
#include "Timeline.h"

class QFrame;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QMouseEvent;
class QPushButton;
class QSpinBox;

namespace shell {
class PaintBox;
}  // namespace shell

namespace dravik {

class TMainForm : public shell::DemoWindow {
    Q_OBJECT
  public:
    explicit TMainForm(QWidget* parent = nullptr);
    ~TMainForm() override;

    static constexpr double kStepsPerSecond = 6000;
    // Pixels an arrow key moves the reference on the pendulum picture (5 cm),
    // and with Shift (50 cm).
    static constexpr int kReferenceKeyStep = 10, kReferenceShiftStep = 100;
    // The reference row of the control table reaches this many pixels (50 m)
    // either side of the centre: farther than any drag on a screen goes.
    static constexpr int kReferenceRange = 10000;

    // Model and pictures (read by tests and benchmarks). The model starts as
    // it is made (its start takes no seed), before the history keeps its first copy.
    PendulumModel Model = Start(0);
    PendulumDisplay Pictures;
    // Where the controls leave their values and presses for the next tick.
    shell::InputMailbox<Inputs, Requests> Mailbox;

    // Controls, named by their role.
    QGroupBox *DisplayPanel, *ControlPanel, *ProgramBox, *OptionsBox;
    QLabel *BannerLabel, *TimeLabel, *ImpulseLabel, *LegendLabel;
    QLabel *LegendRefLabel, *LegendBobLabel, *LegendCartLabel;
    QFrame *GraphPanel, *ImpulsePanel, *LegendPanel;
    shell::PaintBox *Display, *GraphDisplay;
    QWidget* TickFocus;  // the frame around the tick while the picture has the focus
    QPushButton *AboutBtn, *ExitBtn, *ResetBtn, *ControlTogBtn, *ForceTogBtn, *ImpulseBtn;
    QSpinBox* SpinEditImpL;

    // Handlers. A press on the tick or within PendulumDisplay::kGrabMargin
    // of it grabs it where it was pressed; a drag with the left button moves
    // the reference (the tick) with the mouse.
    void DisplayMousePress(QMouseEvent* event);
    void DisplayMouseMove(QMouseEvent* event);
    // Left and Right move the reference as a drag to that point would, Shift
    // in larger steps, Home to the middle; true when the key was one of them.
    bool DisplayKeyPress(QKeyEvent* event);
    void ControlTogBtnClick();
    void ForceTogBtnClick();
    void ImpulseBtnClick();
    void SpinEditImpLChange(int value);
    void ResetBtnClick();

    // What a screen reader reads of the pictures, from a copy of the model.
    QString DisplayDescription() const;
    QString GraphDescription() const;
    // The window's own keys, as F1 lists them.
    static QStringList OwnKeys();

    // One tick while paused; the pendulum and its reference are drawn after
    // it whether or not the tick brings a frame.
    void SingleStep() override;
    // A fresh start: the buttons' captions and both pictures as at start-up.
    void Restart(std::uint32_t seed) override;
    std::string ModelDifference(const shell::DemoWindow& other) const override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void FirstCallSetup() override;
    void TakeInputs() override;
    void SimulationTick() override;
    // Draws the poses the ticks posted since the last call, in their order.
    void ShowTicks() override;
    // After going back: both switches and their mirrors from the model, no
    // press on its way, the frames of the abandoned future dropped, the time
    // graph and the pendulum picture drawn again as the run drew them.
    void ShowModelState() override;
    void resizeEvent(QResizeEvent* event) override;
    // The lettering size changed: the panels docked and both pictures laid
    // out again at the new scale, with the track where it was; the smallest
    // size anew. Window-side only (the model lock is not held).
    void DesignScaleChanged() override;

  private:
    // What one tick leaves for the pictures: the pose it ended in and what to
    // draw of it, and what the Control and Force buttons show of the model
    // then. Posted by the tick, drawn on the window's thread.
    struct ShownTick {
        PendulumPose Pose;
        TickEvents Events;
        bool PendulumOnly = false;  // no frame, but the pendulum is shown
        bool ControlOn = false;
        bool SteadyForce = false;  // the steady push acts (not an impulse)
        int PressesTaken = 0;      // the model's count of presses applied
        bool Replayed = false;     // a replay's delivery: its presses are the recording's
    };
    ShownTick Shown(const PendulumModel& m, const TickEvents& events, bool pendulumOnly) const;

    shell::FrameMailbox<ShownTick> frames_;
    std::vector<ShownTick> showing_;  // the batch being drawn
    Inputs inputs_;                   // the last delivery's, for the ticks
    // The recent past, to go back in. A tick costs about 40 ns of model work
    // and a copy of the model about 200 kB once the record of the graph's
    // columns is full: a copy every second would cost each tick 2 to 3 ns
    // (a few per cent of it). A copy every 10 s (60,000 ticks) for 70 s
    // keeps 8 copies, under 2 MB, and going back recomputes at most 60,000
    // ticks (about 2.5 ms) plus the 600 whose frames are drawn again. An
    // impulse marker that another left standing has the pendulum picture
    // drawn again from when it was drawn, at most the whole kept past: some
    // 15 ms of ticks and 20 ms of frames.
    shell::Timeline<PendulumModel, Inputs, Requests> History{
        Model, inputs_, Mailbox, &Start, {.KeepEvery = 60'000, .Span = 60 * 6000 + 60'000}};
    // Set by ShowModelState until the next frames are shown: the shell then
    // moves the controls to where they stood, and the switches stay as the
    // model has them (a logged position the model had not yet taken would
    // post a press that the settled mailbox drops).
    bool settling_ = false;

    // What the controls stand at: the reference in pixels right of the
    // display's centre, and the states the two switches show.
    int reference_ = Inputs{}.MouseRefX;
    bool controlOn_ = false, forceOn_ = false;  // set from the start state
    int pressesPosted_ = 0;                     // presses asked for since the last fresh start

    void BuildLayout();
    // A designed length in pixels at the window's design scale.
    int Scaled(int designed) const;
    // The control panel's width at the present scale.
    int ControlWidth() const;
    // The smallest client size that shows everything whole at the present scale.
    QSize SmallestClientSize() const;
    // The sunken panels' frame lines at the present scale.
    void ScaleFrameLines();
    // Every control into the table, with its key and start.
    void AddControls();
    // Names, descriptions, the reference line's keys and F1.
    void MakeAccessible();
    // The reference where a drag to `x` on the pendulum picture puts it.
    void MoveReferenceTo(int x);
    // Where on the pendulum picture the reference stands now.
    int ReferenceOnPicture() const;
    // The focus frame around the tick, shown while the picture has the focus.
    void PlaceFocusMark();
    int grabOffset_ = 0;  // the grabbed tick's x less the mouse's, while dragged
    // The picture's focus came from the keyboard (Tab, a shortcut) or its
    // keys were used since: the focus frame shows (not for a click or the
    // window's activation alone).
    bool keyboardFocus_ = false;
    // Follows the picture's focus and its reason.
    void DisplayFocusChanged(const QFocusEvent* event);
    void SetReference(int pixels);
    void Post(Press press);
    // A switch's caption for its state, without posting anything.
    void ShowControl(bool on);
    void ShowForce(bool on);
    // Both switches as the start state `m` leaves them; the Control button
    // with its start caption.
    void ShowStartButtons(const PendulumModel& m);
    // The switches follow the model once it has taken every press asked for:
    // Force pressed during an impulse ends the push and leaves no steady one,
    // and an impulse's end also ends a steady push switched on meanwhile.
    void FollowButtons(const ShownTick& tick);
    // The impulse length in steps and seconds, for a screen reader.
    void SpeakImpulseLength();
    // The control panel docked right, the display panel filling the rest; in
    // it the banner on top, the time caption and the graph panel at the
    // bottom, the pendulum's paint box between them.
    void DockPanels();
    // Sizes both pictures to their paint boxes at the design scale, cleared,
    // with the track `trackOffset` designed pixels below the display's middle;
    // the model learns the graph's width.
    void LayOutPictures(int trackOffset);
    int trackOffset_ = PendulumDisplay::kFirstTrackOffset;  // of the latest layout
    bool rescaling_ = false;  // in DesignScaleChanged, which lays out after any resize
    // One tick and what it leaves to draw; after a single step the pendulum
    // and its reference are drawn even without a frame.
    void TakeTick(bool singleStep);
    // Whether a tick that left `m` without a frame shows the pendulum anyway:
    // in slow motion, so that it still moves about as often a second as in real time.
    bool SlowMotionShowsPendulum(const PendulumModel& m) const;
    // The pendulum picture drawn again as an uninterrupted run at the present
    // speed drew it up to now: the frames and impulse markers of the ticks
    // whose drawing can still show, recomputed from the kept past.
    void RedrawPendulum();
    // Pendulum, reference tick and graph column of one posted tick.
    void DrawFrame(const ShownTick& tick);
    // The pendulum and the reference tick alone.
    void DrawPendulum(const PendulumPose& pose);
    // Copies what changed in both pictures to the screen.
    void CopyToScreen();
};

}  // namespace dravik
