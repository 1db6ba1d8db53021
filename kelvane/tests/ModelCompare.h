/*
 * Gives window tests a repeatable source of seeds and a way to check that two runs ended in the
 * same model. A test installs the seeds on a window's model before running it, then compares that
 * model with a headless copy or with another window's. The field list is written out by hand, so a
 * field added to the model goes unchecked until it is added here too. Reseed is not compared, so
 * equal models may still draw different seeds later.
 */
#pragma once
// Two Kelvane models compared field by field, and the clock seeds made
// repeatable, for the window tests.

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "Reorg.h"
#include "ReplayScript.h"

namespace kelvane {

// Seeds 1000, 1001, ... in turn: the window's clock seeds made repeatable.
inline void FixedSeeds(ReorgModel& m) {
    // The count lives inside the lambda, hence mutable, and starts at 1000 for each model given
    // one. Nothing is seeded until Reseed is called, so two models stay in step only while they
    // have reseeded equally often.
    m.Reseed = [seed = 1000u](shell::Uniform& u) mutable { u.Seed(seed++); };
}

// The first field in which two models differ, or success.
inline ::testing::AssertionResult SameModel(const ReorgModel& a, const ReorgModel& b) {
    testsupport::FieldComparer d;
    // The systems are numbered from 1, so element 0 is left out.
    for (int k = 1; k <= 3; ++k) {
        const ReorgSystemType &s = a.Systems[k], &t = b.Systems[k];
        const std::string n = "Systems[" + std::to_string(k) + "].";
        d.Member(n, "P", s.P, t.P);
        d.Member(n, "R", s.R, t.R);
        d.Member(n, "E", s.E, t.E);
        d.Member(n, "Qo", s.Qo, t.Qo);
        d.Member(n, "Gain", s.Gain, t.Gain);
        d.Member(n, "SlowFactor", s.SlowFactor, t.SlowFactor);
        d.Member(n, "InWeights", s.InWeights, t.InWeights);
        d.Member(n, "OutWeights", s.OutWeights, t.OutWeights);
    }
    d("ReorgWeights", a.ReorgWeights, b.ReorgWeights);
    d("EV", a.EV, b.EV);
    d("Dt", a.Dt, b.Dt);
    d("Phase", a.Phase, b.Phase);
    d("CycleEnd", a.CycleEnd, b.CycleEnd);
    d("ReorgRequested", a.ReorgRequested, b.ReorgRequested);
    d("SumSq", a.SumSq, b.SumSq);
    d("SystemSumSq", a.SystemSumSq, b.SystemSumSq);
    d("CycleMSE", a.CycleMSE, b.CycleMSE);
    d("PrevError", a.PrevError, b.PrevError);
    d("DriftRate", a.DriftRate, b.DriftRate);
    d("DriftCap", a.DriftCap, b.DriftCap);
    d("GlobalMode", a.GlobalMode, b.GlobalMode);
    d("ReorgTick", a.ReorgTick, b.ReorgTick);
    d("Iterations", a.Iterations, b.Iterations);
    d("Reorganizations", a.Reorganizations, b.Reorganizations);
    d("DetLow", a.DetLow, b.DetLow);
    // The record has fields named like the live ones above; equal live counters do not prove equal
    // records, so both are compared.
    const CycleEndRecord &r = a.LastCycleEnd, &q = b.LastCycleEnd;
    d("LastCycleEnd.CycleMSE", r.CycleMSE, q.CycleMSE);
    d("LastCycleEnd.GraphMSE", r.GraphMSE, q.GraphMSE);
    d("LastCycleEnd.ReorgTick", r.ReorgTick, q.ReorgTick);
    d("LastCycleEnd.Iterations", r.Iterations, q.Iterations);
    d("LastCycleEnd.Reorganizations", r.Reorganizations, q.Reorganizations);
    d("LastCycleEnd.Weights.In", r.Weights.In, q.Weights.In);
    d("LastCycleEnd.Weights.Reorg", r.Weights.Reorg, q.Weights.Reorg);
    d("LastCycleEnd.Weights.Out", r.Weights.Out, q.Weights.Out);
    d("LastCycleEnd.Weights.Determinant", r.Weights.Determinant, q.Weights.Determinant);
    d("LastCycleEnd.Weights.Iterations", r.Weights.Iterations, q.Weights.Iterations);
    d("History.Size", a.History.Size(), b.History.Size());
    // The sizes are compared first because the loop runs to the size of a: with 4 entries against
    // 3, Same() ends it before b is read past its end.
    for (std::size_t i = 0; i < a.History.Size() && d.Same(); ++i) {
        d.Element("History.CycleMSE", i, a.History[i].CycleMSE, b.History[i].CycleMSE);
        d.Element("History.GraphMSE", i, a.History[i].GraphMSE, b.History[i].GraphMSE);
        d.Element("History.CycleEnd", i, a.History[i].CycleEnd, b.History[i].CycleEnd);
        d.Element("History.ReorgTick", i, a.History[i].ReorgTick, b.History[i].ReorgTick);
    }
    // The generators are in the same state when they draw the same next values.
    shell::Uniform ga = a.Random, gb = b.Random;
    // The draws come from copies, so comparing does not advance either model's own generator.
    for (int i = 0; i < 3; ++i) d("next draw", ga.Next(), gb.Next());
    return d.Result();
}

}  // namespace kelvane
