/*
 * Turns uniform random numbers into a looping table of smooth values and hands them out one at a
 * time. A random walk is smoothed twice, a window whose ends meet is cut from it, and that window
 * is centred, scaled and rotated to begin at a zero crossing. Init must run before NextValue,
 * which remakes the table after its last value.
 */
#include "DisturbFR.h"

namespace ardenwick {

void TDisturb::Init(double slowing, double amplitude, const shell::UniformFn& uniform) {
    Slowing = slowing;
    Amplitude = amplitude;
    MakeTable(uniform);
}

double TDisturb::NextValue(const shell::UniformFn& uniform) {
    // Read before the table is remade, because MakeTable overwrites Table and resets Index.
    const double value = Table[static_cast<std::size_t>(Index)];
    if (Index == kTableLength - 1) {
        Index = 0;
        MakeTable(uniform);
    } else {
        ++Index;
    }
    return value;
}

void TDisturb::MakeRawSeries(const shell::UniformFn& uniform) {
    Stage1 = Stage2 = Stage3 = 0;
    for (double& raw : Raw) {
        const double r = uniform();
        Stage1 = Stage1 + (r - 0.5) * 20000 * Slowing;
        Stage2 = Stage2 + (Stage1 - Stage2) * Slowing;
        Stage3 = Stage3 + (Stage2 - Stage3) * Slowing;
        raw = Stage3;
    }
}

int TDisturb::MatchingWindowStart(const std::array<double, kRawLength>& raw) {
    constexpr int last = kTableLength - 1;
    const bool rising = raw[0] < raw[last];
    for (int i = 0; i <= last; ++i) {
        const double head = raw[static_cast<std::size_t>(i)];
        const double tail = raw[static_cast<std::size_t>(i + last)];
        // The first start where the order of the two ends has reversed, or they are equal, is
        // where they nearly meet, so the table loops without a jump.
        if (rising ? head >= tail : head <= tail) return i;
    }
    return -1;
}

void TDisturb::MakeTable(const shell::UniformFn& uniform) {
    Index = 0;
    RawSeriesMade = 0;
    double max = 0, min = 0;
    for (;;) {
        MakeRawSeries(uniform);
        ++RawSeriesMade;
        const int start = MatchingWindowStart(Raw);
        if (start < 0) continue;
        for (int k = 0; k < kTableLength; ++k)
            Work[static_cast<std::size_t>(k)] = Raw[static_cast<std::size_t>(start + k)];
        max = -1000000;
        min = 1000000;
        for (const double w : Work) {
            if (w > max) max = w;
            if (w < min) min = w;
        }
        // A flat window cannot be scaled to the range (it would divide by
        // zero); it is thrown away like a window with no matching ends.
        if (max > min) break;
    }
    const double centre = (max + min) / 2;
    for (double& w : Work) w = w - centre;
    // With max 300, min -100 and Amplitude 1000, the centre is 100, so 300 becomes 200 and then
    // 500, and -100 becomes -500.
    for (double& w : Work) w = w / (max - min) * Amplitude;

    // Start at the first zero crossing; a centred window holds both signs.
    int k0 = 0;
    while (k0 < kTableLength - 1 &&
           Work[static_cast<std::size_t>(k0)] * Work[static_cast<std::size_t>(k0 + 1)] > 0)
        ++k0;
    for (int n = 0; n < kTableLength; ++n)
        Table[static_cast<std::size_t>(n)] =
            Work[static_cast<std::size_t>((k0 + n) % kTableLength)];
}

}  // namespace ardenwick
