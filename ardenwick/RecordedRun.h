#pragma once
// The recorded run: one minute of samples (3600 at 60 steps a second) of the
// object's three characteristics, the Control Pad and the three disturbances.

#include <array>

namespace ardenwick {

constexpr int kSamples = 3600;  // one minute at 60 steps a second
using Series = std::array<double, kSamples>;

// The seven recorded series, one sample per step.
struct RecordedRun {
    Series PositionData{}, ShapeData{}, AxisData{}, MouseData{};
    Series Dist1Data{}, Dist2Data{}, Dist3Data{};

    friend bool operator==(const RecordedRun&, const RecordedRun&) = default;
};

}  // namespace ardenwick
