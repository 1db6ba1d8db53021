// Construction of Galdony's window: every control at its designed size, before
// the window is scaled to the screen. The diagram controls get their places
// later, from the diagram box's final size (ArrangeDiagram).
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSlider>

#include "AboutBox.h"
#include "Accessibility.h"
#include "BlockPanel.h"
#include "Controls.h"
#include "Export.h"
#include "FinalSize.h"
#include "InstructForm.h"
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

// The Qt parent owns the box, as it does the controls made by the helpers below, so the form's
// plain pointers are never deleted by hand.
QLineEdit* Edit(QWidget* parent, const QString& name) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setGeometry(0, 0, 41, 24);
    edit->setTextMargins(0, 0, 0, 0);
    // A value box: read-only and passed over by Tab.
    edit->setReadOnly(true);
    edit->setFocusPolicy(Qt::NoFocus);
    KeepTextInView(edit);
    return edit;
}

QLabel* Label(QWidget* parent, const QString& name, const QString& text, int width) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(0, 0, width, 20);
    return label;
}

QSlider* TrackBar(QWidget* parent, const QString& name, int width) {
    auto* bar = new QSlider(Qt::Horizontal, parent);
    bar->setObjectName(name);
    // Positions are whole hundredths, because a QSlider holds only integers: position 250 becomes
    // 2.5 through SliderValue.
    bar->setRange(-kSliderEnd, kSliderEnd);
    // One arrow key press moves one position, 0.01. The page step is not set and so keeps Qt's
    // default of 10, which is 0.10.
    bar->setSingleStep(1);
    bar->setValue(0);
    bar->setTickPosition(QSlider::NoTicks);
    bar->setGeometry(0, 0, width, 26);
    return bar;
}

BlockPanel* Panel(QWidget* parent, const QString& name, const QString& caption, TColor colour,
                  int width, int height) {
    auto* panel = new BlockPanel(caption, colour, parent);
    panel->setObjectName(name);
    panel->setGeometry(0, 0, width, height);
    return panel;
}

// The position is relative to the enclosing group. In a group 126 wide, an x of 20 centres the
// button: 20 + 86 + 20.
QPushButton* Button(QWidget* parent, const QString& caption, int x, int y) {
    auto* button = new QPushButton(caption, parent);
    button->setGeometry(x, y, 86, 25);
    return button;
}

}  // namespace

// The order is build, scale, measure, then start the loop: the scaling has to find the controls
// already made, and the measurements have to find them scaled.
TMainForm::TMainForm(QWidget* parent) : DemoWindow(parent) {
    setWindowTitle("Galdony Demonstration");
    setFont(PixelFont("Arial", 13));
    SetBackground(this, clMoneyGreen);
    resize(kDesignWidth, kDesignHeight);
    BuildControlPanel();
    BuildDiagramControls();
    // The slider bindings store pointers to the sliders and boxes, so both build methods must have
    // run.
    ConnectHandlers();

    ScaleToScreen(this, ScreenSize(QSize(1024, 768)).width(), 1024);
    // Taken after the scaling because DockPanels gives the panel this width at every resize;
    // kControlWidth would bring back the unscaled one.
    controlWidth_ = ControlBox->width();
    // The limit depends on the controls' scaled sizes, so it cannot be set earlier.
    SetSmallestClientSize(this, SmallestClientSize());
    // The dialogs keep their own designed sizes, so they come after the scaling.
    AboutBox.MakeWith([this] {
        return new TAboutBox(
            AboutInfo{"Galdony Three Systems Demonstration", "Galdony", "1.00", "9/15/2008"}, this);
    });
    InstructForm.MakeWith([this] { return new TInstructForm(this); });
    setWindowState(Qt::WindowMaximized);
    // The rate of 60 belongs with Dt, 1/60 s, and with the record's 3600 rows. Changing it alone
    // would make simulated time run at another pace than the clock, and the record would no longer
    // span a minute.
    StartLoop({60, WaitEvents::None, WaitEnd::AtLeast});
    // The diagram with its boxes is the picture; its lower right corner is
    // empty (the environmental variables and disturbances lie further left).
    InstallTools(
        {DiagramBox, Qt::BottomRightCorner, "Galdony", [this] { return ExportCsv(Model); }});
}

// Defined here, where TAboutBox and TInstructForm are complete types; the header only declares
// them for its Later members.
TMainForm::~TMainForm() = default;

void TMainForm::BuildControlPanel() {
    ControlBox = new QGroupBox("Control Panel", this);
    ControlBox->setObjectName("ControlBox");
    ControlBox->setGeometry(0, 0, kControlWidth, kDesignHeight);
    SetTextColour(ControlBox, clBlack);

    ProgramBox = new QGroupBox("Program", ControlBox);
    // Groups 126 wide at x 10 leave a margin of 10 on both sides of the panel's 146.
    ProgramBox->setGeometry(10, 25, 126, 136);
    // The three buttons stand 35 apart: a height of 25 and a gap of 10.
    InstructionBtn = Button(ProgramBox, "Instructions", 20, 25);
    AboutBtn = Button(ProgramBox, "About...", 20, 60);
    ExitBtn = Button(ProgramBox, "Exit", 20, 95);

    WeightsBox = new QGroupBox("Weights", ControlBox);
    // The Program group ends at 25 + 136 = 161, which leaves a gap of 9 above this one.
    WeightsBox->setGeometry(10, 170, 126, 76);
    NewWeightsBtn = Button(WeightsBox, "Change", 20, 30);
}

// Qt's default Tab order follows creation. As the value boxes take no focus, Tab meets the three
// reference sliders first and then the three disturbance sliders.
void TMainForm::BuildDiagramControls() {
    DiagramBox = new QGroupBox("Live-Block Diagram", this);
    DiagramBox->setObjectName("DiagramBox");
    // Only a starting geometry; DockPanels replaces it.
    DiagramBox->setGeometry(kControlWidth, 0, kDesignWidth - kControlWidth, kDesignHeight);
    SetBackground(DiagramBox, clMoneyGreen);
    // Created first, so every control lies on top of the lines.
    DiagramPaint = new PaintBox(DiagramBox);
    DiagramPaint->setObjectName("DiagramPaint");

    QWidget* box = DiagramBox;
    for (int k = 1; k <= 3; ++k) {
        const QString n = QString::number(k);
        RefTrackBars[k] = TrackBar(box, Name(k, "RefTrackBar"), 150);
        RefLabels[k] = Label(box, Name(k, "RefLabel"), "Reference " + n, 73);
        RefLabels[k]->setAlignment(Qt::AlignCenter);
        REdits[k] = Edit(box, Name(k, "REdit"));
        RLabels[k] = Label(box, Name(k, "RLabel"), "R" + n, 20);
        PEdits[k] = Edit(box, Name(k, "PEdit"));
        PLabels[k] = Label(box, Name(k, "PLabel"), "P" + n, 20);
        EEdits[k] = Edit(box, Name(k, "EEdit"));
        ELabels[k] = Label(box, Name(k, "ELabel"), "E" + n, 20);
        QiEdits[k] = Edit(box, Name(k, "QiEdit"));
        QiLabels[k] = Label(box, Name(k, "QiLabel"), "Qi", 17);
        QoEdits[k] = Edit(box, Name(k, "QoEdit"));
        QoLabels[k] = Label(box, Name(k, "QoLabel"), "Qo", 21);
        for (int j = 1; j <= 3; ++j) {
            const QString v = QString::number(j);
            // For system 1 and variable 2 this gives the name "YIn2Edit".
            InWeightEdits[k][j] = Edit(box, Name(k, "In") + v + "Edit");
            OutWeightEdits[k][j] = Edit(box, Name(k, "Out") + v + "Edit");
        }
        CompPanels[k] = Panel(box, Name(k, "CompPanel"), "COMP", kPanelColours[k], 56, 41);
        InPanels[k] = Panel(box, Name(k, "InPanel"), "INPUT", kPanelColours[k], 71, 41);
        OutPanels[k] = Panel(box, Name(k, "OutPanel"), "OUTPUT", kPanelColours[k], 71, 41);
    }
    for (int j = 1; j <= 3; ++j) {
        const QString n = QString::number(j);
        // Variables are shared by the systems, so their control names carry a number instead of a
        // colour prefix.
        EVPanels[j] = Panel(box, "EV" + n + "Panel", "EV " + n, clMedGray, 41, 36);
        SetTextColour(EVPanels[j], clBlack);
        EVEdits[j] = Edit(box, "EV" + n + "Edit");
        // Disturbance j acts on the input of system j, not on variable j, although its controls
        // are made in this loop.
        DTrackBars[j] = TrackBar(box, "D" + n + "TrackBar", 151);
        DEdits[j] = Edit(box, "D" + n + "Edit");
        DLabels[j] = Label(box, "D" + n + "Label", "D" + n, 20);
        DistLabels[j] = Label(box, "Dist" + n + "Label", "Disturbance " + n, 84);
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
        // This box and the weight boxes below have no caption label, so they are given a name
        // only.
        NameControl(EVEdits[k], tr("Environmental variable EV %1").arg(n));
        for (int j = 1; j <= 3; ++j) {
            const QString v = QString::number(j);
            // The first string fills %1 and the second %2: k = 2 and j = 3 give "Input weight of
            // system 2 for EV 3".
            NameControl(InWeightEdits[k][j], tr("Input weight of system %1 for EV %2").arg(n, v));
            NameControl(OutWeightEdits[k][j], tr("Output weight of system %1 for EV %2").arg(n, v));
        }
    }
}

void TMainForm::ConnectHandlers() {
    auto shown = [](double v) { return Format("%5.1f", v); };
    for (int k = 1; k <= 3; ++k) {
        // The setter captures k by value because it is called long after the loop has ended.
        // Moving the third slider to -250 gives -2.5, calls SetReference(3, -2.5) and shows "
        // -2.5" in the R3 box.
        Sliders.Add({RefTrackBars[k], SliderValue,
                     [this, k](double r) { Model.SetReference(k, r); }, REdits[k], shown});
        Sliders.Add({DTrackBars[k], SliderValue,
                     [this, k](double d) { Model.SetDisturbance(k, d); }, DEdits[k], shown});
    }
    connect(NewWeightsBtn, &QPushButton::clicked, this, &TMainForm::NewWeightsBtnClick);
    connect(InstructionBtn, &QPushButton::clicked, this, &TMainForm::InstructionBtnClick);
    connect(AboutBtn, &QPushButton::clicked, this, &TMainForm::AboutBtnClick);
    connect(ExitBtn, &QPushButton::clicked, this, &TMainForm::ExitBtnClick);
    // Passing a function instead of a text lets the description be made from the signals as they
    // stand when it is called.
    DescribePicture(DiagramPaint, tr("Diagram of the three systems"),
                    [this] { return DiagramDescription(); });
    InstallKeysHelp(this, OwnKeys());
}

}  // namespace galdony
