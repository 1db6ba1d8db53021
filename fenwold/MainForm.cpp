#include "MainForm.h"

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

#include "BodePlots.h"
#include "Canvas.h"
#include "Controls.h"
#include "DesignScale.h"
#include "Dock.h"
#include "Export.h"
#include "FinalSize.h"
#include "FirstDifference.h"
#include "LoadPicture.h"
#include "NumberFormat.h"
#include "TimePlot.h"
#include "Widgets.h"

namespace fenwold {

void ProportionalImage::paintEvent(QPaintEvent*) {
    if (Picture.isNull() || width() <= 0 || height() <= 0) return;
    // The drawing at the design's scale, or smaller where the room is less.
    const double scale = shell::DesignScaleOf(this);
    const QSize designed(shell::Scaled(Picture.width(), scale),
                         shell::Scaled(Picture.height(), scale));
    const QSize size = Picture.size().scaled(this->size(), Qt::KeepAspectRatio);
    const QSize shown = size.width() < designed.width() ? size : designed;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRect target(QPoint((width() - shown.width()) / 2, (height() - shown.height()) / 2),
                       shown);
    painter.drawImage(target, Picture);
    if (!DrawOver) return;
    painter.translate(target.topLeft());
    painter.scale(double(shown.width()) / Picture.width(),
                  double(shown.height()) / Picture.height());
    DrawOver(painter);
}

TMainForm::TMainForm(QWidget* parent) : shell::DemoWindow(parent) {
    SetProgram("Fenwold", 0);  // no randomness
    setWindowTitle("Fenwold");
    setFont(shell::PixelFont("Arial", 13));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, shell::Q(shell::clMoneyGreen));
    setPalette(palette);
    setAutoFillBackground(true);
    resize(790, 536);

    BuildControlPanel();
    MainPanel = new QWidget(this);
    MainPanel->setGeometry(225, 0, 565, 536);
    BuildTimePlotBox();
    BuildBodePlotsBox();
    DiagramImage->Picture = LoadDiagramPicture();
    DiagramImage->DrawOver = DrawLoadWords;

    BindSliders();
    UseTimeline(History);
    DescribeForScreenReaders();
    connect(BodeUpDateBtn, &QPushButton::clicked, this, &TMainForm::BodeUpDateBtnClick);
    UseProgramButtons({AboutBtn,
                       {tr("Fenwold Demonstration"), "Fenwold", "1.00", "7/13/2008"},
                       InstructionBtn,
                       false,
                       ExitBtn});

    // At creation: the design scaled by screen height / 768, opened maximized.
    const int screenHeight = shell::ScreenSize(QSize(1024, 768)).height();
    UseDesignScale(shell::FitScale(screenHeight, 768));
    controlWidth_ = ControlBox->width();
    timePlotHeight_ = TimePlotBox->height();
    shell::SetSmallestClientSize(this, SmallestClientSize());
    setWindowState(windowState() | Qt::WindowMaximized);
    bodeFontSize_ = screenHeight >= 700 ? 10 : 8;

    // Input is handled inside the wait, so a value box answers at once rather
    // than up to a quarter second later; the model takes it at the next call.
    StartLoop({4, shell::WaitEvents::Inside, shell::WaitEnd::Greater});
    // The time plot with its key is the picture; the traces end at the target,
    // well below the box's top right corner.
    InstallTools({TimePlotBox, Qt::TopRightCorner, "Fenwold",
                  [this] { return ExportCsv(CopyBetweenTicks(model_)); }});
}

shell::HistoryConfig TMainForm::KeptPast() {
    // A copy after every tick: a kept copy less often would make going back
    // replay the deliveries after it, a Bode button's among them, and measure
    // the three loads again (tens of ms of every processor) where the model
    // already holds the measurement. Going back is then a copy of the model
    // (under 1 ms), however far. What a copy holds is nearly all the run, 32
    // bytes a column, and the plot is narrower than the screen: 200 s (800
    // ticks) back while 40 MB hold that many copies (a screen up to 1600
    // pixels wide; about 20 MB at 1280 x 800), less on a wider screen, and
    // never less than 61 s (within 48 MB for a plot up to 6000 pixels wide).
    constexpr std::size_t kBudget = 40u << 20;
    constexpr std::int64_t kTicksPerSecond = 4;
    const int width = std::max(1, shell::ScreenSize(QSize(1024, 768)).width());
    const std::size_t perCopy =
        sizeof(FenwoldModel) + sizeof(Inputs) + 32 + std::size_t(width) * sizeof(PlotColumn);
    const auto span =
        std::clamp(std::int64_t(kBudget / perCopy), 61 * kTicksPerSecond, 200 * kTicksPerSecond);
    return {.KeepEvery = 1, .Span = span};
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

void TMainForm::BindSliders() {
    const auto oneDecimal = [](double v) { return shell::Format("%5.1f", v); };
    // Each slider posts its value in the model's units; its binding writes the box.
    const auto post = [this](double Inputs::*field) {
        return
            [this, field](double v) { Mailbox.Change([field, v](Inputs& in) { in.*field = v; }); };
    };
    Controls().AddSlider(
        "position-gain",
        {PosGainTrack, PositionGainAt, post(&Inputs::PositionGain), PosGainEdit, oneDecimal},
        kPositionGainStart);
    Controls().AddSlider(
        "velocity-gain",
        {VelGainTrack, VelocityGainAt, post(&Inputs::VelocityGain), VelGainEdit, oneDecimal},
        kVelocityGainStart);
    Controls().AddSlider("mass",
                         {MassTrack, LoadMassAt, post(&Inputs::LoadMass), MassEdit, oneDecimal},
                         kLoadMassStart);
    Controls().AddSlider("spring",
                         {SpringTrack, SpringAt, post(&Inputs::Spring), SpringEdit, oneDecimal},
                         kSpringStart);
    Controls().AddSlider("damping",
                         {DampingTrack, DampingAt, post(&Inputs::Damping), DampingEdit, oneDecimal},
                         kDampingStart);
    Controls().AddSlider("target-position",
                         {TargetTrack, TargetSettingAt, post(&Inputs::TargetSetting), TargetPosEdit,
                          [](double v) { return shell::Format("%5.0f", v); },
                          [](double v) {
                              //: what a screen reader says for the target slider; %1 is its value
                              return tr("Target %1").arg(shell::Format("%.0f", v));
                          }},
                         kTargetStart);
}

void TMainForm::ArrangePanels() {
    SquareDiagramPanel();
    ArrangePlots();
    plotsArranged_ = true;
}

void TMainForm::SquareDiagramPanel() {
    DiagramPanel->resize(DiagramPanel->width(), DiagramPanel->width());
    DiagramImage->setGeometry(DiagramPanel->contentsRect());
}

void TMainForm::DesignScaleChanged() {
    // The design came back at the new scale as it was made: the panels'
    // sizes are read again, and what the first call arranged is arranged anew.
    controlWidth_ = ControlBox->width();
    timePlotHeight_ = TimePlotBox->height();
    if (plotsArranged_) SquareDiagramPanel();
    DockPanels();
    shell::SetSmallestClientSize(this, SmallestClientSize());
}

void TMainForm::ArrangePlots() {
    const int gap = (BodePlotsBox->width() - 3 * BodePaint[0]->width()) / 4;
    BodePanel[0]->move(gap, BodePanel[0]->y());
    BodePanel[1]->move(BodePanel[0]->width() + 2 * gap, BodePanel[1]->y());
    BodePanel[2]->move(BodePanel[1]->x() + BodePanel[1]->width() + gap, BodePanel[2]->y());
    for (int k = 0; k < 3; ++k) BodeLabel[k]->move(BodePanel[k]->x(), BodeLabel[k]->y());
    TimePlotPanel->resize(TimePlotBox->width() - TimePlotPanel->x() - gap, TimePlotPanel->height());
    TimePlotPaint->setGeometry(TimePlotPanel->contentsRect());
    TimePlotPaint->SizePictureToBox();
    for (shell::PaintBox* box : BodePaint) box->SizePictureToBox();
    const QImage& plot = TimePlotPaint->Picture;
    const int columns = plot.isNull() ? 0 : shell::LogicalSize(plot).width();
    Mailbox.Change([columns](Inputs& in) { in.PlotColumns = columns; });
    if (!plotsArranged_) return;
    // A new size: the run shown (if any) at once, the next tick at the new width.
    if (runShown_)
        DrawTimePlot(model_.Run, TimePlotPaint->Picture, DesignScale());
    else
        TimePlotPaint->Picture.fill(shell::Q(shell::clCream));
    TimePlotPaint->update();
}

void TMainForm::FirstCallSetup() {
    // Every slider to its start, its box filled and its value posted, whether
    // or not it moved from where it was made.
    Controls().MoveAllToStart();
    Controls().Sliders().ApplyAll();
    ArrangePanels();
    ShowEmptyPlots();
}

void TMainForm::ShowEmptyPlots() {
    for (shell::PaintBox* box : BodePaint) {
        DrawBodeAxes(box->Picture, BodeFontPixels(), DesignScale());
        box->update();
    }
    // Until the first run the time plot shows an empty cream panel.
    TimePlotPaint->Picture.fill(shell::Q(shell::clCream));
    TimePlotPaint->update();
    runShown_ = false;
}

void TMainForm::Restart(std::uint32_t seed) {
    if (plotsArranged_) ShowEmptyPlots();
    drawnBode_.reset();
    Mailbox.Restart(seed);
}

std::string TMainForm::ModelDifference(const shell::DemoWindow& other) const {
    const auto* twin = dynamic_cast<const TMainForm*>(&other);
    if (!twin) return "the other window is not Fenwold's";
    return shell::FirstDifference(model_, twin->model_);
}

void TMainForm::SimulationTick() {
    if (!Tick(model_, inputs_).RunSimulated) return;
    DrawTimePlot(model_.Run, TimePlotPaint->Picture, DesignScale());
    TimePlotPaint->update();
    runShown_ = true;
}

void TMainForm::ShowTicks() {
    if (!model_.BodeMeasured || drawnBode_ == model_.Bode) return;
    drawnBode_ = model_.Bode;
    DrawBodePlots({&BodePaint[0]->Picture, &BodePaint[1]->Picture, &BodePaint[2]->Picture},
                  model_.Bode, BodeFontPixels(), DesignScale());
    for (shell::PaintBox* box : BodePaint) box->update();
}

void TMainForm::ShowModelState() {
    // Before the first call the pictures have no size and show nothing.
    if (!plotsArranged_) return;
    // The model's run is what the last tick drew; it has none from a fresh
    // start to its first tick, when the plot is the empty panel.
    runShown_ = !model_.Run.empty();
    if (runShown_)
        DrawTimePlot(model_.Run, TimePlotPaint->Picture, DesignScale());
    else
        TimePlotPaint->Picture.fill(shell::Q(shell::clCream));
    TimePlotPaint->update();
    if (model_.BodeMeasured) {
        drawnBode_ = model_.Bode;
        DrawBodePlots({&BodePaint[0]->Picture, &BodePaint[1]->Picture, &BodePaint[2]->Picture},
                      model_.Bode, BodeFontPixels(), DesignScale());
    } else {
        drawnBode_.reset();
        for (shell::PaintBox* box : BodePaint)
            DrawBodeAxes(box->Picture, BodeFontPixels(), DesignScale());
    }
    for (shell::PaintBox* box : BodePaint) box->update();
}

void TMainForm::BodeUpDateBtnClick() {
    Mailbox.Ask([](Requests& asked) { asked.MeasureBode = true; });
}

}  // namespace fenwold
