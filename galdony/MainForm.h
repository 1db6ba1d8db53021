#pragma once
// Galdony's main window: a live block diagram of three control systems that
// share three environmental variables, with sliders for their references and
// disturbances and boxes for every signal and weight.

#include <QPoint>
#include <QStringList>
#include <string>

#include "Colors.h"
#include "DemoWindow.h"
#include "Diagram.h"
#include "InputMailbox.h"
#include "ThreeSystems.h"
#include "Timeline.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;

namespace shell {
class PaintBox;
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
  private:
    // The seed of the first start, from the clock, before the model is made from it.
    std::uint32_t firstSeed_ = ClockSeed();

  public:
    explicit TMainForm(QWidget* parent = nullptr);
    ~TMainForm() override;

    ThreeSystems Model = Start(firstSeed_);
    // What the sliders and "Change" posted, for the next idle call to deliver.
    shell::InputMailbox<Inputs, Requests> Mailbox;

    // Control panel.
    QGroupBox *ControlBox = nullptr, *ProgramBox = nullptr, *WeightsBox = nullptr;
    QPushButton *InstructionBtn = nullptr, *AboutBtn = nullptr, *ExitBtn = nullptr,
                *NewWeightsBtn = nullptr;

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

    // "Change": asks for new weights, which the boxes show once they are
    // drawn; the lines stay.
    void NewWeightsBtnClick();

    // A fresh start from `seed`: the value boxes empty and the weight boxes
    // showing that start's first weights, as after the first call.
    void Restart(std::uint32_t seed) override;
    // The shell's reset, and then the value boxes empty again: the sliders
    // that went back to 0 wrote theirs, which a fresh start leaves empty
    // until its first step.
    void ResetToStart() override;
    std::string ModelDifference(const shell::DemoWindow& other) const override;

    // Weight boxes from `model`, "%5.3f".
    void ShowWeights(const ThreeSystems& model);
    // Signal boxes after a step, "%5.1f".
    void ShowValues(const SignalRow& after);
    // Every signal box empty, as before the first step.
    void ClearValues();
    // What a screen reader reads for the diagram, from the model.
    QString DiagramDescription() const;
    // The keys this window adds to the shared ones, as F1 lists them.
    static QStringList OwnKeys();
    // Places every diagram control from the diagram box's client size: the
    // systems in three columns of a third of it each, the rows from its
    // height (RowsFor), but never narrower or shorter than one system's
    // controls need (MeasureDiagram).
    void ArrangeDiagram(int clientWidth, int clientHeight);
    // The rows for a diagram box of this height.
    DiagramRows RowsFor(int clientHeight) const;
    // The smallest client size that shows every control whole, the three
    // systems side by side without touching (from MeasureDiagram).
    QSize SmallestClientSize();
    // Draws the connecting lines and arrowheads into the paint box's picture.
    void DrawDiagram();
    // Where the picture's origin lies in diagram-box coordinates.
    QPoint PictureOrigin() const;
    // Where the diagram's controls and picture stand now, for DrawDiagram.
    DiagramGeometry CurrentGeometry() const;

  protected:
    void FirstCallSetup() override;
    void TakeInputs() override { History.Deliver(); }
    void SimulationTick() override;
    // The weight boxes after every idle call: new weights show even while paused.
    void ShowTicks() override;
    // Every box as it stood after the moment gone back to: the signals of
    // its latest step (empty before the first), the weights, and the
    // reference and disturbance boxes as their sliders then stood. The
    // diagram's lines depend on the layout alone.
    void ShowModelState() override;
    // The columns measured again at the new scale, the window laid out for
    // its size and its smallest size set.
    void DesignScaleChanged() override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void BuildControlPanel();
    void BuildDiagramControls();
    // Every slider and value box named for a screen reader, with its caption.
    void NameDiagramControls();
    // The sliders into the control table, "Change", the diagram's description
    // and the keys list.
    void ConnectHandlers();
    // The control panel docked on the left at its scaled width, the diagram
    // box in the rest; the paint box fills the diagram box inside its frame.
    // Once the first call has set the diagram up, its controls are arranged
    // again for the box and the lines redrawn on a picture of the box's size.
    void DockPanels();
    // Measures what one system's controls need at the scale they are drawn
    // at: the narrowest a column may be, the width the smallest window gives
    // it (the systems half a value box apart), and the height of the
    // shortest diagram whose rows keep every control apart. The controls
    // are arranged for the box on the way.
    void MeasureDiagram();
    int controlWidth_ = 0;     // the control panel's width after the scaling
    int narrowestColumn_ = 0;  // the columns' lower limit (MeasureDiagram)
    int spacedColumn_ = 0;     // a column of the smallest window
    int shortestDiagram_ = 0;  // the diagram box's lower limit for its rows
    Inputs inputs_;            // what the latest delivery handed the tick

  public:
    // The window's run through time, declared after the model, the inputs
    // and the mailbox it works on. A tick of the model costs well under a
    // microsecond and a copy of it (its record of 3600 rows) 550 kB: a copy
    // every 10 s of ticks keeps going back within half a millisecond of
    // recomputation, and the 60 s at its 60 ticks a second take 8 copies, 4.4 MB.
    shell::Timeline<ThreeSystems, Inputs, Requests> History{
        Model, inputs_, Mailbox, &Start, {.KeepEvery = 600, .Span = 60 * 60 + 600}};
};

}  // namespace galdony
