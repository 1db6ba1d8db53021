#include "SingleLoop.h"

#include <algorithm>
#include <utility>

namespace morrowfen {

double DelayLine::Push(double v, int stepsBack) {
    writeIndex_ = (writeIndex_ + 1) % kLength;
    entries_[writeIndex_] = v;
    stepsBack = std::clamp(stepsBack, 0, kLength - 1);
    return entries_[(writeIndex_ - stepsBack + kLength) % kLength];
}

void DelayLine::Clear() {
    entries_.fill(0.0);
    writeIndex_ = 0;
}

void StepLoop(SingleLoop& loop, double manualDisturbance) {
    loop.FeedbackQuantity = loop.FeedbackGain * loop.OutputQuantity;
    loop.Disturbance = loop.AutoDisturbance ? loop.NextAutoDisturbance() : manualDisturbance;
    loop.InputQuantity = loop.FeedbackQuantity + loop.Disturbance;
    const int delay = loop.NormalSpeed ? loop.DelaySteps : kSlowFactor * loop.DelaySteps;
    loop.Perception = loop.InputGainFactor * loop.Delay.Push(loop.InputQuantity, delay);
    loop.Error = std::clamp(loop.Reference - loop.Perception, -SingleLoop::kErrorLimit,
                            SingleLoop::kErrorLimit);
    loop.OutputQuantity =
        loop.OutputQuantity + (loop.OutputGainFactor * loop.Error - loop.OutputQuantity) *
                                  loop.StepLength / loop.TimeConstant;
    loop.OutputQuantity =
        std::clamp(loop.OutputQuantity, -SingleLoop::kOutputLimit, SingleLoop::kOutputLimit);
}

double SingleLoop::NextAutoDisturbance() {
    const double dt = StepLength;
    const double x = (Random() - 0.5) * 1000;
    d1_ = d1_ + (x - d1_) / kAutoTau * dt;
    d2_ = d2_ + (d1_ - d2_) / kAutoTau * dt;
    d3_ = d3_ + (d2_ - d3_) * dt / kAutoTau;
    return d3_;
}

void SingleLoop::Init(int delaySteps) {
    SingleLoop start;
    start.DelaySteps = delaySteps;
    start.AutoDisturbance = AutoDisturbance;
    start.PauseRequested = PauseRequested;
    start.Random = std::move(Random);
    start.d1_ = d1_;
    start.d2_ = d2_;
    start.d3_ = d3_;
    *this = std::move(start);
}

void SingleLoop::SetSpeed(bool normal) {
    NormalSpeed = normal;
    StepLength = normal ? 1.0 / kStepsPerSecond : 1.0 / (kSlowFactor * kStepsPerSecond);
}

void SingleLoop::PressPause() {
    if (Paused)
        Paused = false;
    else
        PauseRequested = true;
}

void SingleLoop::TickMarkDrawn() {
    if (!PauseRequested) return;
    Paused = true;
    PauseRequested = false;
}

}  // namespace morrowfen
