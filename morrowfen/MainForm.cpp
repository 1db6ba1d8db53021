// Morrowfen's window: creation, layout, the loop's hooks and the display.
#include "MainForm.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <algorithm>
#include <cmath>
#include <utility>

#include "DesignScale.h"
#include "Dock.h"
#include "Export.h"
#include "FinalSize.h"
#include "FirstDifference.h"
#include "NumberFormat.h"
#include "Widgets.h"

namespace morrowfen {

using namespace shell;

namespace {
// The screen the window is designed for.
const QSize kDesignScreen(1280, 800);
constexpr int kControlPanelWidth = 153;
constexpr int kGraphPanelHeight = 201;
constexpr int kGraphControlsWidth = 258;
}  // namespace

TMainForm::TMainForm(QWidget* parent) : DemoWindow(parent) {
    //: The window's title; Morrowfen is the program's name and stays as it is.
    setWindowTitle(tr("Morrowfen Diagram"));
    SetBackground(this, clBtnFace);
    setFont(PixelFont("MS Sans Serif", 11));
    resize(800, 482);
    BuildControlPanel();
    BuildDiagram();
    BuildGraphPanel();
    DockPanels();
    // Fitted to the screen's width and height both: on a screen wider than
    // the design's (16:9) the diagram and the graph strip still fit its height.
    UseDesignScale(FitScale(ScreenSize(kDesignScreen), kDesignScreen));
    SetSmallestClientSize(this, SmallestClientSize());
    UseProgramButtons({AboutButton,
                       //: The About box's title; Morrowfen is the program's name.
                       {tr("Morrowfen Demonstration"), "Morrowfen", "1.10", "10/11/2009"},
                       nullptr,
                       false,
                       ExitButton});
    ConnectHandlers();
    DescribeForScreenReaders();
    SetProgram("Morrowfen", kFixedSeed);
    UseTimeline(History);
    StartLoop({kStepsPerSecond, WaitEvents::Inside, WaitEnd::AtLeast});
    // The picture is the diagram with its counters; its top right corner is empty.
    InstallTools({Panel2, Qt::TopRightCorner, "Morrowfen", [this] { return ExportCsv(Model); }});
}

TMainForm::~TMainForm() = default;

// ---- Layout -------------------------------------------------------------------

int TMainForm::Design(int designed) const {
    return Scaled(designed, DesignScale());
}

void TMainForm::DockPanels() {
    // The graph panel across the bottom, the control panel on the left of
    // what remains, the diagram in the rest.
    const int graphHeight = Design(kGraphPanelHeight);
    Dock window(rect());
    if (Panel1->isVisibleTo(this))
        window.Bottom(Panel1, graphHeight);
    else  // hidden, it keeps its place: the chart goes on being drawn at its size
        Panel1->setGeometry(Dock(rect()).Bottom(graphHeight));
    window.Left(ControlPanel, Design(kControlPanelWidth));
    window.Fill(DiagramPanel);
    Dock graph(Panel1->rect());
    graph.Right(GraphControlsPanel, Design(kGraphControlsWidth));
    graph.Fill(GraphPanel);
    Graph.Scale = DesignScale();
    GraphSpace->setGeometry(Design(6), Design(18), std::max(1, GraphPanel->width() - Design(12)),
                            std::max(1, graphHeight - Design(24)));
}

QSize TMainForm::SmallestClientSize() const {
    // The diagram's panel whole inside its box, with the graph strip shown
    // below it; the control panel beside them, down to its last box.
    const QMargins frame = DiagramPanel->contentsMargins();
    const int width = Design(kControlPanelWidth) + frame.left() + Panel2->width() + frame.right();
    const int diagramHeight = frame.top() + Panel2->height() + frame.bottom();
    const int controlsHeight =
        ProgramBox->geometry().bottom() + 1 + ControlPanel->contentsMargins().bottom();
    return {width, std::max(diagramHeight + Design(kGraphPanelHeight), controlsHeight)};
}

void TMainForm::CentrePanel2(bool vertically, bool keepsPlace) {
    const int left = DiagramPanel->width() / 2 - Panel2->width() / 2;
    int top = vertically ? DiagramPanel->height() / 2 - Panel2->height() / 2 : Panel2->y();
    // Where the box has grown shorter than the panel's place (a smaller window,
    // the graph shown), the panel moves up just far enough to stay whole, but
    // never over the box's caption.
    const QRect inside = DiagramPanel->contentsRect();
    top = std::max(std::min(top, inside.bottom() + 1 - Panel2->height()), inside.top());
    Panel2->move(left, top);
    if (!keepsPlace) panel2Top_ = top / DesignScale();
}

void TMainForm::SizePictures() {
    Diagram->SizePictureToBox();
    // The chart at another size is drawn again from the model's record, its
    // newest column at the right edge as the steps would have drawn it.
    const QSize old = GraphSpace->Picture.size();
    GraphSpace->SizePictureToBox();
    Graph.SetPictureSize(LogicalSize(GraphSpace->Picture));
    if (GraphSpace->Picture.size() != old) Graph.Redraw(GraphSpace->Picture, Model.History);
}

void TMainForm::DesignScaleChanged() {
    // The panel down its box where it stood before (the scaled design put it
    // back to its designed place), then laid out as a resize does; the shell
    // draws the pictures from the model afterwards. Where the box is too
    // short at this scale, the panel moves up only for now: back at the
    // scale before, it stands where it stood.
    Panel2->move(Panel2->x(), static_cast<int>(std::lround(panel2Top_ * DesignScale())));
    DockPanels();
    SetSmallestClientSize(this, SmallestClientSize());
    if (LoopState() == 1) {
        SizePictures();
        CentrePanel2(false, true);
    }
}

void TMainForm::resizeEvent(QResizeEvent* event) {
    DemoWindow::resizeEvent(event);
    DockPanels();
    if (LoopState() == 1) {
        SizePictures();
        // Held at its smallest height (a frame that scrolls, a larger
        // lettering size) the window shows the panel at its box's top for
        // now, and keeps its place for a taller window.
        CentrePanel2(false, height() <= minimumHeight());
    }
}

DiagramGeometry TMainForm::CurrentGeometry() const {
    return {ReferenceAdjustPanel->geometry(),
            ComparatorBox->geometry(),
            InputBox->geometry(),
            OutputBox->geometry(),
            FeedbackBox->geometry(),
            CVCircle->geometry(),
            DisturbanceAdjustPanel->geometry(),
            BoundaryLabel->geometry()};
}

void TMainForm::DrawBlockDiagram() {
    // A paint before the first call has made the picture has nothing to draw on.
    if (!Diagram->Picture.isNull())
        DiagramDrawing.Draw(Diagram->Picture, CurrentGeometry(), DesignScale());
}

// ---- Hooks of the paced loop ------------------------------------------------------

void TMainForm::FirstCallSetup() {
    Diagram->SizePictureToBox();
    GraphSpace->SizePictureToBox();
    CentrePanel2(true);
    ShowStart(Model);
    // Every slider's counter from its position (each posts its value again).
    Controls().Sliders().ApplyAll();
    ShowStartOutputGain();
    GraphSelectPanel->setToolTip(tr("Click in white boxes to check or uncheck."));
    Panel1->hide();
    DockPanels();
    ShowSlidersClick(ShowSliders.ItemIndex());
}

void TMainForm::ShowStart(const SingleLoop& start) {
    GraphSpace->Picture.fill(Qt::white);
    DrawBlockDiagram();
    Diagram->update();
    Graph.SetPictureSize(LogicalSize(GraphSpace->Picture));
    UpdateCounters(start);
    GraphSpace->update();
}

void TMainForm::ShowStartOutputGain() {
    OutputGainCounter->setText(Format("%6.2f", OutputGainForPosition(SetOutputGain->value())));
    Mailbox.Change([](Inputs& in) { in.OutputGainStartText = true; });
}

void TMainForm::ShowOutputGainAsAt(const Inputs& in) {
    const double gain = OutputGainForPosition(SetOutputGain->value());
    const bool startText = in.OutputGainStartText && in.OutputGain == gain;
    shell::ShowInBox(OutputGainCounter, startText ? Format("%6.2f", gain) : Format("%7.1f", gain));
}

void TMainForm::TakeInputs() {
    History.Deliver();
    resumePosted_ = false;
    FollowTakeOver();
}

void TMainForm::FollowTakeOver() {
    if (!std::exchange(takeOverAsked_, false) || Model.AutoDisturbance) return;
    // The loop steps on the window's thread, so the slider may move here; its
    // counter shows the value it took over.
    Controls().Sliders().MoveTo(SetDisturbance, Model.ManualDisturbancePosition());
}

void TMainForm::SimulationTick() {
    StepLoop();
}

void TMainForm::SingleStep() {
    // Asked of the model and handed over now, so that the step is logged
    // with the inputs and a replay or a recomputation takes it too.
    Mailbox.Ask([](Requests& r) { r.SingleStep = true; });
    History.Deliver();
    StepLoop();
}

void TMainForm::ShowTicks() {
    if (History.HoldsTicks()) heldBack_ = true;
}

void TMainForm::ShowModelState() {
    // Going back is done while paused: a moment where the loop ran is held.
    heldBack_ = !Model.Paused;
    resumePosted_ = false;
    // The controls first, as they stood then: their handlers write their own
    // counters, which those the model drives then overwrite. The shell then
    // finds them in place.
    if (const std::vector<int>* shown = History.ControlsAt(History.Now())) MoveControlsTo(*shown);
    takeOverAsked_ = false;  // the disturbance slider stands where the moment had it
    PauseButton->setText(Model.OffersResume() ? tr("Resume", "button: let the paused loop go on")
                                              : tr("Pause", "button: pause the loop"));
    UpdateCounters(Model);
    if (!Model.AutoDisturbance)
        shell::ShowInBox(DisturbanceCounter,
                         Format("%7.2f", DisturbanceForPosition(SetDisturbance->value())));
    ShowOutputGainAsAt(inputs_);
    if (!GraphSpace->Picture.isNull()) Graph.Redraw(GraphSpace->Picture, Model.History);
    GraphSpace->update();
    Diagram->update();
}

void TMainForm::Restart(std::uint32_t seed) {
    resumePosted_ = true;
    heldBack_ = false;
    PauseButton->setText(tr("Pause", "button: pause the loop"));
    DiagramDrawing = BlockDiagram();
    // The diagram's panel where the first call centred it: with the graph's
    // strip docked, which is then shown only if its button says so.
    Panel1->show();
    DockPanels();
    CentrePanel2(true);
    Panel1->setVisible(GraphsOn);
    DockPanels();
    ShowStart(Start(seed));
    Mailbox.Restart(seed);
}

void TMainForm::ResetToStart() {
    DemoWindow::ResetToStart();
    ShowStartOutputGain();
}

std::string TMainForm::ModelDifference(const shell::DemoWindow& other) const {
    const auto* twin = dynamic_cast<const TMainForm*>(&other);
    if (!twin) return "the other window is not Morrowfen's";
    return shell::FirstDifference(Model, twin->Model);
}

// ---- The model and its display ------------------------------------------------------

void TMainForm::StepLoop() {
    const TickEvents events = Tick(Model, inputs_);
    if (!events.Stepped) return;
    // A pause of its own has begun: going on is the model's again.
    if (Model.Paused) heldBack_ = false;
    UpdateCounters(Model);
    DrawGraphColumn();
}

void TMainForm::ShowLoopCounters(const SingleLoop& loop) {
    shell::ShowInBox(PerceptualCounter, Format("%7.2f", loop.Perception));
    shell::ShowInBox(OutputCounter, Format("%7.2f", loop.OutputQuantity));
    shell::ShowInBox(FeedbackCounter, Format("%7.2f", loop.FeedbackQuantity));
    shell::ShowInBox(InputCounter, Format("%7.2f", loop.InputQuantity));
}

void TMainForm::UpdateCounters(const SingleLoop& loop) {
    ShowLoopCounters(loop);
    shell::ShowInBox(ErrorCounter, Format("%7.2f", loop.Error));
    if (loop.AutoDisturbance)
        shell::ShowInBox(DisturbanceCounter, Format("%7.2f", loop.Disturbance));
}

std::array<bool, kSignals> TMainForm::PlottedSignals() const {
    std::array<bool, kSignals> plotted{};
    for (int s = 0; s < kSignals; ++s)
        plotted[s] = SetVariablesToGraph->item(s)->checkState() == Qt::Checked;
    return plotted;
}

void TMainForm::DrawGraphColumn() {
    const SignalHistory& rows = Model.History;
    if (GraphSpace->Picture.isNull() || rows.Size() == 0) return;
    const SignalRow& newest = rows.Newest();
    const bool continues = rows.Size() > 1 && !newest.FromRest;
    Graph.DrawColumn(GraphSpace->Picture, newest, continues ? &rows[rows.Size() - 2] : nullptr);
    if (GraphsOn) GraphSpace->update();
}

}  // namespace morrowfen
