/*
 * Zeroes a load's motion and target while its gains, load mass, spring and damping stay as set.
 */
#include "TwoLevelLoad.h"

namespace fenwold {

void ResetLoadState(TwoLevelLoad& s) {
    s.Position = 0;
    s.Velocity = 0;
    s.Acceleration = 0;
    s.PositionReference = 0;
    s.Target = 0;
    s.BaseMass = 0.2;
}

}  // namespace fenwold
