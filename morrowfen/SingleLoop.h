#pragma once
// One negative-feedback control loop: input function with gain and delay,
// comparator, leaky-integrator output function and feedback function, stepped
// by the Euler method. Plain state; the window writes the values on screen.

#include <array>

#include "Uniform.h"

namespace morrowfen {

// Steps a second at which the window runs the loop: a Normal-speed step is
// 1/kStepsPerSecond simulated seconds, a Slow one kSlowFactor times shorter.
inline constexpr int kStepsPerSecond = 60;
inline constexpr int kSlowFactor = 10;

// Ring of past input quantities; long enough for one second at Slow speed.
class DelayLine {
  public:
    static constexpr int kLength = 1024;  // more than the longest delay, 600 steps
    // Stores v and returns the value stored `stepsBack` steps earlier (0 = v itself).
    double Push(double v, int stepsBack);
    void Clear();

  private:
    std::array<double, kLength> entries_{};
    int writeIndex_ = 0;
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
    // Parameters
    double InputGainFactor = 1.0;
    int DelaySteps = 8;  // in Normal-speed steps
    double OutputGainFactor = 100.0;
    double TimeConstant = 33.0;  // seconds
    double FeedbackGain = 1.0;
    double StepLength = 1.0 / kStepsPerSecond;  // simulated seconds per step
    bool NormalSpeed = true;
    bool AutoDisturbance = false;
    bool Paused = false;
    bool PauseRequested = false;

    static constexpr double kErrorLimit = 1000;
    static constexpr double kOutputLimit = 10000;
    static constexpr double kAutoTau = 0.8;  // seconds, each lag of the automatic disturbance

    // The model's part of the start state: every value above back to its
    // default, the delay line cleared, and DelaySteps the delay slider's
    // position. What lives on: the automatic disturbance's lags, its
    // generator and switch, and a pause request.
    void Init(int delaySteps);

    // Normal (1/60 s) or Slow (1/600 s) simulated step.
    void SetSpeed(bool normal);

    // The Pause button: resumes a paused loop; otherwise asks for a pause that
    // begins at the graph's next tick mark (asking again changes nothing).
    void PressPause();
    // The graph has just drawn a tick mark: a requested pause begins here.
    void TickMarkDrawn();
    // Drops a pause that was asked for but has not begun.
    void CancelPauseRequest() { PauseRequested = false; }
    // While paused or waiting to pause, the button offers to resume.
    bool OffersResume() const { return Paused || PauseRequested; }

    double NextAutoDisturbance();
    DelayLine Delay;
    // The draws of the automatic disturbance, values in [0, 1); must be set
    // before the automatic disturbance is switched on.
    shell::UniformFn Random;

  private:
    double d1_ = 0, d2_ = 0, d3_ = 0;  // live as long as the program
};

// One step in the order of updates; `manualDisturbance` is the disturbance
// slider's value, used unless the automatic disturbance is on.
void StepLoop(SingleLoop& loop, double manualDisturbance);

}  // namespace morrowfen
