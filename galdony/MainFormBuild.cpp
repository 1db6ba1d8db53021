// Construction of Galdony's window: every control at its designed size, before
// the window is scaled to the screen. The diagram controls get their places
// later, from the diagram box's final size (ArrangeDiagram).
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <string>

#include "Accessibility.h"
#include "BlockPanel.h"
#include "Controls.h"
#include "DesignScale.h"
#include "Export.h"
#include "FinalSize.h"
#include "MainForm.h"
#include "NumberFormat.h"
#include "Widgets.h"

namespace galdony {

using namespace shell;

namespace {

// Sizes before scaling; the diagram box starts with the remaining 784 - 146 = 638.
constexpr int kDesignWidth = 784, kDesignHeight = 536, kControlWidth = 146;
const char* const kPrefix[] = {"", "Y", "R", "G"};  // system 1, 2, 3 in control names
// As in kPrefix, entry 0 is a filler, so a system number from 1 to 3 indexes the table directly.
const TColor kPanelColours[] = {0, clYellow, clRed, clLime};

// The prefix keeps the names of the three systems apart: Name(1, "PEdit") gives "YPEdit" and
// Name(3, "PEdit") gives "GPEdit".
QString Name(int k, const char* role) {
    return QString(kPrefix[k]) + role;
}

// A value box at its designed size, in its parent's font; placed later.
QLineEdit* Edit(QWidget* parent, const QString& name) {
    QLineEdit* edit = MakeValueBox(parent, QRect(0, 0, 41, 24), QString(), parent->font());
    edit->setObjectName(name);
    return edit;
}

QLabel* Label(QWidget* parent, const QString& name, const QString& text, int width) {
    QLabel* label = MakeLabel(parent, text, QRect(0, 0, width, 20));
    label->setObjectName(name);
    return label;
}

// A reference or disturbance slider at 0; Page Up and Page Down move it by
// 10 positions, 0.10.
QSlider* TrackBar(QWidget* parent, const QString& name, int width) {
    QSlider* bar = MakeTrackBar(parent, Qt::Horizontal, QRect(0, 0, width, 26), -kSliderEnd,
                                kSliderEnd, 0, 10);
    bar->setObjectName(name);
    return bar;
}

BlockPanel* Panel(QWidget* parent, const QString& name, const QString& caption, TColor colour,
                  int width, int height) {
    auto* panel = new BlockPanel(caption, colour, parent);
    panel->setObjectName(name);
    panel->setGeometry(0, 0, width, height);
    return panel;
}

QPushButton* Button(QWidget* parent, const QString& caption, int x, int y) {
    return MakeButton(parent, caption, QRect(x, y, 86, 25));
}

}  // namespace

TMainForm::TMainForm(QWidget* parent) : DemoWindow(parent) {
    setWindowTitle(tr("Galdony Demonstration"));
    setFont(PixelFont("Arial", 13));
    SetBackground(this, clMoneyGreen);
    resize(kDesignWidth, kDesignHeight);
    SetProgram("Galdony", firstSeed_);
    UseTimeline(History);
    BuildControlPanel();
    BuildDiagramControls();
    ConnectHandlers();

    UseDesignScale(FitScale(ScreenSize(QSize(1024, 768)).width(), 1024));
    controlWidth_ = ControlBox->width();
    MeasureDiagram();
    SetSmallestClientSize(this, SmallestClientSize());
    // The dialogs, made at their first use, are drawn at the window's scale.
    UseProgramButtons(
        {AboutBtn,
         AboutInfo{tr("Galdony Three Systems Demonstration"), "Galdony", "1.00", "9/15/2008"},
         InstructionBtn, false, ExitBtn});
    setWindowState(Qt::WindowMaximized);
    StartLoop({60, WaitEvents::None, WaitEnd::AtLeast});
    // The diagram with its boxes is the picture; its lower right corner is
    // empty (the environmental variables and disturbances lie further left).
    InstallTools({DiagramBox, Qt::BottomRightCorner, "Galdony",
                  [this] { return ExportCsv(CopyBetweenTicks(Model)); }});
}

// Defined here, where TAboutBox and TInstructForm are complete types; the header only declares
// them for its Later members.
TMainForm::~TMainForm() = default;

void TMainForm::BuildControlPanel() {
    ControlBox = MakeGroupBox(this, tr("Control Panel"), QRect(0, 0, kControlWidth, kDesignHeight));
    ControlBox->setObjectName("ControlBox");
    SetTextColour(ControlBox, clBlack);

    //: Group box title: the buttons for the program itself (Instructions, About, Exit).
    ProgramBox = MakeGroupBox(ControlBox, tr("Program"), QRect(10, 25, 126, 136));
    InstructionBtn = Button(ProgramBox, tr("Instructions"), 20, 25);
    AboutBtn = Button(ProgramBox, tr("About..."), 20, 60);
    //: Button: ends the program.
    ExitBtn = Button(ProgramBox, tr("Exit"), 20, 95);

    //: Group box title: the weights by which the systems sense and affect the
    //: environmental variables.
    WeightsBox = MakeGroupBox(ControlBox, tr("Weights"), QRect(10, 170, 126, 76));
    //: Button in the Weights box: gives every system new random weights (a verb).
    NewWeightsBtn = Button(WeightsBox, tr("Change"), 20, 30);
}

void TMainForm::BuildDiagramControls() {
    DiagramBox = MakeGroupBox(this, tr("Live-Block Diagram"),
                              QRect(kControlWidth, 0, kDesignWidth - kControlWidth, kDesignHeight));
    DiagramBox->setObjectName("DiagramBox");
    SetBackground(DiagramBox, clMoneyGreen);
    // Created first, so every control lies on top of the lines.
    DiagramPaint = new PaintBox(DiagramBox);
    DiagramPaint->setObjectName("DiagramPaint");
    DiagramPaint->setProperty(kOverlayProperty, true);

    QWidget* box = DiagramBox;
    for (int k = 1; k <= 3; ++k) {
        const QString n = QString::number(k);
        RefTrackBars[k] = TrackBar(box, Name(k, "RefTrackBar"), 150);
        //: Caption over system %1's reference slider (also the slider's spoken name).
        RefLabels[k] = Label(box, Name(k, "RefLabel"), tr("Reference %1").arg(n), 73);
        RefLabels[k]->setAlignment(Qt::AlignCenter);
        REdits[k] = Edit(box, Name(k, "REdit"));
        //: Diagram caption, a symbol to keep or adapt: R, the reference signal of
        //: system %1. It stands in a narrow place beside a value box.
        RLabels[k] = Label(box, Name(k, "RLabel"), tr("R%1").arg(n), 20);
        PEdits[k] = Edit(box, Name(k, "PEdit"));
        //: Diagram caption, a symbol to keep or adapt: P, the perceptual signal of
        //: system %1. It stands in a narrow place beside a value box.
        PLabels[k] = Label(box, Name(k, "PLabel"), tr("P%1").arg(n), 20);
        EEdits[k] = Edit(box, Name(k, "EEdit"));
        //: Diagram caption, a symbol to keep or adapt: E, the error signal of
        //: system %1. It stands in a narrow place beside a value box.
        ELabels[k] = Label(box, Name(k, "ELabel"), tr("E%1").arg(n), 20);
        QiEdits[k] = Edit(box, Name(k, "QiEdit"));
        //: Diagram caption, a symbol to keep or adapt: Qi, a system's input quantity.
        //: It stands in a narrow place beside a value box.
        QiLabels[k] = Label(box, Name(k, "QiLabel"), tr("Qi"), 17);
        QoEdits[k] = Edit(box, Name(k, "QoEdit"));
        //: Diagram caption, a symbol to keep or adapt: Qo, a system's output quantity.
        //: It stands in a narrow place beside a value box.
        QoLabels[k] = Label(box, Name(k, "QoLabel"), tr("Qo"), 21);
        for (int j = 1; j <= 3; ++j) {
            const QString v = QString::number(j);
            InWeightEdits[k][j] = Edit(box, Name(k, "In") + v + "Edit");
            OutWeightEdits[k][j] = Edit(box, Name(k, "Out") + v + "Edit");
        }
        //: Name painted on a diagram block, a symbol to keep or adapt: a system's
        //: comparator (reference minus perception gives the error). A short word
        //: or abbreviation in capitals; the block is small.
        CompPanels[k] = Panel(box, Name(k, "CompPanel"), tr("COMP"), kPanelColours[k], 56, 41);
        //: Name painted on a diagram block, a symbol to keep or adapt: a system's
        //: input function (the weighted environmental variables give its
        //: perception). A short word in capitals; the block is small.
        InPanels[k] = Panel(box, Name(k, "InPanel"), tr("INPUT"), kPanelColours[k], 71, 41);
        //: Name painted on a diagram block, a symbol to keep or adapt: a system's
        //: output function (its error gives its output). A short word in
        //: capitals; the block is small.
        OutPanels[k] = Panel(box, Name(k, "OutPanel"), tr("OUTPUT"), kPanelColours[k], 71, 41);
    }
    for (int j = 1; j <= 3; ++j) {
        const QString n = QString::number(j);
        //: Name painted on a diagram block, a symbol to keep or adapt: EV, the
        //: environmental variable %1. The block is very small.
        EVPanels[j] = Panel(box, "EV" + n + "Panel", tr("EV %1").arg(n), clMedGray, 41, 36);
        SetTextColour(EVPanels[j], clBlack);
        EVEdits[j] = Edit(box, "EV" + n + "Edit");
        DTrackBars[j] = TrackBar(box, "D" + n + "TrackBar", 151);
        DEdits[j] = Edit(box, "D" + n + "Edit");
        //: Diagram caption, a symbol to keep or adapt: D, disturbance %1. It stands
        //: in a narrow place beside a value box.
        DLabels[j] = Label(box, "D" + n + "Label", tr("D%1").arg(n), 20);
        //: Caption under the slider of disturbance %1 (also the slider's spoken name).
        DistLabels[j] = Label(box, "Dist" + n + "Label", tr("Disturbance %1").arg(n), 84);
        DistLabels[j]->setAlignment(Qt::AlignCenter);
    }
    NameDiagramControls();
}

void TMainForm::NameDiagramControls() {
    for (int k = 1; k <= 3; ++k) {
        const QString n = QString::number(k);
        NameControl(RefTrackBars[k], tr("Reference %1").arg(n), RefLabels[k]);
        NameControl(REdits[k], tr("Reference signal R%1").arg(n), RLabels[k]);
        NameControl(PEdits[k], tr("Perceptual signal P%1").arg(n), PLabels[k]);
        NameControl(EEdits[k], tr("Error signal E%1").arg(n), ELabels[k]);
        NameControl(QiEdits[k], tr("Input quantity Qi of system %1").arg(n), QiLabels[k]);
        NameControl(QoEdits[k], tr("Output quantity Qo of system %1").arg(n), QoLabels[k]);
        NameControl(DTrackBars[k], tr("Disturbance %1").arg(n), DistLabels[k]);
        NameControl(DEdits[k], tr("Disturbance signal D%1").arg(n), DLabels[k]);
        //: Spoken name of a value box; EV is the diagram's symbol for the variable.
        NameControl(EVEdits[k], tr("Environmental variable EV %1").arg(n));
        for (int j = 1; j <= 3; ++j) {
            const QString v = QString::number(j);
            //: Spoken name of a value box: %1 the system, %2 the environmental variable.
            NameControl(InWeightEdits[k][j], tr("Input weight of system %1 for EV %2").arg(n, v));
            //: Spoken name of a value box: %1 the system, %2 the environmental variable.
            NameControl(OutWeightEdits[k][j], tr("Output weight of system %1 for EV %2").arg(n, v));
        }
    }
}

void TMainForm::ConnectHandlers() {
    // A box shows tenths while its slider moves by hundredths, so the binding
    // has no box of its own: the setter posts the value and writes the box, a
    // screen reader hears the box's text, and a set-up names the slider's
    // value whole ("6.03", not the box's "6.0"), so that it opens at the very
    // position it was saved at.
    using Field = Array1to3<double> Inputs::*;
    const auto add = [this](const std::string& key, QSlider* track, QLineEdit* box, Field field,
                            int k) {
        const auto shown = [](double v) { return Format("%5.1f", v); };
        const auto set = [this, box, field, k, shown](double v) {
            Mailbox.Change([field, k, v](Inputs& in) { (in.*field)[k] = v; });
            ShowInBox(box, shown(v));
        };
        SliderBinding binding{track, SliderValue, set, nullptr, nullptr};
        binding.Speak = [shown](double v) { return shown(v).trimmed(); };
        Controls().AddSlider(key, binding, 0);
    };
    for (int k = 1; k <= 3; ++k)
        add("reference-" + std::to_string(k), RefTrackBars[k], REdits[k], &Inputs::References, k);
    for (int k = 1; k <= 3; ++k)
        add("disturbance-" + std::to_string(k), DTrackBars[k], DEdits[k], &Inputs::Disturbances, k);
    connect(NewWeightsBtn, &QPushButton::clicked, this, &TMainForm::NewWeightsBtnClick);
    //: Spoken name of the block diagram's picture.
    DescribePicture(DiagramPaint, tr("Diagram of the three systems"),
                    [this] { return DiagramDescription(); });
    InstallKeysHelp(this, OwnKeys());
}

}  // namespace galdony
