// Construction of Morrowfen's window: the designed layout of every control.
#include <QCoreApplication>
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

// Text is centred both ways unless the caller passes an alignment; captions that sit to the left
// of a counter pass left alignment instead.
QLabel* Label(QWidget* parent, const QString& text, const QRect& r, int px,
              Qt::Alignment align = Qt::AlignHCenter | Qt::AlignVCenter) {
    return MakeLabel(parent, text, r, PixelFont("Arial", px), align);
}

// The position is given last and the orientation defaults to horizontal, whereas MakeTrackBar
// wants the orientation second, so the arguments are reordered here.
QSlider* Slider(QWidget* parent, const QRect& r, int min, int max, int position,
                Qt::Orientation orientation = Qt::Horizontal) {
    return MakeTrackBar(parent, orientation, r, min, max, position);
}

// A slider of the model, at its start position.
QSlider* Slider(QWidget* parent, const QRect& r, const SliderPositions& p,
                Qt::Orientation orientation = Qt::Horizontal) {
    // AddControls registers the same Start as the slider's starting value, so taking it from the
    // shared SliderPositions keeps the layout and the control table in step.
    return Slider(parent, r, p.Min, p.Max, p.Start, orientation);
}

// The rectangle is in the parent's coordinates, and whatever is put on the panel is placed from
// the panel's own corner. The parent owns the panel, as Qt parents own their children, so the
// pointer handed back must not be deleted separately.
QWidget* Panel(QWidget* parent, const QRect& r) {
    auto* panel = new QWidget(parent);
    panel->setGeometry(r);
    SetBackground(panel, clBtnFace);
    return panel;
}

// The text is shown as it stands, with no translation, so callers pad it themselves to the width
// of the counter's number format: "   0.00" is the seven characters "%7.2f" gives for zero.
QLineEdit* Counter(QWidget* parent, int x, int y, const char* text) {
    return MakeValueBox(parent, QRect(x, y, 45, 23), text, PixelFont("Arial", 12));
}

// The caption is a child label that fills the frame, so it moves and hides with the block. Its
// rectangle starts at 0, 0 because it is measured from the block, not from the block's parent.
QFrame* Block(QWidget* parent, const QRect& r, const QString& caption) {
    auto* block = new QFrame(parent);
    block->setFrameStyle(QFrame::Panel | QFrame::Raised);
    block->setLineWidth(2);
    block->setGeometry(r);
    SetBackground(block, clMoneyGreen);
    Label(block, caption, QRect(0, 0, r.width(), r.height()), 13);
    return block;
}

// The order of the two captions matters: the first is item 0 and the second item 1, the numbers
// the click handlers compare with. Swapping "Off" and "On", for example, would make
// AutoDisturbClick act the wrong way round.
RadioGroup Radio(QWidget* parent, const QString& caption, const QRect& r, const QString& first,
                 const QString& second) {
    return MakeRadioGroup(parent, caption, r, {first, second});
}

}  // namespace

// The members set here are plain pointers to widgets owned through their Qt parents.
// ConnectHandlers uses widgets from this method, BuildDiagram and BuildGraphPanel, so it has to
// run after all three. The outer box gets no geometry here; the boxes inside are placed from its
// corner.
void TMainForm::BuildControlPanel() {
    ControlPanel = new QGroupBox(tr("Controls", "group box of the window's controls"), this);
    SetSpeed = Radio(ControlPanel, tr("Speed", "radio group: how fast the loop runs"),
                     QRect(8, 20, 137, 60), tr("Normal", "radio button: the loop at normal speed"),
                     tr("Slow (1/10)", "radio button: the loop at a tenth of its speed"));
    ShowSliders = Radio(
        ControlPanel, tr("Parameter Slides", "radio group: the sliders of the loop's parameters"),
        QRect(8, 88, 137, 60), tr("Show", "radio button: show the parameter sliders"),
        tr("Hide", "radio button: hide the parameter sliders"));
    // Item 1 is "Hide", the same start that AddControls registers. ConnectHandlers cannot have
    // attached ShowSlidersClick yet, since it needs the buttons made below, so this marks the
    // choice without hiding a slider.
    ShowSliders.SetItemIndex(1);
    ActionsBox = MakeGroupBox(ControlPanel, tr("Actions", "group box of the loop's buttons"),
                              QRect(8, 156, 137, 89));
    ResetButton = MakeButton(ActionsBox, tr("Reset", "button: start the loop again from rest"),
                             QRect(8, 20, 57, 25));
    // The handlers set this caption again with the same text and the same note for translators.
    // Both must stay identical in each place, or the lookup would treat them as different strings.
    PauseButton =
        MakeButton(ActionsBox, tr("Pause", "button: pause the loop"), QRect(72, 20, 57, 25));
    // The caption names what a press will do, not the present state: it reads "Graphs On" while
    // the chart is hidden, and SetGraphsClick changes it to "Graphs Off" once the chart shows.
    SetGraphs = MakeButton(ActionsBox, tr("Graphs On", "button: show the strip chart"),
                           QRect(8, 54, 121, 25));
    ProgramBox = MakeGroupBox(ControlPanel, tr("Program", "group box: About and Exit"),
                              QRect(8, 253, 137, 57));
    AboutButton =
        MakeButton(ProgramBox, tr("About ...", "button: open the About box"), QRect(8, 20, 57, 25));
    ExitButton =
        MakeButton(ProgramBox, tr("Exit", "button: end the program"), QRect(72, 20, 57, 25));
}

void TMainForm::BuildDiagram() {
    DiagramPanel = new QGroupBox(tr("Block Diagram", "group box of the live diagram"), this);
    SetBackground(DiagramPanel, clMedGray);
    Panel2 = new QWidget(DiagramPanel);
    Panel2->setGeometry(0, 0, 847, 496);
    // Made before its siblings on Panel2, because Qt stacks later children above earlier ones.
    // Created after them, it would cover the blocks and sliders and take their mouse clicks.
    Diagram = new PaintBox(Panel2);
    Diagram->setGeometry(0, 0, 847, 496);
    Diagram->OnPaint = [this] { DrawBlockDiagram(); };
    // The drawing lies under every panel of the diagram, by design.
    Diagram->setProperty(kOverlayProperty, true);

    ComparatorBox = Block(
        Panel2, QRect(376, 160, 89, 49),
        tr("Comparator", "block diagram: the block that subtracts perception from reference"));
    InputBox =
        Block(Panel2, QRect(180, 200, 113, 49), tr("Input Function", "block diagram: a block"));
    OutputBox =
        Block(Panel2, QRect(540, 200, 113, 49), tr("Output Function", "block diagram: a block"));
    FeedbackBox =
        Block(Panel2, QRect(436, 320, 129, 49), tr("Feedback Function", "block diagram: a block"));

    // Children are centred by hand: a counter is 45 wide, so in this panel of 137 it starts at
    // (137 - 45) / 2 = 46. Changing a panel's width means working out these offsets again.
    ReferenceAdjustPanel = Panel(Panel2, QRect(352, 24, 137, 81));
    SetReference = Slider(ReferenceAdjustPanel, QRect(0, 0, 137, 32), kReferencePositions);
    SetReference->setTickPosition(QSlider::TicksBelow);
    // Counted in slider positions, not in units of the reference; ReferenceForPosition turns a
    // position into the signal's value.
    SetReference->setTickInterval(10);
    auto* referenceCaption =
        Label(ReferenceAdjustPanel, tr("Reference Signal"), QRect(0, 34, 137, 16), 13);
    ReferenceCounter = Counter(ReferenceAdjustPanel, 46, 54, "   0.00");
    // The slider takes the caption's name and the counter adds "value", so a screen reader tells
    // the two apart. Signals that have only a counter use the plain name for it.
    NameControl(SetReference, tr("Reference Signal"), referenceCaption);
    NameControl(ReferenceCounter, tr("Reference Signal value"));

    PerceptualPanel = Panel(Panel2, QRect(232, 120, 137, 57));
    auto* perceptualCaption =
        Label(PerceptualPanel, tr("Perceptual Signal"), QRect(0, 4, 137, 16), 13);
    PerceptualCounter = Counter(PerceptualPanel, 46, 26, "   0.00");
    NameControl(PerceptualCounter, tr("Perceptual Signal"), perceptualCaption);

    ErrorPanel = Panel(Panel2, QRect(496, 120, 89, 57));
    auto* errorCaption = Label(ErrorPanel, tr("Error Signal"), QRect(0, 4, 89, 16), 13);
    ErrorCounter = Counter(ErrorPanel, 22, 26, "   0.00");
    NameControl(ErrorCounter, tr("Error Signal"), errorCaption);

    const auto left = Qt::AlignLeft | Qt::AlignVCenter;
    InputAdjustPanel = Panel(Panel2, QRect(16, 168, 153, 117));
    SetInputGain = Slider(InputAdjustPanel, QRect(0, 0, 153, 24), kInputGainPositions);
    auto* inputGainCaption =
        Label(InputAdjustPanel, tr("Input Gain Factor"), QRect(2, 26, 102, 16), 12, left);
    InputGainCounter = Counter(InputAdjustPanel, 106, 23, "   1.00");
    auto* delayCaption =
        Label(InputAdjustPanel, tr("Input Delay, Sec"), QRect(2, 72, 102, 16), 12, left);
    InOutDelayCounter = Counter(InputAdjustPanel, 106, 69, "      4");
    SetInOutDelay = Slider(InputAdjustPanel, QRect(0, 93, 153, 24), kDelayPositions);
    NameControl(SetInputGain, tr("Input Gain Factor"), inputGainCaption);
    NameControl(InputGainCounter, tr("Input Gain Factor value"));
    NameControl(SetInOutDelay, tr("Input Delay, Sec"), delayCaption);
    NameControl(InOutDelayCounter, tr("Input Delay value"));

    OutputAdjustPanel = Panel(Panel2, QRect(664, 168, 169, 117));
    SetOutputGain = Slider(OutputAdjustPanel, QRect(0, 0, 169, 24), kOutputGainPositions);
    auto* outputGainCaption =
        Label(OutputAdjustPanel, tr("Output Gain Factor"), QRect(2, 26, 116, 16), 12, left);
    OutputGainCounter = Counter(OutputAdjustPanel, 120, 23, "   19.0");
    auto* timeConstantCaption =
        Label(OutputAdjustPanel, tr("Time Constant, Sec"), QRect(2, 72, 116, 16), 12, left);
    OutputTCCounter = Counter(OutputAdjustPanel, 120, 69, "    1.0");
    SetOutputTC = Slider(OutputAdjustPanel, QRect(0, 93, 169, 24), kTimeConstantPositions);
    NameControl(SetOutputGain, tr("Output Gain Factor"), outputGainCaption);
    NameControl(OutputGainCounter, tr("Output Gain Factor value"));
    NameControl(SetOutputTC, tr("Time Constant, Sec"), timeConstantCaption);
    NameControl(OutputTCCounter, tr("Time Constant value"));

    // The feedback block covers rows 320 to 368 of Panel2 and this panel starts at row 368, so
    // they share one row. Being created later, the panel lies on top there.
    FeedbackAdjustPanel = Panel(Panel2, QRect(440, 368, 117, 81));
    // Its top row lies over the feedback block's bottom edge, as designed.
    FeedbackAdjustPanel->setProperty(kOverlayProperty, true);
    auto* feedbackGainCaption =
        Label(FeedbackAdjustPanel, tr("Feedback Gain"), QRect(0, 2, 117, 16), 13);
    // Six characters rather than the seven of the other counters, to match the "%6.2f" that
    // AddControls gives this one.
    FeedbackGainCounter = Counter(FeedbackAdjustPanel, 36, 22, "  1.00");
    SetFeedbackGain = Slider(FeedbackAdjustPanel, QRect(0, 50, 117, 26), kFeedbackGainPositions);
    NameControl(SetFeedbackGain, tr("Feedback Gain"), feedbackGainCaption);
    NameControl(FeedbackGainCounter, tr("Feedback Gain value"));

    InputPanel = Panel(Panel2, QRect(72, 300, 149, 33));
    auto* inputCaption = Label(InputPanel, tr("Input Quantity"), QRect(0, 8, 100, 16), 13);
    InputCounter = Counter(InputPanel, 102, 5, "   0.00");
    NameControl(InputCounter, tr("Input Quantity"), inputCaption);

    OutputPanel = Panel(Panel2, QRect(600, 300, 169, 33));
    OutputCounter = Counter(OutputPanel, 2, 5, "   0.00");
    auto* outputCaption = Label(OutputPanel, tr("Output Quantity"), QRect(50, 8, 117, 16), 13);
    NameControl(OutputCounter, tr("Output Quantity"), outputCaption);

    FeedbackPanel = Panel(Panel2, QRect(272, 353, 137, 49));
    FeedbackCounter = Counter(FeedbackPanel, 46, 2, "   1.00");
    auto* feedbackCaption =
        Label(FeedbackPanel, tr("Feedback Quantity"), QRect(0, 28, 137, 16), 13);
    NameControl(FeedbackCounter, tr("Feedback Quantity"), feedbackCaption);

    DisturbanceAdjustPanel = Panel(Panel2, QRect(32, 400, 233, 81));
    AutoDisturb =
        Radio(DisturbanceAdjustPanel,
              tr("Auto Disturbance", "radio group: the disturbance runs by itself"),
              QRect(0, 0, 104, 57), tr("Off", "radio button: the disturbance follows its slider"),
              tr("On", "radio button: the disturbance runs by itself"));
    DisturbanceCounter = Counter(DisturbanceAdjustPanel, 150, 4, "   0.00");
    auto* disturbanceCaption =
        Label(DisturbanceAdjustPanel, tr("Disturbance"), QRect(108, 30, 125, 16), 13);
    // Placed directly below the radio group, which ends at 57. AutoDisturbClick hides this slider
    // while the disturbance is automatic, and the rest of the panel stays where it is.
    SetDisturbance = Slider(DisturbanceAdjustPanel, QRect(0, 57, 233, 24), kDisturbancePositions);
    NameControl(SetDisturbance, tr("Disturbance"), disturbanceCaption);
    NameControl(DisturbanceCounter, tr("Disturbance value"));

    // Invisible anchors that only place parts of the drawing.
    CVCircle = new QWidget(Panel2);
    CVCircle->setGeometry(216, 336, 17, 17);
    // An explicit hide is needed because Qt otherwise shows child widgets along with their parent.
    // A hidden widget keeps its geometry, which is in the same coordinates as the drawing since
    // Diagram fills Panel2 from 0, 0.
    CVCircle->hide();
    BoundaryLabel = new QWidget(Panel2);
    BoundaryLabel->setGeometry(328, 284, 179, 16);
    BoundaryLabel->hide();
}

// Both group boxes hang on Panel1, so SetGraphsClick shows or hides the chart and its controls
// with one call.
void TMainForm::BuildGraphPanel() {
    Panel1 = new QWidget(this);
    GraphPanel = new QGroupBox(tr("Graph Display", "group box of the strip chart"), Panel1);
    SetBackground(GraphPanel, clCream);
    GraphSpace = new PaintBox(GraphPanel);
    GraphControlsPanel =
        new QGroupBox(tr("Graph Controls", "group box of the strip chart's controls"), Panel1);

    GraphSelectPanel = new QWidget(GraphControlsPanel);
    GraphSelectPanel->setGeometry(2, 16, 175, 183);
    auto* variablesCaption =
        Label(GraphSelectPanel, tr("Variables to Plot"), QRect(30, 2, 140, 16), 12);
    ColorKeyPanel = new QWidget(GraphSelectPanel);
    // Same top and height as the list beside it, so that each colour lines up with its row.
    ColorKeyPanel->setGeometry(2, 22, 25, 111);
    SetVariablesToGraph = new QListWidget(GraphSelectPanel);
    SetVariablesToGraph->setGeometry(29, 22, 142, 111);
    SetVariablesToGraph->setFont(PixelFont("Arial", 12));
    SetVariablesToGraph->setFrameShape(QFrame::Box);
    // The swatches are in a separate widget and would not follow a scrolled list, so the rows have
    // to fit: 111 pixels hold seven rows of 15, which take 105, and the frame.
    SetVariablesToGraph->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SetBackground(SetVariablesToGraph, clBtnFace);
    // A row's number is its signal's index, and AddControls and ResetButtonClick look rows up by
    // it. Sorting the list or inserting other rows would tie check boxes to the wrong signals.
    for (int s = 0; s < kSignals; ++s) {
        // The chart's legend: each signal's name beside its colour.
        const QString name = QCoreApplication::translate("morrowfen", kSignalStyles[s].Item);
        auto* item = new QListWidgetItem(name, SetVariablesToGraph);
        // Without the selectable and editable flags, a row's box can be ticked but the row is not
        // highlighted as selected and its text cannot be changed.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setSizeHint(QSize(130, 15));
        // Set for unplotted signals too, since Qt draws no check box on an item that has no check
        // state. The itemChanged handler is not connected yet, so filling the list posts nothing
        // to the mailbox.
        item->setCheckState(kPlottedAtStart[s] ? Qt::Checked : Qt::Unchecked);
        // Apart from the sliders and boxes of the same signals.
        //: What a screen reader says of a check box in the legend: plot this signal.
        item->setData(Qt::AccessibleTextRole, tr("Plot %1").arg(name));
        auto* swatch = new QWidget(ColorKeyPanel);
        // Rows are 15 high, matching the size hint above; 1 allows for the list's frame and 3
        // centres a swatch of 9 in its row. Row 0 gives 4 and row 2 gives 1 + 30 + 3 = 34.
        swatch->setGeometry(4, 1 + s * 15 + 3, 17, 9);
        SetBackground(swatch, kSignalStyles[s].Swatch);
    }
    SetScalePanel = new QWidget(GraphControlsPanel);
    // A pixel wider than its caption: at every scale the caption's rounded
    // width stays inside it.
    SetScalePanel->setGeometry(179, 16, 78, 183);
    //: The slider of the strip chart's vertical scale (its caption and name).
    auto* amplitudeCaption = Label(SetScalePanel, tr("Amplitude"), QRect(0, 2, 77, 16), 12);
    SetScale = Slider(SetScalePanel, QRect(22, 20, 34, 150), kAmplitudePositions, Qt::Vertical);
    NameControl(SetScale, tr("Amplitude"), amplitudeCaption);
    // Position 1 at the top.
    SetScale->setTickPosition(QSlider::TicksBothSides);
    SetScale->setTickInterval(1);
    // Page Up, Page Down or a click beside the handle moves one position, where Qt's default page
    // step would be 10.
    SetScale->setPageStep(1);
    NameControl(SetVariablesToGraph, tr("Variables to Plot"), variablesCaption);
}

}  // namespace morrowfen
