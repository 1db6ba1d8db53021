/*
 * Runs a learning loop in which three feedback systems track moving references through shared
 * variables. In a tick, AdvanceReferences sets the references and may flag a cycle end;
 * StepReorgModel then moves the weights and signals and, if flagged, lets Reorganize judge the
 * cycle. ReorgRequested carries the flag between the two calls, so their order matters. Errors
 * build up in SumSq and SystemSumSq until Reorganize clears them. NewInputWeights starts a run
 * over with newly drawn input weights.
 */
#include "Reorg.h"

#include <cmath>
#include <numbers>

namespace kelvane {

namespace {

constexpr double kPi = std::numbers::pi;

// A value in [-1, 1) from the uniform generator.
double Signed(const shell::UniformFn& uniform) {
    return (uniform() - 0.5) * 2;
}

void DrawReorgWeights(ReorgModel& m, int k, const shell::UniformFn& uniform) {
    for (int j = 1; j <= 3; ++j) m.ReorgWeights[k][j] = Signed(uniform);
}

// The end test fires one step per period early: with Dt = 1/600 a one-period pattern ends after
// about 599 advances and a three-period one after about 1797, rounding deciding the exact tick.
// Phase is not wrapped here; AdvanceReferences zeroes it.
void AdvancePhase(ReorgModel& m, double periods) {
    m.Phase = m.Phase + 2 * kPi * m.Dt;
    m.CycleEnd = (1 - m.Dt) * periods * 2 * kPi <= m.Phase;
}

}  // namespace

void InitReorgModel(ReorgModel& m) {
    const shell::UniformFn uniform = m.Random.AsFunction();
    m.ReorgTick = false;
    m.GlobalMode = false;
    m.CycleEnd = false;
    for (int k = 1; k <= 3; ++k) DrawReorgWeights(m, k, uniform);
    for (int k = 1; k <= 3; ++k) {
        ReorgSystemType& s = m.Systems[k];
        s.SlowFactor = 0.1;
        s.Gain = 600;
        // Each pass writes the same Dt, 1/600, because the three gains are equal.
        m.Dt = 1 / s.Gain;
        s.Qo = 0;
    }
    m.DriftRate = 0.000002;
    NewUnitWeights(m, uniform);
    ClearOutWeights(m);
}

void LissajousRefs(ReorgModel& m) {
    m.Systems[1].R = kRefAmplitude * std::sin(2 * m.Phase);
    m.Systems[2].R = kRefAmplitude * std::sin(m.Phase);
    m.Systems[3].R = kRefAmplitude * std::cos(m.Phase);
    AdvancePhase(m, 1);
}

void CrossAxesRefs(ReorgModel& m) {
    // One axis at a time; the other two references keep their last values.
    if ((1 - m.Dt) * 2 * kPi > m.Phase)
        m.Systems[1].R = kRefAmplitude * std::sin(m.Phase);
    else if ((1 - m.Dt) * 4 * kPi > m.Phase)
        m.Systems[2].R = kRefAmplitude * std::sin(m.Phase);
    else
        m.Systems[3].R = kRefAmplitude * std::sin(m.Phase);
    AdvancePhase(m, 3);
}

void MouseRefs(ReorgModel& m, const MouseRefPositions& mouse) {
    m.Systems[1].R = mouse.X;
    m.Systems[2].R = mouse.Y;
    m.Systems[3].R = mouse.Z;
    AdvancePhase(m, 1);
}

bool AdvanceReferences(ReorgModel& m, RefPattern pattern, const MouseRefPositions& mouse) {
    switch (pattern) {
        case RefPattern::Lissajous:
            LissajousRefs(m);
            break;
        case RefPattern::CrossAxes:
            CrossAxesRefs(m);
            break;
        case RefPattern::Mouse:
            MouseRefs(m, mouse);
            break;
    }
    if (m.CycleEnd) {
        m.Phase = 0;
        m.ReorgRequested = true;
    }
    return m.CycleEnd;
}

void StepSystems(ReorgModel& m) {
    // CycleMSE starts at 1000000, so the cap rules the first cycle: at 20 a weight moves by at
    // most 20 * 0.000002 = 0.00004 per tick.
    const double s = m.CycleMSE > m.DriftCap ? m.DriftCap : m.CycleMSE;
    for (int k = 1; k <= 3; ++k)
        for (int j = 1; j <= 3; ++j)
            m.Systems[k].OutWeights[j] =
                m.ReorgWeights[k][j] * s * m.DriftRate + m.Systems[k].OutWeights[j];

    // Every system perceives the environmental variables of the previous step.
    for (int k = 1; k <= 3; ++k) {
        ReorgSystemType& sys = m.Systems[k];
        sys.P = 0;
        for (int j = 1; j <= 3; ++j) sys.P = sys.InWeights[j] * m.EV[j] + sys.P;
        sys.E = sys.R - sys.P;
        // A leaky integrator: from Qo = 0 an error of 10 aims at 6000 but moves the output only
        // 6000 * 0.1 / 600 = 1 in a tick. The limit below stops a lasting error from winding the
        // output up further.
        sys.Qo = (sys.Gain * sys.E - sys.Qo) * sys.SlowFactor * m.Dt + sys.Qo;
        if (sys.Qo > kOutputLimit)
            sys.Qo = kOutputLimit;
        else if (sys.Qo < -kOutputLimit)
            sys.Qo = -kOutputLimit;
    }
    // Runs after all three outputs are updated, so each variable sums outputs of the same tick.
    for (int j = 1; j <= 3; ++j) {
        double ev = 0;
        for (int k = 1; k <= 3; ++k) ev = ev + m.Systems[k].Qo * m.Systems[k].OutWeights[j];
        m.EV[j] = ev;
    }

    const double e1 = m.Systems[1].E, e2 = m.Systems[2].E, e3 = m.Systems[3].E;
    m.SumSq = m.SumSq + e1 * e1 + e2 * e2 + e3 * e3;
    for (int k = 1; k <= 3; ++k)
        m.SystemSumSq[k] = m.SystemSumSq[k] + m.Systems[k].E * m.Systems[k].E;
}

void StepReorgModel(ReorgModel& m, const shell::UniformFn& uniform) {
    StepSystems(m);
    if (m.ReorgRequested) Reorganize(m, uniform);
}

void Reorganize(ReorgModel& m, const shell::UniformFn& uniform) {
    // Taken before SumSq is overwritten or cleared; StepSystems uses it as the drift speed of the
    // next cycle.
    m.CycleMSE = m.SumSq * m.Dt;
    if (!m.GlobalMode) m.SumSq = m.SystemSumSq[1] + m.SystemSumSq[2] + m.SystemSumSq[3];
    const double total = std::sqrt(m.SumSq * m.Dt);
    if (m.GlobalMode) {
        // An error equal to the previous one counts as no improvement.
        if (total >= m.PrevError[1]) {
            for (int k = 1; k <= 3; ++k) DrawReorgWeights(m, k, uniform);
            m.ReorgTick = true;
        }
        m.PrevError[1] = total;
    } else {
        for (int k = 1; k <= 3; ++k) {
            if (m.SystemSumSq[k] >= m.PrevError[k]) {
                DrawReorgWeights(m, k, uniform);
                m.ReorgTick = true;
            }
            // Stored even when the error rose, so the comparison is with the last cycle, not the
            // best one: sums of 500, 700, 600 redraw at 700 and keep the direction at 600.
            m.PrevError[k] = m.SystemSumSq[k];
        }
    }
    m.SumSq = 0;
    for (int k = 1; k <= 3; ++k) m.SystemSumSq[k] = 0;
    m.ReorgRequested = false;
}

void NewUnitWeights(ReorgModel& m, const shell::UniformFn& uniform) {
    for (int k = 1; k <= 3; ++k) {
        Array1to3<double>& w = m.Systems[k].InWeights;
        double sum = 0;
        // Three draws of exactly 0.5 make a vector with no length to divide by;
        // that system's three are drawn again, so every row stays unit length.
        while (sum == 0) {
            for (int j = 1; j <= 3; ++j) {
                w[j] = Signed(uniform);
                sum = sum + w[j] * w[j];
            }
        }
        const double length = std::sqrt(sum);
        for (int j = 1; j <= 3; ++j) w[j] = w[j] / length;
    }
}

double Determinant(const ReorgModel& m) {
    auto a = [&m](int k, int j) { return m.Systems[k].InWeights[j]; };
    double d = a(1, 1) * (a(2, 2) * a(3, 3) - a(2, 3) * a(3, 2));
    d = d - a(1, 2) * (a(2, 1) * a(3, 3) - a(3, 1) * a(2, 3));
    d = d + a(1, 3) * (a(2, 1) * a(3, 2) - a(3, 1) * a(2, 2));
    return d;
}

bool DeterminantInRange(double DetLow, double d) {
    return DetLow <= d && d < DetLow + kDetRangeWidth;
}

void NewInputWeights(ReorgModel& m) {
    const shell::UniformFn uniform = m.Random.AsFunction();
    m.Iterations = 0;
    // Redraws all three rows until the determinant fits. Unit rows keep it within -1 to 1, so a
    // DetLow above 1 would never let the loop end.
    do {
        NewUnitWeights(m, uniform);
    } while (!DeterminantInRange(m.DetLow, Determinant(m)));
    ReseedRandom(m);
    // Must come before ClearOutWeights, since it saves the ended run's output weights; Iterations
    // is already 0, so the record carries 0.
    m.DrawnWeights = RecordWeights(m);
    ++m.InputWeightDraws;
    m.Phase = 0;
    m.Iterations = 0;
    m.Reorganizations = 0;
    m.History.Clear();
    ClearOutWeights(m);
}

void ReseedRandom(ReorgModel& m) {
    m.Random.Seed(m.NextSeed++);
}

WeightsRecord RecordWeights(const ReorgModel& m) {
    WeightsRecord w;
    for (int k = 1; k <= 3; ++k) {
        w.In[k] = m.Systems[k].InWeights;
        w.Out[k] = m.Systems[k].OutWeights;
        w.Reorg[k] = m.ReorgWeights[k];
    }
    w.Determinant = Determinant(m);
    w.Iterations = m.Iterations;
    return w;
}

void ClearOutWeights(ReorgModel& m) {
    for (int k = 1; k <= 3; ++k)
        for (int j = 1; j <= 3; ++j) m.Systems[k].OutWeights[j] = 0;
}

void EndCycleForSlow(ReorgModel& m) {
    // Three full periods lie past the end threshold of every pattern, the three-period one
    // included, so the next AdvancePhase sets CycleEnd.
    m.Phase = 6 * kPi;
    for (int k = 1; k <= 3; ++k) m.Systems[k].Qo = 0;
}

}  // namespace kelvane
