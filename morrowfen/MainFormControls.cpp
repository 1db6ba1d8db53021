// Morrowfen's controls: the table of every control, and the handlers that
// post what the controls say to the loop's mailbox.
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <string>
#include <utility>

#include "MainForm.h"
#include "NumberFormat.h"
#include "Widgets.h"

namespace morrowfen {

using namespace shell;

namespace {

// The items of the radio groups.
constexpr int kNormalItem = 0, kSlowItem = 1;  // Speed
constexpr int kShowItem = 0, kHideItem = 1;    // Parameter Slides
constexpr int kOffItem = 0, kOnItem = 1;       // Auto Disturbance

// A time as a screen reader says it.
QString InSeconds(const QString& number) {
    //: What a screen reader says of a slider that sets a time: its value in seconds.
    return TMainForm::tr("%1 seconds").arg(number);
}

// A signal's key in set-ups: "Reference Signal" is "plot-reference-signal".
std::string PlotKey(const char* item) {
    return "plot-" + QString(item).toLower().replace(' ', '-').toStdString();
}

}  // namespace

void TMainForm::ConnectHandlers() {
    AddControls();
    AutoDisturb.OnChoice(this, [this](int item) { AutoDisturbClick(item); });
    SetSpeed.OnChoice(this, [this](int item) { SetSpeedClick(item); });
    ShowSliders.OnChoice(this, [this](int item) { ShowSlidersClick(item); });
    connect(ResetButton, &QPushButton::clicked, this, &TMainForm::ResetButtonClick);
    connect(PauseButton, &QPushButton::clicked, this, &TMainForm::PauseButtonClick);
    connect(SetGraphs, &QPushButton::clicked, this, &TMainForm::SetGraphsClick);
    // The signals plotted go to the model, whose rows say how each column is drawn.
    connect(SetVariablesToGraph, &QListWidget::itemChanged, this, [this] {
        const std::array<bool, kSignals> plotted = PlottedSignals();
        Mailbox.Change([plotted](Inputs& in) { in.Plotted = plotted; });
    });
}

void TMainForm::AddControls() {
    ControlTable& table = Controls();
    const Inputs start;
    // Each slider of the loop posts its value; its counter shows the slider's.
    auto post = [this](auto field) {
        return
            [this, field](double v) { Mailbox.Change([field, v](Inputs& in) { in.*field = v; }); };
    };
    auto hundredths = [](double v) { return Format("%7.2f", v); };
    auto tenths = [](double v) { return Format("%7.1f", v); };
    // Set-ups name the choices by their English captions, in every language.
    table.AddChoice("loop-speed", &SetSpeed, start.NormalSpeed ? kNormalItem : kSlowItem,
                    {"Normal", "Slow (1/10)"});
    table.AddChoice("parameter-sliders", &ShowSliders, kHideItem, {"Show", "Hide"});
    table.AddToggle(
        "graphs", [this] { return GraphsOn; },
        [this](bool on) {
            if (on != GraphsOn) SetGraphsClick();
        },
        false);
    table.AddSlider("reference",
                    {SetReference, ReferenceForPosition, post(&Inputs::Reference), ReferenceCounter,
                     hundredths},
                    kReferencePositions.Start);
    table.AddSlider("input-gain",
                    {SetInputGain, InputGainForPosition, post(&Inputs::InputGain), InputGainCounter,
                     hundredths},
                    kInputGainPositions.Start);
    // In seconds, as its counter shows it; the model counts Normal-speed steps.
    table.AddSlider("input-delay",
                    {SetInOutDelay, [](int p) { return DelaySeconds(DelayStepsForPosition(p)); },
                     [this](double) {
                         const int steps = DelayStepsForPosition(SetInOutDelay->value());
                         Mailbox.Change([steps](Inputs& in) { in.DelaySteps = steps; });
                     },
                     InOutDelayCounter, [](double seconds) { return Format("%7.3f", seconds); },
                     [](double seconds) { return InSeconds(Format("%.3f", seconds)); }},
                    kDelayPositions.Start);
    // Its counter leaves the start's two decimals once it moves.
    table.AddSlider("output-gain",
                    {SetOutputGain, OutputGainForPosition,
                     [this](double v) {
                         Mailbox.Change([v](Inputs& in) {
                             in.OutputGain = v;
                             in.OutputGainStartText = false;
                         });
                     },
                     OutputGainCounter, tenths},
                    kOutputGainPositions.Start);
    table.AddSlider(
        "time-constant",
        {SetOutputTC, TimeConstantForPosition, post(&Inputs::TimeConstant), OutputTCCounter, tenths,
         [](double v) { return InSeconds(Format("%.1f", v)); }},
        kTimeConstantPositions.Start);
    table.AddSlider("feedback-gain",
                    {SetFeedbackGain, FeedbackGainForPosition, post(&Inputs::FeedbackGain),
                     FeedbackGainCounter, [](double v) { return Format("%6.2f", v); }},
                    kFeedbackGainPositions.Start);
    table.AddChoice("auto-disturbance", &AutoDisturb, start.AutoDisturbance ? kOnItem : kOffItem,
                    {"Off", "On"});
    table.AddSlider("disturbance",
                    {SetDisturbance, DisturbanceForPosition, post(&Inputs::ManualDisturbance),
                     DisturbanceCounter, hundredths},
                    kDisturbancePositions.Start);
    for (int s = 0; s < kSignals; ++s) {
        QListWidgetItem* item = SetVariablesToGraph->item(s);
        table.AddToggle(
            PlotKey(kSignalStyles[s].Item), [item] { return item->checkState() == Qt::Checked; },
            [item](bool on) { item->setCheckState(on ? Qt::Checked : Qt::Unchecked); },
            kPlottedAtStart[s]);
    }
    // The amplitude applies to new columns of the graph only.
    table.AddSlider("amplitude",
                    {SetScale,
                     LoopGraph::ScaleForPosition,
                     [this](double) {
                         const int amplitude = SetScale->value();
                         Mailbox.Change([amplitude](Inputs& in) { in.Amplitude = amplitude; });
                     },
                     nullptr,
                     {},
                     [](double scale) {
                         //: What a screen reader says of the Amplitude slider: the graph's scale.
                         return tr("%1 pixels per unit").arg(Format("%.2f", scale));
                     }},
                    kAmplitudePositions.Start);
}

void TMainForm::InitializeParameters() {
    SetInputGain->setValue(kResetPositions.InputGain);
    SetInOutDelay->setValue(kResetPositions.Delay);
    SetOutputGain->setValue(kResetPositions.OutputGain);
    SetOutputTC->setValue(kResetPositions.TimeConstant);
    SetFeedbackGain->setValue(kResetPositions.FeedbackGain);
}

// ---- Control handlers -------------------------------------------------------------

void TMainForm::AutoDisturbClick(int item) {
    const bool automatic = item == kOnItem;
    SetDisturbance->setVisible(!automatic);
    Mailbox.Change([automatic](Inputs& in) { in.AutoDisturbance = automatic; });
    // Off: the slider takes over the latest automatic value once the model has it.
    takeOverAsked_ = !automatic;
}

void TMainForm::SetSpeedClick(int item) {
    const bool normal = item == kNormalItem;
    Mailbox.Change([normal](Inputs& in) { in.NormalSpeed = normal; });
}

void TMainForm::ShowSlidersClick(int item) {
    const bool show = item == kShowItem;
    for (QSlider* slider :
         {SetInputGain, SetInOutDelay, SetOutputGain, SetOutputTC, SetFeedbackGain})
        slider->setVisible(show);
}

void TMainForm::ResetButtonClick() {
    // Presses of Pause before it change nothing: the Reset ends any pause.
    Mailbox.Ask([](Requests& r) { r = Requests{.Reset = true}; });
    resumePosted_ = true;
    heldBack_ = false;
    // The signals start from rest again, as at start-up, and so do the
    // graph's traces (the model's next row says so).
    ShowLoopCounters(Start(Seed()));
    for (int s = 0; s < kSignals; ++s)
        if (kPlottedAtStart[s]) SetVariablesToGraph->item(s)->setCheckState(Qt::Checked);
    // The sliders and the speed Reset gives the model, which they post too.
    InitializeParameters();
    Controls().Sliders().MoveTo(SetReference, kResetReferencePosition);
    SetSpeed.SetItemIndex(kNormalItem);
    PauseButton->setText(tr("Pause", "button: pause the loop"));
}

void TMainForm::PauseButtonClick() {
    // Held at a moment gone back to, the loop goes on from there as it then
    // did (its button shows what it showed then). A replay's model pauses
    // as recorded: the window holds it instead, at once.
    if (std::exchange(heldBack_, false)) return;
    if (History.Replaying()) {
        heldBack_ = true;
        return;
    }
    // A pause ends at once; otherwise one is asked for at the next tick mark
    // (asking again changes nothing), and the button offers to resume.
    const bool resumes = IsPaused();
    Mailbox.Ask([](Requests& r) { ++r.PausePresses; });
    resumePosted_ = true;
    PauseButton->setText(resumes ? tr("Pause", "button: pause the loop")
                                 : tr("Resume", "button: let the paused loop go on"));
}

void TMainForm::SetGraphsClick() {
    GraphsOn = !GraphsOn;
    Panel1->setVisible(GraphsOn);
    SetGraphs->setText(GraphsOn ? tr("Graphs Off", "button: hide the strip chart")
                                : tr("Graphs On", "button: show the strip chart"));
    DockPanels();
    CentrePanel2(false);
    if (GraphsOn) GraphSpace->update();
}

}  // namespace morrowfen
