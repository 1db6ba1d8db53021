#pragma once
// Morrowfen's main window: the live block diagram of one control loop with a
// counter beside every signal, parameter sliders, and the strip chart below.

#include <QWidget>
#include <array>

#include "BlockDiagram.h"
#include "Controls.h"
#include "DemoWindow.h"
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

    // Model and drawing state (read by tests).
    // The program's one generator, at its fixed default seed so the automatic
    // disturbance is the same on every run.
    shell::Uniform Random;
    SingleLoop Loop1;
    LoopGraph Graph;
    BlockDiagram Diagram1;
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
    shell::TAboutBox* AboutBox = nullptr;

    // Handlers, as the controls call them.
    void SetReferenceChange();
    void SetDisturbanceChange();
    void SetInputGainChange();
    void SetInOutDelayChange();
    void SetOutputGainChange();
    void SetOutputTCChange();
    void SetFeedbackGainChange();
    void SetScaleChange();
    void AutoDisturbClick();
    void SetSpeedClick();
    void ShowSlidersClick();
    void ResetButtonClick();
    void PauseButtonClick();
    void SetGraphsClick();
    void AboutButtonClick();
    void ExitButtonClick();

    void InitModel();
    void InitializeParameters();
    void StepLoop();
    void UpdateCounters();
    void DrawBlockDiagram();
    void DrawGraphColumn();
    std::array<bool, kSignals> PlottedSignals() const;

  protected:
    void FirstCallSetup() override;
    void SimulationTick() override;
    bool IsPaused() const override { return Loop1.Paused; }
    void resizeEvent(QResizeEvent* event) override;

  private:
    void BuildControlPanel();
    void BuildDiagram();
    void BuildGraphPanel();
    void ConnectHandlers();
    void ArrangeAlignedPanels();
    void SizePictures();
    void CentrePanel2(bool vertically);
    DiagramGeometry CurrentGeometry() const;
};

}  // namespace morrowfen
