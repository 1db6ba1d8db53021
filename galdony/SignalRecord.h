#pragma once
// The last minute of the three systems' signals, one row per step, kept for
// export: a ring that holds the newest kCapacity rows and drops the oldest.

#include <vector>

#include "Array1to3.h"

namespace galdony {

// The signals after one step, as the boxes show them.
struct SignalRow {
    long long Step = 0;  // 1 for the first step
    shell::Array1to3<double> R, P, E, Qo, D, EV;
    friend bool operator==(const SignalRow&, const SignalRow&) = default;
};

class SignalRecord {
  public:
    static constexpr int kCapacity = 3600;  // one minute at 60 steps a second

    void Add(const SignalRow& row);
    void Clear();
    int Size() const { return int(rows_.size()); }
    // Row i, oldest first.
    const SignalRow& operator[](int i) const;

    friend bool operator==(const SignalRecord&, const SignalRecord&) = default;

  private:
    std::vector<SignalRow> rows_;
    int oldest_ = 0;  // where the oldest row is once the ring is full
};

}  // namespace galdony
