#pragma once
// Dravik's main window: paces the cart-and-pendulum model at 6000 steps a
// second on a thread of its own, draws the pendulum and the time graph every
// 300th step, and turns mouse drags and button presses into model operations
// (under the model lock, so each takes effect before the next step).

#include <QStringList>
#include <vector>

#include "DemoWindow.h"
#include "Later.h"
#include "Pendulum.h"
#include "PendulumDisplay.h"

class QFrame;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QMouseEvent;
class QPushButton;
class QSpinBox;

namespace shell {
class PaintBox;
class TAboutBox;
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
    // The Control button's caption at start (with a leading space, which the
    // button's own toggling does not write).
    static constexpr const char* kControlOffStartCaption = " Turn &Control OFF";

    // Model and pictures (read by tests and benchmarks).
    PendulumModel Model;
    PendulumDisplay Pictures;

    // Controls, named by their role.
    QGroupBox *DisplayPanel, *ControlPanel, *ProgramBox, *OptionsBox;
    QLabel *BannerLabel, *TimeLabel, *ImpulseLabel, *LegendLabel;
    QLabel *LegendRefLabel, *LegendBobLabel, *LegendCartLabel;
    QFrame* GraphPanel;
    shell::PaintBox *Display, *GraphDisplay;
    QPushButton *AboutBtn, *ExitBtn, *ResetBtn, *ControlTogBtn, *ForceTogBtn, *ImpulseBtn;
    QSpinBox* SpinEditImpL;
    shell::Later<shell::TAboutBox> AboutBox;

    // Handlers.
    void DisplayMouseMove(QMouseEvent* event);
    // Left and Right move the reference as a drag to that point would, Shift
    // in larger steps, Home to the middle; true when the key was one of them.
    bool DisplayKeyPress(QKeyEvent* event);
    void ControlTogBtnClick();
    void ForceTogBtnClick();
    void ImpulseBtnClick();
    void SpinEditImpLChange(int value);
    void ResetBtnClick();
    void AboutBtnClick();
    void ExitBtnClick();

    // What a screen reader reads of the pictures, from the model.
    QString DisplayDescription() const;
    QString GraphDescription() const;
    // The window's own keys, as F1 lists them.
    static QStringList OwnKeys();

    // One tick while paused; the pendulum and its reference are drawn after
    // it whether or not the tick brings a frame.
    void SingleStep() override;
    // The model, both pictures and the controls as at start.
    void ResetToStart() override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void FirstCallSetup() override;
    void SimulationTick() override;
    // Draws the poses the ticks recorded since the last call, in their order.
    void ShowTicks() override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    // What one tick leaves for the pictures: the pose it ended in and what to
    // draw of it. Recorded by the tick, drawn on the window's thread.
    struct ShownTick {
        PendulumPose Pose;
        TickEvents Events;
        bool PendulumOnly = false;  // no frame, but the pendulum is shown
    };
    // Recorded under the model lock and not yet drawn; and the batch being drawn.
    std::vector<ShownTick> unshown_, showing_;

    void BuildLayout();
    // Names, descriptions, the reference line's keys and F1.
    void MakeAccessible();
    // The reference where a drag to `x` on the pendulum picture puts it.
    void MoveReferenceTo(int x);
    // The impulse length in steps and seconds, for a screen reader.
    void SpeakImpulseLength();
    // The control panel docked right, the display panel filling the rest; in
    // it the banner on top, the time caption and the graph panel at the
    // bottom, the pendulum's paint box between them.
    void DockPanels();
    // Sizes both pictures to their paint boxes, cleared, with the track
    // `trackOffset` below the display's middle; the model learns the graph's width.
    void LayOutPictures(int trackOffset);
    // One tick and what it leaves to draw; after a single step the pendulum
    // and its reference are drawn even without a frame.
    void TakeTick(bool singleStep);
    // Whether a tick without a frame shows the pendulum anyway: in slow
    // motion, so that it still moves about as often a second as in real time.
    bool SlowMotionShowsPendulum() const;
    // Pendulum, reference tick and graph column of one recorded tick.
    void DrawFrame(const ShownTick& tick);
    // The pendulum and the reference tick alone.
    void DrawPendulum(const PendulumPose& pose);
    // Copies what changed in both pictures to the screen.
    void CopyToScreen();
};

}  // namespace dravik
