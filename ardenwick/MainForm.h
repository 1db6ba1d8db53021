#pragma once
// Ardenwick's main window: the object whose position, axis orientation and
// shape follow the Control Pad and three disturbances (upper half), the
// recorded run with Start and Abort, and the analysis of a finished run with
// its three graphs, nine correlations and yellow highlight (lower half).

#include <QStringList>
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "Colors.h"
#include "DemoWindow.h"
#include "GrUtils5.h"
#include "RunInputs.h"

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;

namespace shell {
class Announcer;
class PaintBox;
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
    // Starts from a seed of the clock, so every run has its own disturbances.
    explicit TMainForm(QWidget* parent = nullptr);
    // Starts from `seed` (the same disturbances every time).
    explicit TMainForm(std::uint32_t seed, QWidget* parent = nullptr);
    ~TMainForm() override;

    static constexpr double kStepsPerSecond = 60;
    // One arrow key on the Control Pad, and one Page Up or Page Down: a held
    // arrow outpaces the fastest disturbance, a tap still holds finely.
    static constexpr int kPadKeyStep = 10, kPadPageStep = 100;

    // The model (the object, the run, its analysis and the fit; a large
    // value, so kept on the heap), where the controls leave their input for
    // it, and the drawing unit with the object's mesh.
    std::unique_ptr<ObjectRun> Run;
    RunMailbox Mailbox;
    std::unique_ptr<GrUtils5> Graphics;
    FaceArrayType ObjectFaces;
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

    // One step of the model with the inputs last handed over, then the
    // object and whatever the step changed.
    void StepDemo();
    // Draws the object as the latest step left it.
    void DrawObject();
    // The counter and the status box after a step of a run.
    void ShowRecordStep(StepEvent event);
    // What the buttons and the model window's controls did, once the model
    // has taken them: the status, the graphs, the analysis, the fit's curve.
    void ShowAnswers();
    // Plots the analysed run, shows its correlations and the choice.
    void ShowAnalysis();
    void ShowCorrelations();
    // Lays out both halves from the client size and resizes the four pictures.
    void DockPanels();
    // The smallest client size at which that layout shows everything whole.
    QSize SmallestClientSize() const;

    // A fresh start from `seed`: the model window closed and back at its
    // start, the run's boxes, the graphs, the correlations and the highlight
    // as at start-up, and the model started afresh. (Reset, the shell's, then
    // puts the Control Pad and the model window's controls at their start;
    // the Abort button keeps its own, narrower meaning.)
    void Restart(std::uint32_t seed) override;
    std::string ModelDifference(const shell::DemoWindow& other) const override;

    void StartBtnClick();
    void ResetBtnClick();
    void ModelBtnClick();

    // Sets the status box's text and colour.
    void SetStatus(const QString& text, shell::TColor colour);

  protected:
    // Everything is set up at creation: the first idle call hands over the
    // fresh start with what the controls and the layout have posted by then,
    // and the next one takes the first step (only the loop's ticks step).
    void FirstCallSetup() override { TakeInputs(); }
    // The delivery, and what its requests did shown at once (paused or not):
    // Ardenwick steps on the window's thread, so it may draw here. A fresh
    // start posted since the last delivery begins a new session kept as a
    // recording.
    void TakeInputs() override;
    void SimulationTick() override { StepDemo(); }
    // Every box, graph and picture of both windows from the model as it is.
    void ShowModelState() override;
    void resizeEvent(QResizeEvent* event) override;
    // The design at a new lettering size: the model window follows it, and
    // the window lays out again with its new smallest size.
    void DesignScaleChanged() override;

  private:
    // The inputs of the latest delivery, for the steps until the next one.
    Inputs inputs_;
    // A fresh start was posted: the next delivery begins the kept session.
    bool sessionDue_ = false;

  public:
    // The run through time. A whole run, from Start through the delay, the
    // recorded minute and its analysis, is 3781 steps (63 s): it can be gone
    // back over in full with a little practice before it, 64 s and a keep
    // interval in all. A step takes 3 us (22 us with the model window open,
    // 0.5 ms when the three disturbance tables are remade), so a copy every
    // 300 steps (5 s) makes going back recompute at most about 8 ms; a copy
    // is 570 kB, and the 14 or 15 kept come to about 8 MB.
    shell::Timeline<ObjectRun, Inputs, Requests> History{
        *Run, inputs_, Mailbox, &Start, {.KeepEvery = 300, .Span = 64 * 60 + 300}};

  private:
    void BuildControlPanel();
    void BuildUpperHalf();
    void BuildLowerHalf();
    GraphGroup BuildGraphGroup(const QString& caption, const std::array<QString, 3>& labels);
    // The handlers, and every control in the table.
    void ConnectHandlers();
    // Names, descriptions, the announcer and F1.
    void MakeAccessible();
    // Fills the three graphs white, or plots the analysed run into them.
    void ClearGraphs();
    void PlotGraphs();
    void SetHighlight(int characteristic);
};

}  // namespace ardenwick
