#pragma once
// The time plot: one run of the step response (FenwoldModel's Run) drawn over
// the whole width of the picture.

#include <QImage>
#include <vector>

#include "FenwoldModel.h"

namespace fenwold {

// Draws `run` into `picture`: the target (black), position (red), velocity
// x 0.1 (lime) and force x 0.001 (blue) about the middle line, positive
// upwards, one column per pixel, every trace starting at the middle of the
// left edge. The lines are drawn at `scale` of their designed width; a unit is
// a pixel at every scale, as a column is a tick.
void DrawTimePlot(const std::vector<PlotColumn>& run, QImage& picture, double scale = 1.0);

}  // namespace fenwold
