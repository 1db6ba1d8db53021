/*
 * Runs the main window, joining the sliders, the model and the plots. The constructor builds and
 * scales the widgets; FirstCallSetup later sets the defaults, arranges the panels and paints empty
 * plots. From then on each tick simulates the whole step response with the current slider values
 * and redraws it, while the Bode plots change only on their button or a reset. Resizing docks the
 * boxes again and, once the plots have been arranged, gives the model the new plot width.
 */
#include "MainForm.h"

#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <algorithm>

#include "AboutBox.h"
#include "BodePlots.h"
#include "Canvas.h"
#include "Controls.h"
#include "Dock.h"
#include "Export.h"
#include "FinalSize.h"
#include "InstructForm.h"
#include "LoadPicture.h"
#include "NumberFormat.h"
#include "TimePlot.h"
#include "Widgets.h"

namespace fenwold {

void ProportionalImage::paintEvent(QPaintEvent*) {
    if (Picture.isNull() || width() <= 0 || height() <= 0) return;
    // The proportions are kept, so comparing widths alone tells whether the fitted size is a
    // reduction; a picture smaller than the widget is shown at its own size. A 400 x 300 picture
    // in a 200 x 200 widget is drawn 200 x 150, starting at (0, 25).
    const QSize size = Picture.size().scaled(this->size(), Qt::KeepAspectRatio);
    const QSize shown = size.width() < Picture.width() ? size : Picture.size();
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(
        QRect(QPoint((width() - shown.width()) / 2, (height() - shown.height()) / 2), shown),
        Picture);
}

TMainForm::TMainForm(QWidget* parent) : shell::DemoWindow(parent) {
    setWindowTitle("Fenwold");
    setFont(shell::PixelFont("Arial", 13));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, shell::Q(shell::clMoneyGreen));
    setPalette(palette);
    setAutoFillBackground(true);
    // A hidden widget gets its resize event only when it is shown, so DockPanels does not run here
    // while the boxes are still null.
    resize(790, 536);

    BuildControlPanel();
    MainPanel = new QWidget(this);
    MainPanel->setGeometry(225, 0, 565, 536);
    BuildTimePlotBox();
    BuildBodePlotsBox();
    DiagramImage->Picture = LoadDiagramPicture();

    BindSliders();
    DescribeForScreenReaders();
    connect(BodeUpDateBtn, &QPushButton::clicked, this, &TMainForm::BodeUpDateBtnClick);
    connect(InstructionBtn, &QPushButton::clicked, this, &TMainForm::InstructionBtnClick);
    connect(AboutBtn, &QPushButton::clicked, this, &TMainForm::AboutBtnClick);
    connect(ExitBtn, &QPushButton::clicked, this, &TMainForm::ExitBtnClick);

    // At creation: the design scaled by screen height / 768, opened maximized;
    // the model starts with the load at rest.
    const int screenHeight = shell::ScreenSize(QSize(1024, 768)).height();
    shell::ScaleToScreen(this, screenHeight, 768);
    // Read after scaling, since DockPanels keeps these two sizes fixed whatever the window's size.
    // SmallestClientSize uses them too, so it must be called after they are set.
    controlWidth_ = ControlBox->width();
    timePlotHeight_ = TimePlotBox->height();
    shell::SetSmallestClientSize(this, SmallestClientSize());
    setWindowState(windowState() | Qt::WindowMaximized);
    // Through BodeFontPixels 10 points become 13 pixels and 8 points 11.
    bodeFontSize_ = screenHeight >= 700 ? 10 : 8;

    InstructForm.MakeWith([this] { return new shell::TInstructForm(this); });
    AboutBox.MakeWith([this] {
        return new shell::TAboutBox(
            shell::AboutInfo{"Fenwold Demonstration", "Fenwold", "1.00", "7/13/2008"}, this);
    });
    // Input is handled inside the wait, so controls answer at once rather than
    // up to a quarter second later.
    StartLoop({4, shell::WaitEvents::Inside, shell::WaitEnd::Greater});
    // The time plot with its key is the picture; the traces end at the target,
    // well below the box's top right corner.
    InstallTools(
        {TimePlotBox, Qt::TopRightCorner, "Fenwold", [this] { return ExportCsv(model_); }});
}

void TMainForm::resizeEvent(QResizeEvent* event) {
    shell::DemoWindow::resizeEvent(event);
    DockPanels();
}

void TMainForm::DockPanels() {
    shell::Dock client(rect());
    client.Left(ControlBox, controlWidth_);
    client.Fill(MainPanel);
    // MainPanel has its new size only after Fill, so the inner docking has to come second.
    shell::Dock main(MainPanel->size());
    main.Top(TimePlotBox, timePlotHeight_);
    main.Fill(BodePlotsBox);
    if (plotsArranged_) ArrangePlots();
}

QSize TMainForm::SmallestClientSize() const {
    const int margin = BodeUpDateBtn->x();
    const int bodeWidth = BodePaint[0]->width();
    // At this width the even spacing of the Bode panels is one margin.
    const int bodeRow = 3 * bodeWidth + 4 * margin;
    // Left of the time plot stands whatever lies before the panel's x; the plot itself may shrink
    // to one Bode panel's width.
    const int plotRow = TimePlotPanel->x() + BodePanel[0]->width() + margin;
    const int bodeBottom = BodePanel[0]->y() + BodePanel[0]->height() + margin;
    // The picture panel is made square at the first call.
    const int controlBottom = DiagramPanel->y() + DiagramPanel->width() + margin;
    // The control panel and the main panel stand side by side, so their widths add up, while the
    // height is that of the taller one.
    return {controlWidth_ + std::max(bodeRow, plotRow),
            std::max(controlBottom, timePlotHeight_ + bodeBottom)};
}

// Each binding joins a slider, the scaling of its position, the setter for the scaled value, the
// box that shows it and the text format. The setters capture the window and reach model_ through
// it, so they still write to the right place after ResetToStart assigns a new model.
void TMainForm::BindSliders() {
    const auto oneDecimal = [](double v) { return shell::Format("%5.1f", v); };
    Sliders.Add({PosGainTrack, PositionGainAt, [this](double v) { SetPositionGain(model_, v); },
                 PosGainEdit, oneDecimal});
    Sliders.Add({VelGainTrack, VelocityGainAt, [this](double v) { SetVelocityGain(model_, v); },
                 VelGainEdit, oneDecimal});
    Sliders.Add({MassTrack, LoadMassAt, [this](double v) { SetLoadMass(model_, v); }, MassEdit,
                 oneDecimal});
    Sliders.Add({SpringTrack, SpringAt, [this](double v) { SetSpring(model_, v); }, SpringEdit,
                 oneDecimal});
    Sliders.Add({DampingTrack, DampingAt, [this](double v) { SetDamping(model_, v); }, DampingEdit,
                 oneDecimal});
    Sliders.Add({TargetTrack, TargetSettingAt, [this](double v) { SetTargetSetting(model_, v); },
                 TargetPosEdit, [](double v) { return shell::Format("%5.0f", v); },
                 [](double v) { return tr("Target %1").arg(shell::Format("%.0f", v)); }});
}

// The positions are slider steps, not model values: 15 gives a position gain of 1.5, 12 a velocity
// gain of 60, and -20 a target of 100, because that scaling is -5 per step.
void TMainForm::SetDefaults() {
    // Each slider to its start position, applied whether or not it moved.
    Sliders.MoveTo(PosGainTrack, 15);
    Sliders.MoveTo(VelGainTrack, 12);
    Sliders.MoveTo(MassTrack, 0);
    Sliders.MoveTo(SpringTrack, 0);
    Sliders.MoveTo(DampingTrack, 0);
    Sliders.MoveTo(TargetTrack, -20);
    // The step time comes from here and from no slider, so a freshly assigned model needs this
    // call before it runs.
    SetFixedValues(model_);
}

void TMainForm::ArrangePanels() {
    DiagramPanel->resize(DiagramPanel->width(), DiagramPanel->width());
    DiagramImage->setGeometry(DiagramPanel->contentsRect());
    // The flag is still false during this call, so ArrangePlots returns before painting;
    // ShowEmptyPlots does the first painting.
    ArrangePlots();
    plotsArranged_ = true;
}

void TMainForm::ArrangePlots() {
    // What the three plots leave free is split into four equal gaps, two outer and two inner. With
    // a box 565 wide and plots of 160 the gap is 85 / 4 = 21, the remainder staying at the right.
    const int gap = (BodePlotsBox->width() - 3 * BodePaint[0]->width()) / 4;
    BodePanel[0]->move(gap, BodePanel[0]->y());
    BodePanel[1]->move(BodePanel[0]->width() + 2 * gap, BodePanel[1]->y());
    BodePanel[2]->move(BodePanel[1]->x() + BodePanel[1]->width() + gap, BodePanel[2]->y());
    for (int k = 0; k < 3; ++k) BodeLabel[k]->move(BodePanel[k]->x(), BodeLabel[k]->y());
    // The same gap is left to the right of the time plot, so its edge lines up with the Bode
    // panels below, give or take the rounding.
    TimePlotPanel->resize(TimePlotBox->width() - TimePlotPanel->x() - gap, TimePlotPanel->height());
    TimePlotPaint->setGeometry(TimePlotPanel->contentsRect());
    TimePlotPaint->SizePictureToBox();
    for (shell::PaintBox* box : BodePaint) box->SizePictureToBox();
    const QImage& plot = TimePlotPaint->Picture;
    // The run gets one column per logical pixel of the picture, so the picture must be sized
    // first. A null picture gives 0 columns, and Tick then does nothing.
    SetPlotColumns(model_, plot.isNull() ? 0 : shell::LogicalSize(plot).width());
    if (!plotsArranged_) return;
    // A new size: the latest run (if any) at once, the next tick at the new width.
    if (model_.Run.empty())
        TimePlotPaint->Picture.fill(shell::Q(shell::clCream));
    else
        DrawTimePlot(model_.Run, TimePlotPaint->Picture);
    TimePlotPaint->update();
}

// ArrangePanels has to come before ShowEmptyPlots, which paints into the pictures it sizes.
void TMainForm::FirstCallSetup() {
    SetDefaults();
    ArrangePanels();
    ShowEmptyPlots();
}

void TMainForm::ShowEmptyPlots() {
    for (shell::PaintBox* box : BodePaint) {
        DrawBodeAxes(box->Picture, BodeFontPixels());
        box->update();
    }
    // Until the first run the time plot shows an empty cream panel.
    TimePlotPaint->Picture.fill(shell::Q(shell::clCream));
    TimePlotPaint->update();
}

void TMainForm::ResetToStart() {
    if (LoopState() == 0) return;            // nothing has started yet
    const int columns = model_.PlotColumns;  // the layout stays
    // This also clears the column count, and with 0 columns no tick would run until the next
    // resize, so the saved width is put back. SetDefaults must follow, or the new model would lack
    // the sliders' values.
    model_ = FenwoldModel{};
    SetPlotColumns(model_, columns);
    SetDefaults();
    ShowEmptyPlots();
}

void TMainForm::SimulationTick() {
    Tick(model_);
    DrawTimePlot(model_.Run, TimePlotPaint->Picture);
    TimePlotPaint->update();
}

void TMainForm::BodeUpDateBtnClick() {
    // The load state this leaves behind does not disturb the time plot, as every run starts again
    // from rest and zero force.
    MeasureBode(model_);
    // The pictures are in the order of kBodeCases: proportional, single-integral, double-integral.
    DrawBodePlots({&BodePaint[0]->Picture, &BodePaint[1]->Picture, &BodePaint[2]->Picture},
                  model_.Bode, BodeFontPixels());
    // Drawing changes only the images; update() makes the boxes show them.
    for (shell::PaintBox* box : BodePaint) box->update();
}

void TMainForm::InstructionBtnClick() {
    InstructForm->ShowInstructions();
}

void TMainForm::AboutBtnClick() {
    AboutBox->ShowCentred();
}

void TMainForm::ExitBtnClick() {
    QApplication::quit();
}

}  // namespace fenwold
