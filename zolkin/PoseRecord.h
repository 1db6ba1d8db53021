#pragma once
// The last minute of the arm's poses, one row per step, kept for export: a
// ring that holds the newest kCapacity rows and drops the oldest.

#include <array>

#include "FloatArmTrk.h"
#include "RecentRows.h"

namespace zolkin {

// The pose a step senses and draws: the joint angles the control left in
// the step before, the hand point they put where, and the target.
struct PoseRow {
    long long Step = 0;  // steps taken before this pose (0: the rest pose)
    std::array<double, kJointCount> JointAngle{};
    Point3 Hand, Target;
    friend bool operator==(const PoseRow&, const PoseRow&) = default;
};

using PoseRecord = shell::RecentRows<PoseRow, 3600>;  // one minute at 60 steps a second

}  // namespace zolkin
