#pragma once
// One negative-feedback control loop: input function with gain and delay,
// comparator, leaky-integrator output function and feedback function, stepped
// by the Euler method. Plain state with its sliders' scalings, the automatic
// disturbance, pause and speed; the window draws it and hands it its
// controls' values as Inputs and its buttons' actions as Requests.

#include <array>
#include <cstdint>
#include <random>

#include "RecentRows.h"
#include "Uniform.h"

namespace morrowfen {

// Steps a second at which the window runs the loop: a Normal-speed step is
// 1/kStepsPerSecond simulated seconds, a Slow one kSlowFactor times shorter.
inline constexpr int kStepsPerSecond = 60;
inline constexpr int kSlowFactor = 10;
// The seed the window starts from: the engine's own default, which an
// unseeded generator has too, so the automatic disturbance is the same on
// every run.
inline constexpr std::uint32_t kFixedSeed = std::mt19937::default_seed;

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
inline constexpr int kResetReferencePosition = 0;

// Ring of past input quantities; long enough for one second at Slow speed.
class DelayLine {
  public:
    static constexpr int kLength = 1024;  // more than the longest delay, 600 steps
    // Stores v and returns the value stored `stepsBack` steps earlier (0 = v itself).
    double Push(double v, int stepsBack);
    void Clear();

    const std::array<double, kLength>& Entries() const { return entries_; }
    int WriteIndex() const { return writeIndex_; }

    friend bool operator==(const DelayLine&, const DelayLine&) = default;
    // Its parts, for the state check (StateCheck.h).
    template <typename F>
    void ForEachPart(F&& f) const {
        f(entries_);
        f(writeIndex_);
    }

  private:
    std::array<double, kLength> entries_{};
    int writeIndex_ = 0;
};

// The seven signals in the graph's list order.
enum Signal { kReference, kPerceptual, kError, kInput, kOutput, kFeedback, kDisturbance, kSignals };

// The strip chart's amplitude slider (1, the largest traces, at its top) and
// the signals it plots at start-up.
inline constexpr SliderPositions kAmplitudePositions{1, 10, 5};
inline constexpr std::array<bool, kSignals> kPlottedAtStart{true, true,  true, false,
                                                            true, false, true};

// One step as the export lists it and the strip chart draws it: its number
// since start, the simulated time at its end, the seven signals, and how its
// column of the chart is drawn: the amplitude and the signals plotted when it
// was taken, whether it completed a second (its column has a tick mark) and
// whether its traces start from the zero line (the first step after a start
// or a Reset) rather than from the step before.
struct SignalRow {
    std::int64_t Step = 0;
    double Time = 0;  // seconds
    std::array<double, kSignals> Values{};
    int Amplitude = kAmplitudePositions.Start;
    std::array<bool, kSignals> Plotted = kPlottedAtStart;
    bool TickMark = false;
    bool FromRest = false;

    friend bool operator==(const SignalRow&, const SignalRow&) = default;
};

// The rows of the latest steps: over a minute at 60 steps a second, and more
// than the widest strip chart has columns.
using SignalHistory = shell::RecentRows<SignalRow, 4096>;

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
    // The slider's value as its input last brought it. A new value applies
    // once: the value the automatic disturbance hands over then holds until
    // the slider, moved to it, brings it too.
    double SliderDisturbance = 0;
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
    // A single step asked for while paused: the next tick steps all the same.
    bool StepRequested = false;
    // Steps since the graph's last tick mark; TickMark is set when the latest
    // step completed a second (kTickMarkEvery steps) and its column carries one.
    int TickCount = 0;
    bool TickMark = false;

    DelayLine Delay;
    // The program's one generator, seeded by Start (the window's from kFixedSeed).
    shell::Uniform Random;
    // The three lags of the automatic disturbance; they live as long as the
    // program and move only while the automatic disturbance is on.
    std::array<double, 3> AutoLags{};

    // Steps taken since start, and the simulated time they make, counted in
    // Slow steps (a Normal step counts kSlowFactor) so that it stays exact.
    std::int64_t StepsTaken = 0;
    std::int64_t SlowStepsElapsed = 0;
    // The signals of the latest steps, for export and the strip chart.
    SignalHistory History;
    // The chart's settings as the controls last brought them, which each
    // step's row keeps for its column; and whether the next step's traces
    // start from the zero line (after a start or a Reset).
    int Amplitude = kAmplitudePositions.Start;
    std::array<bool, kSignals> Plotted = kPlottedAtStart;
    bool ChartFromRest = true;

    static constexpr double kErrorLimit = 1000;
    static constexpr double kOutputLimit = 10000;
    static constexpr double kAutoTau = 0.8;  // seconds, each lag of the automatic disturbance
    static constexpr int kTickMarkEvery = kStepsPerSecond;

    // The model's part of the start state: every value above back to its
    // default and the delay line cleared. What lives on: DelaySteps (the delay
    // slider keeps its position), the disturbance slider's value (and its input), the
    // automatic disturbance's switch, lags and generator, a pause request,
    // the count of steps, the simulated time, the history and the chart's
    // settings (the strip chart goes on across a Reset, its traces from zero).
    void Init();
    // The Reset button: Init, the five parameters at the values of
    // kResetPositions, the reference at kResetReferencePosition, Normal speed
    // and no pause pending.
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
    // The disturbance slider's position that gives ManualDisturbance.
    int ManualDisturbancePosition() const;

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

    friend bool operator==(const SingleLoop&, const SingleLoop&) = default;
};

// The state right after start-up, its generator seeded with `seed`.
SingleLoop Start(std::uint32_t seed);

// What a tick takes from the controls, in the model's units; the defaults are
// the controls' start positions.
struct Inputs {
    double Reference = ReferenceForPosition(kReferencePositions.Start);
    double ManualDisturbance = DisturbanceForPosition(kDisturbancePositions.Start);
    double InputGain = InputGainForPosition(kInputGainPositions.Start);
    int DelaySteps = DelayStepsForPosition(kDelayPositions.Start);
    double OutputGain = OutputGainForPosition(kOutputGainPositions.Start);
    double TimeConstant = TimeConstantForPosition(kTimeConstantPositions.Start);
    double FeedbackGain = FeedbackGainForPosition(kFeedbackGainPositions.Start);
    bool NormalSpeed = true;
    bool AutoDisturbance = false;
    // The strip chart's amplitude position and the signals it plots.
    int Amplitude = kAmplitudePositions.Start;
    std::array<bool, kSignals> Plotted = kPlottedAtStart;
    // The output gain's counter shows the two decimals of a start, as until
    // its slider first moves. No tick reads it: it is the window's, kept with
    // the inputs so that a moment gone back to shows the counter as it was.
    bool OutputGainStartText = true;

    friend bool operator==(const Inputs&, const Inputs&) = default;
};

// The buttons' actions since the last delivery; the default asks for nothing.
struct Requests {
    bool Reset = false;       // the Reset button, before the presses below
    int PausePresses = 0;     // the Pause button, pressed this often (after a Reset)
    bool SingleStep = false;  // one step of the paused loop, after the presses

    friend bool operator==(const Requests&, const Requests&) = default;
};

// What the window draws after a tick.
struct TickEvents {
    bool Stepped = false;   // a step was taken (none while paused)
    bool TickMark = false;  // that step completed a second: its graph column has a mark

    friend bool operator==(const TickEvents&, const TickEvents&) = default;
};

// The controls' values into the loop (again and again alike). Turning the
// automatic disturbance off hands its latest value over to the slider
// (SetAutoDisturbance).
void Apply(SingleLoop& loop, const Inputs& inputs);
// The Reset button first, then each press of Pause.
void Apply(SingleLoop& loop, const Requests& requests);

// One step in the order of updates.
void StepLoop(SingleLoop& loop);

// One tick of the window's paced loop: the inputs, then nothing while paused
// (unless a single step was asked for: the loop takes it and stays paused);
// otherwise one step, the count towards the graph's next tick mark, where a
// requested pause begins, and the step's record in the history.
TickEvents Tick(SingleLoop& loop, const Inputs& inputs);

// The signal values of the loop in the graph's list order.
std::array<double, kSignals> SignalValues(const SingleLoop& loop);

}  // namespace morrowfen
