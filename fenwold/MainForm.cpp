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

#include "AboutBox.h"
#include "BodePlots.h"
#include "Canvas.h"
#include "Controls.h"
#include "InstructForm.h"
#include "LoadPicture.h"
#include "NumberFormat.h"
#include "TimePlot.h"
#include "Widgets.h"

namespace fenwold {

void ProportionalImage::paintEvent(QPaintEvent*) {
    if (Picture.isNull() || width() <= 0 || height() <= 0) return;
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
    resize(790, 536);

    BuildControlPanel();
    MainPanel = new QWidget(this);
    MainPanel->setGeometry(225, 0, 565, 536);
    BuildTimePlotBox();
    BuildBodePlotsBox();
    DiagramImage->Picture = LoadDiagramPicture();

    connect(PosGainTrack, &QSlider::valueChanged, this, &TMainForm::PosGainTrackChange);
    connect(VelGainTrack, &QSlider::valueChanged, this, &TMainForm::VelGainTrackChange);
    connect(MassTrack, &QSlider::valueChanged, this, &TMainForm::MassTrackChange);
    connect(SpringTrack, &QSlider::valueChanged, this, &TMainForm::SpringTrackChange);
    connect(DampingTrack, &QSlider::valueChanged, this, &TMainForm::DampingTrackChange);
    connect(TargetTrack, &QSlider::valueChanged, this, &TMainForm::TargetTrackChange);
    connect(BodeUpDateBtn, &QPushButton::clicked, this, &TMainForm::BodeUpDateBtnClick);
    connect(InstructionBtn, &QPushButton::clicked, this, &TMainForm::InstructionBtnClick);
    connect(AboutBtn, &QPushButton::clicked, this, &TMainForm::AboutBtnClick);
    connect(ExitBtn, &QPushButton::clicked, this, &TMainForm::ExitBtnClick);

    // FormCreate: scale the design by screen height / 768, open maximized.
    const int screenHeight = shell::ScreenSize(QSize(1024, 768)).height();
    shell::ScaleToScreen(this, screenHeight, 768);
    controlWidth_ = ControlBox->width();
    timePlotHeight_ = TimePlotBox->height();
    setWindowState(windowState() | Qt::WindowMaximized);
    bodeFontSize_ = screenHeight >= 700 ? 10 : 8;
    load_.Position = 0;
    load_.Velocity = 0;

    InstructForm = new shell::TInstructForm(this);
    AboutBox = new shell::TAboutBox(
        shell::AboutInfo{"Fenwold Demonstration", "Fenwold", "1.00", "7/13/2008"}, this);
    // Input is handled inside the wait, so controls answer at once rather than
    // up to a quarter second later.
    StartLoop({4, shell::WaitEvents::Inside, shell::WaitEnd::Greater});
}

void TMainForm::resizeEvent(QResizeEvent* event) {
    shell::DemoWindow::resizeEvent(event);
    AlignPanels();
}

void TMainForm::AlignPanels() {
    ControlBox->setGeometry(0, 0, controlWidth_, height());
    MainPanel->setGeometry(controlWidth_, 0, std::max(0, width() - controlWidth_), height());
    TimePlotBox->setGeometry(0, 0, MainPanel->width(), timePlotHeight_);
    BodePlotsBox->setGeometry(0, timePlotHeight_, MainPanel->width(),
                              std::max(0, MainPanel->height() - timePlotHeight_));
}

void TMainForm::PosGainTrackChange() {
    load_.PositionGain = PosGainTrack->value() * 0.1;
    PosGainEdit->setText(shell::Format("%5.1f", load_.PositionGain));
}

void TMainForm::VelGainTrackChange() {
    load_.VelocityGain = VelGainTrack->value() * 5.0;
    VelGainEdit->setText(shell::Format("%5.1f", load_.VelocityGain));
}

void TMainForm::MassTrackChange() {
    load_.LoadMass = MassTrack->value() * 0.1;
    MassEdit->setText(shell::Format("%5.1f", load_.LoadMass));
}

void TMainForm::SpringTrackChange() {
    load_.Spring = SpringTrack->value();
    SpringEdit->setText(shell::Format("%5.1f", load_.Spring));
}

void TMainForm::DampingTrackChange() {
    load_.Damping = DampingTrack->value() * 0.1;
    DampingEdit->setText(shell::Format("%5.1f", load_.Damping));
}

void TMainForm::TargetTrackChange() {
    // Integer product first: a double product would show the middle as "-0".
    load_.TargetSetting = -5 * TargetTrack->value();
    TargetPosEdit->setText(shell::Format("%5.0f", load_.TargetSetting));
}

void TMainForm::SetDefaults() {
    // Each slider to its start position, its parameter and box set from it
    // whether or not the position changed.
    const struct {
        QSlider* track;
        int start;
        void (TMainForm::*change)();
    } starts[] = {
        {PosGainTrack, 15, &TMainForm::PosGainTrackChange},
        {VelGainTrack, 12, &TMainForm::VelGainTrackChange},
        {MassTrack, 0, &TMainForm::MassTrackChange},
        {SpringTrack, 0, &TMainForm::SpringTrackChange},
        {DampingTrack, 0, &TMainForm::DampingTrackChange},
        {TargetTrack, -20, &TMainForm::TargetTrackChange},
    };
    for (const auto& s : starts) {
        const QSignalBlocker blocker(s.track);
        s.track->setValue(s.start);
        (this->*s.change)();
    }
    load_.PositionReference = 0;
    load_.PreviousPosition = 0;
    load_.StepTime = 0.0005;
}

void TMainForm::ArrangePanels() {
    DiagramPanel->resize(DiagramPanel->width(), DiagramPanel->width());
    DiagramImage->setGeometry(DiagramPanel->contentsRect());
    const int gap = (BodePlotsBox->width() - 3 * BodePaint[0]->width()) / 4;
    BodePanel[0]->move(gap, BodePanel[0]->y());
    BodePanel[1]->move(BodePanel[0]->width() + 2 * gap, BodePanel[1]->y());
    BodePanel[2]->move(BodePanel[1]->x() + BodePanel[1]->width() + gap, BodePanel[2]->y());
    for (int k = 0; k < 3; ++k) BodeLabel[k]->move(BodePanel[k]->x(), BodeLabel[k]->y());
    TimePlotPanel->resize(TimePlotBox->width() - TimePlotPanel->x() - gap, TimePlotPanel->height());
    TimePlotPaint->setGeometry(TimePlotPanel->contentsRect());
    TimePlotPaint->SizePictureToBox();
    for (shell::PaintBox* box : BodePaint) box->SizePictureToBox();
}

void TMainForm::FirstCallSetup() {
    SetDefaults();
    ArrangePanels();
    for (shell::PaintBox* box : BodePaint) {
        DrawBodeAxes(box->Picture, BodeFontPixels());
        box->update();
    }
    // Until the first run the time plot shows an empty cream panel.
    TimePlotPaint->Picture.fill(shell::Q(shell::clCream));
}

void TMainForm::SimulationTick() {
    RunTimePlot(load_, TimePlotPaint->Picture);
    TimePlotPaint->update();
}

void TMainForm::BodeUpDateBtnClick() {
    ComputeBodePlots(load_,
                     {&BodePaint[0]->Picture, &BodePaint[1]->Picture, &BodePaint[2]->Picture},
                     BodeFontPixels());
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
