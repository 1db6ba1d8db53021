// Morrowfen's window: creation, the loop's hooks and the control handlers.
#include "MainForm.h"

#include <QApplication>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSlider>
#include <algorithm>

#include "AboutBox.h"
#include "NumberFormat.h"
#include "Widgets.h"

namespace morrowfen {

using namespace shell;

namespace {
constexpr int kDesignScreenWidth = 1280;
constexpr int kControlPanelWidth = 153;
constexpr int kGraphPanelHeight = 201;
constexpr int kGraphControlsWidth = 258;
}  // namespace

TMainForm::TMainForm(QWidget* parent) : DemoWindow(parent) {
    setWindowTitle("Morrowfen Diagram");
    Loop1.Random = Random.AsFunction();
    SetBackground(this, clBtnFace);
    setFont(PixelFont("MS Sans Serif", 11));
    resize(800, 482);
    BuildControlPanel();
    BuildDiagram();
    BuildGraphPanel();
    ArrangeAlignedPanels();
    ScaleToScreen(this, ScreenSize(QSize(kDesignScreenWidth, 800)).width(), kDesignScreenWidth);
    AboutBox = new TAboutBox({"Morrowfen Demonstration", "Morrowfen", "1.10", "10/11/2009"}, this);
    ConnectHandlers();
    StartLoop({kStepsPerSecond, WaitEvents::Inside, WaitEnd::AtLeast});
}

TMainForm::~TMainForm() = default;

void TMainForm::ConnectHandlers() {
    connect(SetReference, &QSlider::valueChanged, this, &TMainForm::SetReferenceChange);
    connect(SetDisturbance, &QSlider::valueChanged, this, &TMainForm::SetDisturbanceChange);
    connect(SetInputGain, &QSlider::valueChanged, this, &TMainForm::SetInputGainChange);
    connect(SetInOutDelay, &QSlider::valueChanged, this, &TMainForm::SetInOutDelayChange);
    connect(SetOutputGain, &QSlider::valueChanged, this, &TMainForm::SetOutputGainChange);
    connect(SetOutputTC, &QSlider::valueChanged, this, &TMainForm::SetOutputTCChange);
    connect(SetFeedbackGain, &QSlider::valueChanged, this, &TMainForm::SetFeedbackGainChange);
    connect(SetScale, &QSlider::valueChanged, this, &TMainForm::SetScaleChange);
    for (QRadioButton* item : AutoDisturb.Items)
        connect(item, &QRadioButton::clicked, this, &TMainForm::AutoDisturbClick);
    for (QRadioButton* item : SetSpeed.Items)
        connect(item, &QRadioButton::clicked, this, &TMainForm::SetSpeedClick);
    for (QRadioButton* item : ShowSliders.Items)
        connect(item, &QRadioButton::clicked, this, &TMainForm::ShowSlidersClick);
    connect(ResetButton, &QPushButton::clicked, this, &TMainForm::ResetButtonClick);
    connect(PauseButton, &QPushButton::clicked, this, &TMainForm::PauseButtonClick);
    connect(SetGraphs, &QPushButton::clicked, this, &TMainForm::SetGraphsClick);
    connect(AboutButton, &QPushButton::clicked, this, &TMainForm::AboutButtonClick);
    connect(ExitButton, &QPushButton::clicked, this, &TMainForm::ExitButtonClick);
}

// ---- Layout -------------------------------------------------------------------

void TMainForm::ArrangeAlignedPanels() {
    // The bottom panel takes the full width, the control panel the left of
    // what remains, the diagram the rest (as aligned panels arrange).
    const int m = ScreenSize(QSize(kDesignScreenWidth, 800)).width();
    auto scaled = [m](int v) { return v * m / kDesignScreenWidth; };
    const int w = width(), h = height();
    const int graphHeight = scaled(kGraphPanelHeight);
    const int top = Panel1->isVisibleTo(this) ? std::max(0, h - graphHeight) : h;
    Panel1->setGeometry(0, h - graphHeight, w, graphHeight);
    ControlPanel->setGeometry(0, 0, scaled(kControlPanelWidth), top);
    DiagramPanel->setGeometry(ControlPanel->width(), 0, std::max(0, w - ControlPanel->width()),
                              top);
    const int controls = scaled(kGraphControlsWidth);
    GraphControlsPanel->setGeometry(std::max(0, w - controls), 0, controls, graphHeight);
    GraphPanel->setGeometry(0, 0, std::max(0, w - controls), graphHeight);
    GraphSpace->setGeometry(6, 18, std::max(1, GraphPanel->width() - 12),
                            std::max(1, graphHeight - 24));
}

void TMainForm::CentrePanel2(bool vertically) {
    const int left = DiagramPanel->width() / 2 - Panel2->width() / 2;
    const int top = vertically ? DiagramPanel->height() / 2 - Panel2->height() / 2 : Panel2->y();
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
    ArrangeAlignedPanels();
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
    if (!Diagram->Picture.isNull()) Diagram1.Draw(Diagram->Picture, CurrentGeometry());
}

// ---- Hooks of the paced loop ------------------------------------------------------

void TMainForm::FirstCallSetup() {
    Diagram->SizePictureToBox();
    GraphSpace->SizePictureToBox();
    GraphSpace->Picture.fill(Qt::white);
    CentrePanel2(true);
    DrawBlockDiagram();
    Diagram->update();
    InitModel();
    Loop1.OutputGainFactor = SetOutputGain->value();
    OutputGainCounter->setText(Format("%6.2f", Loop1.OutputGainFactor));
    Loop1.TimeConstant = SetOutputTC->value() / 10.0;
    OutputTCCounter->setText(Format("%7.1f", Loop1.TimeConstant));
    Loop1.DelaySteps = SetInOutDelay->value();
    InOutDelayCounter->setText(Format("%7.3f", Loop1.DelaySteps / double(kStepsPerSecond)));
    GraphSelectPanel->setToolTip("Click in white boxes to check or uncheck.");
    Panel1->hide();
    ArrangeAlignedPanels();
    ShowSlidersClick();
}

void TMainForm::SimulationTick() {
    StepLoop();
}

// ---- The model and its display ------------------------------------------------------

void TMainForm::InitModel() {
    Loop1.Init(SetInOutDelay->value());
    SetInputGain->setValue(100);
    Graph.Reset(SetScale->value(), LogicalSize(GraphSpace->Picture));
    shell::ShowInBox(PerceptualCounter, Format("%7.2f", Loop1.Perception));
    shell::ShowInBox(OutputCounter, Format("%7.2f", Loop1.OutputQuantity));
    shell::ShowInBox(FeedbackCounter, Format("%7.2f", Loop1.FeedbackQuantity));
    shell::ShowInBox(InputCounter, Format("%7.2f", Loop1.InputQuantity));
    for (int s = 0; s < kSignals; ++s)
        if (kSignalStyles[s].PlottedAtStart)
            SetVariablesToGraph->item(s)->setCheckState(Qt::Checked);
}

void TMainForm::InitializeParameters() {
    SetInputGain->setValue(100);
    SetInOutDelay->setValue(4);
    SetOutputGain->setValue(100);
    SetOutputTC->setValue(330);
    SetFeedbackGain->setValue(4);
}

void TMainForm::StepLoop() {
    morrowfen::StepLoop(Loop1, SetDisturbance->value() / 10.0);
    UpdateCounters();
    DrawGraphColumn();
}

void TMainForm::UpdateCounters() {
    shell::ShowInBox(PerceptualCounter, Format("%7.2f", Loop1.Perception));
    shell::ShowInBox(ErrorCounter, Format("%7.2f", Loop1.Error));
    shell::ShowInBox(OutputCounter, Format("%7.2f", Loop1.OutputQuantity));
    shell::ShowInBox(FeedbackCounter, Format("%7.2f", Loop1.FeedbackQuantity));
    shell::ShowInBox(InputCounter, Format("%7.2f", Loop1.InputQuantity));
    if (Loop1.AutoDisturbance)
        shell::ShowInBox(DisturbanceCounter, Format("%7.2f", Loop1.Disturbance));
}

std::array<bool, kSignals> TMainForm::PlottedSignals() const {
    std::array<bool, kSignals> plotted{};
    for (int s = 0; s < kSignals; ++s)
        plotted[s] = SetVariablesToGraph->item(s)->checkState() == Qt::Checked;
    return plotted;
}

void TMainForm::DrawGraphColumn() {
    if (GraphSpace->Picture.isNull()) return;
    const bool tick = Graph.DrawColumn(GraphSpace->Picture, SignalValues(Loop1), PlottedSignals());
    if (tick) Loop1.TickMarkDrawn();
    if (GraphsOn) GraphSpace->update();
}

// ---- Control handlers -------------------------------------------------------------

void TMainForm::SetReferenceChange() {
    Loop1.Reference = SetReference->value() / 10.0;
    ReferenceCounter->setText(Format("%7.2f", Loop1.Reference));
}

void TMainForm::SetDisturbanceChange() {
    Loop1.Disturbance = SetDisturbance->value() / 10.0;
    DisturbanceCounter->setText(Format("%7.2f", Loop1.Disturbance));
}

void TMainForm::SetInputGainChange() {
    Loop1.InputGainFactor = SetInputGain->value() / 100.0;
    InputGainCounter->setText(Format("%7.2f", Loop1.InputGainFactor));
}

void TMainForm::SetInOutDelayChange() {
    Loop1.DelaySteps = SetInOutDelay->value();
    InOutDelayCounter->setText(Format("%7.3f", SetInOutDelay->value() / double(kStepsPerSecond)));
}

void TMainForm::SetOutputGainChange() {
    Loop1.OutputGainFactor = SetOutputGain->value();
    OutputGainCounter->setText(Format("%7.1f", Loop1.OutputGainFactor));
}

void TMainForm::SetOutputTCChange() {
    Loop1.TimeConstant = SetOutputTC->value() / 10.0;
    OutputTCCounter->setText(Format("%7.1f", Loop1.TimeConstant));
}

void TMainForm::SetFeedbackGainChange() {
    Loop1.FeedbackGain = SetFeedbackGain->value() / 4.0;
    FeedbackGainCounter->setText(Format("%6.2f", Loop1.FeedbackGain));
}

void TMainForm::SetScaleChange() {
    Graph.SetAmplitude(SetScale->value());
}

void TMainForm::AutoDisturbClick() {
    if (AutoDisturb.ItemIndex() == 1) {
        SetDisturbance->hide();
        Loop1.AutoDisturbance = true;
        return;
    }
    SetDisturbance->show();
    Loop1.AutoDisturbance = false;
    // The slider takes over from the last automatic value, to the nearest whole
    // unit; the automatic value is always finite, and clamped before the cast.
    const int position = static_cast<int>(std::clamp(10 * RoundHalfEven(Loop1.Disturbance),
                                                     double(SetDisturbance->minimum()),
                                                     double(SetDisturbance->maximum())));
    if (position != SetDisturbance->value())
        SetDisturbance->setValue(position);
    else
        SetDisturbanceChange();  // the counter still shows the automatic value
}

void TMainForm::SetSpeedClick() {
    Loop1.SetSpeed(SetSpeed.ItemIndex() == 0);
}

void TMainForm::ShowSlidersClick() {
    const bool show = ShowSliders.ItemIndex() == 0;
    for (QSlider* slider :
         {SetInputGain, SetInOutDelay, SetOutputGain, SetOutputTC, SetFeedbackGain})
        slider->setVisible(show);
}

void TMainForm::ResetButtonClick() {
    InitModel();
    InitializeParameters();
    // Bring the controls the model reset in line with it.
    SetReference->setValue(0);
    SetReferenceChange();
    SetSpeed.SetItemIndex(0);
    Loop1.CancelPauseRequest();
    PauseButton->setText("Pause");
}

void TMainForm::PauseButtonClick() {
    Loop1.PressPause();
    PauseButton->setText(Loop1.OffersResume() ? "Resume" : "Pause");
}

void TMainForm::SetGraphsClick() {
    GraphsOn = !GraphsOn;
    Panel1->setVisible(GraphsOn);
    SetGraphs->setText(GraphsOn ? "Graphs Off" : "Graphs On");
    ArrangeAlignedPanels();
    if (GraphsOn) GraphSpace->update();
}

void TMainForm::AboutButtonClick() {
    AboutBox->ShowCentred();
}

void TMainForm::ExitButtonClick() {
    QApplication::quit();
}

}  // namespace morrowfen
