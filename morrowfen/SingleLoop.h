#pragma once
// One negative-feedback control loop: input function with gain and delay,
// comparator, leaky-integrator output function and feedback function, stepped
// by the Euler method. Plain state; the window writes the values on screen.

#include <array>
#include <cstdint>
#include <random>

namespace morrowfen {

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

// Uniform numbers in [0, 1) from a fixed start seed, so the automatic
// disturbance is the same on every run.
class UniformSource {
public:
    double Next();

private:
    std::mt19937 engine_;  // default seed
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
    int DelaySteps = 8;  // in Normal-speed steps (1/60 s each)
    double OutputGainFactor = 100.0;
    double TimeConstant = 33.0;  // seconds
    double FeedbackGain = 1.0;
    double StepLength = 1.0 / 60;  // simulated seconds per step
    bool NormalSpeed = true;
    bool AutoDisturbance = false;
    bool Paused = false;
    bool PauseRequested = false;

    static constexpr double kErrorLimit = 1000;
    static constexpr double kOutputLimit = 10000;
    static constexpr double kAutoTau = 0.8;  // seconds, each lag of the automatic disturbance

    // One step; `manualDisturbance` is the disturbance slider's value, used
    // unless the automatic disturbance is on.
    void Step(double manualDisturbance);

    // The model's part of the start state: signals 0, default gains and time
    // constant, delay line cleared, Normal speed, not paused. `delaySteps` is
    // the delay slider's position. The automatic disturbance's lags are kept.
    void Init(int delaySteps);

    // Normal (1/60 s) or Slow (1/600 s) simulated step.
    void SetSpeed(bool normal);

    double NextAutoDisturbance();
    DelayLine Delay;

private:
    double d1_ = 0, d2_ = 0, d3_ = 0;  // live as long as the program
    UniformSource random_;
};

}  // namespace morrowfen
