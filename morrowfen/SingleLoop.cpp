/*
 * Advances a simulated feedback loop one step at a time, with its state held in the SingleLoop
 * passed in. Tick copies the control values in and, unless the loop is paused with no single step
 * asked for, runs StepLoop, updates the counters and adds a history row. Button requests enter
 * through the other Apply, which takes no step itself, so they must be delivered before the Tick
 * that is to act on them.
 */
#include "SingleLoop.h"

#include <algorithm>
#include <utility>

#include "Rounding.h"

namespace morrowfen {

// Stores before reading, so stepsBack 0 returns v itself. Adding kLength keeps the index from
// going negative: at index 3 with 8 steps back, 3 - 8 + 1024 reads entry 1019. Slots not yet
// written since a clear read as 0.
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

void StepLoop(SingleLoop& loop) {
    // Uses the output of the previous step, which is what lets the closed loop be computed in
    // sequence.
    loop.FeedbackQuantity = loop.FeedbackGain * loop.OutputQuantity;
    loop.Disturbance = loop.AutoDisturbance ? loop.NextAutoDisturbance() : loop.ManualDisturbance;
    loop.InputQuantity = loop.FeedbackQuantity + loop.Disturbance;
    // Keeps the delay the same in simulated time: 8 steps of 1/60 s become 80 steps of 1/600 s.
    const int delay = loop.NormalSpeed ? loop.DelaySteps : kSlowFactor * loop.DelaySteps;
    loop.Perception = loop.InputGainFactor * loop.Delay.Push(loop.InputQuantity, delay);
    loop.Error = std::clamp(loop.Reference - loop.Perception, -SingleLoop::kErrorLimit,
                            SingleLoop::kErrorLimit);
    // Euler step towards gain times error: at 1/60 s and a time constant of 33 s, the output
    // closes about 0.0005 of the gap.
    loop.OutputQuantity =
        loop.OutputQuantity + (loop.OutputGainFactor * loop.Error - loop.OutputQuantity) *
                                  loop.StepLength / loop.TimeConstant;
    loop.OutputQuantity =
        std::clamp(loop.OutputQuantity, -SingleLoop::kOutputLimit, SingleLoop::kOutputLimit);
}

namespace {

// The tick of a running loop.
TickEvents RunningTick(SingleLoop& loop) {
    StepLoop(loop);
    ++loop.StepsTaken;
    loop.SlowStepsElapsed += loop.NormalSpeed ? kSlowFactor : 1;
    loop.TickMark = ++loop.TickCount >= SingleLoop::kTickMarkEvery;
    if (loop.TickMark) {
        loop.TickCount = 0;
        if (loop.PauseRequested) {
            loop.Paused = true;
            loop.PauseRequested = false;
        }
    }
    // Recorded after the tick mark is settled and before ChartFromRest is cleared, since the row
    // keeps both.
    loop.History.Add({loop.StepsTaken, loop.SimulatedTime(), SignalValues(loop), loop.Amplitude,
                      loop.Plotted, loop.TickMark, loop.ChartFromRest});
    loop.ChartFromRest = false;
    return {true, loop.TickMark};
}

}  // namespace

SingleLoop Start(std::uint32_t seed) {
    SingleLoop loop;
    loop.Random = shell::Uniform(seed);
    return loop;
}

void Apply(SingleLoop& loop, const Inputs& inputs) {
    loop.SetReference(inputs.Reference);
    // Compared with the slider's last input, not ManualDisturbance, so an unmoved slider does not
    // overwrite a value taken over from the automatic disturbance.
    if (inputs.ManualDisturbance != loop.SliderDisturbance) {
        loop.SliderDisturbance = inputs.ManualDisturbance;
        loop.SetManualDisturbance(inputs.ManualDisturbance);
    }
    // Only on a change: switching off again each tick would round a manual 3.4 to 3.0.
    if (inputs.AutoDisturbance != loop.AutoDisturbance)
        loop.SetAutoDisturbance(inputs.AutoDisturbance);
    loop.SetInputGain(inputs.InputGain);
    loop.SetDelaySteps(inputs.DelaySteps);
    loop.SetOutputGain(inputs.OutputGain);
    loop.SetTimeConstant(inputs.TimeConstant);
    loop.SetFeedbackGain(inputs.FeedbackGain);
    loop.SetSpeed(inputs.NormalSpeed);
    loop.Amplitude = inputs.Amplitude;
    loop.Plotted = inputs.Plotted;
}

void Apply(SingleLoop& loop, const Requests& requests) {
    if (requests.Reset) loop.Reset();
    for (int press = 0; press < requests.PausePresses; ++press) loop.PressPause();
    if (requests.SingleStep) loop.StepRequested = true;
}

TickEvents Tick(SingleLoop& loop, const Inputs& inputs) {
    Apply(loop, inputs);
    if (loop.Paused && !loop.StepRequested) return {};
    // Cleared even while running, so an unused request cannot linger into a later pause.
    loop.StepRequested = false;
    return RunningTick(loop);
}

// The order must match the Signal enum, whose values index this array.
std::array<double, kSignals> SignalValues(const SingleLoop& loop) {
    return {loop.Reference,      loop.Perception,       loop.Error,      loop.InputQuantity,
            loop.OutputQuantity, loop.FeedbackQuantity, loop.Disturbance};
}

double SingleLoop::NextAutoDisturbance() {
    const double dt = StepLength;
    const double x = (Random() - 0.5) * 1000;
    // Each lag follows the already updated value of the one before, so the order of these lines
    // affects the result.
    auto& [d1, d2, d3] = AutoLags;
    d1 = d1 + (x - d1) / kAutoTau * dt;
    d2 = d2 + (d1 - d2) / kAutoTau * dt;
    d3 = d3 + (d2 - d3) * dt / kAutoTau;
    return d3;
}

// Builds a default loop and copies back what survives, so a new field is reset unless it is added
// here. Paused is not carried over, so a paused loop runs again.
void SingleLoop::Init() {
    SingleLoop start;
    start.DelaySteps = DelaySteps;
    start.ManualDisturbance = ManualDisturbance;
    start.SliderDisturbance = SliderDisturbance;
    start.AutoDisturbance = AutoDisturbance;
    start.PauseRequested = PauseRequested;
    start.Random = std::move(Random);
    start.AutoLags = AutoLags;
    start.StepsTaken = StepsTaken;
    start.SlowStepsElapsed = SlowStepsElapsed;
    start.History = std::move(History);
    start.Amplitude = Amplitude;
    start.Plotted = Plotted;
    *this = std::move(start);
}

// These values last until the next Tick, whose inputs overwrite them; the controls must bring
// matching ones.
void SingleLoop::Reset() {
    Init();
    SetInputGain(InputGainForPosition(kResetPositions.InputGain));
    SetDelaySteps(DelayStepsForPosition(kResetPositions.Delay));
    SetOutputGain(OutputGainForPosition(kResetPositions.OutputGain));
    SetTimeConstant(TimeConstantForPosition(kResetPositions.TimeConstant));
    SetFeedbackGain(FeedbackGainForPosition(kResetPositions.FeedbackGain));
    SetReference(ReferenceForPosition(kResetReferencePosition));
    SetSpeed(true);
    PauseRequested = false;
}

void SingleLoop::SetSpeed(bool normal) {
    NormalSpeed = normal;
    StepLength = normal ? 1.0 / kStepsPerSecond : 1.0 / (kSlowFactor * kStepsPerSecond);
}

void SingleLoop::SetAutoDisturbance(bool on) {
    if (on) {
        AutoDisturbance = true;
        return;
    }
    // Read first, because SetManualDisturbance overwrites Disturbance.
    const int position = TakeOverPosition();
    AutoDisturbance = false;
    SetManualDisturbance(DisturbanceForPosition(position));
}

// Rounds before scaling, so 2.5 gives 2 and position 20, while -17.3 gives -170, limited to -150.
int SingleLoop::TakeOverPosition() const {
    // The automatic value is always finite, and clamped before the cast.
    return static_cast<int>(std::clamp(10 * shell::RoundHalfEven(Disturbance),
                                       double(kDisturbancePositions.Min),
                                       double(kDisturbancePositions.Max)));
}

// Scales before rounding, so tenths survive: 3.4 gives position 34.
int SingleLoop::ManualDisturbancePosition() const {
    return static_cast<int>(std::clamp(shell::RoundHalfEven(10 * ManualDisturbance),
                                       double(kDisturbancePositions.Min),
                                       double(kDisturbancePositions.Max)));
}

void SingleLoop::PressPause() {
    if (Paused)
        Paused = false;
    else
        PauseRequested = true;
}

}  // namespace morrowfen
