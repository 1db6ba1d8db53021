#include "SingleLoop.h"

#include <algorithm>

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

double UniformSource::Next() {
    // 53 random bits, as the double in [0, 1) they make.
    const std::uint64_t a = engine_() >> 5, b = engine_() >> 6;
    return (double(a) * 67108864.0 + double(b)) / 9007199254740992.0;
}

double SingleLoop::NextAutoDisturbance() {
    const double dt = StepLength;
    const double x = (random_.Next() - 0.5) * 1000;
    d1_ = d1_ + (x - d1_) / kAutoTau * dt;
    d2_ = d2_ + (d1_ - d2_) / kAutoTau * dt;
    d3_ = d3_ + (d2_ - d3_) * dt / kAutoTau;
    return d3_;
}

void SingleLoop::Step(double manualDisturbance) {
    FeedbackQuantity = FeedbackGain * OutputQuantity;
    Disturbance = AutoDisturbance ? NextAutoDisturbance() : manualDisturbance;
    InputQuantity = FeedbackQuantity + Disturbance;
    const int delay = NormalSpeed ? DelaySteps : 10 * DelaySteps;
    Perception = InputGainFactor * Delay.Push(InputQuantity, delay);
    Error = std::clamp(Reference - Perception, -kErrorLimit, kErrorLimit);
    OutputQuantity = OutputQuantity +
                     (OutputGainFactor * Error - OutputQuantity) * StepLength / TimeConstant;
    OutputQuantity = std::clamp(OutputQuantity, -kOutputLimit, kOutputLimit);
}

void SingleLoop::Init(int delaySteps) {
    Reference = Disturbance = InputQuantity = 0;
    InputGainFactor = 1.0;
    DelaySteps = delaySteps;
    Perception = Error = OutputQuantity = 0;
    OutputGainFactor = 100;
    TimeConstant = 33;
    FeedbackQuantity = 0;
    FeedbackGain = 1;
    Delay.Clear();
    NormalSpeed = true;
    Paused = false;
    StepLength = 1.0 / 60;
}

void SingleLoop::SetSpeed(bool normal) {
    NormalSpeed = normal;
    StepLength = normal ? 1.0 / 60 : 1.0 / 600;
}

}  // namespace morrowfen
