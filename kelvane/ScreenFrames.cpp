/*
 * Gathers the dots of successive ticks into one frame and hands it to the mailbox when something
 * must be shown after them. Restarts, weight draws and ticks set what follows the dots and then go
 * through Post, which empties the frame again, so an event is reported once. UseView keeps the
 * dots of a frame under one view.
 */
#include "ScreenFrames.h"

namespace kelvane {

TickDots DotsOf(const ReorgModel& m) {
    TickDots d;
    for (int k = 1; k <= 3; ++k) {
        d.R[k] = m.Systems[k].R;
        d.P[k] = m.Systems[k].P;
    }
    d.EV = m.EV;
    return d;
}

FrameRecorder::FrameRecorder(FrameMailbox& mailbox) : mailbox_(mailbox) {
    building_.Dots.reserve(kMostDots);
}

void FrameRecorder::Restarted(const ReorgModel& m, const ViewSettings& view) {
    building_.Dots.clear();
    building_.View = view;
    building_.Restart = true;
    building_.NewWeights = m.DrawnWeights;
    Post();
}

void FrameRecorder::WeightsDrawn(const ReorgModel& m, const ViewSettings& view) {
    UseView(view);
    building_.NewWeights = m.DrawnWeights;
    Post();
}

void FrameRecorder::Ticked(const ReorgModel& m, const ViewSettings& view, const TickEvents& events,
                           bool showStep) {
    UseView(view);
    if (events.CycleEnd || showStep) {
        if (events.CycleEnd) building_.CycleEnd = m.LastCycleEnd;
        building_.ShowStep = showStep;
        Post();
    }
    // Added after the post above, so the dots of a cycle-ending tick open the next frame.
    building_.Dots.push_back(DotsOf(m));
    // 1500 ticks with no other post send 1024 dots and leave 476 waiting.
    if (building_.Dots.size() == kMostDots) Post();
}

void FrameRecorder::Flush() {
    if (!building_.Dots.empty()) Post();
}

void FrameRecorder::Forget(const ViewSettings& view) {
    building_.Dots.clear();
    building_.View = view;
}

void FrameRecorder::UseView(const ViewSettings& view) {
    if (view == building_.View) return;
    if (!building_.Dots.empty()) Post();
    building_.View = view;
}

void FrameRecorder::Post() {
    mailbox_.Post(building_);
    building_.Dots.clear();
    building_.Restart = false;
    building_.NewWeights.reset();
    building_.CycleEnd.reset();
    building_.ShowStep = false;
}

}  // namespace kelvane
