#pragma once
// Kelvane's main window: three reorganizing control systems shown in a
// rotatable 3-D view, a weights table and a graph of the error per cycle,
// paced at 100 ticks a second ("Slow") or 60,000 ("Fast") on a thread of its
// own. The controls post their values to the input mailbox; each tick leaves
// its dots and cycle ends in frames (ScreenFrames.h), which ShowTicks draws on
// the window's thread. Going back in time draws every picture again from the
// model and the ticks recomputed from its kept past (ShowModelState).

#include <QRect>
#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Accessibility.h"
#include "Controls.h"
#include "DemoWindow.h"
#include "ErrorGraph.h"
#include "InputMailbox.h"
#include "Learning.h"
#include "ScreenFrames.h"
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
}  // namespace shell

namespace kelvane {

class TMainForm : public shell::DemoWindow {
    Q_OBJECT
  public:
    explicit TMainForm(QWidget* parent = nullptr);
    ~TMainForm() override;

    static constexpr double kSlowRate = 100;
    static constexpr double kFastRate = 60000;

    // Stepped on the loop's thread; the window reads it only through
    // CopyBetweenTicks (and in its first call, before the thread runs, and
    // when it goes back in time). Until the first delivery starts it from
    // the window's seed it is as constructed, the same in every window.
    ReorgModel Model;
    shell::InputMailbox<Inputs, Requests> Mailbox;
    FrameMailbox Frames;
    // Drawn on the window's thread from the frames.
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
    // Says the reorganizations a sighted user sees as red ticks.
    shell::Announcer Announcements{this};

    // Handlers: each posts what its control gives.
    void PauseBtnClick();
    void SpeedRadioClick(int index);
    void PatternRadioClick(int index);
    // A reference slider moved: the three positions the ticks use from now.
    void ReferenceChanged();
    void ReorgRadioClick(int index);
    // Which weights the table's upper block shows: the picture's own choice.
    void WeightRadioClick(int index);
    void ResetView();
    void WeightsBtnClick();

    // What the controls gave the latest tick (on the stepping side).
    const Inputs& LastInputs() const { return inputs_; }
    // What a tick leaves for the screen (on the stepping side): its cycle
    // end and, with `showStep`, the picture as it stands, then its dots.
    void RecordTick(const TickEvents& events, bool showStep);
    // On the window's thread: every frame the ticks posted since the last
    // call, in order: their dots, fresh starts, new weights, finished cycles
    // (the picture, the table, the graph's point, the counters of the last
    // one, a red tick said) and pictures shown as they stood.
    void ShowTicks() override;
    // The three value boxes: the counts as they were before this cycle end.
    void ShowCounters(const CycleEndRecord& cycle);
    // "Determinant = 0.40 to 0.49" for a lower bound.
    static QString DetRangeText(double detLow);
    // The smallest client size that shows everything whole: the control
    // panel, the view and pattern strips, the bottom panel and the counters at
    // their scaled sizes, a 3-D picture in which the cube shows whole at the
    // view (and never under 200 pixels square at the scale), and an error
    // graph as wide as its key line.
    QSize SmallestClientSize() const;

    // The lecture tools' pause is the Pause button's: immediate, and the
    // button reads "Continue" while paused. Resuming continues the same cycle.
    bool IsPaused() const override { return paused_; }
    void TogglePause() override { PauseBtnClick(); }
    // One tick while paused, with the 3-D picture shown as the slow speed
    // shows it (at the fast speed too, so that the step can be seen).
    void SingleStep() override;
    // Running again, the Pause button with it, and a fresh start from `seed`
    // posted. The pictures are forgotten when the start reaches the screen
    // (its frame), after what the old run left for it.
    void Restart(std::uint32_t seed) override;
    std::string ModelDifference(const shell::DemoWindow& other) const override;

    // How far back the window can go: a copy of the model every 120,000
    // ticks (2 s at Fast, 20 minutes at Slow) for 60 s at Fast and one
    // interval more. A model tick takes about 50 ns here, so recomputing an
    // interval takes about 6 ms, and going back recomputes at most two (the
    // moment, then the 3-D pictures from the cycle before the last): 13 ms
    // with the drawing (bench/kelvane, BM_KelvaneGoingBackAtFast), well
    // within 0.05 s. A copy holds the graph's 16384 points (512 kB), so the
    // 33 copies take about 16 MB, under the 48 MB allowed.
    static constexpr shell::HistoryConfig kHistory{120'000, 60 * 60'000 + 120'000};

  protected:
    void FirstCallSetup() override;
    void TakeInputs() override;
    void SimulationTick() override;
    // Every picture and box as an uninterrupted run showed it at the moment
    // gone back to: the 3-D pictures drawn again from the tick that began
    // the cycle before the last (or from the start), the table, the graph
    // and the counters from the model; frames of the ticks taken back are
    // dropped.
    void ShowModelState() override;
    void resizeEvent(QResizeEvent* event) override;
    // The lettering size changed: the scaled sizes read again, the pictures
    // made anew at the scale and the window laid out for its size, on the
    // window's thread (the ticks go on meanwhile: only the window's own
    // pictures are touched).
    void DesignScaleChanged() override;

  private:
    // One tick and what it leaves for the screen.
    void RunTick(bool showStep);
    Inputs inputs_;
    FrameRecorder recorder_{Frames};
    std::atomic<bool> paused_{false};
    // The ticks taken as single steps (shown as they stood at Fast too), in
    // the kept past; on the stepping side.
    std::vector<std::int64_t> singleSteps_;

  public:
    // The window's run through time (declared after the model, the inputs
    // and the mailbox it works on).
    shell::Timeline<ReorgModel, Inputs, Requests> History{Model, inputs_, Mailbox, &Start,
                                                          kHistory};

  private:
    // The frames' drawing, in a frame's order.
    void ShowFrame(const Frame& frame);
    // A frame's part in the 3-D pictures, in its order: its dots, a fresh
    // start, new weights' cube, a finished cycle, the picture shown.
    void DrawThreeD(const Frame& frame);
    // The pictures as they are before the first start: the empty cube, a
    // blank table and graph, empty boxes.
    void ShowBeforeStart();
    // The pictures and boxes as at start-up, `drawn` in the table.
    void ShowFreshStart(const WeightsRecord& drawn);
    // New input weights: `drawn` in the table, the graph started again.
    void ShowNewWeights(const WeightsRecord& drawn);
    // The cycle's table, point, counters and red tick.
    void FinishCycle(const CycleEndRecord& cycle);
    // The cube on the finished picture, which the paint box takes (its old
    // picture becomes the one drawn into, cleared).
    void FinishThreeD();
    // Copies the 3-D picture to its paint box.
    void ShowThreeD();
    // Going back: the 3-D pictures drawn again from the ticks that made them;
    // returns the tick whose delivery drew the input weights last (0 when
    // they were drawn before what it recomputed).
    std::int64_t RedrawThreeD();
    // Going back: the table, the graph and the counters from the model;
    // `drawnAt` as RedrawThreeD returned it.
    void RedrawRecords(std::int64_t drawnAt);
    // Whether the table showed input weights (else reorganization weights)
    // after `ticks` ticks, as the Weights choice stood then.
    bool ShowedInputWeights(std::int64_t ticks) const;
    int weightsRow_ = -1;  // the Weights choice's row in the control table
    std::vector<Frame> taken_;
    // What ShowTicks gathers over its frames for the screen.
    QRect threeDChanged_;
    bool wholeThreeD_ = false;
    std::optional<CycleEndRecord> countersDue_;
    // Parts of the weights and error pictures changed since they were last shown.
    QRect weightsDirty_, errorsDirty_;
    // Where the shown 3-D picture differs from plain grey.
    QRect shownDrawn_;

    void BuildControlPanel();
    void BuildDisplay();
    void BuildBottom();
    void ConnectHandlers();
    // Names for the controls, descriptions of the pictures, and F1.
    void SetUpAccessibility();
    // Every control in the table, with where it starts.
    void ListControls();
    // A cycle end with a red tick: said at once, or, while the last
    // announcement is under a second old, once that second is over (with
    // the count of the last cycle end shown then).
    void AnnounceReorganization(const CycleEndRecord& cycle);
    void SayPendingReorganization();
    QTimer* announceGap_ = nullptr;
    bool reorganizationPending_ = false;
    std::optional<CycleEndRecord> lastShownCycle_;
    // Docks the panels as designed: control panel left, bottom panel below,
    // the 3-D display filling the rest, each paint box filling its place;
    // after the first call the pictures follow their boxes.
    void DockPanels();
    // Pictures of a new size: the 3-D view centred in it with its cube (the
    // cycle's dots so far are dropped), the error graph drawn again.
    void FitPicturesToBoxes();
    // The sizes DockPanels keeps, from the controls as scaled, and the
    // pictures' scale.
    void ReadScaledDesign();
    int controlWidth_ = 0, bottomHeight_ = 0, viewWidth_ = 0, patternWidth_ = 0, weightsWidth_ = 0,
        counterWidth_ = 0;
};

}  // namespace kelvane
