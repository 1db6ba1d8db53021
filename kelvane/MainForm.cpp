// Kelvane's window at run time: the loop hooks, the end-of-cycle display and
// the control handlers.
#include "MainForm.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <cmath>
#include <cstring>
#include <utility>

#include "AboutBox.h"
#include "InstructForm.h"
#include "Modal.h"
#include "NumberFormat.h"
#include "Widgets.h"

namespace kelvane {

using shell::Format;

void TMainForm::FirstCallSetup() {
    AlignPanels();
    ThreeD.SetSize(ThreeDPaintBox->size(), ThreeDPaintBox->PictureRatio());
    ThreeDPaintBox->Picture = ThreeD.Picture.copy();
    Weights.SetSize(WeightsPaintBox->size(), WeightsPaintBox->PictureRatio());
    Errors.SetSize(ReorgPaintBox->size(), ReorgPaintBox->PictureRatio());
    Random.SeedFromClock();
    WeightRadio.SetItemIndex(0);
    Weights.ShowInputWeights = true;
    Weights.WriteWeightsTitles();
    NewInputWeights();
    Errors.DrawErrorFrame();
    // Until the first cycle end (or a repaint) the boxes show what they had.
    weightsDirty_ = QRect(QPoint(0, 0), WeightsPaintBox->size());
    errorsDirty_ = QRect(QPoint(0, 0), Errors.Size());
    Model.Iterations = 0;
    Model.Reorganizations = 0;
    Model.CycleMSE = 1000000;
    ShowThreeD();
    ThreeD.Clear();
    ThreeD.DrawCube();
}

void TMainForm::SimulationTick() {
    if (Model.Paused) return;
    const MouseRefPositions mouse{SetRefX->value(), SetRefY->value(), SetRefZ->value()};
    const bool cycleEnd =
        AdvanceReferences(Model, static_cast<RefPattern>(PatternRadio.ItemIndex()), mouse);
    if (cycleEnd) {
        EndOfCycleDisplay();
        ++Model.Iterations;
    }
    // At the fast speed the 3-D picture reaches the screen only at cycle ends.
    if (!Model.FastSpeed) {
        if (cycleEnd) ThreeD.DrawCube();
        ShowThreeD();
    }
    StepReorgModel(Model, uniform_);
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
    weightsDirty_ |= Weights.WriteWeightsTable(Model);
    WeightsPaintBox->update(std::exchange(weightsDirty_, QRect()));
    ShowCounters();
    errorsDirty_ |= Errors.PlotError(Model);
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

void TMainForm::ShowCounters() {
    RmsEdit->setText(Format("%8.2f", std::sqrt(Model.CycleMSE)));
    IterationsEdit->setText(Format("%8d", Model.Iterations));
    ReorgCountEdit->setText(Format("%8d", Model.Reorganizations));
}

void TMainForm::NewInputWeights() {
    kelvane::NewInputWeights(Model, uniform_, [this] {
        Random.SeedFromClock();
        ThreeD.DrawCube();
        weightsDirty_ |= Weights.WriteWeightsTable(Model);
    });
    ThreeD.View.EyeDistance = 1000;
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
    Model.Paused = !Model.Paused;
    PauseBtn->setText(Model.Paused ? "Continue" : "Pause");
}

void TMainForm::SpeedRadioClick(int index) {
    if (index == 0) {
        Model.FastSpeed = true;
        Loop().SetStepsPerSecond(kFastRate);
    } else {
        Model.FastSpeed = false;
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

void TMainForm::RotateXChange(int position) {
    ThreeD.View.SetRotateX(position);
}
void TMainForm::RotateYChange(int position) {
    ThreeD.View.SetRotateY(position);
}
void TMainForm::RotateZChange(int position) {
    ThreeD.View.SetRotateZ(position);
}
void TMainForm::ChangeSizeChange(int position) {
    ThreeD.View.SizeOffset = position;
}

void TMainForm::ResetView() {
    RotateX->setValue(20);
    RotateY->setValue(20);
    RotateZ->setValue(0);
    ThreeD.View.SetRotateX(RotateX->value());
    ThreeD.View.SetRotateY(RotateY->value());
    ThreeD.View.SetRotateZ(RotateZ->value());
}

void TMainForm::DetTrackBarChange(int position) {
    Model.DetLow = position / 10.0;
    DetRangeLabel->setText(DetRangeText(Model.DetLow));
}

void TMainForm::WeightsBtnClick() {
    NewInputWeights();
    Errors.ClearErrorGraph();
    errorsDirty_ = QRect(QPoint(0, 0), Errors.Size());
}

void TMainForm::resizeEvent(QResizeEvent* event) {
    DemoWindow::resizeEvent(event);
    AlignPanels();
}

}  // namespace kelvane
