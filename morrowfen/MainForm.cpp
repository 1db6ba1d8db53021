// Morrowfen's window: creation, the loop's hooks and the control handlers.
#include "MainForm.h"

#include <QApplication>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <algorithm>
#include <utility>

#include "AboutBox.h"
#include "Dock.h"
#include "Export.h"
#include "FinalSize.h"
#include "NumberFormat.h"
#include "Widgets.h"

namespace morrowfen {

using namespace shell;

namespace {
constexpr int kDesignScreenWidth = 1280;
constexpr int kControlPanelWidth = 153;
constexpr int kGraphPanelHeight = 201;
constexpr int kGraphControlsWidth = 258;

// A time as a screen reader says it.
QString InSeconds(const QString& number) {
    return TMainForm::tr("%1 seconds").arg(number);
}

// A design length at the screen's scale, as the docked panels take it.
int ScaledToScreen(int v) {
    return v * ScreenSize(QSize(kDesignScreenWidth, 800)).width() / kDesignScreenWidth;
}
}  // namespace

TMainForm::TMainForm(QWidget* parent) : DemoWindow(parent) {
    setWindowTitle("Morrowfen Diagram");
    SetBackground(this, clBtnFace);
    setFont(PixelFont("MS Sans Serif", 11));
    resize(800, 482);
    BuildControlPanel();
    BuildDiagram();
    BuildGraphPanel();
    DockPanels();
    ScaleToScreen(this, ScreenSize(QSize(kDesignScreenWidth, 800)).width(), kDesignScreenWidth);
    SetSmallestClientSize(this, SmallestClientSize());
    AboutBox.MakeWith([this] {
        return new TAboutBox({"Morrowfen Demonstration", "Morrowfen", "1.10", "10/11/2009"}, this);
    });
    ConnectHandlers();
    DescribeForScreenReaders();
    StartLoop({kStepsPerSecond, WaitEvents::Inside, WaitEnd::AtLeast});
    // The picture is the diagram with its counters; its top right corner is empty.
    InstallTools({Panel2, Qt::TopRightCorner, "Morrowfen", [this] { return ExportCsv(Model); }});
}

TMainForm::~TMainForm() = default;

void TMainForm::ConnectHandlers() {
    BindSliders();
    AutoDisturb.OnChoice(this, [this](int item) { AutoDisturbClick(item); });
    SetSpeed.OnChoice(this, [this](int item) { SetSpeedClick(item); });
    ShowSliders.OnChoice(this, [this](int item) { ShowSlidersClick(item); });
    connect(ResetButton, &QPushButton::clicked, this, &TMainForm::ResetButtonClick);
    connect(PauseButton, &QPushButton::clicked, this, &TMainForm::PauseButtonClick);
    connect(SetGraphs, &QPushButton::clicked, this, &TMainForm::SetGraphsClick);
    connect(AboutButton, &QPushButton::clicked, this, &TMainForm::AboutButtonClick);
    connect(ExitButton, &QPushButton::clicked, this, &TMainForm::ExitButtonClick);
}

void TMainForm::BindSliders() {
    auto hundredths = [](double v) { return Format("%7.2f", v); };
    auto tenths = [](double v) { return Format("%7.1f", v); };
    Sliders.Add({SetReference, ReferenceForPosition, [this](double v) { Model.SetReference(v); },
                 ReferenceCounter, hundredths});
    Sliders.Add({SetDisturbance, DisturbanceForPosition,
                 [this](double v) { Model.SetManualDisturbance(v); }, DisturbanceCounter,
                 hundredths});
    Sliders.Add({SetInputGain, InputGainForPosition, [this](double v) { Model.SetInputGain(v); },
                 InputGainCounter, hundredths});
    Sliders.Add({SetInOutDelay, [](int p) { return double(DelayStepsForPosition(p)); },
                 [this](double steps) { Model.SetDelaySteps(static_cast<int>(steps)); },
                 InOutDelayCounter,
                 [](double steps) { return Format("%7.3f", DelaySeconds(steps)); },
                 [](double steps) { return InSeconds(Format("%.3f", DelaySeconds(steps))); }});
    Sliders.Add({SetOutputGain, OutputGainForPosition, [this](double v) { Model.SetOutputGain(v); },
                 OutputGainCounter, tenths});
    Sliders.Add({SetOutputTC, TimeConstantForPosition,
                 [this](double v) { Model.SetTimeConstant(v); }, OutputTCCounter, tenths,
                 [](double v) { return InSeconds(Format("%.1f", v)); }});
    Sliders.Add({SetFeedbackGain, FeedbackGainForPosition,
                 [this](double v) { Model.SetFeedbackGain(v); }, FeedbackGainCounter,
                 [](double v) { return Format("%6.2f", v); }});
    // The amplitude applies to new columns of the graph only.
    Sliders.Add({SetScale,
                 LoopGraph::ScaleForPosition,
                 [this](double scale) { Graph.GraphScale = scale; },
                 nullptr,
                 {},
                 [](double scale) { return tr("%1 pixels per unit").arg(Format("%.2f", scale)); }});
}

// ---- Layout -------------------------------------------------------------------

void TMainForm::DockPanels() {
    // The graph panel across the bottom, the control panel on the left of
    // what remains, the diagram in the rest.
    const int graphHeight = ScaledToScreen(kGraphPanelHeight);
    Dock window(rect());
    if (Panel1->isVisibleTo(this))
        window.Bottom(Panel1, graphHeight);
    else  // hidden, it keeps its place: the chart goes on being drawn at its size
        Panel1->setGeometry(Dock(rect()).Bottom(graphHeight));
    window.Left(ControlPanel, ScaledToScreen(kControlPanelWidth));
    window.Fill(DiagramPanel);
    Dock graph(Panel1->rect());
    graph.Right(GraphControlsPanel, ScaledToScreen(kGraphControlsWidth));
    graph.Fill(GraphPanel);
    GraphSpace->setGeometry(6, 18, std::max(1, GraphPanel->width() - 12),
                            std::max(1, graphHeight - 24));
}

QSize TMainForm::SmallestClientSize() const {
    // The diagram's panel whole inside its box, with the graph strip shown
    // below it; the control panel beside them, down to its last box.
    const QMargins frame = DiagramPanel->contentsMargins();
    const int width =
        ScaledToScreen(kControlPanelWidth) + frame.left() + Panel2->width() + frame.right();
    const int diagramHeight = frame.top() + Panel2->height() + frame.bottom();
    const int controlsHeight =
        ProgramBox->geometry().bottom() + 1 + ControlPanel->contentsMargins().bottom();
    return {width, std::max(diagramHeight + ScaledToScreen(kGraphPanelHeight), controlsHeight)};
}

void TMainForm::CentrePanel2(bool vertically) {
    const int left = DiagramPanel->width() / 2 - Panel2->width() / 2;
    int top = vertically ? DiagramPanel->height() / 2 - Panel2->height() / 2 : Panel2->y();
    // Where the box has grown shorter than the panel's place (a smaller window,
    // the graph shown), the panel moves up just far enough to stay whole, but
    // never over the box's caption.
    const QRect inside = DiagramPanel->contentsRect();
    top = std::max(std::min(top, inside.bottom() + 1 - Panel2->height()), inside.top());
    Panel2->move(left, top);
}

void TMainForm::SizePictures() {
    Diagram->SizePictureToBox();
    // The chart keeps what it has drawn; new area is white.
    const QImage old = GraphSpace->Picture;
    GraphSpace->SizePictureToBox();
    if (GraphSpace->Picture.size() != old.size()) {
        GraphSpace->Picture.fill(Qt::white);
        for (int y = 0; y < std::min(old.height(), GraphSpace->Picture.height()); ++y)
            std::copy_n(reinterpret_cast<const QRgb*>(old.constScanLine(y)),
                        std::min(old.width(), GraphSpace->Picture.width()),
                        reinterpret_cast<QRgb*>(GraphSpace->Picture.scanLine(y)));
    }
    Graph.SetPictureSize(LogicalSize(GraphSpace->Picture));
}

void TMainForm::resizeEvent(QResizeEvent* event) {
    DemoWindow::resizeEvent(event);
    DockPanels();
    if (LoopState() == 1) {
        SizePictures();
        CentrePanel2(false);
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
    if (!Diagram->Picture.isNull()) DiagramDrawing.Draw(Diagram->Picture, CurrentGeometry());
}

// ---- Hooks of the paced loop ------------------------------------------------------

void TMainForm::FirstCallSetup() {
    Diagram->SizePictureToBox();
    GraphSpace->SizePictureToBox();
    CentrePanel2(true);
    StartState();
}

void TMainForm::StartState() {
    GraphSpace->Picture.fill(Qt::white);
    DrawBlockDiagram();
    Diagram->update();
    Model.Init();
    SetInputGain->setValue(kInputGainPositions.Start);
    InitDisplay();
    // The first call shows the output gain with two decimals; its slider shows one.
    Model.SetOutputGain(OutputGainForPosition(SetOutputGain->value()));
    OutputGainCounter->setText(Format("%6.2f", Model.OutputGainFactor));
    Sliders.Apply(SetOutputTC);
    Sliders.Apply(SetInOutDelay);
    GraphSelectPanel->setToolTip("Click in white boxes to check or uncheck.");
    Panel1->hide();
    DockPanels();
    ShowSlidersClick(ShowSliders.ItemIndex());
}

void TMainForm::SimulationTick() {
    StepLoop();
}

void TMainForm::SingleStep() {
    StepWhilePaused(Model);
    UpdateCounters();
    DrawGraphColumn();
}

void TMainForm::ResetToStart() {
    // The controls first: their handlers write into the model, which then
    // starts anew (its generator and the disturbance's lags too).
    AutoDisturb.SetItemIndex(0);
    SetSpeed.SetItemIndex(0);
    ShowSliders.SetItemIndex(1);
    if (GraphsOn) SetGraphsClick();
    PauseButton->setText("Pause");
    const std::pair<QSlider*, int> starts[] = {
        {SetReference, kReferencePositions.Start},
        {SetDisturbance, kDisturbancePositions.Start},
        {SetInputGain, kInputGainPositions.Start},
        {SetInOutDelay, kDelayPositions.Start},
        {SetOutputGain, kOutputGainPositions.Start},
        {SetOutputTC, kTimeConstantPositions.Start},
        {SetFeedbackGain, kFeedbackGainPositions.Start},
        {SetScale, LoopGraph::kStartAmplitude},
    };
    for (const auto& [slider, position] : starts) Sliders.MoveTo(slider, position);
    for (int s = 0; s < kSignals; ++s)
        SetVariablesToGraph->item(s)->setCheckState(
            kSignalStyles[s].PlottedAtStart ? Qt::Checked : Qt::Unchecked);
    Model = SingleLoop();
    DiagramDrawing = BlockDiagram();
    // The diagram's panel where the first call centred it: with the graph's
    // strip still docked, which the start state then hides.
    Panel1->show();
    DockPanels();
    CentrePanel2(true);
    StartState();
    UpdateCounters();
    GraphSpace->update();
}

// ---- The model and its display ------------------------------------------------------

void TMainForm::InitDisplay() {
    Graph.Reset(SetScale->value(), LogicalSize(GraphSpace->Picture));
    shell::ShowInBox(PerceptualCounter, Format("%7.2f", Model.Perception));
    shell::ShowInBox(OutputCounter, Format("%7.2f", Model.OutputQuantity));
    shell::ShowInBox(FeedbackCounter, Format("%7.2f", Model.FeedbackQuantity));
    shell::ShowInBox(InputCounter, Format("%7.2f", Model.InputQuantity));
    for (int s = 0; s < kSignals; ++s)
        if (kSignalStyles[s].PlottedAtStart)
            SetVariablesToGraph->item(s)->setCheckState(Qt::Checked);
}

void TMainForm::InitializeParameters() {
    SetInputGain->setValue(kResetPositions.InputGain);
    SetInOutDelay->setValue(kResetPositions.Delay);
    SetOutputGain->setValue(kResetPositions.OutputGain);
    SetOutputTC->setValue(kResetPositions.TimeConstant);
    SetFeedbackGain->setValue(kResetPositions.FeedbackGain);
}

void TMainForm::StepLoop() {
    Tick(Model);
    UpdateCounters();
    DrawGraphColumn();
}

void TMainForm::UpdateCounters() {
    shell::ShowInBox(PerceptualCounter, Format("%7.2f", Model.Perception));
    shell::ShowInBox(ErrorCounter, Format("%7.2f", Model.Error));
    shell::ShowInBox(OutputCounter, Format("%7.2f", Model.OutputQuantity));
    shell::ShowInBox(FeedbackCounter, Format("%7.2f", Model.FeedbackQuantity));
    shell::ShowInBox(InputCounter, Format("%7.2f", Model.InputQuantity));
    if (Model.AutoDisturbance)
        shell::ShowInBox(DisturbanceCounter, Format("%7.2f", Model.Disturbance));
}

std::array<bool, kSignals> TMainForm::PlottedSignals() const {
    std::array<bool, kSignals> plotted{};
    for (int s = 0; s < kSignals; ++s)
        plotted[s] = SetVariablesToGraph->item(s)->checkState() == Qt::Checked;
    return plotted;
}

void TMainForm::DrawGraphColumn() {
    if (GraphSpace->Picture.isNull()) return;
    Graph.DrawColumn(GraphSpace->Picture, SignalValues(Model), PlottedSignals(), Model.TickMark);
    if (GraphsOn) GraphSpace->update();
}

// ---- Control handlers -------------------------------------------------------------

void TMainForm::AutoDisturbClick(int item) {
    if (item == 1) {
        SetDisturbance->hide();
        Model.SetAutoDisturbance(true);
        return;
    }
    SetDisturbance->show();
    const int position = Model.TakeOverPosition();
    Model.SetAutoDisturbance(false);
    // The slider takes over, and its counter shows the value it took over.
    Sliders.MoveTo(SetDisturbance, position);
}

void TMainForm::SetSpeedClick(int item) {
    Model.SetSpeed(item == 0);
}

void TMainForm::ShowSlidersClick(int item) {
    const bool show = item == 0;
    for (QSlider* slider :
         {SetInputGain, SetInOutDelay, SetOutputGain, SetOutputTC, SetFeedbackGain})
        slider->setVisible(show);
}

void TMainForm::ResetButtonClick() {
    Model.Reset();
    InitDisplay();
    InitializeParameters();
    // Bring the other controls Reset changed in line with the model.
    Sliders.MoveTo(SetReference, 0);
    SetSpeed.SetItemIndex(0);
    PauseButton->setText("Pause");
}

void TMainForm::PauseButtonClick() {
    Model.PressPause();
    PauseButton->setText(Model.OffersResume() ? "Resume" : "Pause");
}

void TMainForm::SetGraphsClick() {
    GraphsOn = !GraphsOn;
    Panel1->setVisible(GraphsOn);
    SetGraphs->setText(GraphsOn ? "Graphs Off" : "Graphs On");
    DockPanels();
    CentrePanel2(false);
    if (GraphsOn) GraphSpace->update();
}

void TMainForm::AboutButtonClick() {
    AboutBox->ShowCentred();
}

void TMainForm::ExitButtonClick() {
    QApplication::quit();
}

}  // namespace morrowfen
