// The widgets of Dravik's main window, laid out as designed for 1008 x 658:
// the display panel on the left, the 220-pixel control panel on the right.
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "Colors.h"
#include "MainForm.h"
#include "Widgets.h"

namespace dravik {

namespace {

using shell::TColor;

QLabel* ColouredLabel(const QString& text, TColor colour, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    shell::SetTextColour(label, colour);
    return label;
}

// A strip with a white background and one centred line of bold text.
QLabel* WhiteStrip(const QString& text, TColor colour, int height, QWidget* parent) {
    auto* label = ColouredLabel(text, colour, parent);
    label->setFont(shell::PixelFont("Arial", 16, true));
    label->setAlignment(Qt::AlignCenter);
    label->setAutoFillBackground(true);
    shell::SetBackground(label, shell::clWhite);
    label->setFixedHeight(height);
    return label;
}

QFrame* SunkenPanel(QWidget* parent) {
    auto* panel = new QFrame(parent);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setLineWidth(1);
    return panel;
}

}  // namespace

void TMainForm::BuildLayout() {
    setWindowTitle("Dravik Demonstration");
    setFont(shell::PixelFont("Arial", 13));
    resize(1008, 658);

    auto* formLayout = new QHBoxLayout(this);
    formLayout->setContentsMargins(0, 0, 4, 4);
    formLayout->setSpacing(4);
    formLayout->addSpacing(25);

    // Left: banner, pendulum display, graph and its caption.
    DisplayPanel = new QGroupBox("Display Panel", this);
    auto* displayLayout = new QVBoxLayout(DisplayPanel);
    displayLayout->setSpacing(0);
    BannerLabel =
        WhiteStrip("To Change Bob Position Reference, Drag Red Reference Line Using Mouse",
                   shell::clRed, 49, DisplayPanel);
    Display = new shell::PaintBox(DisplayPanel);
    Display->Source = &Pictures.DisplayBitmap;
    Display->setMinimumSize(1, 1);
    auto* graphPanel = SunkenPanel(DisplayPanel);
    graphPanel->setFixedHeight(157);
    auto* graphLayout = new QVBoxLayout(graphPanel);
    graphLayout->setContentsMargins(1, 1, 1, 1);
    GraphDisplay = new shell::PaintBox(graphPanel);
    GraphDisplay->Source = &Pictures.GraphBitmap;
    graphLayout->addWidget(GraphDisplay);
    TimeLabel = WhiteStrip("Position as a Function of Time", shell::clBlack, 30, DisplayPanel);
    displayLayout->addWidget(BannerLabel);
    displayLayout->addWidget(Display, 1);
    displayLayout->addWidget(graphPanel);
    displayLayout->addWidget(TimeLabel);
    formLayout->addWidget(DisplayPanel, 1);

    // Right: program buttons, options, legend.
    ControlPanel = new QGroupBox("Control Panel", this);
    ControlPanel->setFixedWidth(220);
    auto* controlLayout = new QVBoxLayout(ControlPanel);

    ProgramBox = new QGroupBox("Program", ControlPanel);
    auto* programLayout = new QVBoxLayout(ProgramBox);
    AboutBtn = new QPushButton("About ...", ProgramBox);
    ExitBtn = new QPushButton("E&xit", ProgramBox);
    ResetBtn = new QPushButton("&Reset", ProgramBox);
    for (QPushButton* b : {AboutBtn, ExitBtn, ResetBtn}) programLayout->addWidget(b);
    controlLayout->addWidget(ProgramBox);

    OptionsBox = new QGroupBox("Options", ControlPanel);
    auto* optionsLayout = new QVBoxLayout(OptionsBox);
    ControlTogBtn = new QPushButton(" Turn &Control OFF", OptionsBox);
    ForceTogBtn = new QPushButton("Turn &Force ON", OptionsBox);
    optionsLayout->addWidget(ControlTogBtn);
    optionsLayout->addWidget(ForceTogBtn);
    auto* impulsePanel = SunkenPanel(OptionsBox);
    auto* impulseLayout = new QVBoxLayout(impulsePanel);
    ImpulseLabel = ColouredLabel("Impulse Length", shell::clRed, impulsePanel);
    ImpulseLabel->setAlignment(Qt::AlignCenter);
    SpinEditImpL = new QSpinBox(impulsePanel);
    SpinEditImpL->setRange(100, 3000);
    SpinEditImpL->setSingleStep(100);
    SpinEditImpL->setValue(Model.ImpulseLength);
    ImpulseBtn = new QPushButton("Deliver &Impulse", impulsePanel);
    impulseLayout->addWidget(ImpulseLabel);
    impulseLayout->addWidget(SpinEditImpL);
    impulseLayout->addWidget(ImpulseBtn);
    optionsLayout->addWidget(impulsePanel);
    controlLayout->addWidget(OptionsBox);

    LegendLabel = ColouredLabel("Graph Legend", shell::clRed, ControlPanel);
    LegendLabel->setAlignment(Qt::AlignCenter);
    controlLayout->addWidget(LegendLabel);
    auto* legendPanel = SunkenPanel(ControlPanel);
    auto* legendLayout = new QVBoxLayout(legendPanel);
    LegendRefLabel = ColouredLabel("Bob Position Reference", shell::clRed, legendPanel);
    LegendBobLabel = ColouredLabel("Bob Position", shell::clGreen, legendPanel);
    LegendCartLabel = ColouredLabel("Cart Position", shell::clNavy, legendPanel);
    for (QLabel* l : {LegendRefLabel, LegendBobLabel, LegendCartLabel}) legendLayout->addWidget(l);
    controlLayout->addWidget(legendPanel);
    controlLayout->addStretch(1);
    formLayout->addWidget(ControlPanel);
}

}  // namespace dravik
