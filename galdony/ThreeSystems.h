#pragma once
// Three negative-feedback control systems acting on the same three
// environmental variables. Each perceives its own weighted sum of the
// variables, integrates its error into one output and spreads that output back
// over the variables through output weights equal to its input weights.
// Plain state with the sliders' scaling and the program's generator; the
// window writes the values on screen and hands its controls' values to the
// tick as Inputs, and "Change" as a Request.

#include <array>
#include <cassert>
#include <cstdint>

#include "Array1to3.h"
#include "SignalRecord.h"
#include "Uniform.h"

namespace galdony {

using shell::Array1to3;

// Every reference and disturbance slider runs from -kSliderEnd to kSliderEnd
// and gives Position / 100.
inline constexpr int kSliderEnd = 999;
constexpr double SliderValue(int position) {
    return position / 100.0;
}

// One control system. P is both its input quantity and its perception (the
// input function has a gain of 1); D is the disturbance added to its input.
struct SystemType {
    double P = 0;                  // input quantity and perceptual signal
    double R = 0;                  // reference
    double E = 0;                  // error, R - P
    double Qo = 0;                 // output quantity, held within +-OutputLimit
    double D = 0;                  // disturbance of this system's input
    Array1to3<double> InWeights;   // applied to EV 1..3 to form P
    Array1to3<double> OutWeights;  // with which Qo acts on EV 1..3
    friend bool operator==(const SystemType&, const SystemType&) = default;
};

// The three systems and the three environmental variables they share.
struct ThreeSystems {
    Array1to3<SystemType> Systems;
    Array1to3<double> EV;   // environmental variables; they never include the disturbances
    double Dt = 1.0 / 60;   // seconds per step
    shell::Uniform Random;  // the program's one generator, for the weights
    long long Steps = 0;    // steps taken since the start
    SignalRecord Record;    // the signals of the last minute of steps

    static constexpr double OutputGain = 40;     // per second, of the integrating output
    static constexpr double OutputLimit = 2000;  // bound on |Qo|

    // Draws new random input weights of unit length for every system, from
    // Random, and makes the output weights equal to them. Changes nothing but
    // the weights (and the generator).
    void NewWeights();
    // The same from the draws of `uniform` (values in [0, 1)).
    void NewWeights(const shell::UniformFn& uniform);

    // R (reference) or D (disturbance) of system k.
    void SetReference(int k, double r) { Systems[k].R = r; }
    void SetDisturbance(int k, double d) { Systems[k].D = d; }

    friend bool operator==(const ThreeSystems&, const ThreeSystems&) = default;
};

// The start of a run: every signal and variable 0, references and
// disturbances 0, no steps, an empty record, the generator seeded with `seed`
// and the first weights drawn from it.
ThreeSystems Start(std::uint32_t seed);

// What a tick takes from the sliders: R and D of system k, in the units the
// boxes show (SliderValue of the position); all 0 at the start.
struct Inputs {
    Array1to3<double> References;
    Array1to3<double> Disturbances;
    friend bool operator==(const Inputs&, const Inputs&) = default;
};

// What a button asks for once.
struct Requests {
    bool NewWeights = false;  // "Change": new random weights
    friend bool operator==(const Requests&, const Requests&) = default;
};

// What a tick leaves for the window to show: the signals after its step.
struct TickEvents {
    SignalRow Signals;
    friend bool operator==(const TickEvents&, const TickEvents&) = default;
};

// The sliders' values into the model (the same inputs twice change nothing more).
void Apply(ThreeSystems& model, const Inputs& inputs);
// What was asked: new weights drawn from the model's generator.
void Apply(ThreeSystems& model, const Requests& requests);

// Advances by one step of Dt: every system perceives the variables of the
// previous step, then the variables are formed from the three new outputs.
void StepSystems(ThreeSystems& model);

// One tick of the window's paced loop: the inputs applied, then one step,
// counted and recorded.
TickEvents Tick(ThreeSystems& model, const Inputs& inputs);

}  // namespace galdony
