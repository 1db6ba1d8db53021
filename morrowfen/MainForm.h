#pragma once
// Morrowfen's main window: the live block diagram of one control loop with a
// counter beside every signal, parameter sliders, and the strip chart below.

#include <QStringList>
#include <QWidget>
#include <array>

#include "Bindings.h"
#include "BlockDiagram.h"
#include "Controls.h"
#include "DemoWindow.h"
#include "Later.h"
#include "LoopGraph.h"
#include "SingleLoop.h"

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
class TAboutBox;
}  // namespace shell

namespace morrowfen {

class TMainForm : public shell::DemoWindow {
    Q_OBJECT
  public:
    explicit TMainForm(QWidget* parent = nullptr);
    ~TMainForm() override;

    // The model, and the drawing's own state (read by tests).
    SingleLoop Model;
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
    shell::Later<shell::TAboutBox> AboutBox;

    // Every slider: its position scaled into the model, and its counter.
    shell::SliderBindings Sliders;

    // Handlers, as the controls call them; a radio group's gets the chosen item.
    void AutoDisturbClick(int item);
    void SetSpeedClick(int item);
    void ShowSlidersClick(int item);
    void ResetButtonClick();
    void PauseButtonClick();
    void SetGraphsClick();
    void AboutButtonClick();
    void ExitButtonClick();

    // The display's part of the start state: the graph's points, scale and
    // scroll, the counters of the signals and the default graph choices.
    void InitDisplay();
    // The five parameter sliders to the positions Reset gives the model.
    void InitializeParameters();
    // One tick: the model's, then the counters and the graph column.
    void StepLoop();
    void UpdateCounters();
    void DrawBlockDiagram();
    void DrawGraphColumn();
    std::array<bool, kSignals> PlottedSignals() const;
    // What a screen reader reads for the two pictures, from the model.
    QString DiagramDescription() const;
    QString GraphDescription() const;
    // The keys this window adds to the shared ones, as F1 lists them.
    static QStringList OwnKeys();

    // The tools' pause is the Pause button's: a pause that begins at the
    // graph's next tick mark, or a resume.
    bool IsPaused() const override { return Model.Paused; }
    void TogglePause() override { PauseButtonClick(); }
    // One step of the paused loop, drawn as a running one is.
    void SingleStep() override;
    // Everything as the first call left it, controls and graph included.
    void ResetToStart() override;

  protected:
    void FirstCallSetup() override;
    void SimulationTick() override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    // The first call's start state of the model, the counters and the graph,
    // once the pictures have their sizes.
    void StartState();
    void BuildControlPanel();
    void BuildDiagram();
    void BuildGraphPanel();
    void ConnectHandlers();
    void BindSliders();
    // The pictures' names and descriptions, and F1.
    void DescribeForScreenReaders();
    // Lays the aligned panels out from the window's size.
    void DockPanels();
    void SizePictures();
    // Centres the diagram's panel across its box, and down it too if
    // `vertically`; otherwise it keeps its height unless it would be cut off.
    void CentrePanel2(bool vertically);
    // The smallest client size that shows every panel whole, graph shown.
    QSize SmallestClientSize() const;
    DiagramGeometry CurrentGeometry() const;
};

}  // namespace morrowfen
