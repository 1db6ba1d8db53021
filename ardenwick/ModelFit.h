#pragma once
// The one-level model fitted by hand to a recorded run: an integrating
// controller whose output (the model's slider) opposes one recorded
// disturbance, and the RMS difference from the user's slider in percent of
// the user's range.

#include "RecordedRun.h"

namespace ardenwick {

struct ModelParams {
    double ModelGain = 1.0;     // integration gain per second
    double ModelRef = 0;        // reference in model-display pixels
    double ModelDt = 1.0 / 60;  // seconds per sample

    friend bool operator==(const ModelParams&, const ModelParams&) = default;
};

// The display's full height in model units.
constexpr double kModelScale = 2400;

// The model window's up-downs: "Gain X 10" from 1 to 100, the reference
// from -200 to 200 display pixels.
constexpr int kGainUpDownMin = 1, kGainUpDownMax = 100;
constexpr int kRefMin = -200, kRefMax = 200;

// The gain up-down's position (1..100, "Gain X 10") as the gain per second.
constexpr double GainFromUpDown(int position) {
    return position / 10.0;
}

// Runs the model over disturbance D for a display `height` pixels high
// (one pixel is 2400 / height units) and fills ModelMouse. A height below 1
// counts as 1.
void ComputeModel(const Series& D, const ModelParams& p, int height, Series& ModelMouse);

// 100 x RMS(MouseData - mid - ModelMouse) / range of MouseData, the slider
// measured from the middle of its range; a slider that never moved has range 1.
double RmsErrorPercent(const Series& MouseData, const Series& ModelMouse);

}  // namespace ardenwick
