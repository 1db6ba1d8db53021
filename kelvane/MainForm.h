#pragma once
// Kelvane's main window: three reorganizing control systems shown in a
// rotatable 3-D view, a weights table and a graph of the error per cycle,
// paced at 100 ticks a second ("Slow") or 60,000 ("Fast") on a thread of its
// own. A tick changes the model and the 3-D picture it draws into, under the
// model lock, and leaves what the screen shows of it (the finished cycle's
// picture, the cycle-end records) for ShowTicks, which puts it on screen on
// the window's thread.

#include <QImage>
#include <QRect>
#include <vector>

#include "Accessibility.h"
#include "Bindings.h"
#include "Controls.h"
#include "DemoWindow.h"
#include "ErrorGraph.h"
#include "Later.h"
#include "Learning.h"
#include "ThreeDView.h"
#include "WeightsTable.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QFrame;
class QTimer;

namespace shell {
class PaintBox;
class TAboutBox;
class TInstructForm;
}  // namespace shell

namespace kelvane {

class TMainForm : public shell::DemoWindow {
    Q_OBJECT
  public:
    explicit TMainForm(QWidget* parent = nullptr);
    ~TMainForm() override;

    static constexpr double kSlowRate = 100;
    static constexpr double kFastRate = 60000;

    ReorgModel Model;
    // The pacing, the window's own: "Pause" stops the ticks, not the wait,
    // and "Fast" shows the 3-D picture only at cycle ends.
    bool Paused = false;
    bool FastSpeed = false;
    ThreeDView ThreeD;
    WeightsTable Weights;
    ErrorGraph Errors;

    // Left: control panel.
    QGroupBox *ControlBox, *ProgramBox;
    QPushButton *InstructionBtn, *AboutBtn, *ExitBtn, *PauseBtn;
    shell::RadioGroup SpeedRadio;
    // Centre: the 3-D display and its controls.
    QGroupBox *DisplayBox, *GraphKeyBox;
    QFrame *ViewPanel, *PatternPanel, *MousePanel;
    QLabel *ViewLabel, *RotateXLabel, *RotateYLabel, *RotateZLabel, *SizeLabel;
    QLabel *RefKeyLabel, *PercKeyLabel, *EVKeyLabel, *MouseLabel, *RefXLabel, *RefYLabel,
        *RefZLabel;
    QSlider *RotateX, *RotateY, *RotateZ, *ChangeSize, *SetRefX, *SetRefY, *SetRefZ;
    QPushButton* ResetViewBtn;
    shell::PaintBox* ThreeDPaintBox;
    shell::RadioGroup PatternRadio;
    // Bottom: weights and reorganization.
    QFrame* BottomPanel;
    QGroupBox *WeightsBox, *ReorgBox;
    QLabel *RandomWeightsLabel, *DetLabel, *DetRangeLabel;
    QPushButton* WeightsBtn;
    QSlider* DetTrackBar;
    shell::PaintBox *WeightsPaintBox, *ReorgPaintBox;
    shell::RadioGroup WeightRadio, ReorgRadio;
    QFrame* CounterPanel;
    QLabel *RmsLabel, *IterationsLabel, *ReorgCountLabel;
    QLineEdit *RmsEdit, *IterationsEdit, *ReorgCountEdit;
    shell::Later<shell::TAboutBox> AboutBox;
    shell::Later<shell::TInstructForm> InstructForm;
    // The view's rotations and size, and the determinant range.
    shell::SliderBindings Sliders;
    // Says the reorganizations a sighted user sees as red ticks.
    shell::Announcer Announcements{this};

    // Handlers.
    void InstructionBtnClick();
    void AboutBtnClick();
    void ExitBtnClick();
    void PauseBtnClick();
    void SpeedRadioClick(int index);
    void PatternRadioClick(int index);
    // A reference slider moved: the three positions the ticks use from now.
    void ReferenceChanged();
    void ReorgRadioClick(int index);
    void WeightRadioClick(int index);
    void ResetView();
    void WeightsBtnClick();

    // What the controls give the next tick (kept by their handlers).
    TickInputs Inputs() const { return tickInputs_; }
    // Draws input weights in the determinant range and starts learning again.
    void NewInputWeights();
    // The end of a cycle on the tick's side (Model.LastCycleEnd): the cube on
    // the finished 3-D picture, which waits for the screen, the picture
    // cleared for the next cycle, and the cycle's record kept for the screen.
    void FinishCycle();
    // On the window's thread: the finished 3-D picture (or, at Slow and after
    // a single step, the picture as the last tick left it), and for every
    // cycle end since the last call, in order, its weights table and point of
    // the error graph, with the last one's counters and any red tick said.
    void ShowTicks() override;
    // The three value boxes: the counts as they were before this cycle end.
    void ShowCounters(const CycleEndRecord& cycle);
    // "Determinant = 0.40 to 0.49" for a lower bound.
    static QString DetRangeText(double detLow);
    // The smallest client size that shows everything whole: the control
    // panel, the view and pattern strips, the bottom panel and the counters at
    // their scaled sizes, a 3-D picture in which the cube shows whole at the
    // start view, and an error graph as wide as its key line.
    QSize SmallestClientSize() const;

    // The lecture tools' pause is the Pause button's: immediate, and the
    // button reads "Continue" while paused. Resuming continues the same cycle.
    bool IsPaused() const override { return Paused; }
    void TogglePause() override { PauseBtnClick(); }
    // One tick while paused, with the 3-D picture shown as the slow speed
    // shows it (at the fast speed too, so that the step can be seen).
    void SingleStep() override;
    // Back to the state of the first call, with the generator as it was then
    // (the same input weights and the same reorganizations follow), every
    // control at its start, the graph and the table as at start, running.
    void ResetToStart() override;

  protected:
    void FirstCallSetup() override;
    void SimulationTick() override;
    void resizeEvent(QResizeEvent* event) override;
    // Enter presses the focused button, as Space does.

  private:
    // One tick's body; `showEveryStep` leaves the 3-D picture for the screen
    // (as the slow speed does on every tick).
    void RunTick(bool showEveryStep);
    // What the controls give the ticks, written by their handlers under the
    // model lock.
    TickInputs tickInputs_;
    // A 3-D picture a tick left for the screen, the same size as the one it
    // draws into, so that the tick only swaps or copies pixels.
    struct WaitingPicture {
        QImage Picture;
        QRect Drawn;         // where it differs from plain grey
        bool Ready = false;  // not yet taken by ShowTicks
    };
    WaitingPicture finishedCycle_, stepShown_;
    // Cycle ends recorded by the ticks and not yet shown; the batch being shown.
    std::vector<CycleEndRecord> unshownCycles_, showingCycles_;
    // Drops both waiting pictures, which hold nothing to show: the first tick
    // that leaves a picture for the screen makes its own at the drawn one's
    // size, once per size and after the first frame rather than before it.
    void MatchWaitingPictures();
    // Drops what the ticks left for the screen (a new run or a new size).
    void DropWaiting();
    // The tick's side of showing the 3-D picture on every tick: a copy waits.
    void LeaveThreeDForScreen();
    // The 3-D picture shown with the cube and then cleared for the first
    // cycle, as the first call leaves it.
    void StartThreeD();
    // The model as the first call left it: what ResetToStart goes back to.
    ReorgModel startModel_;
    void BuildControlPanel();
    void BuildDisplay();
    void BuildBottom();
    void ConnectHandlers();
    // Names for the controls, descriptions of the pictures, and F1.
    void SetUpAccessibility();
    // A cycle end with a red tick: said at once, or, while the last
    // announcement is under a second old, once that second is over (with
    // the count as it stands then).
    void AnnounceReorganization(const CycleEndRecord& cycle);
    void SayPendingReorganization();
    QTimer* announceGap_ = nullptr;
    bool reorganizationPending_ = false;
    // Docks the panels as designed: control panel left, bottom panel below,
    // the 3-D display filling the rest, each paint box filling its place;
    // after the first call the pictures follow their boxes.
    void DockPanels();
    // Pictures of a new size: the 3-D view centred in it with its cube (the
    // cycle's dots so far are dropped), the error graph drawn again.
    void FitPicturesToBoxes();
    // Copies the 3-D picture to its paint box at once (on the window's
    // thread, under the model lock); what the ticks left for it is dropped.
    void ShowThreeD();
    // New input weights drawn: the cube and the table with them.
    void ShowNewInputWeights();
    // Parts of the weights and error pictures changed since they were last shown.
    QRect weightsDirty_, errorsDirty_;
    // Where the shown 3-D picture differs from plain grey.
    QRect shownDrawn_;
    int controlWidth_ = 0, bottomHeight_ = 0, viewWidth_ = 0, patternWidth_ = 0, weightsWidth_ = 0,
        counterWidth_ = 0;
};

}  // namespace kelvane
