// Kelvane's window at run time: the loop hooks, the end-of-cycle display and
// the control handlers.
#include "MainForm.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <cmath>
#include <cstring>
#include <utility>

#include "AboutBox.h"
#include "Export.h"
#include "InstructForm.h"
#include "LectureTools.h"
#include "Modal.h"
#include "NumberFormat.h"
#include "Spoken.h"
#include "Widgets.h"

namespace kelvane {

using shell::Format;

void TMainForm::FirstCallSetup() {
    DockPanels();
    ThreeD.SetSize(ThreeDPaintBox->size(), ThreeDPaintBox->PictureRatio());
    ThreeDPaintBox->Picture = ThreeD.Picture.copy();
    Weights.SetSize(WeightsPaintBox->size(), WeightsPaintBox->PictureRatio());
    Errors.SetSize(ReorgPaintBox->size(), ReorgPaintBox->PictureRatio());
    WeightRadio.SetItemIndex(0);
    Weights.ShowInputWeights = true;
    Weights.WriteWeightsTitles();
    StartLearning(Model, [this] { ShowNewInputWeights(); });
    ThreeD.View.EyeDistance = 1000;
    Errors.DrawErrorFrame();
    // Until the first cycle end (or a repaint) the boxes show what they had.
    weightsDirty_ = QRect(QPoint(0, 0), WeightsPaintBox->size());
    errorsDirty_ = QRect(QPoint(0, 0), Errors.Size());
    StartThreeD();
    startModel_ = Model;
}

void TMainForm::StartThreeD() {
    ShowThreeD();
    ThreeD.Clear();
    ThreeD.DrawCube();
}

TickInputs TMainForm::Inputs() const {
    return {static_cast<RefPattern>(PatternRadio.ItemIndex()),
            {SetRefX->value(), SetRefY->value(), SetRefZ->value()}};
}

void TMainForm::SimulationTick() {
    // At the fast speed the 3-D picture reaches the screen only at cycle ends.
    RunTick(!FastSpeed);
}

void TMainForm::SingleStep() {
    RunTick(true);
}

void TMainForm::RunTick(bool showEveryStep) {
    const bool cycleEnd = Tick(Model, Inputs());
    if (cycleEnd) EndOfCycleDisplay();
    if (showEveryStep) {
        if (cycleEnd) ThreeD.DrawCube();
        ShowThreeD();
    }
    ThreeD.PlotDots(Model);
}

void TMainForm::EndOfCycleDisplay() {
    ThreeD.DrawCube();
    // Showing the finished cycle and then clearing the picture: the paint box
    // takes the finished picture as it is, and the other one is cleared.
    // Only where either picture differs from plain grey has to be copied.
    const QRect before = shownDrawn_;
    std::swap(ThreeDPaintBox->Picture, ThreeD.Picture);
    shownDrawn_ = ThreeD.Drawn();
    ThreeD.Clear();
    ThreeDPaintBox->update(before | shownDrawn_);
    // Only what changed since the last cycle end is copied to the screen.
    const CycleEndRecord& cycle = Model.LastCycleEnd;
    weightsDirty_ |= Weights.WriteWeightsTable(cycle.Weights);
    WeightsPaintBox->update(std::exchange(weightsDirty_, QRect()));
    ShowCounters(cycle);
    if (cycle.ReorgTick) AnnounceReorganization();
    errorsDirty_ |= Errors.PlotError(cycle);
    ReorgPaintBox->update(std::exchange(errorsDirty_, QRect()));
}

void TMainForm::ShowThreeD() {
    QImage& shown = ThreeDPaintBox->Picture;
    const QImage& drawn = ThreeD.Picture;
    if (shown.size() == drawn.size() && shown.format() == drawn.format() &&
        shown.bytesPerLine() == drawn.bytesPerLine())
        std::memcpy(shown.bits(), drawn.constBits(), static_cast<std::size_t>(drawn.sizeInBytes()));
    else
        shown = drawn.copy();
    shownDrawn_ = ThreeD.Drawn();
    ThreeDPaintBox->update();
}

void TMainForm::ShowCounters(const CycleEndRecord& cycle) {
    RmsEdit->setText(Format("%8.2f", std::sqrt(cycle.CycleMSE)));
    IterationsEdit->setText(Format("%8d", cycle.Iterations));
    ReorgCountEdit->setText(Format("%8d", cycle.Reorganizations));
}

void TMainForm::NewInputWeights() {
    kelvane::NewInputWeights(Model, [this] { ShowNewInputWeights(); });
    ThreeD.View.EyeDistance = 1000;
}

void TMainForm::ShowNewInputWeights() {
    ThreeD.DrawCube();
    weightsDirty_ |= Weights.WriteWeightsTable(RecordWeights(Model));
}

QString TMainForm::DetRangeText(double detLow) {
    return "Determinant = " + Format("%.2f", detLow) + " to " +
           Format("%.2f", detLow + kDetRangeWidth);
}

void TMainForm::InstructionBtnClick() {
    shell::ExecAboveAll(*InstructForm);
}

void TMainForm::AboutBtnClick() {
    AboutBox->ShowCentred();
}

void TMainForm::ExitBtnClick() {
    QApplication::quit();
}

void TMainForm::PauseBtnClick() {
    Paused = !Paused;
    PauseBtn->setText(Paused ? "Continue" : "Pause");
    // The button pauses without a tick: the mark follows at once.
    if (Tools()) Tools()->ShowState();
}

void TMainForm::ResetToStart() {
    if (LoopState() == 0) return;  // nothing has started yet
    // The controls first: their handlers act on the model, which is then
    // put back whole.
    Paused = false;
    PauseBtn->setText("Pause");
    SpeedRadio.SetItemIndex(1);
    FastSpeed = false;
    Loop().SetStepsPerSecond(kSlowRate);
    PatternRadio.SetItemIndex(0);
    ReorgRadio.SetItemIndex(0);
    WeightRadio.SetItemIndex(0);
    for (QSlider* ref : {SetRefX, SetRefY, SetRefZ}) ref->setValue(0);
    Sliders.MoveTo(DetTrackBar, 4);
    Sliders.MoveTo(ChangeSize, 0);
    ResetView();
    Model = startModel_;
    ThreeD.View.EyeDistance = 1000;
    // The pictures and boxes as the first call left them.
    ThreeD.Clear();
    ThreeD.DrawCube();
    StartThreeD();
    Weights.SetSize(WeightsPaintBox->size(), WeightsPaintBox->PictureRatio());
    Weights.ShowInputWeights = true;
    Weights.WriteWeightsTitles();
    Weights.WriteWeightsTable(RecordWeights(Model));
    Errors.ClearErrorGraph();
    weightsDirty_ = errorsDirty_ = QRect();
    WeightsPaintBox->update();
    ReorgPaintBox->update();
    for (QLineEdit* box : {RmsEdit, IterationsEdit, ReorgCountEdit}) box->clear();
    reorganizationPending_ = false;
}

void TMainForm::SpeedRadioClick(int index) {
    if (index == 0) {
        FastSpeed = true;
        Loop().SetStepsPerSecond(kFastRate);
    } else {
        FastSpeed = false;
        EndCycleForSlow(Model);
        Loop().SetStepsPerSecond(kSlowRate);
    }
}

void TMainForm::ReorgRadioClick(int index) {
    Model.GlobalMode = index == 1;
}

void TMainForm::WeightRadioClick(int index) {
    Weights.ShowInputWeights = index == 0;
    Weights.WriteWeightsTitles();
    WeightsPaintBox->update();
}

// The size is not reset.
void TMainForm::ResetView() {
    Sliders.MoveTo(RotateX, 20);
    Sliders.MoveTo(RotateY, 20);
    Sliders.MoveTo(RotateZ, 0);
}

void TMainForm::WeightsBtnClick() {
    NewInputWeights();
    Errors.ClearErrorGraph();
    errorsDirty_ = QRect(QPoint(0, 0), Errors.Size());
}

void TMainForm::FitPicturesToBoxes() {
    if (ThreeD.Picture.isNull()) return;  // before the first call
    if (ThreeD.Size() != ThreeDPaintBox->size()) {
        ThreeD.SetSize(ThreeDPaintBox->size(), ThreeDPaintBox->PictureRatio());
        ThreeD.DrawCube();
        ShowThreeD();
    }
    if (Errors.Size() != ReorgPaintBox->size()) {
        Errors.Resize(ReorgPaintBox->size(), ReorgPaintBox->PictureRatio());
        errorsDirty_ = QRect(QPoint(0, 0), Errors.Size());
        ReorgPaintBox->update();
    }
}

void TMainForm::resizeEvent(QResizeEvent* event) {
    DemoWindow::resizeEvent(event);
    DockPanels();
}

void TMainForm::AnnounceReorganization() {
    // At the fast speed a hundred cycles end each second: one announcement a
    // second at most, saying the latest count.
    reorganizationPending_ = true;
    if (!announceGap_->isActive()) SayPendingReorganization();
}

void TMainForm::SayPendingReorganization() {
    if (!reorganizationPending_) return;
    reorganizationPending_ = false;
    Announcements.Announce(ReorganizationText(Model));
    announceGap_->start();
}

}  // namespace kelvane
