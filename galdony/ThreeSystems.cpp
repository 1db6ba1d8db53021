#include "ThreeSystems.h"

#include <chrono>
#include <cmath>

namespace galdony {

UniformSource::UniformSource() {
    SeedFromClock();
}

void UniformSource::SeedFromClock() {
    state_ = static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

// splitmix64: small, fast and well mixed even from close seeds.
std::uint64_t UniformSource::NextBits() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

double UniformSource::Next() {
    // The top 53 bits scaled by 2^-53: always below 1.
    return static_cast<double>(NextBits() >> 11) * 0x1.0p-53;
}

void ThreeSystems::NewWeights(const std::function<double()>& uniform) {
    for (int k = 1; k <= 3; ++k) {
        SystemType& s = Systems[k];
        double length = 0;
        // Three draws of exactly 0.5 would give a vector of no length and no
        // direction; draw the system's three again in that case.
        while (length == 0) {
            for (int j = 1; j <= 3; ++j) s.InWeights[j] = (uniform() - 0.5) * 2;
            length = std::sqrt(s.InWeights[1] * s.InWeights[1] + s.InWeights[2] * s.InWeights[2] +
                               s.InWeights[3] * s.InWeights[3]);
        }
        for (int j = 1; j <= 3; ++j) s.InWeights[j] = s.InWeights[j] / length;
    }
    for (int k = 1; k <= 3; ++k)
        for (int j = 1; j <= 3; ++j) Systems[k].OutWeights[j] = Systems[k].InWeights[j];
}

void ThreeSystems::StepSystems() {
    for (int k = 1; k <= 3; ++k) {
        SystemType& s = Systems[k];
        s.P = 0;
        for (int j = 1; j <= 3; ++j) s.P = s.InWeights[j] * EV[j] + s.P;
        s.P = s.P + s.D;
        s.E = s.R - s.P;
        s.Qo = OutputGain * s.E * Dt + s.Qo;
        if (s.Qo > OutputLimit)
            s.Qo = OutputLimit;
        else if (s.Qo < -OutputLimit)
            s.Qo = -OutputLimit;
    }
    for (int j = 1; j <= 3; ++j) {
        EV[j] = 0;
        for (int k = 1; k <= 3; ++k) EV[j] = Systems[k].Qo * Systems[k].OutWeights[j] + EV[j];
    }
}

}  // namespace galdony
