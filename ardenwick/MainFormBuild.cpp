// Construction and layout of Ardenwick's main window: the control panel on the
// left, the object with its controls in the upper half, and the three graph
// groups with their correlations in the lower half.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

#include "Accessibility.h"
#include "Controls.h"
#include "DesignScale.h"
#include "Dock.h"
#include "Export.h"
#include "FinalSize.h"
#include "Graphs.h"
#include "MainForm.h"
#include "ModelingForm.h"
#include "Widgets.h"

namespace ardenwick {

using namespace shell;

namespace {

// The layout's designed sizes, drawn at the window's design scale.
constexpr int kControlWidth = 193, kRightWidth = 271, kInfoWidth = 263;
constexpr int kObjectTop = 12;  // of the object panel in the upper group
constexpr int kPadTop = 8;      // of the Control Pad group in its panel
constexpr int kSliderTop = 6;   // of the slider in the Pad
constexpr int kPadRoom = 30;    // of the Control Pad group not given to the Pad
constexpr int kMainMargin = 8;  // left and right of the object panel and the graph rows
constexpr int kGraphTop = 20;   // of a graph panel in its group
constexpr int kInfoTop = 18;    // of the correlations in a graph group
constexpr int kGroupRoom = 2;   // below the correlations in a graph group
constexpr int kGraphRoom = 10;  // below a graph panel in its group

QFont GroupFont() {
    return PixelFont("Arial", 13);
}

QGroupBox* Group(QWidget* parent, const QString& caption, const QRect& geometry) {
    QGroupBox* box = MakeGroupBox(parent, caption, geometry);
    box->setFont(GroupFont());
    box->setAutoFillBackground(true);
    return box;
}

QLabel* KeyText(QWidget* parent, const QString& text, int y, TColor colour, int x = 12) {
    // As wide as the box allows inside its frame.
    QLabel* label = MakeLabel(parent, text, QRect(x, y, parent->width() - x - 8, 18), GroupFont());
    SetTextColour(label, colour);
    return label;
}

void Swatch(QWidget* parent, int y, TColor colour) {
    auto* swatch = new QFrame(parent);
    swatch->setGeometry(14, y + 3, 24, 12);
    SetBackground(swatch, colour);
}

}  // namespace

TMainForm::TMainForm(QWidget* parent) : TMainForm(ClockSeed(), parent) {}

TMainForm::TMainForm(std::uint32_t seed, QWidget* parent)
    : DemoWindow(parent),
      Run(std::make_unique<ObjectRun>(Start(seed))),
      Graphics(std::make_unique<GrUtils5>()) {
    SetProgram("Ardenwick", seed);
    setWindowTitle(tr("Ardenwick Demo"));
    setFont(PixelFont("Arial", 16));
    resize(1024, 700);
    BuildControlPanel();
    BuildUpperHalf();
    BuildLowerHalf();
    // Designed for a screen of 1280 x 800: a larger screen draws it larger.
    UseDesignScale(FitScale(ScreenSize(), QSize(1280, 800)));
    setWindowState(Qt::WindowMaximized);
    SetSmallestClientSize(this, SmallestClientSize());
    DockPanels();
    Graphics->SetUpForTheObject();
    UseProgramButtons({AboutBtn,
                       AboutInfo{tr("Ardenwick Demonstration"), "Ardenwick", "1.00", "9/15/2008"},
                       InstructionBtn, false, ExitBtn});
    ModelingForm = new TModelingForm(*Run, Mailbox, this);
    ConnectHandlers();
    MakeAccessible();
    UseTimeline(History);
    // The first delivery is a fresh start (the model is already that start:
    // it changes nothing), so the session from start-up is kept like any other.
    Mailbox.Restart(Seed());
    sessionDue_ = true;
    StartLoop({kStepsPerSecond, WaitEvents::After, WaitEnd::AtLeast});
    // The object is the picture; its top corners stay clear of it at every
    // position, tilt and shape.
    InstallTools({ObjectPaint, Qt::TopLeftCorner, "Ardenwick", [this] { return ExportCsv(*Run); }});
}

TMainForm::~TMainForm() = default;

void TMainForm::BuildControlPanel() {
    ControlPanel = Group(this, tr("Control Panel"), QRect(0, 0, kControlWidth, height()));
    ProgramBox =
        Group(ControlPanel, tr("Program", "group box of the Instructions, About and Exit buttons"),
              QRect(8, 24, 177, 132));
    InstructionBtn = MakeButton(ProgramBox, tr("Instructions"), QRect(20, 24, 137, 28));
    AboutBtn = MakeButton(ProgramBox, tr("About. . ."), QRect(20, 60, 137, 28));
    ExitBtn = MakeButton(ProgramBox, tr("Exit"), QRect(20, 96, 137, 28));

    GraphKeyBox = Group(ControlPanel, tr("Graph Key"), QRect(8, 350, 177, 236));
    KeyText(GraphKeyBox, tr("Line Colors", "heading of the graph key"), 22, clBlue);
    Swatch(GraphKeyBox, 44, clBlack);
    KeyText(GraphKeyBox, tr("Object Aspect", "graph key: the black line"), 44, clBlack, 46);
    Swatch(GraphKeyBox, 66, clGreen);
    KeyText(GraphKeyBox, tr("Disturbance", "graph key: the green line"), 66, clBlack, 46);
    Swatch(GraphKeyBox, 88, clRed);
    KeyText(GraphKeyBox, tr("Mouse Position", "graph key: the red line"), 88, clBlack, 46);
    KeyText(GraphKeyBox, tr("Analysis Result", "heading of the graph key"), 122, clBlue);
    // One caption on two lines of the key, each a label of its own.
    //: Graph key, first of two lines read together: "Controlled Variable highlighted yellow".
    KeyText(GraphKeyBox, tr("Controlled Variable", "graph key, first line"), 144, clBlack);
    //: Graph key, second of two lines read together: "Controlled Variable highlighted yellow".
    KeyText(GraphKeyBox, tr("highlighted yellow", "graph key, second line"), 164, clBlack);
    auto* yellow = new QFrame(GraphKeyBox);
    yellow->setGeometry(14, 190, 150, 20);
    SetBackground(yellow, clYellow);
}

void TMainForm::BuildUpperHalf() {
    MainPanel = new QWidget(this);
    UpperGroup = Group(MainPanel, "", QRect(0, 0, 800, 350));
    ObjectPanel = MakeLoweredPanel(UpperGroup, QRect(8, kObjectTop, 784, 326), clBtnFace);
    ObjectPaint = new PaintBox(ObjectPanel);
    ObjectPaint->setObjectName("ObjectPaint");
    ObjectPaint->Beyond = Qt::black;

    RightPanel = new QWidget(ObjectPanel);
    RightPanel->setAutoFillBackground(true);
    RightPanel->setFont(GroupFont());
    ControlPadBox = Group(RightPanel, tr("Control Pad"), QRect(8, kPadTop, 112, 300));
    PadPanel = MakeLoweredPanel(ControlPadBox, QRect(8, 22, 96, 270), clMedGray);
    MouseTrack = MakeTrackBar(PadPanel, Qt::Vertical, QRect(24, kSliderTop, 48, 258),
                              -ObjectRun::kMouseLimit, ObjectRun::kMouseLimit, Inputs{}.Mouse);
    MouseTrack->setSingleStep(kPadKeyStep);
    MouseTrack->setPageStep(kPadPageStep);
    MouseTrack->setTickPosition(QSlider::TicksBothSides);
    MouseTrack->setTickInterval(100);

    RecordRunBox = Group(RightPanel, tr("Record Run"), QRect(128, kPadTop, 135, 118));
    StartBtn = MakeButton(RecordRunBox, tr("Start", "button: begin a recorded run"),
                          QRect(14, 22, 107, 26));
    ResetBtn = MakeButton(RecordRunBox, tr("Abort", "button: stop the recorded run"),
                          QRect(14, 54, 107, 26));
    ETcounter =
        MakeValueBox(RecordRunBox, QRect(14, 86, 107, 24), "0", GroupFont(), Qt::AlignRight);

    StatusGroup =
        Group(RightPanel, tr("Status", "group box of the run status"), QRect(128, 134, 135, 60));
    StatusBox = MakeValueBox(StatusGroup, QRect(14, 24, 107, 24), tr("Practice", "run status"),
                             GroupFont(), Qt::AlignCenter);
    SetBackground(StatusBox, clRed);
    ModelBtn = MakeButton(RightPanel, tr("Fit Model"), QRect(128, 204, 135, 30));
}

GraphGroup TMainForm::BuildGraphGroup(const QString& caption,
                                      const std::array<QString, 3>& labels) {
    GraphGroup g;
    g.Box = Group(LowerPanel, caption, QRect(0, 0, 800, 120));
    g.GraphPanel = MakeLoweredPanel(g.Box, QRect(8, 20, 520, 90), clWhite);
    g.Graph = new PaintBox(g.GraphPanel);
    g.InfoPanel = new QWidget(g.Box);
    for (int r = 0; r < 3; ++r) {
        const int y = 2 + r * 27;
        g.Edits[r] =
            MakeValueBox(g.InfoPanel, QRect(8, y, 47, 24), "", GroupFont(), Qt::AlignRight);
        g.Labels[r] = MakeLabel(g.InfoPanel, labels[r], QRect(62, y, 196, 24), GroupFont());
    }
    return g;
}

void TMainForm::BuildLowerHalf() {
    LowerPanel = new QWidget(MainPanel);
    // The rows name the correlations beside each graph.
    const QString opposed =
        tr("Disturbance vs Mouse", "correlation of a disturbance and the mouse");
    PositionGroup = BuildGraphGroup(
        CharacteristicName(0), {tr("Position vs Disturbance"), opposed, tr("Position vs Mouse")});
    AxisGroup = BuildGraphGroup(CharacteristicName(1), {tr("Orientation vs Disturbance"), opposed,
                                                        tr("Orientation vs Mouse")});
    ShapeGroup = BuildGraphGroup(CharacteristicName(2),
                                 {tr("Shape vs Disturbance"), opposed, tr("Shape vs Mouse")});
    HCorrHD = PositionGroup.Edits[0];
    HDCorrM = PositionGroup.Edits[1];
    HCorrM = PositionGroup.Edits[2];
    ACorrAD = AxisGroup.Edits[0];
    ADCorrM = AxisGroup.Edits[1];
    ACorrM = AxisGroup.Edits[2];
    SCorrSD = ShapeGroup.Edits[0];
    SDCorrM = ShapeGroup.Edits[1];
    SCorrM = ShapeGroup.Edits[2];
}

void TMainForm::ConnectHandlers() {
    // The Pad's position is the model's MouseValue as it stands.
    Controls().AddSlider(
        "control-pad",
        {MouseTrack,
         [](int position) { return double(position); },
         [this](double value) {
             Mailbox.Change([mouse = static_cast<int>(value)](Inputs& in) { in.Mouse = mouse; });
         },
         nullptr,
         {},
         [](double value) { return QString::number(static_cast<int>(value)); }},
        Inputs{}.Mouse);
    Controls().Sliders().Apply(MouseTrack);  // the Pad's value spoken from the start
    ModelingForm->AddControls(Controls());
    connect(StartBtn, &QPushButton::clicked, this, &TMainForm::StartBtnClick);
    connect(ResetBtn, &QPushButton::clicked, this, &TMainForm::ResetBtnClick);
    connect(ModelBtn, &QPushButton::clicked, this, &TMainForm::ModelBtnClick);
}

void TMainForm::resizeEvent(QResizeEvent* event) {
    DemoWindow::resizeEvent(event);
    DockPanels();
}

void TMainForm::DesignScaleChanged() {
    // The model window is drawn at its own fit to the screen, times the same lettering.
    ModelingForm->SetLettering(LetteringPercent() / 100.0);
    SetSmallestClientSize(this, SmallestClientSize());
    DockPanels();
}

QSize TMainForm::SmallestClientSize() const {
    // Each half is half the client height. The upper one holds the panel on
    // the right down to the Fit Model button; the lower one three graph
    // groups, each tall enough for its three correlations with the room
    // below them that the graph has, and beside it the Graph Key.
    const double s = DesignScale();
    const int frame = ObjectPanel->frameWidth();
    const int objectTop = Scaled(kObjectTop, s), margin = Scaled(kMainMargin, s);
    const int rightPanel = ModelBtn->geometry().bottom() + 1 + Scaled(kPadTop, s);
    const int upper = 2 * objectTop + 2 * frame + rightPanel;
    const int group = Scaled(kInfoTop, s) + PositionGroup.Edits[2]->geometry().bottom() + 1 +
                      Scaled(kGraphRoom, s);
    const int lower = std::max(3 * group, GraphKeyBox->height());
    const int half = std::max(upper, lower);

    // Across: the control panel, the panel on the right, and an object
    // picture as wide as the object is at its widest, so that the object
    // centred fits whole at that height.
    const int pictureHeight = half - 2 * objectTop - 2 * frame;
    const int objectWidth = 2 * ObjectRun::Radii(ObjectRun::kShapeLimit, pictureHeight / 3).X;
    const int width =
        Scaled(kControlWidth, s) + 2 * margin + 2 * frame + objectWidth + Scaled(kRightWidth, s);
    return {width, 2 * half};
}

void TMainForm::DockPanels() {
    // Every designed amount at the window's design scale.
    const double s = DesignScale();
    const int objectTop = Scaled(kObjectTop, s), margin = Scaled(kMainMargin, s);
    const int padTop = Scaled(kPadTop, s), sliderTop = Scaled(kSliderTop, s);
    const int graphTop = Scaled(kGraphTop, s), infoTop = Scaled(kInfoTop, s);

    // The control panel on the left, the rest split into the upper half with
    // the object and the lower half with the three graphs.
    Dock window(size());
    window.Left(ControlPanel, Scaled(kControlWidth, s));
    window.Fill(MainPanel);
    const int upper = height() / 2;
    Dock main(MainPanel->size());
    main.Top(UpperGroup, upper);
    main.Fill(LowerPanel);

    // Upper half: the object panel fills the group below its top margin; the
    // Control Pad runs the full height of the panel on the right.
    const int mainWidth = MainPanel->width();
    ObjectPanel->setGeometry(margin, objectTop, std::max(0, mainWidth - 2 * margin),
                             std::max(0, upper - 2 * objectTop));
    Dock object(ObjectPanel->contentsRect());
    object.Right(RightPanel, Scaled(kRightWidth, s));
    object.Fill(ObjectPaint);
    ControlPadBox->setGeometry(ControlPadBox->x(), padTop, ControlPadBox->width(),
                               std::max(0, RightPanel->height() - 2 * padTop));
    const int padHeight = std::max(0, ControlPadBox->height() - Scaled(kPadRoom, s));
    PadPanel->setGeometry(PadPanel->x(), PadPanel->y(), PadPanel->width(), padHeight);
    MouseTrack->setGeometry(MouseTrack->x(), sliderTop, MouseTrack->width(),
                            std::max(0, padHeight - 2 * sliderTop));
    ObjectPaint->SizePictureToBox();
    // The object as the model stands, posed for the new picture (it steps on
    // this thread): a window laid out anew while paused shows it at once.
    if (Run->Stepped)
        DrawObject();
    else
        ObjectPaint->Picture.fill(Qt::black);
    const QSize box = ObjectPaint->Picture.deviceIndependentSize().toSize();
    Mailbox.Change([box](Inputs& in) {
        in.ObjectBoxWidth = box.width();
        in.ObjectBoxHeight = box.height();
    });

    // Lower half: three groups of equal height, each with its graph on the
    // left and its correlations on the right.
    const int groupHeight = LowerPanel->height() / 3;
    Dock lower(LowerPanel->size());
    for (GraphGroup* g : {&PositionGroup, &AxisGroup, &ShapeGroup}) {
        lower.Top(g->Box, groupHeight);
        Dock row(QRect(margin, 0, std::max(0, mainWidth - 2 * margin), groupHeight));
        const QRect info = row.Right(Scaled(kInfoWidth, s));
        const QRect graph = row.Rest();
        g->GraphPanel->setGeometry(graph.x(), graphTop, graph.width(),
                                   std::max(0, groupHeight - graphTop - Scaled(kGraphRoom, s)));
        g->Graph->setGeometry(g->GraphPanel->contentsRect());
        g->InfoPanel->setGeometry(info.x(), infoTop, info.width(),
                                  std::max(0, groupHeight - infoTop - Scaled(kGroupRoom, s)));
        g->Graph->SizePictureToBox();
    }
    GraphKeyBox->move(GraphKeyBox->x(), upper);
    if (GraphsShowRun)
        PlotGraphs();
    else
        ClearGraphs();
}

}  // namespace ardenwick
