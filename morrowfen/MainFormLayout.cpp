// Construction of Morrowfen's window: the designed layout of every control.
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

#include "Accessibility.h"
#include "Controls.h"
#include "MainForm.h"
#include "Widgets.h"

namespace morrowfen {

using namespace shell;

namespace {

QLabel* Label(QWidget* parent, const QString& text, const QRect& r, int px,
              Qt::Alignment align = Qt::AlignHCenter | Qt::AlignVCenter) {
    return MakeLabel(parent, text, r, PixelFont("Arial", px), align);
}

QSlider* Slider(QWidget* parent, const QRect& r, int min, int max, int position,
                Qt::Orientation orientation = Qt::Horizontal) {
    return MakeTrackBar(parent, orientation, r, min, max, position);
}

// A slider of the model, at its start position.
QSlider* Slider(QWidget* parent, const QRect& r, const SliderPositions& p,
                Qt::Orientation orientation = Qt::Horizontal) {
    return Slider(parent, r, p.Min, p.Max, p.Start, orientation);
}

QWidget* Panel(QWidget* parent, const QRect& r) {
    auto* panel = new QWidget(parent);
    panel->setGeometry(r);
    SetBackground(panel, clBtnFace);
    return panel;
}

QLineEdit* Counter(QWidget* parent, int x, int y, const char* text) {
    return MakeValueBox(parent, QRect(x, y, 45, 23), text, PixelFont("Arial", 12));
}

QFrame* Block(QWidget* parent, const QRect& r, const QString& caption) {
    auto* block = new QFrame(parent);
    block->setFrameStyle(QFrame::Panel | QFrame::Raised);
    block->setLineWidth(2);
    block->setGeometry(r);
    SetBackground(block, clMoneyGreen);
    Label(block, caption, QRect(0, 0, r.width(), r.height()), 13);
    return block;
}

RadioGroup Radio(QWidget* parent, const QString& caption, const QRect& r, const char* first,
                 const char* second) {
    return MakeRadioGroup(parent, caption, r, {first, second});
}

}  // namespace

void TMainForm::BuildControlPanel() {
    ControlPanel = new QGroupBox("Controls", this);
    SetSpeed = Radio(ControlPanel, "Speed", QRect(8, 20, 137, 60), "Normal", "Slow (1/10)");
    ShowSliders = Radio(ControlPanel, "Parameter Slides", QRect(8, 88, 137, 60), "Show", "Hide");
    ShowSliders.SetItemIndex(1);
    ActionsBox = MakeGroupBox(ControlPanel, "Actions", QRect(8, 156, 137, 89));
    ResetButton = MakeButton(ActionsBox, "Reset", QRect(8, 20, 57, 25));
    PauseButton = MakeButton(ActionsBox, "Pause", QRect(72, 20, 57, 25));
    SetGraphs = MakeButton(ActionsBox, "Graphs On", QRect(8, 54, 121, 25));
    ProgramBox = MakeGroupBox(ControlPanel, "Program", QRect(8, 253, 137, 57));
    AboutButton = MakeButton(ProgramBox, "About ...", QRect(8, 20, 57, 25));
    ExitButton = MakeButton(ProgramBox, "Exit", QRect(72, 20, 57, 25));
}

void TMainForm::BuildDiagram() {
    DiagramPanel = new QGroupBox("Block Diagram", this);
    SetBackground(DiagramPanel, clMedGray);
    Panel2 = new QWidget(DiagramPanel);
    Panel2->setGeometry(0, 0, 847, 496);
    Diagram = new PaintBox(Panel2);
    Diagram->setGeometry(0, 0, 847, 496);
    Diagram->OnPaint = [this] { DrawBlockDiagram(); };
    // The drawing lies under every panel of the diagram, by design.
    Diagram->setProperty(kOverlayProperty, true);

    ComparatorBox = Block(Panel2, QRect(376, 160, 89, 49), "Comparator");
    InputBox = Block(Panel2, QRect(180, 200, 113, 49), "Input Function");
    OutputBox = Block(Panel2, QRect(540, 200, 113, 49), "Output Function");
    FeedbackBox = Block(Panel2, QRect(436, 320, 129, 49), "Feedback Function");

    ReferenceAdjustPanel = Panel(Panel2, QRect(352, 24, 137, 81));
    SetReference = Slider(ReferenceAdjustPanel, QRect(0, 0, 137, 32), kReferencePositions);
    SetReference->setTickPosition(QSlider::TicksBelow);
    SetReference->setTickInterval(10);
    auto* referenceCaption =
        Label(ReferenceAdjustPanel, "Reference Signal", QRect(0, 34, 137, 16), 13);
    ReferenceCounter = Counter(ReferenceAdjustPanel, 46, 54, "   0.00");
    NameControl(SetReference, tr("Reference Signal"), referenceCaption);
    NameControl(ReferenceCounter, tr("Reference Signal value"));

    PerceptualPanel = Panel(Panel2, QRect(232, 120, 137, 57));
    auto* perceptualCaption = Label(PerceptualPanel, "Perceptual Signal", QRect(0, 4, 137, 16), 13);
    PerceptualCounter = Counter(PerceptualPanel, 46, 26, "   0.00");
    NameControl(PerceptualCounter, tr("Perceptual Signal"), perceptualCaption);

    ErrorPanel = Panel(Panel2, QRect(496, 120, 89, 57));
    auto* errorCaption = Label(ErrorPanel, "Error Signal", QRect(0, 4, 89, 16), 13);
    ErrorCounter = Counter(ErrorPanel, 22, 26, "   0.00");
    NameControl(ErrorCounter, tr("Error Signal"), errorCaption);

    const auto left = Qt::AlignLeft | Qt::AlignVCenter;
    InputAdjustPanel = Panel(Panel2, QRect(16, 168, 153, 117));
    SetInputGain = Slider(InputAdjustPanel, QRect(0, 0, 153, 24), kInputGainPositions);
    auto* inputGainCaption =
        Label(InputAdjustPanel, "Input Gain Factor", QRect(2, 26, 102, 16), 12, left);
    InputGainCounter = Counter(InputAdjustPanel, 106, 23, "   1.00");
    auto* delayCaption =
        Label(InputAdjustPanel, "Input Delay, Sec", QRect(2, 72, 102, 16), 12, left);
    InOutDelayCounter = Counter(InputAdjustPanel, 106, 69, "      4");
    SetInOutDelay = Slider(InputAdjustPanel, QRect(0, 93, 153, 24), kDelayPositions);
    NameControl(SetInputGain, tr("Input Gain Factor"), inputGainCaption);
    NameControl(InputGainCounter, tr("Input Gain Factor value"));
    NameControl(SetInOutDelay, tr("Input Delay, Sec"), delayCaption);
    NameControl(InOutDelayCounter, tr("Input Delay value"));

    OutputAdjustPanel = Panel(Panel2, QRect(664, 168, 169, 117));
    SetOutputGain = Slider(OutputAdjustPanel, QRect(0, 0, 169, 24), kOutputGainPositions);
    auto* outputGainCaption =
        Label(OutputAdjustPanel, "Output Gain Factor", QRect(2, 26, 116, 16), 12, left);
    OutputGainCounter = Counter(OutputAdjustPanel, 120, 23, "   19.0");
    auto* timeConstantCaption =
        Label(OutputAdjustPanel, "Time Constant, Sec", QRect(2, 72, 116, 16), 12, left);
    OutputTCCounter = Counter(OutputAdjustPanel, 120, 69, "    1.0");
    SetOutputTC = Slider(OutputAdjustPanel, QRect(0, 93, 169, 24), kTimeConstantPositions);
    NameControl(SetOutputGain, tr("Output Gain Factor"), outputGainCaption);
    NameControl(OutputGainCounter, tr("Output Gain Factor value"));
    NameControl(SetOutputTC, tr("Time Constant, Sec"), timeConstantCaption);
    NameControl(OutputTCCounter, tr("Time Constant value"));

    FeedbackAdjustPanel = Panel(Panel2, QRect(440, 368, 117, 81));
    // Its top row lies over the feedback block's bottom edge, as designed.
    FeedbackAdjustPanel->setProperty(kOverlayProperty, true);
    auto* feedbackGainCaption =
        Label(FeedbackAdjustPanel, "Feedback Gain", QRect(0, 2, 117, 16), 13);
    FeedbackGainCounter = Counter(FeedbackAdjustPanel, 36, 22, "  1.00");
    SetFeedbackGain = Slider(FeedbackAdjustPanel, QRect(0, 50, 117, 26), kFeedbackGainPositions);
    NameControl(SetFeedbackGain, tr("Feedback Gain"), feedbackGainCaption);
    NameControl(FeedbackGainCounter, tr("Feedback Gain value"));

    InputPanel = Panel(Panel2, QRect(72, 300, 149, 33));
    auto* inputCaption = Label(InputPanel, "Input Quantity", QRect(0, 8, 100, 16), 13);
    InputCounter = Counter(InputPanel, 102, 5, "   0.00");
    NameControl(InputCounter, tr("Input Quantity"), inputCaption);

    OutputPanel = Panel(Panel2, QRect(600, 300, 169, 33));
    OutputCounter = Counter(OutputPanel, 2, 5, "   0.00");
    auto* outputCaption = Label(OutputPanel, "Output Quantity", QRect(50, 8, 117, 16), 13);
    NameControl(OutputCounter, tr("Output Quantity"), outputCaption);

    FeedbackPanel = Panel(Panel2, QRect(272, 353, 137, 49));
    FeedbackCounter = Counter(FeedbackPanel, 46, 2, "   1.00");
    auto* feedbackCaption = Label(FeedbackPanel, "Feedback Quantity", QRect(0, 28, 137, 16), 13);
    NameControl(FeedbackCounter, tr("Feedback Quantity"), feedbackCaption);

    DisturbanceAdjustPanel = Panel(Panel2, QRect(32, 400, 233, 81));
    AutoDisturb =
        Radio(DisturbanceAdjustPanel, "Auto Disturbance", QRect(0, 0, 104, 57), "Off", "On");
    DisturbanceCounter = Counter(DisturbanceAdjustPanel, 150, 4, "   0.00");
    auto* disturbanceCaption =
        Label(DisturbanceAdjustPanel, "Disturbance", QRect(108, 30, 125, 16), 13);
    SetDisturbance = Slider(DisturbanceAdjustPanel, QRect(0, 57, 233, 24), kDisturbancePositions);
    NameControl(SetDisturbance, tr("Disturbance"), disturbanceCaption);
    NameControl(DisturbanceCounter, tr("Disturbance value"));

    // Invisible anchors that only place parts of the drawing.
    CVCircle = new QWidget(Panel2);
    CVCircle->setGeometry(216, 336, 17, 17);
    CVCircle->hide();
    BoundaryLabel = new QWidget(Panel2);
    BoundaryLabel->setGeometry(328, 284, 179, 16);
    BoundaryLabel->hide();
}

void TMainForm::BuildGraphPanel() {
    Panel1 = new QWidget(this);
    GraphPanel = new QGroupBox("Graph Display", Panel1);
    SetBackground(GraphPanel, clCream);
    GraphSpace = new PaintBox(GraphPanel);
    GraphControlsPanel = new QGroupBox("Graph Controls", Panel1);

    GraphSelectPanel = new QWidget(GraphControlsPanel);
    GraphSelectPanel->setGeometry(2, 16, 175, 183);
    auto* variablesCaption =
        Label(GraphSelectPanel, "Variables to Plot", QRect(30, 2, 140, 16), 12);
    ColorKeyPanel = new QWidget(GraphSelectPanel);
    ColorKeyPanel->setGeometry(2, 22, 25, 111);
    SetVariablesToGraph = new QListWidget(GraphSelectPanel);
    SetVariablesToGraph->setGeometry(29, 22, 142, 111);
    SetVariablesToGraph->setFont(PixelFont("Arial", 12));
    SetVariablesToGraph->setFrameShape(QFrame::Box);
    SetVariablesToGraph->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SetBackground(SetVariablesToGraph, clBtnFace);
    for (int s = 0; s < kSignals; ++s) {
        auto* item = new QListWidgetItem(kSignalStyles[s].Item, SetVariablesToGraph);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setSizeHint(QSize(130, 15));
        item->setCheckState(kPlottedAtStart[s] ? Qt::Checked : Qt::Unchecked);
        // Apart from the sliders and boxes of the same signals.
        item->setData(Qt::AccessibleTextRole, tr("Plot %1").arg(kSignalStyles[s].Item));
        auto* swatch = new QWidget(ColorKeyPanel);
        swatch->setGeometry(4, 1 + s * 15 + 3, 17, 9);
        SetBackground(swatch, kSignalStyles[s].Swatch);
    }
    SetScalePanel = new QWidget(GraphControlsPanel);
    // A pixel wider than its caption: at every scale the caption's rounded
    // width stays inside it.
    SetScalePanel->setGeometry(179, 16, 78, 183);
    auto* amplitudeCaption = Label(SetScalePanel, "Amplitude", QRect(0, 2, 77, 16), 12);
    SetScale = Slider(SetScalePanel, QRect(22, 20, 34, 150), kAmplitudePositions, Qt::Vertical);
    NameControl(SetScale, tr("Amplitude"), amplitudeCaption);
    // Position 1 at the top.
    SetScale->setTickPosition(QSlider::TicksBothSides);
    SetScale->setTickInterval(1);
    SetScale->setPageStep(1);
    NameControl(SetVariablesToGraph, tr("Variables to Plot"), variablesCaption);
}

}  // namespace morrowfen
