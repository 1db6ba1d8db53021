// Construction of Kelvane's window: every control at its designed place in
// the 1036 x 741 form, before the window is scaled to the screen. The panels
// are docked from the client size afterwards (DockPanels).
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <algorithm>
#include <functional>
#include <utility>

#include "DesignScale.h"
#include "Dock.h"
#include "ErrorGraph.h"
#include "Export.h"
#include "FinalSize.h"
#include "MainForm.h"
#include "Spoken.h"
#include "Widgets.h"

namespace kelvane {

using namespace shell;

namespace {

constexpr int kDesignWidth = 1036, kDesignHeight = 741;
constexpr int kControlWidth = 206, kBottomHeight = 282;
constexpr int kViewWidth = 214, kPatternWidth = 195, kWeightsWidth = 420, kCounterWidth = 195;
// The weights table, left of the Weights choice (at 340 in its box).
constexpr int kWeightsTableWidth = 330;
// The 3-D picture never gets smaller than this square (at the scale), even
// where the cube at its view would fit a smaller one.
constexpr int kSmallestViewSide = 200;
// Where the controls start: the inputs' defaults.
constexpr Inputs kStart{};

int Position(double value) {
    return static_cast<int>(value);
}

QFrame* Panel(QWidget* parent, const QRect& geometry) {
    auto* panel = new QFrame(parent);
    panel->setGeometry(geometry);
    return panel;
}

QLabel* ColouredLabel(QWidget* parent, const QString& text, const QRect& geometry, TColor colour) {
    QLabel* label = MakeLabel(parent, text, geometry, PixelFont("Arial", 13, true));
    SetTextColour(label, colour);
    return label;
}

// A paint box keeps a picture of at least one pixel.
QRect AtLeastOnePixel(const QRect& r) {
    return QRect(r.x(), r.y(), std::max(1, r.width()), std::max(1, r.height()));
}

// Lays a radio group's two items side by side in two columns.
void TwoColumns(RadioGroup& group, int width) {
    const int column = (width - 16) / 2;
    for (std::size_t i = 0; i < group.Items.size(); ++i)
        group.Items[i]->setGeometry(8 + static_cast<int>(i) * column, 20, column - 4, 18);
}

}  // namespace

TMainForm::TMainForm(QWidget* parent) : DemoWindow(parent) {
    SetProgram("Kelvane", ClockSeed());
    setWindowTitle("Kelvane");
    setFont(PixelFont("Arial", 13));
    SetBackground(this, clMoneyGreen);
    resize(kDesignWidth, kDesignHeight);
    BuildControlPanel();
    BuildDisplay();
    BuildBottom();
    ConnectHandlers();
    ListControls();
    SetUpAccessibility();

    UseDesignScale(FitScale(ScreenSize().height(), 800));
    ReadScaledDesign();
    // The dialogs keep their own designed sizes: they are made at first use.
    UseProgramButtons({AboutBtn,
                       AboutInfo{tr("Kelvane Demonstration"), "Kelvane", "1.00", "7/13/2008"},
                       InstructionBtn, /*InstructionsModal=*/true, ExitBtn});
    setWindowState(Qt::WindowMaximized);

    // The start is delivered as every fresh start is, and goes to the screen
    // as a frame. Until then the model is as constructed, where its
    // timeline begins: going back to the first moment finds the same model
    // in every window, whatever its seed.
    Mailbox.Restart(Seed());
    UseTimeline(History);
    SetSmallestClientSize(this, SmallestClientSize());
    // The ticks run on a thread of their own at ordinary priority (at 60,000
    // a second the wait only spins, which a real-time thread must never do);
    // the controls post to the mailbox, which the thread empties between two
    // ticks. (Under test services the window's own idle calls tick, and the
    // event loop handles events between them.)
    StartLoop({kSlowRate, WaitEvents::None, WaitEnd::AtLeast, /*SpinOnly=*/false,
               /*OwnThread=*/true, /*RealTime=*/false});
    // The mark stands in the 3-D picture's top left corner, clear of the
    // cube at the start view.
    InstallTools({ThreeDPaintBox, Qt::TopLeftCorner, "Kelvane",
                  [this] { return ExportCsv(CopyBetweenTicks(Model)); }});
}

TMainForm::~TMainForm() {
    StopLoop();
}

void TMainForm::BuildControlPanel() {
    ControlBox = MakeGroupBox(this, tr("Control Panel"), {0, 0, kControlWidth, kDesignHeight});
    ControlBox->setObjectName("ControlBox");
    ProgramBox = MakeGroupBox(ControlBox, tr("Program", "group box: the program's buttons"),
                              {16, 28, 174, 134});
    InstructionBtn = MakeButton(ProgramBox, tr("Instructions"), {34, 26, 106, 25});
    AboutBtn = MakeButton(ProgramBox, tr("About . . ."), {50, 62, 75, 25});
    ExitBtn = MakeButton(ProgramBox, tr("Exit", "button: end the program"), {50, 98, 75, 25});
    SpeedRadio = MakeRadioGroup(ControlBox, tr("Simulation Speed"), {16, 178, 174, 48},
                                {tr("Fast", "simulation speed"), tr("Slow", "simulation speed")},
                                kStart.Fast ? 0 : 1);
    TwoColumns(SpeedRadio, 174);
    PauseBtn =
        MakeButton(ControlBox, tr("Pause", "button: pause the simulation"), {57, 242, 91, 25});
}

void TMainForm::BuildDisplay() {
    DisplayBox = MakeGroupBox(this, tr("3D Display"),
                              {kControlWidth, 0, 830, kDesignHeight - kBottomHeight});
    DisplayBox->setObjectName("DisplayBox");

    ViewPanel = Panel(DisplayBox, {6, 20, kViewWidth, 433});
    ViewLabel = MakeLabel(ViewPanel, tr("Viewing Controls"), {0, 2, kViewWidth, 18},
                          PixelFont("Arial", 13, true), Qt::AlignCenter);
    RotateXLabel = MakeLabel(ViewPanel, tr("Rotate Around X-Axis"), {8, 24, 150, 16});
    RotateX = MakeTrackBar(ViewPanel, Qt::Horizontal, {8, 40, 136, 31}, -180, 180,
                           Position(kStart.View.RotateX), 10);
    RotateYLabel = MakeLabel(ViewPanel, tr("Rotate Around Y-Axis"), {8, 76, 150, 16});
    RotateY = MakeTrackBar(ViewPanel, Qt::Horizontal, {8, 92, 136, 31}, -180, 180,
                           Position(kStart.View.RotateY), 10);
    RotateZLabel = MakeLabel(ViewPanel, tr("Rotate Around Z-Axis"), {8, 128, 150, 16});
    RotateZ = MakeTrackBar(ViewPanel, Qt::Horizontal, {8, 144, 136, 31}, -180, 180,
                           Position(kStart.View.RotateZ), 10);
    ChangeSize = MakeTrackBar(ViewPanel, Qt::Vertical, {176, 24, 26, 211}, -500, 10000,
                              Position(kStart.View.SizeOffset), 500);
    //: Caption left of the size slider; the arrow points at it
    SizeLabel = MakeLabel(ViewPanel, tr("Adjust Size --->"), {60, 190, 112, 16}, font(),
                          Qt::AlignRight | Qt::AlignVCenter);
    ResetViewBtn = MakeButton(ViewPanel, tr("Reset View"), {8, 244, 121, 25});

    GraphKeyBox = MakeGroupBox(ViewPanel, tr("Graph Key"), {4, 284, 206, 96});
    SetBackground(GraphKeyBox, clGray);
    SetTextColour(GraphKeyBox, clBlack);
    RefKeyLabel = ColouredLabel(GraphKeyBox, tr("Reference Signals"), {12, 22, 186, 18}, clWhite);
    PercKeyLabel =
        ColouredLabel(GraphKeyBox, tr("Perceptual Signals"), {12, 44, 186, 18}, clYellow);
    EVKeyLabel =
        ColouredLabel(GraphKeyBox, tr("Environmental Variables"), {12, 66, 186, 18}, clAqua);

    ThreeDPaintBox = new PaintBox(DisplayBox);
    ThreeDPaintBox->setObjectName("ThreeDPaintBox");
    ThreeDPaintBox->Beyond = Q(clGray);
    ThreeDPaintBox->setGeometry(6 + kViewWidth, 20, 409, 405);

    PatternPanel = Panel(DisplayBox, {629, 20, kPatternWidth, 433});
    PatternRadio = MakeRadioGroup(PatternPanel, tr("Signal Reference Pattern"), {4, 0, 187, 82},
                                  {tr("Lissajous Pattern"), tr("Cross Axes"), tr("Mouse Control")},
                                  static_cast<int>(kStart.Pattern), 20, 20);
    MousePanel = MakeLoweredPanel(PatternPanel, {4, 92, 187, 190}, clMoneyGreen);
    MouseLabel = MakeLabel(MousePanel, tr("Mouse-Operated Reference Controls"), {8, 6, 171, 36},
                           font(), Qt::AlignCenter);
    MouseLabel->setWordWrap(true);
    RefXLabel =
        MakeLabel(MousePanel, tr("X-Axis", "slider: the reference on the X axis"), {8, 48, 60, 16});
    SetRefX =
        MakeTrackBar(MousePanel, Qt::Horizontal, {8, 64, 125, 26}, -125, 125, kStart.Mouse.X, 25);
    RefYLabel =
        MakeLabel(MousePanel, tr("Y-Axis", "slider: the reference on the Y axis"), {8, 94, 60, 16});
    SetRefY =
        MakeTrackBar(MousePanel, Qt::Horizontal, {8, 110, 125, 26}, -125, 125, kStart.Mouse.Y, 25);
    RefZLabel = MakeLabel(MousePanel, tr("Z-Axis", "slider: the reference on the Z axis"),
                          {8, 140, 60, 16});
    SetRefZ =
        MakeTrackBar(MousePanel, Qt::Horizontal, {8, 156, 125, 26}, -125, 125, kStart.Mouse.Z, 25);
}

void TMainForm::BuildBottom() {
    BottomPanel = Panel(this, {kControlWidth, kDesignHeight - kBottomHeight, 830, kBottomHeight});
    WeightsBox =
        MakeGroupBox(BottomPanel, tr("Weights", "group box: the weights table and its controls"),
                     {0, 0, kWeightsWidth, kBottomHeight});
    RandomWeightsLabel = MakeLabel(WeightsBox, tr("Random Input Weights"), {16, 22, 160, 16});
    WeightsBtn = MakeButton(WeightsBox, tr("Get New Weights"), {16, 40, 131, 25});
    DetLabel = MakeLabel(WeightsBox, tr("Set Determinant Range"), {214, 22, 190, 16});
    DetTrackBar = MakeTrackBar(WeightsBox, Qt::Horizontal, {214, 38, 150, 26}, 1, 9,
                               DetPositionOf(kStart.DetLow), 1);
    DetRangeLabel = MakeLabel(WeightsBox, DetRangeText(kStart.DetLow), {214, 66, 200, 16});

    WeightsPaintBox = new PaintBox(WeightsBox);
    WeightsPaintBox->setObjectName("WeightsPaintBox");
    WeightsPaintBox->Source = &Weights.Picture;
    WeightsPaintBox->Beyond = Q(clMoneyGreen);
    // The table's numbers end before the choice beside them: each has a
    // place of its own.
    WeightsPaintBox->setGeometry(6, kBottomHeight - 6 - 183, kWeightsTableWidth, 183);
    WeightRadio =
        MakeRadioGroup(WeightsBox, tr("Weights", "radio group: which weights the table shows"),
                       {340, kBottomHeight - 6 - 170, 72, 62},
                       {tr("Input", "radio button: show the input weights"),
                        tr("Reorg", "radio button: show the reorganization weights")},
                       0, 20, 20);

    ReorgBox = MakeGroupBox(BottomPanel,
                            tr("Reorganization", "group box: the error graph and the counters"),
                            {kWeightsWidth, 0, 830 - kWeightsWidth, kBottomHeight});
    ReorgPaintBox = new PaintBox(ReorgBox);
    ReorgPaintBox->setObjectName("ReorgPaintBox");
    ReorgPaintBox->Source = &Errors.Picture;
    ReorgPaintBox->setGeometry(6, 20, 410 - 12 - kCounterWidth, kBottomHeight - 26);
    CounterPanel =
        MakeLoweredPanel(ReorgBox, {410 - 6 - kCounterWidth, 20, kCounterWidth, 256}, clMoneyGreen);
    CounterPanel->setFrameStyle(QFrame::NoFrame);
    const QFont boxFont = PixelFont("Arial", 13);
    RmsLabel = MakeLabel(CounterPanel, tr("RMS Error"), {16, 18, 100, 24});
    RmsEdit = MakeValueBox(CounterPanel, {120, 18, 56, 24}, "", boxFont);
    IterationsLabel =
        MakeLabel(CounterPanel, tr("Iterations", "counter: cycles finished"), {16, 52, 100, 24});
    IterationsEdit = MakeValueBox(CounterPanel, {120, 52, 56, 24}, "", boxFont);
    ReorgCountLabel = MakeLabel(CounterPanel, tr("Reorganizations"), {16, 86, 100, 24});
    ReorgCountEdit = MakeValueBox(CounterPanel, {120, 86, 56, 24}, "", boxFont);
    ReorgRadio =
        MakeRadioGroup(CounterPanel, tr("Reorganization Mode"), {8, 130, 179, 48},
                       {tr("Local", "reorganization mode"), tr("Global", "reorganization mode")},
                       kStart.GlobalMode ? 1 : 0);
    TwoColumns(ReorgRadio, 179);
}

void TMainForm::ConnectHandlers() {
    connect(PauseBtn, &QPushButton::clicked, this, &TMainForm::PauseBtnClick);
    connect(ResetViewBtn, &QPushButton::clicked, this, &TMainForm::ResetView);
    connect(WeightsBtn, &QPushButton::clicked, this, &TMainForm::WeightsBtnClick);
    SpeedRadio.OnChoice(this, [this](int index) { SpeedRadioClick(index); });
    PatternRadio.OnChoice(this, [this](int index) { PatternRadioClick(index); });
    for (QSlider* reference : {SetRefX, SetRefY, SetRefZ})
        connect(reference, &QSlider::valueChanged, this, &TMainForm::ReferenceChanged);
    ReorgRadio.OnChoice(this, [this](int index) { ReorgRadioClick(index); });
    WeightRadio.OnChoice(this, [this](int index) { WeightRadioClick(index); });
}

void TMainForm::ListControls() {
    ControlTable& table = Controls();
    // Set-ups name the choices by their English captions, in every language.
    table.AddChoice("simulation-speed", &SpeedRadio, kStart.Fast ? 0 : 1, {"Fast", "Slow"});
    table.AddChoice("reference-pattern", &PatternRadio, static_cast<int>(kStart.Pattern),
                    {"Lissajous Pattern", "Cross Axes", "Mouse Control"});
    // The mouse-operated references: one handler reads all three.
    const auto reference = [](const std::string& key, QSlider* track, int start) {
        ControlRow row;
        row.Key = key;
        row.Min = track->minimum();
        row.Max = track->maximum();
        row.Start = start;
        row.Position = [track] { return track->value(); };
        row.MoveTo = [track](int position) { track->setValue(position); };
        row.Text = [](int position) { return std::to_string(position); };
        return row;
    };
    table.Add(reference("reference-x", SetRefX, kStart.Mouse.X));
    table.Add(reference("reference-y", SetRefY, kStart.Mouse.Y));
    table.Add(reference("reference-z", SetRefZ, kStart.Mouse.Z));
    // None of these sliders has a value box: each says its value as `speak` gives it.
    const auto slider = [&table](const std::string& key, QSlider* track,
                                 std::function<double(int)> scale, std::function<void(double)> set,
                                 std::function<QString(double)> speak, int start) {
        table.AddSlider(
            key, {track, std::move(scale), std::move(set), nullptr, nullptr, std::move(speak)},
            start);
    };
    // The view: what the next tick's dots are drawn in.
    const auto position = [](int p) { return double(p); };
    const auto view = [this](double ViewSettings::*setting) {
        return [this, setting](double value) {
            Mailbox.Change([setting, value](Inputs& in) { in.View.*setting = value; });
        };
    };
    slider("rotate-x", RotateX, position, view(&ViewSettings::RotateX), DegreesText,
           Position(kStart.View.RotateX));
    slider("rotate-y", RotateY, position, view(&ViewSettings::RotateY), DegreesText,
           Position(kStart.View.RotateY));
    slider("rotate-z", RotateZ, position, view(&ViewSettings::RotateZ), DegreesText,
           Position(kStart.View.RotateZ));
    slider("size", ChangeSize, position, view(&ViewSettings::SizeOffset), SizeOffsetText,
           Position(kStart.View.SizeOffset));
    // A new range waits for "Get New Weights"; only its label changes now.
    slider(
        "determinant-range", DetTrackBar, DetLowFromPosition,
        [this](double detLow) {
            Mailbox.Change([detLow](Inputs& in) { in.DetLow = detLow; });
            DetRangeLabel->setText(DetRangeText(detLow));
        },
        DetRangeSpoken, DetPositionOf(kStart.DetLow));
    // What the table's upper block shows is the picture's own choice.
    table.AddChoice("weights", &WeightRadio, 0, {"Input", "Reorg"});
    weightsRow_ = static_cast<int>(table.Rows().size()) - 1;
    table.AddChoice("reorganization-mode", &ReorgRadio, kStart.GlobalMode ? 1 : 0,
                    {"Local", "Global"});
}

// Control panel on the left and the bottom panel below the display, at their
// scaled designed sizes; the 3-D display and both graphs take what is left.
// Inside the display and the reorganization box the panels keep the designed
// margins of the view strip.
void TMainForm::DockPanels() {
    Dock window(size());
    window.Left(ControlBox, controlWidth_);
    window.Bottom(BottomPanel, bottomHeight_);
    window.Fill(DisplayBox);

    const QPoint margin = ViewPanel->pos();
    Dock display(QRect(margin.x(), margin.y(), DisplayBox->width() - 2 * margin.x(),
                       DisplayBox->height() - margin.y() - 6));
    display.Left(ViewPanel, viewWidth_);
    display.Right(PatternPanel, patternWidth_);
    // The strip's title spans the strip, whatever the rounding of the scale.
    const QRect title = ViewLabel->geometry();
    ViewLabel->setGeometry(0, title.y(), ViewPanel->width(), title.height());
    ThreeDPaintBox->setGeometry(AtLeastOnePixel(display.Rest()));

    Dock bottom(BottomPanel->size());
    bottom.Left(WeightsBox, weightsWidth_);
    bottom.Fill(ReorgBox);
    const QRect graph = ReorgPaintBox->geometry();
    Dock reorg(
        QRect(graph.x(), graph.y(), ReorgBox->width() - graph.x() - margin.x(), graph.height()));
    reorg.Right(CounterPanel, counterWidth_);
    ReorgPaintBox->setGeometry(AtLeastOnePixel(reorg.Rest()));
    FitPicturesToBoxes();
}

void TMainForm::ReadScaledDesign() {
    controlWidth_ = ControlBox->width();
    bottomHeight_ = BottomPanel->height();
    viewWidth_ = ViewPanel->width();
    patternWidth_ = PatternPanel->width();
    weightsWidth_ = WeightsBox->width();
    counterWidth_ = CounterPanel->width();
    // What the pictures draw: their lettering, marks and lines.
    ThreeD.SetScale(DesignScale());
    Weights.Scale = DesignScale();
    Errors.Scale = DesignScale();
}

void TMainForm::DesignScaleChanged() {
    ReadScaledDesign();
    DockPanels();
    // Every picture anew at the scale, as the first call makes them: the 3-D
    // view with its cube, the table's titles, the graph's frame and points.
    // The shell then draws them from the model.
    if (!ThreeD.Picture.isNull()) {
        ThreeD.SetSize(ThreeDPaintBox->size(), ThreeDPaintBox->PictureRatio());
        ThreeD.SetView(Mailbox.Pending().View);
        ThreeD.DrawCube();
        ShowThreeD();
        Weights.SetSize(WeightsPaintBox->size(), WeightsPaintBox->PictureRatio());
        Weights.WriteWeightsTitles();
        Errors.Resize(ReorgPaintBox->size(), ReorgPaintBox->PictureRatio());
        WeightsPaintBox->update();
        ReorgPaintBox->update();
    }
    SetSmallestClientSize(this, SmallestClientSize());
}

QSize TMainForm::SmallestClientSize() const {
    const QPoint margin = ViewPanel->pos();
    const int viewSide =
        std::max(ThreeDView::SmallestSide(ThreeD.View), Scaled(kSmallestViewSide, DesignScale()));
    const int display = 2 * margin.x() + viewWidth_ + patternWidth_ + viewSide;
    const int bottom = weightsWidth_ + ReorgPaintBox->x() + margin.x() + counterWidth_ +
                       ErrorGraph::SmallestWidth(DesignScale());
    // The strips beside the picture hold their controls from their tops.
    const int strips = std::max({GraphKeyBox->geometry().bottom() + 1,
                                 PatternPanel->childrenRect().bottom() + 1, viewSide});
    const int controls = PauseBtn->geometry().bottom() + 1 + margin.x();
    return {controlWidth_ + std::max(display, bottom),
            std::max(controls, margin.y() + strips + margin.x() + bottomHeight_)};
}

}  // namespace kelvane
