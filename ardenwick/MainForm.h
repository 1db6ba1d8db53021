#pragma once
// Ardenwick's main window: the object whose position, axis orientation and
// shape follow the Control Pad and three disturbances (upper half), the
// recorded run with Start and Abort, and the analysis of a finished run with
// its three graphs, nine correlations and yellow highlight (lower half).

#include <QStringList>
#include <array>
#include <memory>

#include "Bindings.h"
#include "Colors.h"
#include "DemoWindow.h"
#include "GrUtils5.h"
#include "Later.h"
#include "ObjectRun.h"

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;

namespace shell {
class Announcer;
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
    // One arrow key on the Control Pad, and one Page Up or Page Down: a held
    // arrow outpaces the fastest disturbance, a tap still holds finely.
    static constexpr int kPadKeyStep = 10, kPadPageStep = 100;

    // The model (the object, the run, its analysis and the fit), and the
    // drawing unit with the object's mesh.
    std::unique_ptr<ObjectRun> Run;
    std::unique_ptr<GrUtils5> Graphics;
    FaceArrayType ObjectFaces;
    // Whether the graphs show an analysed run (a resize plots it again).
    bool GraphsShowRun = false;
    shell::SliderBindings Sliders;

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

    shell::Later<shell::TAboutBox> AboutBox;
    shell::Later<shell::TInstructForm> InstructForm;
    TModelingForm* ModelingForm;
    // Says the analysis result through a screen reader.
    std::unique_ptr<shell::Announcer> Announcements;

    // What a screen reader reads of the pictures, from the model: the object
    // with the run's state, and one graph (0 position, 1 axis, 2 shape).
    QString ObjectDescription() const;
    QString GraphDescription(int characteristic) const;
    // The analysis result as it is announced.
    QString AnalysisAnnouncement() const;
    // The window's own keys, as F1 lists them.
    static QStringList OwnKeys();
    // "Position", "Axis Orientation" or "Shape".
    static QString CharacteristicName(int characteristic);

    // The drawing unit's settings, then the model's start-up state.
    void SetupDemo();
    // One step of the model, then the object and whatever the step changed.
    void StepDemo();
    // Draws the object as the latest step left it.
    void DrawObject();
    // The counter and the status box after a step of a run.
    void ShowRecordStep(StepEvent event);
    // Plots the analysed run, shows its correlations and the choice.
    void ShowAnalysis();
    void ShowCorrelations();
    // Lays out both halves from the client size and resizes the four pictures.
    void DockPanels();
    // The smallest client size at which that layout shows everything whole.
    QSize SmallestClientSize() const;

    // Everything as at start-up, with the disturbances of this start again:
    // the model, the Control Pad, the run's boxes, the graphs, the
    // correlations and the highlight, and the model window. The Abort
    // button keeps its own, narrower meaning.
    void ResetToStart() override;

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
    // Names, descriptions, the announcer and F1.
    void MakeAccessible();
    // Fills the three graphs white, or plots the analysed run into them.
    void ClearGraphs();
    void PlotGraphs();
    void SetHighlight(int characteristic);
};

}  // namespace ardenwick
