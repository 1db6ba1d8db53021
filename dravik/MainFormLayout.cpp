// The widgets of Dravik's main window, designed for 1008 x 658 on a 1280 x 800
// screen: the display panel on the left, the 220-pixel control panel on the
// right, docked to the client size by DockPanels at the design scale.
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

#include "Colors.h"
#include "Controls.h"
#include "DesignScale.h"
#include "Dock.h"
#include "FinalSize.h"
#include "MainForm.h"
#include "Rounding.h"
#include "Widgets.h"

namespace dravik {

namespace {

using shell::TColor;

// Docked sizes, in pixels.
constexpr int kLeftSpace = 25;         // empty strip left of the display panel
constexpr int kGap = 4;                // between the panels and along the right and bottom edges
constexpr int kControlWidth = 220;     // the control panel
constexpr int kBannerHeight = 49;      // the white banner over the pendulum
constexpr int kGraphHeight = 157;      // the sunken panel of the time graph
constexpr int kCaptionHeight = 30;     // the white strip under the graph
constexpr int kDisplayMinWidth = 340;  // the track 0.85 m either side of the middle
constexpr int kGraphFrame = 1;         // between the graph panel's frame and its paint box

// The room a group box's frame and title take, and the margin its contents keep inside it.
QMargins InsideMargins(QGroupBox* box) {
    QStyle* style = box->style();
    return box->contentsMargins() +
           QMargins(style->pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, box),
                    style->pixelMetric(QStyle::PM_LayoutTopMargin, nullptr, box),
                    style->pixelMetric(QStyle::PM_LayoutRightMargin, nullptr, box),
                    style->pixelMetric(QStyle::PM_LayoutBottomMargin, nullptr, box));
}

// The smallest height of the pendulum's picture at `scale` that shows the
// pendulum standing upright on its track whole, and the reference tick above
// it, with the track at either of its offsets below the middle: above the
// track the rod, the bob's circle and the pen, and the tick with its pen and
// its clearance (highest with the smaller offset of the first layout); below
// it the track line and the pen (lowest with the larger offset after a
// resize).
int DisplayMinHeight(double scale) {
    const auto scaled = [scale](int designed) { return shell::Scaled(designed, scale); };
    const int pen = scaled(2), tickPen = scaled(3);  // the tick's and the bob's
    const int tick = scaled(PendulumDisplay::kTickLength) + 2 * tickPen + scaled(3);
    const int aboveTrack = shell::ToPixel(PixelsPerMetre * scale * RodLength) +
                           scaled(PendulumDisplay::kCircleSize / 2) + tickPen + tick;
    const int belowTrack = scaled(7) + pen;
    return std::max(2 * (aboveTrack - scaled(PendulumDisplay::kFirstTrackOffset)),
                    2 * (scaled(PendulumDisplay::kResizeTrackOffset) + belowTrack));
}

// The narrowest width at which `label`'s text breaks into lines that fit
// `height`.
int NarrowestWidth(const QLabel* label, int height) {
    const QFontMetrics metrics(label->font());
    const QString text = label->text();
    int narrow = 1, wide = metrics.horizontalAdvance(text) + 1;
    while (narrow < wide) {
        const int width = (narrow + wide) / 2;
        const QRect lines =
            metrics.boundingRect(QRect(0, 0, width, 10 * height), Qt::TextWordWrap, text);
        if (lines.width() <= width && lines.height() <= height)
            wide = width;
        else
            narrow = width + 1;
    }
    return wide;
}

// Placed by its layout or docked: the geometry given here is replaced.
QLabel* ColouredLabel(const QString& text, TColor colour, QWidget* parent) {
    QLabel* label = shell::MakeLabel(parent, text, QRect());
    shell::SetTextColour(label, colour);
    return label;
}

// A strip with a white background and one centred line of bold text.
QLabel* WhiteStrip(const QString& text, TColor colour, QWidget* parent) {
    auto* label = ColouredLabel(text, colour, parent);
    label->setFont(shell::PixelFont("Arial", 16, true));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);  // one line where it fits, else as many as its strip holds
    label->setAutoFillBackground(true);
    shell::SetBackground(label, shell::clWhite);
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
    setWindowTitle(tr("Dravik Demonstration"));
    setFont(shell::PixelFont("Arial", 13));
    resize(1008, 658);

    // Left: banner, pendulum display, graph and its caption.
    // Every widget below is placed by a layout or docked (DockPanels): the
    // factories' geometry is replaced.
    const QRect placed;
    DisplayPanel = shell::MakeGroupBox(this, tr("Display Panel"), placed);
    BannerLabel =
        WhiteStrip(tr("To Change Bob Position Reference, Drag Red Reference Line Using Mouse"),
                   shell::clRed, DisplayPanel);
    Display = new shell::PaintBox(DisplayPanel);
    Display->Source = &Pictures.DisplayBitmap;
    GraphPanel = SunkenPanel(DisplayPanel);
    GraphDisplay = new shell::PaintBox(GraphPanel);
    GraphDisplay->Source = &Pictures.GraphBitmap;
    //: caption under the time graph of the three positions
    TimeLabel = WhiteStrip(tr("Position as a Function of Time"), shell::clBlack, DisplayPanel);

    // Right: program buttons, options, legend.
    ControlPanel = shell::MakeGroupBox(this, tr("Control Panel"), placed);
    auto* controlLayout = new QVBoxLayout(ControlPanel);

    //: group box of the About, Exit and Reset buttons
    ProgramBox = shell::MakeGroupBox(ControlPanel, tr("Program"), placed);
    auto* programLayout = new QVBoxLayout(ProgramBox);
    //: button: opens the About window
    AboutBtn = shell::MakeButton(ProgramBox, tr("About ..."), placed);
    //: button: ends the program
    ExitBtn = shell::MakeButton(ProgramBox, tr("E&xit"), placed);
    //: button: the pendulum back to its start
    ResetBtn = shell::MakeButton(ProgramBox, tr("&Reset"), placed);
    for (QPushButton* b : {AboutBtn, ExitBtn, ResetBtn}) programLayout->addWidget(b);
    controlLayout->addWidget(ProgramBox);

    //: group box of the control, force and impulse buttons
    OptionsBox = shell::MakeGroupBox(ControlPanel, tr("Options"), placed);
    auto* optionsLayout = new QVBoxLayout(OptionsBox);
    // Their captions follow the switches' states (ShowStartButtons).
    ControlTogBtn = shell::MakeButton(OptionsBox, QString(), placed);
    ForceTogBtn = shell::MakeButton(OptionsBox, QString(), placed);
    optionsLayout->addWidget(ControlTogBtn);
    optionsLayout->addWidget(ForceTogBtn);
    ImpulsePanel = SunkenPanel(OptionsBox);
    auto* impulsePanel = ImpulsePanel;
    auto* impulseLayout = new QVBoxLayout(impulsePanel);
    //: caption of the spin box: how many steps an impulse on the bob lasts
    ImpulseLabel = ColouredLabel(tr("Impulse Length"), shell::clRed, impulsePanel);
    ImpulseLabel->setAlignment(Qt::AlignCenter);
    SpinEditImpL = new QSpinBox(impulsePanel);
    SpinEditImpL->setRange(100, 3000);
    SpinEditImpL->setSingleStep(100);
    SpinEditImpL->setValue(Inputs{}.ImpulseLength);
    ImpulseBtn = shell::MakeButton(impulsePanel, tr("Deliver &Impulse"), placed);
    impulseLayout->addWidget(ImpulseLabel);
    impulseLayout->addWidget(SpinEditImpL);
    impulseLayout->addWidget(ImpulseBtn);
    optionsLayout->addWidget(impulsePanel);
    controlLayout->addWidget(OptionsBox);

    //: caption over the three coloured names of the time graph's traces
    LegendLabel = ColouredLabel(tr("Graph Legend"), shell::clRed, ControlPanel);
    LegendLabel->setAlignment(Qt::AlignCenter);
    controlLayout->addWidget(LegendLabel);
    LegendPanel = SunkenPanel(ControlPanel);
    auto* legendPanel = LegendPanel;
    auto* legendLayout = new QVBoxLayout(legendPanel);
    LegendRefLabel = ColouredLabel(tr("Bob Position Reference"), shell::clRed, legendPanel);
    LegendBobLabel = ColouredLabel(tr("Bob Position"), shell::clGreen, legendPanel);
    LegendCartLabel = ColouredLabel(tr("Cart Position"), shell::clNavy, legendPanel);
    for (QLabel* l : {LegendRefLabel, LegendBobLabel, LegendCartLabel}) legendLayout->addWidget(l);
    controlLayout->addWidget(legendPanel);
    controlLayout->addStretch(1);
}

int TMainForm::Scaled(int designed) const {
    return shell::Scaled(designed, DesignScale());
}

int TMainForm::ControlWidth() const {
    // Its designed width, or what its scaled column of controls needs.
    return std::max(Scaled(kControlWidth), ControlPanel->minimumSizeHint().width());
}

QSize TMainForm::SmallestClientSize() const {
    // No smaller than shows the banner's text, the pendulum upright on its
    // track with the tick above it, the graph and its caption, and the
    // control panel's column whole.
    const QMargins inside = InsideMargins(DisplayPanel);
    const int bannerHeight = Scaled(kBannerHeight), captionHeight = Scaled(kCaptionHeight);
    const int displayWidth =
        inside.left() +
        std::max({Scaled(kDisplayMinWidth), NarrowestWidth(BannerLabel, bannerHeight),
                  NarrowestWidth(TimeLabel, captionHeight)}) +
        inside.right();
    const int displayHeight = inside.top() + bannerHeight + DisplayMinHeight(DesignScale()) +
                              Scaled(kGraphHeight) + captionHeight + inside.bottom();
    const int gap = Scaled(kGap);
    return QSize(Scaled(kLeftSpace) + displayWidth + gap + ControlWidth() + gap,
                 std::max(displayHeight, ControlPanel->minimumSizeHint().height()) + gap);
}

void TMainForm::ScaleFrameLines() {
    for (QFrame* panel : {GraphPanel, ImpulsePanel, LegendPanel}) panel->setLineWidth(Scaled(1));
}

void TMainForm::DockPanels() {
    const int gap = Scaled(kGap);
    shell::Dock client(rect().adjusted(0, 0, -gap, -gap));
    client.Left(Scaled(kLeftSpace));
    client.Right(ControlPanel, ControlWidth());
    client.Right(gap);
    client.Fill(DisplayPanel);

    shell::Dock display(DisplayPanel->rect() - InsideMargins(DisplayPanel));
    display.Top(BannerLabel, Scaled(kBannerHeight));
    display.Bottom(TimeLabel, Scaled(kCaptionHeight));
    display.Bottom(GraphPanel, Scaled(kGraphHeight));
    display.Fill(Display);

    const int f = Scaled(kGraphFrame);
    shell::Dock(GraphPanel->contentsRect() - QMargins(f, f, f, f)).Fill(GraphDisplay);
}

}  // namespace dravik
