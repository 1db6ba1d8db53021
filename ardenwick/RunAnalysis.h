#pragma once
// The analysis of a recorded run: Pearson correlations between each
// characteristic, its disturbance and the slider, and the choice of the
// characteristic the slider was opposing most strongly.

#include "RecordedRun.h"

namespace ardenwick {

struct Correlations {
    double CorrPosDist = 0, CorrPosMouse = 0, CorrDist1Mouse = 0;
    double CorrAxisDist = 0, CorrAxisMouse = 0, CorrDist2Mouse = 0;
    double CorrShapeDist = 0, CorrShapeMouse = 0, CorrDist3Mouse = 0;

    friend bool operator==(const Correlations&, const Correlations&) = default;
};

// Pearson correlation of two series, summed in sample order; 0 when either
// series did not vary.
double Correlation(const Series& X, const Series& Y);

// The nine correlations, in the order they are shown.
Correlations ComputeCorrelations(const RecordedRun& run);

// The characteristic whose disturbance-slider correlation is the most
// negative (0 position, 1 axis orientation, 2 shape; ties to the earlier), or
// -1 when none of the three is negative.
int ChooseCharacteristic(const Correlations& c);

}  // namespace ardenwick
