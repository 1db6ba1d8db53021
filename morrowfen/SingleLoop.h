#pragma once
// One negative-feedback control loop: input function with gain and delay,
// comparator, leaky-integrator output function and feedback function, stepped
// by the Euler method. Plain state with its sliders' scalings, the automatic
// disturbance, pause and speed; the window draws it and turns its controls
// into calls of this model.

#include <array>
#include <cstdint>

#include "RecentRows.h"
#include "Uniform.h"

namespace morrowfen {

// Steps a second at which the window runs the loop: a Normal-speed step is
// 1/kStepsPerSecond simulated seconds, a Slow one kSlowFactor times shorter.
inline constexpr int kStepsPerSecond = 60;
inline constexpr int kSlowFactor = 10;

// The sliders: their positions and the values they give, in the units the
// counters show.
struct SliderPositions {
    int Min, Max, Start;  // Start: where the slider stands when the program starts
};
inline constexpr SliderPositions kReferencePositions{-150, 150, 0};
inline constexpr SliderPositions kDisturbancePositions{-150, 150, 0};
inline constexpr SliderPositions kInputGainPositions{1, 200, 100};
inline constexpr SliderPositions kDelayPositions{0, 60, 8};
inline constexpr SliderPositions kOutputGainPositions{0, 100, 100};
inline constexpr SliderPositions kTimeConstantPositions{10, 330, 330};
inline constexpr SliderPositions kFeedbackGainPositions{-1, 10, 4};

constexpr double ReferenceForPosition(int position) {
    return position / 10.0;
}
constexpr double DisturbanceForPosition(int position) {
    return position / 10.0;
}
constexpr double InputGainForPosition(int position) {
    return position / 100.0;
}
constexpr int DelayStepsForPosition(int position) {
    return position;  // in Normal-speed steps
}
constexpr double OutputGainForPosition(int position) {
    return position;
}
constexpr double TimeConstantForPosition(int position) {
    return position / 10.0;  // seconds
}
constexpr double FeedbackGainForPosition(int position) {
    return position / 4.0;
}
// The delay in seconds, as its counter shows it.
constexpr double DelaySeconds(double delaySteps) {
    return delaySteps / double(kStepsPerSecond);
}

// Where Reset puts the five parameter sliders (the delay's differs from its start).
struct ParameterPositions {
    int InputGain, Delay, OutputGain, TimeConstant, FeedbackGain;
};
inline constexpr ParameterPositions kResetPositions{100, 4, 100, 330, 4};

// Ring of past input quantities; long enough for one second at Slow speed.
class DelayLine {
  public:
    static constexpr int kLength = 1024;  // more than the longest delay, 600 steps
    // Stores v and returns the value stored `stepsBack` steps earlier (0 = v itself).
    double Push(double v, int stepsBack);
    void Clear();

    const std::array<double, kLength>& Entries() const { return entries_; }
    int WriteIndex() const { return writeIndex_; }

  private:
    std::array<double, kLength> entries_{};
    int writeIndex_ = 0;
};

// The seven signals in the graph's list order.
enum Signal { kReference, kPerceptual, kError, kInput, kOutput, kFeedback, kDisturbance, kSignals };

// One step as the strip chart draws it: its number since start, the
// simulated time at its end and the seven signals.
struct SignalRow {
    std::int64_t Step = 0;
    double Time = 0;  // seconds
    std::array<double, kSignals> Values{};
};

struct SingleLoop {
    // Signals
    double Reference = 0;
    double Perception = 0;
    double Error = 0;
    double InputQuantity = 0;
    double OutputQuantity = 0;
    double FeedbackQuantity = 0;
    double Disturbance = 0;
    // The disturbance slider's value: the disturbance of every step while the
    // automatic disturbance is off.
    double ManualDisturbance = 0;
    // Parameters
    double InputGainFactor = 1.0;
    int DelaySteps = DelayStepsForPosition(kDelayPositions.Start);  // in Normal-speed steps
    double OutputGainFactor = 100.0;
    double TimeConstant = 33.0;  // seconds
    double FeedbackGain = 1.0;
    double StepLength = 1.0 / kStepsPerSecond;  // simulated seconds per step
    bool NormalSpeed = true;
    bool AutoDisturbance = false;
    bool Paused = false;
    bool PauseRequested = false;
    // Steps since the graph's last tick mark; TickMark is set when the latest
    // step completed a second (kTickMarkEvery steps) and its column carries one.
    int TickCount = 0;
    bool TickMark = false;

    DelayLine Delay;
    // The program's one generator, never seeded: the automatic disturbance is
    // the same on every run.
    shell::Uniform Random;
    // The three lags of the automatic disturbance; they live as long as the
    // program and move only while the automatic disturbance is on.
    std::array<double, 3> AutoLags{};

    // Steps taken since start, and the simulated time they make, counted in
    // Slow steps (a Normal step counts kSlowFactor) so that it stays exact.
    std::int64_t StepsTaken = 0;
    std::int64_t SlowStepsElapsed = 0;
    // The signals of the latest steps, for export: over a minute at 60 steps a second.
    shell::RecentRows<SignalRow, 4096> History;

    static constexpr double kErrorLimit = 1000;
    static constexpr double kOutputLimit = 10000;
    static constexpr double kAutoTau = 0.8;  // seconds, each lag of the automatic disturbance
    static constexpr int kTickMarkEvery = kStepsPerSecond;

    // The model's part of the start state: every value above back to its
    // default and the delay line cleared. What lives on: DelaySteps (the delay
    // slider keeps its position), the disturbance slider's value, the
    // automatic disturbance's switch, lags and generator, a pause request,
    // and the count of steps, the simulated time and the history (the strip
    // chart goes on across a Reset).
    void Init();
    // The Reset button: Init, the five parameters at the values of
    // kResetPositions, the reference 0, Normal speed and no pause pending.
    void Reset();

    void SetReference(double r) { Reference = r; }
    // The disturbance slider: the disturbance now and at every step while the
    // automatic disturbance is off.
    void SetManualDisturbance(double d) { ManualDisturbance = Disturbance = d; }
    void SetInputGain(double g) { InputGainFactor = g; }
    void SetDelaySteps(int steps) { DelaySteps = steps; }
    void SetOutputGain(double g) { OutputGainFactor = g; }
    void SetTimeConstant(double seconds) { TimeConstant = seconds; }
    void SetFeedbackGain(double g) { FeedbackGain = g; }
    // Normal (1/60 s) or Slow (1/600 s) simulated step.
    void SetSpeed(bool normal);

    // On: the automatic disturbance drives the loop from the next step. Off:
    // the disturbance slider takes over at TakeOverPosition.
    void SetAutoDisturbance(bool on);
    // The disturbance slider's position that takes over from the automatic
    // disturbance: its latest value to the nearest whole unit (halves to
    // even), within the slider's range.
    int TakeOverPosition() const;

    // The Pause button: resumes a paused loop; otherwise asks for a pause that
    // begins at the graph's next tick mark (asking again changes nothing).
    void PressPause();
    // While paused or waiting to pause, the button offers to resume.
    bool OffersResume() const { return Paused || PauseRequested; }

    double NextAutoDisturbance();

    // Seconds simulated since start.
    double SimulatedTime() const {
        return double(SlowStepsElapsed) / double(kSlowFactor * kStepsPerSecond);
    }
};

// One step in the order of updates.
void StepLoop(SingleLoop& loop);

// One tick of the window's paced loop: nothing while paused; otherwise one
// step, its record in the history, then the count towards the graph's next
// tick mark, where a requested pause begins.
void Tick(SingleLoop& loop);
// The same tick taken although the loop is paused (a single step): it stays
// paused.
void StepWhilePaused(SingleLoop& loop);

// The signal values of the loop in the graph's list order.
std::array<double, kSignals> SignalValues(const SingleLoop& loop);

}  // namespace morrowfen
