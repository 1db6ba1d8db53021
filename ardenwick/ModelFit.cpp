/*
 * Simulates a slider that counters one disturbance sample by sample, then scores a recorded slider
 * against the series so filled.
 */
#include "ModelFit.h"

#include <algorithm>
#include <cmath>

namespace ardenwick {

void ComputeModel(const Series& D, const ModelParams& p, int height, Series& ModelMouse) {
    const double H = std::max(1, height);
    double ModelOutput = 0;
    for (std::size_t i = 0; i < D.size(); ++i) {
        const double perception = ModelOutput + D[i];
        const double error = (kModelScale / H) * p.ModelRef - perception;
        // With reference 0, gain 1, a step of 1/60 and a steady disturbance of 60, the first
        // output is -1, and later ones approach -60.
        ModelOutput = ModelOutput + p.ModelGain * error * p.ModelDt;
        ModelMouse[i] = ModelOutput;
    }
}

double RmsErrorPercent(const Series& MouseData, const Series& ModelMouse) {
    double max = -1000000, min = 1000000;
    for (const double m : MouseData) {
        if (m > max) max = m;
        if (m < min) min = m;
    }
    const double mid = (max + min) / 2;
    double sum = 0;
    for (std::size_t i = 0; i < MouseData.size(); ++i) {
        const double d = MouseData[i] - mid - ModelMouse[i];
        sum += d * d;
    }
    // Done after mid is taken, so it changes the divisor alone and avoids dividing by zero.
    if (max == min) max = max + 1;
    return 100 * std::sqrt(sum / kSamples) / (max - min);
}

}  // namespace ardenwick
