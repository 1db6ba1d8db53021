#pragma once
// Ardenwick's main window: the object whose position, axis orientation and
// shape follow the Control Pad and three disturbances (upper half), the
// recorded run with Start and Abort, and the analysis of a finished run with
// its three graphs, nine correlations and yellow highlight (lower half).

#include <array>
#include <memory>

#include "Colors.h"
#include "DemoWindow.h"
#include "GrUtils5.h"
#include "ObjectRun.h"
#include "RunAnalysis.h"
#include "Uniform.h"

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;

namespace shell {
class PaintBox;
class TAboutBox;
class TInstructForm;
}  // namespace shell

namespace ardenwick {

class TModelingForm;

// One of the three graph groups of the lower half.
struct GraphGroup {
    QGroupBox* Box = nullptr;
    QFrame* GraphPanel = nullptr;
    shell::PaintBox* Graph = nullptr;
    QWidget* InfoPanel = nullptr;
    std::array<QLabel*, 3> Labels{};
    std::array<QLineEdit*, 3> Edits{};  // top to bottom
};

class TMainForm : public shell::DemoWindow {
    Q_OBJECT
  public:
    explicit TMainForm(QWidget* parent = nullptr);
    ~TMainForm() override;

    static constexpr double kStepsPerSecond = 60;

    // The program's one uniform generator, the run and the object's mesh.
    shell::Uniform Random;
    std::unique_ptr<ObjectRun> Run;
    std::unique_ptr<GrUtils5> Graphics;
    FaceArrayType ObjectFaces;
    Correlations Corr;
    // Whether the graphs show an analysed run (a resize plots it again).
    bool GraphsShowRun = false;

    // Left control panel.
    QGroupBox *ControlPanel, *ProgramBox, *GraphKeyBox;
    QPushButton *InstructionBtn, *AboutBtn, *ExitBtn;
    // Upper half.
    QWidget* MainPanel;
    QGroupBox* UpperGroup;
    QFrame* ObjectPanel;
    shell::PaintBox* ObjectPaint;
    QWidget* RightPanel;
    QGroupBox *ControlPadBox, *RecordRunBox, *StatusGroup;
    QFrame* PadPanel;
    QSlider* MouseTrack;
    QPushButton *StartBtn, *ResetBtn, *ModelBtn;
    QLineEdit *ETcounter, *StatusBox;
    // Lower half: position, axis orientation, shape.
    QWidget* LowerPanel;
    GraphGroup PositionGroup, AxisGroup, ShapeGroup;
    QLineEdit *HCorrHD, *HDCorrM, *HCorrM, *ACorrAD, *ADCorrM, *ACorrM, *SCorrSD, *SDCorrM, *SCorrM;

    shell::TAboutBox* AboutBox;
    shell::TInstructForm* InstructForm;
    TModelingForm* ModelingForm;

    // Start-up state of the run, the drawing unit and the disturbances.
    void SetupDemo();
    // One step: the object, then the work of the run state.
    void StepDemo();
    // Reads the disturbances, forms the characteristics and draws the object.
    void DrawObject();
    // One recording step and the status boxes that go with it.
    void RecordStep();
    // Plots the finished run, shows its correlations and the choice.
    void AnalyseRun();
    void ComputeCorrelations();
    void ShowCorrelations();
    // Lays out both halves and resizes the four pictures.
    void FormResize();

    void MouseTrackChange(int position);
    void StartBtnClick();
    void ResetBtnClick();
    void ModelBtnClick();
    void InstructionBtnClick();
    void AboutBtnClick();
    void ExitBtnClick();

    // Sets the status box's text and colour.
    void SetStatus(const QString& text, shell::TColor colour);

  protected:
    // Everything is set up at creation, so the first idle call already steps.
    void FirstCallSetup() override { StepDemo(); }
    void SimulationTick() override { StepDemo(); }
    void resizeEvent(QResizeEvent* event) override;

  private:
    void BuildControlPanel();
    void BuildUpperHalf();
    void BuildLowerHalf();
    GraphGroup BuildGraphGroup(const QString& caption, const std::array<QString, 3>& labels);
    void ConnectHandlers();
    // Fills the three graphs white, or plots the analysed run into them.
    void ClearGraphs();
    void PlotGraphs();
    void SetHighlight(int characteristic);
};

}  // namespace ardenwick
