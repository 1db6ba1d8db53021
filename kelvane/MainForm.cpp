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

namespace {

bool SameLayout(const QImage& a, const QImage& b) {
    return a.size() == b.size() && a.format() == b.format() &&
           a.bytesPerLine() == b.bytesPerLine() && a.devicePixelRatio() == b.devicePixelRatio();
}

// Copies the pixels into a picture of the same layout without allocating;
// otherwise `to` becomes a copy.
void CopyPixels(QImage& to, const QImage& from) {
    if (SameLayout(to, from))
        std::memcpy(to.bits(), from.constBits(), static_cast<std::size_t>(from.sizeInBytes()));
    else
        to = shell::CopyPicture(from);
}

}  // namespace

void TMainForm::FirstCallSetup() {
    DockPanels();
    ThreeD.SetSize(ThreeDPaintBox->size(), ThreeDPaintBox->PictureRatio());
    MatchWaitingPictures();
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

void TMainForm::SimulationTick() {
    // At the fast speed the 3-D picture reaches the screen only at cycle ends.
    RunTick(!FastSpeed);
}

void TMainForm::SingleStep() {
    RunTick(true);
}

void TMainForm::RunTick(bool showEveryStep) {
    const bool cycleEnd = Tick(Model, tickInputs_);
    if (cycleEnd) FinishCycle();
    if (showEveryStep) {
        if (cycleEnd) ThreeD.DrawCube();
        LeaveThreeDForScreen();
    }
    ThreeD.PlotDots(Model);
}

void TMainForm::FinishCycle() {
    ThreeD.DrawCube();
    // The finished picture waits for the screen in place of the spare, which
    // is cleared for the next cycle: a swap, with no copy or allocation.
    if (!SameLayout(finishedCycle_.Picture, ThreeD.Picture))
        finishedCycle_.Picture = shell::CopyPicture(ThreeD.Picture);
    std::swap(finishedCycle_.Picture, ThreeD.Picture);
    finishedCycle_.Drawn = ThreeD.Drawn();
    finishedCycle_.Ready = true;
    ThreeD.Clear();
    unshownCycles_.push_back(Model.LastCycleEnd);
}

void TMainForm::LeaveThreeDForScreen() {
    CopyPixels(stepShown_.Picture, ThreeD.Picture);
    stepShown_.Drawn = ThreeD.Drawn();
    stepShown_.Ready = true;
}

void TMainForm::ShowTicks() {
    // Only the hand-over takes the lock: pictures swapped, records taken.
    QRect threeDChanged;
    bool wholeThreeD = false;
    {
        auto lock = LockModel();
        // The paint box takes the finished picture as it is, and the one it
        // showed becomes the spare. Only where either differs from plain grey
        // has to be copied to the screen.
        if (finishedCycle_.Ready) {
            std::swap(ThreeDPaintBox->Picture, finishedCycle_.Picture);
            finishedCycle_.Ready = false;
            threeDChanged = shownDrawn_ | finishedCycle_.Drawn;
            shownDrawn_ = finishedCycle_.Drawn;
        }
        // Shown on every tick: the latest tick's picture replaces it all.
        if (stepShown_.Ready) {
            std::swap(ThreeDPaintBox->Picture, stepShown_.Picture);
            stepShown_.Ready = false;
            shownDrawn_ = stepShown_.Drawn;
            wholeThreeD = true;
        }
        std::swap(showingCycles_, unshownCycles_);
    }
    if (wholeThreeD)
        ThreeDPaintBox->update();
    else if (!threeDChanged.isEmpty())
        ThreeDPaintBox->update(threeDChanged);
    if (showingCycles_.empty()) return;
    // Every cycle end in turn, so the graph gets every point and the table
    // every determinant line; only what changed is copied to the screen.
    for (const CycleEndRecord& cycle : showingCycles_) {
        weightsDirty_ |= Weights.WriteWeightsTable(cycle.Weights);
        errorsDirty_ |= Errors.PlotError(cycle);
        if (cycle.ReorgTick) AnnounceReorganization(cycle);
    }
    ShowCounters(showingCycles_.back());
    showingCycles_.clear();
    WeightsPaintBox->update(std::exchange(weightsDirty_, QRect()));
    ReorgPaintBox->update(std::exchange(errorsDirty_, QRect()));
}

void TMainForm::ShowThreeD() {
    CopyPixels(ThreeDPaintBox->Picture, ThreeD.Picture);
    shownDrawn_ = ThreeD.Drawn();
    finishedCycle_.Ready = stepShown_.Ready = false;
    ThreeDPaintBox->update();
}

void TMainForm::MatchWaitingPictures() {
    for (WaitingPicture* waiting : {&finishedCycle_, &stepShown_}) {
        waiting->Picture = QImage();
        waiting->Ready = false;
    }
}

void TMainForm::DropWaiting() {
    finishedCycle_.Ready = stepShown_.Ready = false;
    unshownCycles_.clear();
}

void TMainForm::ShowCounters(const CycleEndRecord& cycle) {
    RmsEdit->setText(Format("%8.2f", std::sqrt(cycle.CycleMSE)));
    IterationsEdit->setText(Format("%8d", cycle.Iterations));
    ReorgCountEdit->setText(Format("%8d", cycle.Reorganizations));
}

void TMainForm::NewInputWeights() {
    auto lock = LockModel();
    kelvane::NewInputWeights(Model, [this] { ShowNewInputWeights(); });
    ThreeD.View.EyeDistance = 1000;
}

void TMainForm::ShowNewInputWeights() {
    // Runs where new weights are drawn: the first call and the Weights
    // button, on the window's thread under the model lock, never in a tick.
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
    {
        auto lock = LockModel();
        Paused = !Paused;
    }
    PauseBtn->setText(Paused ? "Continue" : "Pause");
    // The button pauses without a tick: the mark follows at once.
    if (Tools()) Tools()->ShowState();
}

void TMainForm::ResetToStart() {
    if (LoopState() == 0) return;  // nothing has started yet
    auto lock = LockModel();
    // What the old run left for the screen goes with it.
    DropWaiting();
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
    auto lock = LockModel();
    if (index == 0) {
        FastSpeed = true;
        Loop().SetStepsPerSecond(kFastRate);
    } else {
        FastSpeed = false;
        EndCycleForSlow(Model);
        Loop().SetStepsPerSecond(kSlowRate);
    }
}

void TMainForm::PatternRadioClick(int index) {
    auto lock = LockModel();
    tickInputs_.Pattern = static_cast<RefPattern>(index);
}

void TMainForm::ReferenceChanged() {
    auto lock = LockModel();
    tickInputs_.Mouse = {SetRefX->value(), SetRefY->value(), SetRefZ->value()};
}

void TMainForm::ReorgRadioClick(int index) {
    auto lock = LockModel();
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
    auto lock = LockModel();
    // The cycle ends not yet shown belong to the run that ends here.
    unshownCycles_.clear();
    NewInputWeights();
    Errors.ClearErrorGraph();
    errorsDirty_ = QRect(QPoint(0, 0), Errors.Size());
}

void TMainForm::FitPicturesToBoxes() {
    {
        auto lock = LockModel();
        if (ThreeD.Picture.isNull()) return;  // before the first call
        if (ThreeD.Size() != ThreeDPaintBox->size()) {
            ThreeD.SetSize(ThreeDPaintBox->size(), ThreeDPaintBox->PictureRatio());
            MatchWaitingPictures();
            ThreeD.DrawCube();
            ShowThreeD();
        }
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

void TMainForm::AnnounceReorganization(const CycleEndRecord& cycle) {
    // At the fast speed a hundred cycles end each second: one announcement a
    // second at most, the one held back saying the latest count.
    if (announceGap_->isActive()) {
        reorganizationPending_ = true;
        return;
    }
    Announcements.Announce(ReorganizationText(cycle));
    announceGap_->start();
}

void TMainForm::SayPendingReorganization() {
    if (!reorganizationPending_) return;
    reorganizationPending_ = false;
    const QString text = [this] {
        auto lock = LockModel();
        return ReorganizationText(Model);
    }();
    Announcements.Announce(text);
    announceGap_->start();
}

}  // namespace kelvane
