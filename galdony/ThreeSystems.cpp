/*
 * Carries the control loop from tick to tick: the sliders' values go into the systems, one step is
 * taken and the signals after it are recorded. A step works out P and E afresh, while Qo and EV
 * carry over. New weights leave both as they are, so the loop runs on from there.
 */
#include "ThreeSystems.h"

#include <cmath>

namespace galdony {

ThreeSystems Start(std::uint32_t seed) {
    ThreeSystems model;
    model.Random.Seed(seed);
    model.NewWeights();
    return model;
}

void Apply(ThreeSystems& model, const Inputs& inputs) {
    for (int k = 1; k <= 3; ++k) {
        model.SetReference(k, inputs.References[k]);
        model.SetDisturbance(k, inputs.Disturbances[k]);
    }
}

void Apply(ThreeSystems& model, const Requests& requests) {
    if (requests.NewWeights) model.NewWeights();
}

void ThreeSystems::NewWeights() {
    NewWeights([this] { return Random.Next(); });
}

void ThreeSystems::NewWeights(const shell::UniformFn& uniform) {
    for (int k = 1; k <= 3; ++k) {
        SystemType& s = Systems[k];
        double length = 0;
        // Three draws of exactly 0.5 would give a vector of no length and no
        // direction; draw the system's three again in that case.
        while (length == 0) {
            // Maps a draw from [0, 1) to [-1, 1): 0.75 becomes 0.5.
            for (int j = 1; j <= 3; ++j) s.InWeights[j] = (uniform() - 0.5) * 2;
            length = std::sqrt(s.InWeights[1] * s.InWeights[1] + s.InWeights[2] * s.InWeights[2] +
                               s.InWeights[3] * s.InWeights[3]);
        }
        for (int j = 1; j <= 3; ++j) s.InWeights[j] = s.InWeights[j] / length;
    }
    // Copied after the scaling: with unit length, a rise of 1 in Qo by itself raises the system's
    // own P by 1.
    for (int k = 1; k <= 3; ++k)
        for (int j = 1; j <= 3; ++j) Systems[k].OutWeights[j] = Systems[k].InWeights[j];
}

void StepSystems(ThreeSystems& model) {
    for (int k = 1; k <= 3; ++k) {
        SystemType& s = model.Systems[k];
        s.P = 0;
        for (int j = 1; j <= 3; ++j) s.P = s.InWeights[j] * model.EV[j] + s.P;
        s.P = s.P + s.D;
        s.E = s.R - s.P;
        // An error of 3 adds 40 * 3 / 60 = 2 per step. The stored sum itself is bounded, so Qo
        // leaves the limit as soon as the error changes sign.
        s.Qo = ThreeSystems::OutputGain * s.E * model.Dt + s.Qo;
        if (s.Qo > ThreeSystems::OutputLimit)
            s.Qo = ThreeSystems::OutputLimit;
        else if (s.Qo < -ThreeSystems::OutputLimit)
            s.Qo = -ThreeSystems::OutputLimit;
    }
    // Kept apart from the loop above, or later systems would perceive variables already changed in
    // this step.
    for (int j = 1; j <= 3; ++j) {
        model.EV[j] = 0;
        for (int k = 1; k <= 3; ++k)
            model.EV[j] = model.Systems[k].Qo * model.Systems[k].OutWeights[j] + model.EV[j];
    }
}

TickEvents Tick(ThreeSystems& model, const Inputs& inputs) {
    // Before the step, so that a moved slider already acts in this tick's row.
    Apply(model, inputs);
    StepSystems(model);
    SignalRow row;
    row.Step = ++model.Steps;
    for (int k = 1; k <= 3; ++k) {
        const SystemType& s = model.Systems[k];
        row.R[k] = s.R;
        row.P[k] = s.P;
        row.E[k] = s.E;
        row.Qo[k] = s.Qo;
        row.D[k] = s.D;
        row.EV[k] = model.EV[k];
    }
    model.Record.Add(row);
    return {row};
}

}  // namespace galdony
