/*
 * Reduces a recorded run to nine correlations, then picks a characteristic from the three that
 * pair a disturbance with the slider; the other six do not affect the choice.
 */
#include "RunAnalysis.h"

#include <cmath>

namespace ardenwick {

double Correlation(const Series& X, const Series& Y) {
    double sx = 0, sy = 0, sxx = 0, syy = 0, sxy = 0;
    for (std::size_t i = 0; i < X.size(); ++i) {
        sx += X[i];
        sy += Y[i];
        sxx += X[i] * X[i];
        syy += Y[i] * Y[i];
        sxy += X[i] * Y[i];
    }
    const double n = kSamples;
    // Sum of squared deviations from the mean, without a second pass: values alternating 100 and
    // 300 give 180000000 - 144000000 = 36000000.
    const double Sxx = sxx - sx * sx / n;
    const double Syy = syy - sy * sy / n;
    const double Sxy = sxy - sx * sy / n;
    // Avoids dividing by zero. The exact test works for recorded runs because their samples are
    // whole numbers, so a constant series cancels to exactly 0.
    if (Sxx == 0 || Syy == 0) return 0;
    return Sxy / std::sqrt(Sxx * Syy);
}

Correlations ComputeCorrelations(const RecordedRun& r) {
    Correlations c;
    c.CorrPosDist = Correlation(r.PositionData, r.Dist1Data);
    c.CorrPosMouse = Correlation(r.PositionData, r.MouseData);
    c.CorrDist1Mouse = Correlation(r.Dist1Data, r.MouseData);
    c.CorrAxisDist = Correlation(r.AxisData, r.Dist2Data);
    c.CorrAxisMouse = Correlation(r.AxisData, r.MouseData);
    c.CorrDist2Mouse = Correlation(r.Dist2Data, r.MouseData);
    c.CorrShapeDist = Correlation(r.ShapeData, r.Dist3Data);
    c.CorrShapeMouse = Correlation(r.ShapeData, r.MouseData);
    c.CorrDist3Mouse = Correlation(r.Dist3Data, r.MouseData);
    return c;
}

int ChooseCharacteristic(const Correlations& c) {
    double m = c.CorrDist1Mouse;
    if (c.CorrDist2Mouse < m) m = c.CorrDist2Mouse;
    if (c.CorrDist3Mouse < m) m = c.CorrDist3Mouse;
    // m is a copy of one of the three values, so exact equality is reliable, and the test order
    // settles ties.
    if (c.CorrDist1Mouse == m && c.CorrDist1Mouse < 0) return 0;
    if (c.CorrDist2Mouse == m && c.CorrDist2Mouse < 0) return 1;
    if (c.CorrDist3Mouse == m && c.CorrDist3Mouse < 0) return 2;
    return -1;
}

}  // namespace ardenwick
