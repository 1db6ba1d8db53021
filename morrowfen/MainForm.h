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
}

namespace morrowfen {

class TMainForm : public shell::DemoWindow {
    Q_OBJECT
public:
    explicit TMainForm(QWidget* parent = nullptr);
    ~TMainForm() override;

    // Model and drawing state (read by tests).
    SingleLoop Loop1;
    LoopGraph Graph;
    BlockDiagram Diagram1;
    bool GraphsOn = false;

    // Controls, named by their role.
    QGroupBox *ControlPanel, *ActionsBox, *ProgramBox, *DiagramPanel;
    shell::RadioGroup SetSpeed, ShowSliders, AutoDisturb;
    QPushButton *ResetButton, *PauseButton, *SetGraphs, *AboutButton, *ExitButton;
    QWidget* Panel2;
    shell::PaintBox* Diagram;
    QFrame *ComparatorBox, *InputBox, *OutputBox, *FeedbackBox;
    QWidget *ReferenceAdjustPanel, *PerceptualPanel, *ErrorPanel, *InputAdjustPanel,
        *OutputAdjustPanel, *FeedbackAdjustPanel, *InputPanel, *OutputPanel, *FeedbackPanel,
        *DisturbanceAdjustPanel;
    QWidget *CVCircle, *BoundaryLabel;
    QSlider *SetReference, *SetDisturbance, *SetInputGain, *SetInOutDelay, *SetOutputGain,
        *SetOutputTC, *SetFeedbackGain, *SetScale;
    QLineEdit *ReferenceCounter, *PerceptualCounter, *ErrorCounter, *InputCounter, *OutputCounter,
        *FeedbackCounter, *DisturbanceCounter, *InputGainCounter, *InOutDelayCounter,
        *OutputGainCounter, *OutputTCCounter, *FeedbackGainCounter;
    QWidget *Panel1, *GraphControlsPanel, *GraphSelectPanel, *ColorKeyPanel, *SetScalePanel;
    QGroupBox* GraphPanel;
    shell::PaintBox* GraphSpace;
    QListWidget* SetVariablesToGraph;
    shell::TAboutBox* AboutBox;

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
