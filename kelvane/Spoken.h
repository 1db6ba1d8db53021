#pragma once
// What a screen reader says for Kelvane's pictures and announces when the
// systems reorganize, read from the model, with numbers as the window shows them.

#include <QString>

#include "Reorg.h"

namespace kelvane {

// The 3-D picture: what its dots are, and where the references and the
// perceptual signals of the three systems are now.
QString ThreeDDescription(const ReorgModel& m);
// The weights table: which upper block it shows, the determinant of the
// input weights and the output weights it shows (those of the last cycle
// end, or those the draw of input weights left).
QString WeightsDescription(const ReorgModel& m, bool showInputWeights);
// The error graph: the RMS error, iterations and reorganizations as the
// counters beside it show them.
QString ErrorGraphDescription(const ReorgModel& m);
// What the sliders say: a rotation, the size offset, the determinant range.
QString DegreesText(double degrees);
QString SizeOffsetText(double offset);
QString DetRangeSpoken(double detLow);
// Said once when a cycle end shows a red tick: the counts as the cycle end
// `c` left them (its red tick counted, its cycle finished).
QString ReorganizationText(const CycleEndRecord& c);

}  // namespace kelvane
