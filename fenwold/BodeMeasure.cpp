// The Bode measurement: the closed loop simulated on a sinusoidal target at
// each frequency, and the ratio and phase read from its signals.
#include "BodeMeasure.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif
#include <numbers>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>

#include "Rounding.h"

namespace fenwold {

namespace {

constexpr int kCyclesPerFrequency = 8;
constexpr size_t kCases = kBodeCases.size();

// The 13 frequencies in cycles per second, lowest first, each 130^(1/12)
// times the one before.
std::array<double, kBodeFrequencies> BodeFrequencies() {
    const double ratioStep = std::pow(130.0, 1.0 / 12.0);
    std::array<double, kBodeFrequencies> f;
    f[0] = kLowestAngularFrequency / (2 * std::numbers::pi);
    for (size_t i = 1; i < f.size(); ++i) f[i] = f[i - 1] * ratioStep;
    return f;
}

// Zero crossings of the last cycle, kept across the frequencies of one load:
// a frequency whose last cycle has no crossing reuses the previous time.
struct Crossings {
    double Error = 0, Force = 0;
};

BodePoint PointOf(double f, double sumError2, double sumForce2, const Crossings& crossing) {
    BodePoint point;
    point.Frequency = f;
    point.Ratio = std::sqrt(sumForce2 / sumError2);
    // Crossing times lie within a cycle of this or an earlier frequency: the
    // phase is finite and a few hundred degrees at most.
    int phase = static_cast<int>(shell::RoundHalfEven((crossing.Force - crossing.Error) * f * 360));
    if (phase > 180) phase -= 360;
    point.Phase = phase;
    return point;
}

// Each simulation starts from rest with zero force: nothing of the previous
// frequency's run is carried over.
void StartFromRest(TwoLevelLoad& lane) {
    lane.Velocity = 0;
    lane.Target = 0;
    lane.Position = 0;
    lane.Force = 0;
}

// ---------------------------------------------------------------------------
// One load, one frequency after another: the plain loop.

// Simulates one frequency for one load for 8 full cycles of a sinusoidal
// target of amplitude 200.
BodePoint MeasureFrequency(TwoLevelLoad& lane, double f, Crossings& crossings) {
    // A local copy whose address never escapes is not stored and reloaded
    // around each call to sin.
    TwoLevelLoad l = lane;
    Crossings crossing = crossings;
    double sumError2 = 0, sumForce2 = 0, previousError = 0, previousForce = 0;
    StartFromRest(l);
    const double omega = 2 * std::numbers::pi * f;
    const double stepTime = l.StepTime;
    double t = 0;
    int cycles = 0;
    while (cycles < kCyclesPerFrequency) {
        l.Target = 200 * std::sin(omega * t);
        StepTwoLevel(l);
        sumError2 += l.PositionError * l.PositionError;
        sumForce2 += l.Force * l.Force;
        if (cycles == kCyclesPerFrequency - 1) {
            // Downward crossings; a later one in the cycle overwrites an earlier one.
            if (l.PositionError < 0 && previousError >= 0) crossing.Error = t;
            previousError = l.PositionError;
            if (l.Force < 0 && previousForce >= 0) crossing.Force = t;
            previousForce = l.Force;
        }
        t += stepTime;
        if (f * t >= 1) t = 0;
        if (t == 0) ++cycles;
    }
    lane = l;
    crossings = crossing;
    return PointOf(f, sumError2, sumForce2, crossing);
}

// ---------------------------------------------------------------------------
// The three loads at every frequency, the frequencies shared out between
// threads, lowest (longest) first. The step's chain of dependent operations
// (two divisions among them) is long, so each thread steps two frequencies'
// three loads side by side: independent chains the processor overlaps. Every
// lane does exactly the operations of the plain loop in the same order, so
// the numbers are the same to the bit.

// What one frequency's run gives for the three loads. Written only by the
// thread that ran it, read after the threads have joined.
struct FrequencyRun {
    std::array<TwoLevelLoad, kCases> Lanes;  // the cases' loads; after the run, their last state
    std::array<double, kCases> SumError2{}, SumForce2{};
    // Downward crossings of the last cycle, if it had any.
    std::array<std::optional<double>, kCases> ErrorCrossing, ForceCrossing;
};

// A frequency in flight on one thread: where it is in which cycle, and the
// target of one cycle, computed in the first and read in the others (every
// cycle steps through the same times).
struct InFlight {
    FrequencyRun* Run = nullptr;
    double Omega = 0;
    std::vector<double> Targets;
    int CycleSteps = 0;
    int Step = 0;  // within the cycle
    int Cycle = 0;
    double T = 0;  // the time within the cycle
    std::array<double, kCases> PreviousError{}, PreviousForce{};
};

// The steps of one cycle at frequency f: the time goes up by one step time
// and starts again once f t reaches 1.
int StepsPerCycle(double f, double stepTime) {
    int steps = 0;
    double t = 0;
    do {
        ++steps;
        t += stepTime;
        if (f * t >= 1) t = 0;
    } while (t != 0);
    return steps;
}

void Start(InFlight& flight, FrequencyRun& run, double f) {
    flight = InFlight{};
    flight.Run = &run;
    flight.Omega = 2 * std::numbers::pi * f;
    for (TwoLevelLoad& lane : run.Lanes) StartFromRest(lane);
    flight.CycleSteps = StepsPerCycle(f, run.Lanes[0].StepTime);
    flight.Targets.resize(static_cast<size_t>(flight.CycleSteps));
}

// Two doubles side by side in one register: each operation on it is the same
// IEEE operation on each half, so each half gets exactly its scalar result.
using Pair = double __attribute__((vector_size(16)));

// Steps the flights (one or two) `steps` times, all within their current
// cycles. The two flights' lanes of one load share a register: the three
// loads' chains of dependent operations (two divisions among them) overlap,
// and each division serves both flights. A lone flight fills both halves.
void Advance(const std::array<InFlight*, 2>& flights, size_t n, int steps) {
    std::array<InFlight*, 2> half{flights[0], flights[n == 2 ? 1 : 0]};
    std::array<double*, 2> targets;
    std::array<bool, 2> first, last;
    for (size_t e = 0; e < 2; ++e) {
        targets[e] = half[e]->Targets.data() + half[e]->Step;
        first[e] = half[e]->Cycle == 0 && e < n;
        last[e] = half[e]->Cycle == kCyclesPerFrequency - 1 && e < n;
    }
    const bool anyLast = last[0] || last[1];
    const Pair omega{half[0]->Omega, half[1]->Omega};
    // A field of the three loads' lanes, the two halves side by side.
    const auto field = [&](double TwoLevelLoad::*member) {
        std::array<Pair, kCases> p;
        for (size_t c = 0; c < kCases; ++c)
            p[c] = Pair{half[0]->Run->Lanes[c].*member, half[1]->Run->Lanes[c].*member};
        return p;
    };
    const auto sum = [&](std::array<double, kCases> FrequencyRun::*member) {
        std::array<Pair, kCases> p;
        for (size_t c = 0; c < kCases; ++c)
            p[c] = Pair{(half[0]->Run->*member)[c], (half[1]->Run->*member)[c]};
        return p;
    };
    const auto damping = field(&TwoLevelLoad::Damping), spring = field(&TwoLevelLoad::Spring),
               baseMass = field(&TwoLevelLoad::BaseMass), loadMass = field(&TwoLevelLoad::LoadMass),
               positionGain = field(&TwoLevelLoad::PositionGain),
               velocityGain = field(&TwoLevelLoad::VelocityGain),
               reference = field(&TwoLevelLoad::PositionReference),
               dt = field(&TwoLevelLoad::StepTime);
    std::array<Pair, kCases> mass;
    for (size_t c = 0; c < kCases; ++c) mass[c] = baseMass[c] + loadMass[c];  // TotalMass()
    auto position = field(&TwoLevelLoad::Position), velocity = field(&TwoLevelLoad::Velocity),
         force = field(&TwoLevelLoad::Force);
    auto sumError2 = sum(&FrequencyRun::SumError2), sumForce2 = sum(&FrequencyRun::SumForce2);
    std::array<Pair, kCases> acceleration, previousPosition, measuredVelocity, positionError,
        velocityError;
    Pair target{}, t{half[0]->T, half[1]->T};
    const Pair stepTime{dt[0][0], dt[0][1]};
    for (int i = 0; i < steps; ++i) {
        for (size_t e = 0; e < 2; ++e)
            if (first[e]) targets[e][i] = 200 * std::sin(omega[e] * t[e]);
        target = Pair{targets[0][i], targets[1][i]};
        // StepTwoLevel, operation for operation (the tests hold the two to the bit).
#pragma GCC unroll 4
        for (size_t c = 0; c < kCases; ++c) {
            acceleration[c] =
                (force[c] - damping[c] * velocity[c] - spring[c] * position[c]) / mass[c];
            previousPosition[c] = position[c];
            position[c] = position[c] + (velocity[c] + 0.5 * acceleration[c] * dt[c]) * dt[c];
            velocity[c] = velocity[c] + acceleration[c] * dt[c];
            measuredVelocity[c] = (position[c] - previousPosition[c]) / dt[c];
            positionError[c] = reference[c] - (position[c] - target);
            velocityError[c] = positionGain[c] * positionError[c] - measuredVelocity[c];
            force[c] = velocityGain[c] * velocityError[c];
            sumError2[c] += positionError[c] * positionError[c];
            sumForce2[c] += force[c] * force[c];
        }
        if (anyLast) {
            for (size_t e = 0; e < 2; ++e) {
                if (!last[e]) continue;
                InFlight& f = *half[e];
                FrequencyRun& run = *f.Run;
                for (size_t c = 0; c < kCases; ++c) {
                    // Downward crossings; a later one in the cycle overwrites an earlier one.
                    const double error = positionError[c][e], forceNow = force[c][e];
                    if (error < 0 && f.PreviousError[c] >= 0) run.ErrorCrossing[c] = t[e];
                    f.PreviousError[c] = error;
                    if (forceNow < 0 && f.PreviousForce[c] >= 0) run.ForceCrossing[c] = t[e];
                    f.PreviousForce[c] = forceNow;
                }
            }
        }
        t += stepTime;
    }
    for (size_t e = 0; e < n; ++e) {
        InFlight& f = *half[e];
        for (size_t c = 0; c < kCases; ++c) {
            TwoLevelLoad& l = f.Run->Lanes[c];
            l.Acceleration = acceleration[c][e];
            l.PreviousPosition = previousPosition[c][e];
            l.Position = position[c][e];
            l.Velocity = velocity[c][e];
            l.MeasuredVelocity = measuredVelocity[c][e];
            l.Target = target[e];
            l.PositionError = positionError[c][e];
            l.VelocityError = velocityError[c][e];
            l.Force = force[c][e];
            f.Run->SumError2[c] = sumError2[c][e];
            f.Run->SumForce2[c] = sumForce2[c][e];
        }
        f.T = t[e];
        f.Step += steps;
        if (f.Step == f.CycleSteps) {
            // f t has reached 1: the time starts again.
            f.Step = 0;
            f.T = 0;
            ++f.Cycle;
        }
    }
}

#if defined(__x86_64__) || defined(__i386__)
__attribute__((target("avx"))) void ZeroUpperHalves() {
    _mm256_zeroupper();
}
#endif

// The stepping loop is SSE code. After 256-bit code that leaves the upper
// halves of the vector registers in use (drawing a picture can), every SSE
// operation also waits for the register it overwrites, and the loop runs at
// half its speed or less; clearing the upper halves first avoids that. The
// numbers are the same either way.
void ClearUpperHalves() {
#if defined(__x86_64__) || defined(__i386__)
    if (__builtin_cpu_supports("avx")) ZeroUpperHalves();
#endif
}

// One thread's share: frequencies taken from `next` (lowest, the longest,
// first), two in flight at a time, until none is left.
void RunFrequencies(std::atomic<int>& next, std::array<FrequencyRun, kBodeFrequencies>& runs,
                    const std::array<double, kBodeFrequencies>& frequencies) {
    ClearUpperHalves();
    std::array<InFlight, 2> slots;
    std::array<bool, 2> busy{};
    for (;;) {
        for (size_t k = 0; k < slots.size(); ++k) {
            if (busy[k]) continue;
            const int i = next.fetch_add(1, std::memory_order_relaxed);
            if (i >= kBodeFrequencies) continue;
            Start(slots[k], runs[static_cast<size_t>(i)], frequencies[static_cast<size_t>(i)]);
            busy[k] = true;
        }
        std::array<InFlight*, 2> active{};
        size_t n = 0;
        for (size_t k = 0; k < slots.size(); ++k)
            if (busy[k]) active[n++] = &slots[k];
        if (n == 0) return;
        int steps = active[0]->CycleSteps - active[0]->Step;
        if (n == 2) steps = std::min(steps, active[1]->CycleSteps - active[1]->Step);
        Advance(active, n, steps);
        for (size_t k = 0; k < slots.size(); ++k)
            if (busy[k] && slots[k].Cycle == kCyclesPerFrequency) busy[k] = false;
    }
}

void SetCase(TwoLevelLoad& load, const BodeCase& loadCase) {
    SetLoad(load, {loadCase.Damping, loadCase.LoadMass, loadCase.Spring});
}

}  // namespace

unsigned BodeThreads() {
    return std::max(1u, std::thread::hardware_concurrency());
}

BodeCurve MeasureBodeCase(TwoLevelLoad& load, const BodeCase& loadCase) {
    SetCase(load, loadCase);
    const std::array<double, kBodeFrequencies> frequencies = BodeFrequencies();
    Crossings crossings;
    BodeCurve curve;
    for (size_t i = 0; i < curve.size(); ++i)
        curve[i] = MeasureFrequency(load, frequencies[i], crossings);
    return curve;
}

std::array<BodeCurve, 3> MeasureBodeCases(TwoLevelLoad& load, unsigned threads) {
    const std::array<double, kBodeFrequencies> frequencies = BodeFrequencies();
    std::array<FrequencyRun, kBodeFrequencies> runs;
    for (FrequencyRun& run : runs) {
        run.Lanes.fill(load);
        for (size_t c = 0; c < kCases; ++c) SetCase(run.Lanes[c], kBodeCases[c]);
    }
    std::atomic<int> next = 0;
    // Two frequencies in flight per thread: more threads than half the
    // frequencies would find nothing to do.
    const unsigned useful = std::min(std::max(threads, 1u), unsigned(kBodeFrequencies + 1) / 2);
    {
        std::vector<std::jthread> helpers;
        try {
            for (unsigned k = 1; k < useful; ++k)
                helpers.emplace_back([&] { RunFrequencies(next, runs, frequencies); });
        } catch (const std::system_error&) {
            // No thread to be had: the threads there are share out the rest.
        }
        RunFrequencies(next, runs, frequencies);
    }  // joined
    // The phases in frequency order, each crossing kept until a later
    // frequency's last cycle has one.
    std::array<BodeCurve, 3> curves;
    for (size_t c = 0; c < kCases; ++c) {
        Crossings crossing;
        for (size_t i = 0; i < runs.size(); ++i) {
            const FrequencyRun& run = runs[i];
            crossing.Error = run.ErrorCrossing[c].value_or(crossing.Error);
            crossing.Force = run.ForceCrossing[c].value_or(crossing.Force);
            curves[c][i] = PointOf(frequencies[i], run.SumError2[c], run.SumForce2[c], crossing);
        }
    }
    load = runs.back().Lanes.back();
    return curves;
}

std::array<BodeCurve, 3> MeasureBodePlots(TwoLevelLoad& load, unsigned threads) {
    const LoadParameters sliderLoad = LoadOf(load);
    ResetLoadState(load);
    const std::array<BodeCurve, 3> curves = MeasureBodeCases(load, threads);
    SetLoad(load, sliderLoad);
    return curves;
}

}  // namespace fenwold
