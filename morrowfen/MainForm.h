#pragma once
// Morrowfen's main window: the live block diagram of one control loop with a
// counter beside every signal, parameter sliders, and the strip chart below.

#include <QStringList>
#include <QWidget>
#include <array>
#include <cstdint>
#include <string>

#include "BlockDiagram.h"
#include "Controls.h"
#include "DemoWindow.h"
#include "InputMailbox.h"
#include "LoopGraph.h"
#include "SingleLoop.h"
#include "Timeline.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QRadioButton;
class QSlider;
class QFrame;

namespace shell {
class PaintBox;
}  // namespace shell

namespace morrowfen {

class TMainForm : public shell::DemoWindow {
    Q_OBJECT
  public:
    explicit TMainForm(QWidget* parent = nullptr);
    ~TMainForm() override;

    // The model, and the drawing's own state (read by tests).
    SingleLoop Model = Start(kFixedSeed);
    // What the controls post for the model, delivered before each tick.
    shell::InputMailbox<Inputs, Requests> Mailbox;
    LoopGraph Graph;
    BlockDiagram DiagramDrawing;
    bool GraphsOn = false;

    // Controls, named by their role.
    QGroupBox *ControlPanel = nullptr, *ActionsBox = nullptr, *ProgramBox = nullptr,
              *DiagramPanel = nullptr;
    shell::RadioGroup SetSpeed, ShowSliders, AutoDisturb;
    QPushButton *ResetButton = nullptr, *PauseButton = nullptr, *SetGraphs = nullptr,
                *AboutButton = nullptr, *ExitButton = nullptr;
    QWidget* Panel2 = nullptr;
    shell::PaintBox* Diagram = nullptr;
    QFrame *ComparatorBox = nullptr, *InputBox = nullptr, *OutputBox = nullptr,
           *FeedbackBox = nullptr;
    QWidget *ReferenceAdjustPanel = nullptr, *PerceptualPanel = nullptr, *ErrorPanel = nullptr,
            *InputAdjustPanel = nullptr, *OutputAdjustPanel = nullptr,
            *FeedbackAdjustPanel = nullptr, *InputPanel = nullptr, *OutputPanel = nullptr,
            *FeedbackPanel = nullptr, *DisturbanceAdjustPanel = nullptr;
    QWidget *CVCircle = nullptr, *BoundaryLabel = nullptr;
    QSlider *SetReference = nullptr, *SetDisturbance = nullptr, *SetInputGain = nullptr,
            *SetInOutDelay = nullptr, *SetOutputGain = nullptr, *SetOutputTC = nullptr,
            *SetFeedbackGain = nullptr, *SetScale = nullptr;
    QLineEdit *ReferenceCounter = nullptr, *PerceptualCounter = nullptr, *ErrorCounter = nullptr,
              *InputCounter = nullptr, *OutputCounter = nullptr, *FeedbackCounter = nullptr,
              *DisturbanceCounter = nullptr, *InputGainCounter = nullptr,
              *InOutDelayCounter = nullptr, *OutputGainCounter = nullptr,
              *OutputTCCounter = nullptr, *FeedbackGainCounter = nullptr;
    QWidget *Panel1 = nullptr, *GraphControlsPanel = nullptr, *GraphSelectPanel = nullptr,
            *ColorKeyPanel = nullptr, *SetScalePanel = nullptr;
    QGroupBox* GraphPanel = nullptr;
    shell::PaintBox* GraphSpace = nullptr;
    QListWidget* SetVariablesToGraph = nullptr;

    // Handlers, as the controls call them; a radio group's gets the chosen item.
    // Each posts to the mailbox and shows what its control now says.
    void AutoDisturbClick(int item);
    void SetSpeedClick(int item);
    void ShowSlidersClick(int item);
    void ResetButtonClick();
    void PauseButtonClick();
    void SetGraphsClick();

    // The five parameter sliders to the positions Reset gives the model.
    void InitializeParameters();
    // One tick: the model's, then the counters and the graph column.
    void StepLoop();
    // The counters of the signals, as `loop` has them.
    void UpdateCounters(const SingleLoop& loop);
    void DrawBlockDiagram();
    // The newest step's column of the strip chart, from its row in the history.
    void DrawGraphColumn();
    std::array<bool, kSignals> PlottedSignals() const;
    // What a screen reader reads for the two pictures, from the model.
    QString DiagramDescription() const;
    QString GraphDescription() const;
    // The keys this window adds to the shared ones, as F1 lists them.
    static QStringList OwnKeys();

    // The tools' pause is the Pause button's: a pause that begins at the
    // graph's next tick mark, or a resume. A press, a Reset or a restart on
    // its way to the model ends a pause already. Held at a moment gone back
    // to, during a replay or at its end, the loop stands still until either
    // goes on.
    bool IsPaused() const override {
        return heldBack_ || (Model.Paused && !Model.StepRequested && !resumePosted_);
    }
    void TogglePause() override { PauseButtonClick(); }
    // One step of the paused loop, asked of the model and drawn as a running one is.
    void SingleStep() override;
    // The shell's reset, and the output gain's counter as the first call shows it.
    void ResetToStart() override;
    // A fresh start: the Pause button, the counters, the diagram and the graph
    // as the first call leaves them.
    void Restart(std::uint32_t seed) override;
    std::string ModelDifference(const shell::DemoWindow& other) const override;

  protected:
    void FirstCallSetup() override;
    void TakeInputs() override;
    void SimulationTick() override;
    // A replay's end holds the loop where it ended: its own pause would wait
    // for the next tick mark.
    void ShowTicks() override;
    // Every counter, the Pause button, the diagram and the strip chart (from
    // the model's history) as they stood after the moment gone back to.
    void ShowModelState() override;
    void resizeEvent(QResizeEvent* event) override;
    // The lettering size changed: the panels docked at the new scale, the
    // diagram's panel centred across its box again, both pictures sized.
    void DesignScaleChanged() override;

  private:
    // The counters of the quantities around the loop: perception, output,
    // feedback and input.
    void ShowLoopCounters(const SingleLoop& loop);
    // What the first call shows of a start, once the pictures have their
    // sizes: the blank graph, the diagram and the counters of `start`.
    void ShowStart(const SingleLoop& start);
    // The output gain's counter with two decimals, as the first call shows it
    // (its slider shows one).
    void ShowStartOutputGain();
    // Once the automatic disturbance has handed over, the slider moves to the
    // value it took (and so posts it).
    void FollowTakeOver();
    void BuildControlPanel();
    void BuildDiagram();
    void BuildGraphPanel();
    void ConnectHandlers();
    // Every control into the table, sliders with their bindings.
    void AddControls();
    // The pictures' names and descriptions, and F1.
    void DescribeForScreenReaders();
    // A designed length at the window's design scale.
    int Design(int designed) const;
    // Lays the aligned panels out from the window's size.
    void DockPanels();
    void SizePictures();
    // Centres the diagram's panel across its box, and down it too if
    // `vertically`; otherwise it keeps its height unless it would be cut off.
    // The place it takes is where it stays at another scale, unless
    // `keepsPlace` (it moved up only to stay whole at this scale).
    void CentrePanel2(bool vertically, bool keepsPlace = false);
    // The smallest client size that shows every panel whole, graph shown.
    QSize SmallestClientSize() const;
    DiagramGeometry CurrentGeometry() const;

    // The output gain's counter as the inputs say it was shown (the slider
    // moved since they were handed over shows its own text).
    void ShowOutputGainAsAt(const Inputs& in);

    // Where the diagram's panel stands down its box, in designed pixels:
    // where it stays when the design is drawn at another scale.
    double panel2Top_ = 0;

    // The inputs the latest delivery handed over, for the ticks until the next.
    Inputs inputs_;
    // Posted and not yet delivered: something that ends a pause; Auto
    // Disturbance "Off", whose value the slider then takes.
    bool resumePosted_ = false;
    bool takeOverAsked_ = false;
    // The loop stands at a moment gone back to where it ran, paused during
    // a replay, or at a replay's end: until the Pause button or key goes on
    // (or a Reset).
    bool heldBack_ = false;

  public:
    // The window's run through time, declared after the model, the inputs
    // and the mailbox it works on. A tick of the model costs about a tenth
    // of a microsecond and a copy of it (its history of 4096 rows) 370 kB: a
    // copy every 10 s of ticks keeps going back under a tenth of a
    // millisecond of recomputation (redrawing the chart takes longer), and
    // the 60 s at the fastest rate (60 ticks a second at both speeds) take
    // 8 copies, 3 MB.
    shell::Timeline<SingleLoop, Inputs, Requests> History{
        Model, inputs_, Mailbox, &Start, {.KeepEvery = 600, .Span = 60 * kStepsPerSecond + 600}};
};

}  // namespace morrowfen
