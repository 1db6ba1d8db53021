// Kelvane's window at run time: the loop hooks, the frames put on screen and
// the control handlers.
#include "MainForm.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "Export.h"
#include "FirstDifference.h"
#include "LectureTools.h"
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

QRect Whole(const QImage& picture) {
    return QRect(QPoint(0, 0), shell::LogicalSize(picture));
}

}  // namespace

void TMainForm::FirstCallSetup() {
    DockPanels();
    ShowBeforeStart();
    // The start the constructor posted comes with the next call, as a frame.
}

void TMainForm::ShowBeforeStart() {
    ThreeD.SetSize(ThreeDPaintBox->size(), ThreeDPaintBox->PictureRatio());
    ThreeD.SetView(inputs_.View);
    ThreeD.DrawCube();
    ShowThreeD();
    Weights.SetSize(WeightsPaintBox->size(), WeightsPaintBox->PictureRatio());
    Errors.SetSize(ReorgPaintBox->size(), ReorgPaintBox->PictureRatio());
    WeightsPaintBox->update();
    ReorgPaintBox->update();
    for (QLineEdit* box : {RmsEdit, IterationsEdit, ReorgCountEdit}) box->clear();
    countersDue_.reset();
    lastShownCycle_.reset();
    reorganizationPending_ = false;
}

void TMainForm::TakeInputs() {
    const int draws = Model.InputWeightDraws;
    const auto& delivered = History.Deliver();
    // The speed is also the pacing's, set here between two ticks on the
    // thread that paces them.
    Loop().SetStepsPerSecond(inputs_.Fast ? kFastRate : kSlowRate);
    if (delivered.RestartSeed)
        recorder_.Restarted(Model, inputs_.View);
    else if (Model.InputWeightDraws != draws)
        recorder_.WeightsDrawn(Model, inputs_.View);
}

void TMainForm::SimulationTick() {
    // At the fast speed the 3-D picture reaches the screen only at cycle ends.
    RunTick(!inputs_.Fast);
}

void TMainForm::SingleStep() {
    RunTick(true);
    singleSteps_.push_back(History.Now() + 1);
}

void TMainForm::RunTick(bool showStep) {
    // A tick from a moment gone back to drops the steps after it; those
    // before the kept past are not needed again.
    if (!singleSteps_.empty()) {
        const std::int64_t now = History.Now();
        while (!singleSteps_.empty() && singleSteps_.back() > now) singleSteps_.pop_back();
        const std::int64_t oldest = History.History().Oldest();
        if (!singleSteps_.empty() && singleSteps_.front() < oldest)
            singleSteps_.erase(singleSteps_.begin(),
                               std::lower_bound(singleSteps_.begin(), singleSteps_.end(), oldest));
    }
    RecordTick(Tick(Model, inputs_), showStep);
}

void TMainForm::RecordTick(const TickEvents& events, bool showStep) {
    recorder_.Ticked(Model, inputs_.View, events, showStep);
}

void TMainForm::ShowTicks() {
    if (ThreeD.Picture.isNull()) return;  // the first call has not laid the pictures out yet
    Frames.TakeAll(taken_);
    if (taken_.empty()) return;
    threeDChanged_ = QRect();
    wholeThreeD_ = false;
    countersDue_.reset();
    for (const Frame& frame : taken_) ShowFrame(frame);
    // Only what changed is copied to the screen.
    if (wholeThreeD_)
        ThreeDPaintBox->update();
    else if (!threeDChanged_.isEmpty())
        ThreeDPaintBox->update(threeDChanged_);
    if (countersDue_) ShowCounters(*countersDue_);
    if (!weightsDirty_.isEmpty()) WeightsPaintBox->update(std::exchange(weightsDirty_, QRect()));
    if (!errorsDirty_.isEmpty()) ReorgPaintBox->update(std::exchange(errorsDirty_, QRect()));
}

void TMainForm::ShowFrame(const Frame& frame) {
    DrawThreeD(frame);
    if (frame.Restart)
        ShowFreshStart(*frame.NewWeights);
    else if (frame.NewWeights)
        ShowNewWeights(*frame.NewWeights);
    if (frame.CycleEnd) FinishCycle(*frame.CycleEnd);
}

void TMainForm::DrawThreeD(const Frame& frame) {
    ThreeD.SetView(frame.View);
    for (const TickDots& dots : frame.Dots) ThreeD.PlotDots(dots);
    if (frame.Restart) {
        // The picture shown with the cube of the new weights, and cleared
        // with a cube for the first cycle.
        ThreeD.Clear();
        ThreeD.DrawCube();
        ShowThreeD();
        ThreeD.Clear();
        ThreeD.DrawCube();
    } else if (frame.NewWeights) {
        ThreeD.DrawCube();
    }
    if (frame.CycleEnd) FinishThreeD();
    if (frame.ShowStep) {
        if (frame.CycleEnd) ThreeD.DrawCube();
        ShowThreeD();
    }
}

void TMainForm::ShowFreshStart(const WeightsRecord& drawn) {
    Weights.SetSize(WeightsPaintBox->size(), WeightsPaintBox->PictureRatio());
    Weights.WriteWeightsTitles();
    Weights.WriteWeightsTable(drawn);
    Errors.ClearErrorGraph();
    weightsDirty_ = Whole(Weights.Picture);
    errorsDirty_ = Whole(Errors.Picture);
    for (QLineEdit* box : {RmsEdit, IterationsEdit, ReorgCountEdit}) box->clear();
    countersDue_.reset();
    lastShownCycle_.reset();
    reorganizationPending_ = false;
}

void TMainForm::ShowNewWeights(const WeightsRecord& drawn) {
    weightsDirty_ |= Weights.WriteWeightsTable(drawn);
    Errors.ClearErrorGraph();
    errorsDirty_ = Whole(Errors.Picture);
}

void TMainForm::FinishThreeD() {
    ThreeD.DrawCube();
    // The paint box takes the finished picture as it is, and the one it
    // showed is cleared for the next cycle: a swap, with no copy. Only where
    // either differs from plain grey has to be copied to the screen.
    if (!SameLayout(ThreeDPaintBox->Picture, ThreeD.Picture))
        ThreeDPaintBox->Picture = shell::CopyPicture(ThreeD.Picture);
    threeDChanged_ |= shownDrawn_ | ThreeD.Drawn();
    shownDrawn_ = ThreeD.Drawn();
    std::swap(ThreeDPaintBox->Picture, ThreeD.Picture);
    ThreeD.Clear();
}

void TMainForm::FinishCycle(const CycleEndRecord& cycle) {
    // Every cycle end in turn, so the graph gets every point and the table
    // every determinant line.
    weightsDirty_ |= Weights.WriteWeightsTable(cycle.Weights);
    errorsDirty_ |= Errors.PlotError(cycle);
    if (cycle.ReorgTick) AnnounceReorganization(cycle);
    countersDue_ = cycle;
    lastShownCycle_ = cycle;
}

void TMainForm::ShowThreeD() {
    CopyPixels(ThreeDPaintBox->Picture, ThreeD.Picture);
    shownDrawn_ = ThreeD.Drawn();
    wholeThreeD_ = true;
    ThreeDPaintBox->update();
}

void TMainForm::ShowModelState() {
    if (ThreeD.Picture.isNull()) return;  // before the first call: nothing drawn yet
    // What the ticks taken back left for the screen is not drawn.
    Frames.Clear();
    recorder_.Forget(inputs_.View);
    threeDChanged_ = QRect();
    wholeThreeD_ = false;
    countersDue_.reset();
    if (Model.InputWeightDraws == 0) {
        ShowBeforeStart();
    } else {
        RedrawRecords(RedrawThreeD());
    }
    ThreeDPaintBox->update();
    WeightsPaintBox->update();
    ReorgPaintBox->update();
    weightsDirty_ = errorsDirty_ = QRect();
}

std::int64_t TMainForm::RedrawThreeD() {
    const std::int64_t now = History.Now();
    const std::int64_t started = now - Model.Steps;  // the start was delivered after these ticks
    // The picture being drawn holds the dots since the last cycle end and
    // the finished one those of the cycle before: drawn again from the tick
    // that began that cycle, or from the start when it began there.
    const bool fromStart = Model.CycleEndStepBefore == 0;
    std::int64_t from = fromStart ? started : started + Model.CycleEndStepBefore - 1;
    std::int64_t drawnAt = fromStart ? started + 1 : 0;
    const std::int64_t oldest = History.History().Oldest();
    bool restartDue = fromStart;
    if (from < oldest) {
        // Only after a long run without a cycle end (new weights again and
        // again): drawn from the oldest tick kept, on a fresh picture.
        from = oldest;
        restartDue = false;
        drawnAt = 0;
        ThreeD.Clear();
        ThreeD.SetView(Model.View);
        ThreeD.DrawCube();
        ShowThreeD();
    }
    if (from == now) {
        // The moment of the start itself, before its first tick.
        Frame start;
        start.View = Model.View;
        start.Restart = true;
        DrawThreeD(start);
        return drawnAt;
    }
    // The frames as the ticks posted them, drawn as they come.
    FrameMailbox frames;
    FrameRecorder recorder(frames);
    std::vector<Frame> taken;
    std::int64_t tick = from;
    int draws = -1;
    auto step = singleSteps_.begin();
    History.Recompute(from, now, [&](const ReorgModel& m, const TickEvents& events) {
        ++tick;
        if (restartDue) {
            recorder.Restarted(m, m.View);
            restartDue = false;
        } else if (draws >= 0 && m.InputWeightDraws != draws) {
            recorder.WeightsDrawn(m, m.View);
            drawnAt = tick;
        }
        draws = m.InputWeightDraws;
        while (step != singleSteps_.end() && *step < tick) ++step;
        const bool single = step != singleSteps_.end() && *step == tick;
        recorder.Ticked(m, m.View, events, !m.Fast || single);
        frames.TakeAll(taken);
        for (const Frame& frame : taken) DrawThreeD(frame);
    });
    // The dots of the latest ticks, which the next frame would have brought.
    recorder.Flush();
    frames.TakeAll(taken);
    for (const Frame& frame : taken) DrawThreeD(frame);
    return drawnAt;
}

void TMainForm::RedrawRecords(std::int64_t drawnAt) {
    const std::int64_t now = History.Now();
    const std::int64_t started = now - Model.Steps;
    // The table as its last writing left it: the input weights' draw (the
    // start or new weights) while no cycle has ended since, else the last
    // cycle end, under the Weights choice of then; its determinant line is
    // that of the input weights, written at their draw.
    const bool drawnLast = Model.Iterations == 0;
    WeightsRecord shown = drawnLast ? Model.DrawnWeights : Model.LastCycleEnd.Weights;
    const std::int64_t writtenAt = drawnLast ? drawnAt : started + Model.LastCycleEndStep;
    shown.Iterations = 0;
    Weights.SetSize(WeightsPaintBox->size(), WeightsPaintBox->PictureRatio());
    Weights.ShowInputWeights = ShowedInputWeights(writtenAt);
    Weights.WriteWeightsTable(shown);
    Weights.ShowInputWeights = ShowedInputWeights(now);
    Weights.WriteWeightsTitles();

    Errors.ShowPoints(Model.History);
    // The counters of the last cycle end since the start (new weights keep them).
    const bool cycleEnded = Model.LastCycleEndStep > 0;
    if (cycleEnded) {
        ShowCounters(Model.LastCycleEnd);
        lastShownCycle_ = Model.LastCycleEnd;
    } else {
        for (QLineEdit* box : {RmsEdit, IterationsEdit, ReorgCountEdit}) box->clear();
        lastShownCycle_.reset();
    }
    // Red ticks of the past were said when they came.
    reorganizationPending_ = false;
}

bool TMainForm::ShowedInputWeights(std::int64_t ticks) const {
    const std::vector<int>* shown = ticks > 0 ? History.ControlsAt(ticks) : nullptr;
    if (!shown || weightsRow_ < 0 || std::size_t(weightsRow_) >= shown->size())
        return WeightRadio.ItemIndex() == 0;
    return (*shown)[std::size_t(weightsRow_)] == 0;
}

void TMainForm::ShowCounters(const CycleEndRecord& cycle) {
    RmsEdit->setText(Format("%8.2f", std::sqrt(cycle.CycleMSE)));
    IterationsEdit->setText(Format("%8d", cycle.Iterations));
    ReorgCountEdit->setText(Format("%8d", cycle.Reorganizations));
}

QString TMainForm::DetRangeText(double detLow) {
    //: The range of determinants the next input weights are drawn in
    return tr("Determinant = %1 to %2")
        .arg(Format("%.2f", detLow), Format("%.2f", detLow + kDetRangeWidth));
}

void TMainForm::Restart(std::uint32_t seed) {
    paused_ = false;
    PauseBtn->setText(tr("Pause", "button: pause the simulation"));
    Mailbox.Restart(seed);
}

std::string TMainForm::ModelDifference(const shell::DemoWindow& other) const {
    const auto* twin = dynamic_cast<const TMainForm*>(&other);
    if (!twin) return "the other window is not Kelvane's";
    return shell::FirstDifference(CopyBetweenTicks(Model), twin->CopyBetweenTicks(twin->Model));
}

void TMainForm::PauseBtnClick() {
    paused_ = !paused_;
    PauseBtn->setText(paused_ ? tr("Continue", "button: continue the paused simulation")
                              : tr("Pause", "button: pause the simulation"));
    // The button pauses without a tick: the mark follows at once.
    if (Tools()) Tools()->ShowState();
}

void TMainForm::SpeedRadioClick(int index) {
    const bool fast = index == 0;
    Mailbox.Change([fast](Inputs& in) { in.Fast = fast; });
    // Where the window's own idle calls run the loop the rate changes at
    // once; a loop on a thread of its own takes it between two ticks.
    if (!Stepping()) Loop().SetStepsPerSecond(fast ? kFastRate : kSlowRate);
}

void TMainForm::PatternRadioClick(int index) {
    Mailbox.Change([index](Inputs& in) { in.Pattern = static_cast<RefPattern>(index); });
}

void TMainForm::ReferenceChanged() {
    const MouseRefPositions mouse{SetRefX->value(), SetRefY->value(), SetRefZ->value()};
    Mailbox.Change([mouse](Inputs& in) { in.Mouse = mouse; });
}

void TMainForm::ReorgRadioClick(int index) {
    Mailbox.Change([global = index == 1](Inputs& in) { in.GlobalMode = global; });
}

void TMainForm::WeightRadioClick(int index) {
    Weights.ShowInputWeights = index == 0;
    Weights.WriteWeightsTitles();
    WeightsPaintBox->update();
}

// The size is not reset.
void TMainForm::ResetView() {
    const ViewSettings start;
    RotateX->setValue(static_cast<int>(start.RotateX));
    RotateY->setValue(static_cast<int>(start.RotateY));
    RotateZ->setValue(static_cast<int>(start.RotateZ));
}

void TMainForm::WeightsBtnClick() {
    Mailbox.Ask([](Requests& asked) { asked.NewInputWeights = true; });
}

void TMainForm::FitPicturesToBoxes() {
    if (ThreeD.Picture.isNull()) return;  // before the first call
    if (ThreeD.Size() != ThreeDPaintBox->size()) {
        ThreeD.SetSize(ThreeDPaintBox->size(), ThreeDPaintBox->PictureRatio());
        ThreeD.SetView(Mailbox.Pending().View);
        ThreeD.DrawCube();
        ShowThreeD();
    }
    if (Errors.Size() != ReorgPaintBox->size()) {
        Errors.Resize(ReorgPaintBox->size(), ReorgPaintBox->PictureRatio());
        errorsDirty_ = Whole(Errors.Picture);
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
    if (!reorganizationPending_ || !lastShownCycle_) return;
    reorganizationPending_ = false;
    Announcements.Announce(ReorganizationText(*lastShownCycle_));
    announceGap_->start();
}

}  // namespace kelvane
