#pragma once
// The last minute of the arm's poses, one row per step, kept for export: a
// ring that holds the newest kCapacity rows and drops the oldest.

#include <array>
#include <vector>

#include "FloatArmTrk.h"

namespace zolkin {

// The pose a step senses and draws: the joint angles the control left in
// the step before, the hand point they put where, and the target.
struct PoseRow {
    long long Step = 0;  // steps taken before this pose (0: the rest pose)
    std::array<double, kJointCount> JointAngle{};
    Point3 Hand, Target;
    friend bool operator==(const PoseRow&, const PoseRow&) = default;
};

class PoseRecord {
  public:
    static constexpr int kCapacity = 3600;  // one minute at 60 steps a second

    void Add(const PoseRow& row);
    void Clear();
    int Size() const { return int(rows_.size()); }
    // Row i, oldest first.
    const PoseRow& operator[](int i) const;

    friend bool operator==(const PoseRecord&, const PoseRecord&) = default;

  private:
    std::vector<PoseRow> rows_;
    int oldest_ = 0;  // where the oldest row is once the ring is full
};

}  // namespace zolkin
