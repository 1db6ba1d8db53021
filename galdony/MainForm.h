#pragma once
// Galdony's main window: a live block diagram of three control systems that
// share three environmental variables, with sliders for their references and
// disturbances and boxes for every signal and weight.

#include <QPoint>
#include <QStringList>
#include <functional>

#include "Bindings.h"
#include "Colors.h"
#include "DemoWindow.h"
#include "Diagram.h"
#include "Later.h"
#include "ThreeSystems.h"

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

namespace galdony {

class BlockPanel;

// The diagram's rows: row n of the arrangement has its Top at At(n).
struct DiagramRows {
    int Top = 0, Unit = 1;
    int At(int n) const { return Top + n * Unit; }
};

class TMainForm : public shell::DemoWindow {
    Q_OBJECT
  public:
    explicit TMainForm(QWidget* parent = nullptr);
    ~TMainForm() override;

    ThreeSystems Model;
    // How the first call seeds the generator: from the clock (a test may fix it).
    std::function<void(shell::Uniform&)> SeedRandom = [](shell::Uniform& u) { u.SeedFromClock(); };

    // Control panel.
    QGroupBox *ControlBox = nullptr, *ProgramBox = nullptr, *WeightsBox = nullptr;
    QPushButton *InstructionBtn = nullptr, *AboutBtn = nullptr, *ExitBtn = nullptr,
                *NewWeightsBtn = nullptr;
    shell::Later<shell::TAboutBox> AboutBox;
    shell::Later<shell::TInstructForm> InstructForm;

    // The diagram: its box, the paint box under the controls, and the controls
    // by system k (or variable j), 1 to 3.
    QGroupBox* DiagramBox = nullptr;
    shell::PaintBox* DiagramPaint = nullptr;
    Array1to3<QSlider*> RefTrackBars, DTrackBars;
    Array1to3<QLineEdit*> REdits, PEdits, EEdits, QiEdits, QoEdits, EVEdits, DEdits;
    Array1to3<Array1to3<QLineEdit*>> InWeightEdits, OutWeightEdits;  // [system][variable]
    Array1to3<BlockPanel*> CompPanels, InPanels, OutPanels, EVPanels;
    Array1to3<QLabel*> RefLabels, RLabels, PLabels, ELabels, QiLabels, QoLabels, DLabels,
        DistLabels;

    // The reference and disturbance sliders: R or D of system k from the
    // position, shown in its box.
    shell::SliderBindings Sliders;

    // "Change": new weights, shown in the weight boxes; the lines stay.
    void NewWeightsBtnClick();
    void InstructionBtnClick();
    void AboutBtnClick();
    void ExitBtnClick();

    // Everything as the first call left it: the systems at rest with the
    // same first weights, the sliders at 0, the value boxes empty.
    void ResetToStart() override;

    // Weight boxes from the model, "%5.3f".
    void ShowWeights();
    // Signal boxes from the model, "%5.1f".
    void ShowValues();
    // What a screen reader reads for the diagram, from the model.
    QString DiagramDescription() const;
    // The keys this window adds to the shared ones, as F1 lists them.
    static QStringList OwnKeys();
    // Places every diagram control from the diagram box's client size.
    void ArrangeDiagram(int clientWidth, int clientHeight);
    // The rows for a diagram box of this height.
    DiagramRows RowsFor(int clientHeight) const;
    // The smallest client size that shows every control whole, the three
    // systems side by side without touching.
    QSize SmallestClientSize();
    // Draws the connecting lines and arrowheads into the paint box's picture.
    void DrawDiagram();
    // Where the picture's origin lies in diagram-box coordinates.
    QPoint PictureOrigin() const;
    // Where the diagram's controls and picture stand now, for DrawDiagram.
    DiagramGeometry CurrentGeometry() const;

  protected:
    void FirstCallSetup() override;
    void SimulationTick() override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void BuildControlPanel();
    void BuildDiagramControls();
    // Every slider and value box named for a screen reader, with its caption.
    void NameDiagramControls();
    void ConnectHandlers();
    // The control panel docked on the left at its scaled width, the diagram
    // box in the rest; the paint box fills the diagram box inside its frame.
    // Once the first call has set the diagram up, its controls are arranged
    // again for the box and the lines redrawn on a picture of the box's size.
    void DockPanels();
    int controlWidth_ = 0;  // the control panel's width after the scaling
};

}  // namespace galdony
