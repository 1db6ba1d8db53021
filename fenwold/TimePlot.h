#pragma once
// The time plot: the response of the controller and load to a step of the
// target, simulated from rest over the whole width of the picture.

#include <QImage>
#include <functional>

#include "TwoLevelLoad.h"

namespace fenwold {

// Steps per plotted column (one column is 10 x 0.0005 s = 0.005 s).
inline constexpr int kStepsPerColumn = 10;
// The target stays 0 before this column and is the target setting from it on.
inline constexpr int kTargetStepColumn = 30;

// Runs the step response for columns 0..lastColumn (10 x lastColumn + 1 steps)
// from rest and zero force. After the step that ends each column, the target
// for the following steps is set and `onColumn` sees the state.
void SimulateStepResponse(TwoLevelLoad& load, int lastColumn,
                          const std::function<void(const TwoLevelLoad&, int column)>& onColumn);

// One complete run drawn into `picture`: the target (black), position (red),
// velocity x 0.1 (lime) and force x 0.001 (blue) about the middle line,
// positive upwards, one column per pixel.
void RunTimePlot(TwoLevelLoad& load, QImage& picture);

}  // namespace fenwold
