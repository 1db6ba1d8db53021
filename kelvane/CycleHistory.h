#pragma once
// The error graph's points kept for export: one record per cycle end since
// the input weights were last drawn, the latest kCapacity of them (at the
// fast speed about a hundred cycles end each second, so well over a minute).

#include <cstddef>
#include <vector>

namespace kelvane {

// One cycle end as the error graph plots it.
struct CyclePoint {
    int CycleEnd = 0;        // cycle ends since the input weights were drawn, this one included
    double CycleMSE = 0;     // the error the last decision left (the RMS box shows its root)
    double GraphMSE = 0;     // the same raised to the floor: the graph plots its root
    bool ReorgTick = false;  // the point carries a red tick
    friend bool operator==(const CyclePoint&, const CyclePoint&) = default;
};

class CycleHistory {
  public:
    static constexpr std::size_t kCapacity = 16384;

    // Keeps `point`, dropping the oldest once kCapacity are kept.
    void Add(const CyclePoint& point) {
        if (points_.size() < kCapacity) {
            points_.push_back(point);
            return;
        }
        points_[oldest_] = point;
        oldest_ = (oldest_ + 1) % kCapacity;
    }
    void Clear() {
        points_.clear();
        oldest_ = 0;
    }
    std::size_t Size() const { return points_.size(); }
    // The i-th kept point, oldest first.
    const CyclePoint& operator[](std::size_t i) const {
        return points_[(oldest_ + i) % points_.size()];
    }
    friend bool operator==(const CycleHistory&, const CycleHistory&) = default;

  private:
    std::vector<CyclePoint> points_;
    std::size_t oldest_ = 0;  // where the oldest point is once the record is full
};

}  // namespace kelvane
