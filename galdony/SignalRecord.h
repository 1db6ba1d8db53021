#pragma once
// The last minute of the three systems' signals, one row per step, kept for
// export: a ring that holds the newest kCapacity rows and drops the oldest.

#include "Array1to3.h"
#include "RecentRows.h"

namespace galdony {

// The signals after one step, as the boxes show them.
struct SignalRow {
    long long Step = 0;  // 1 for the first step
    shell::Array1to3<double> R, P, E, Qo, D, EV;
    friend bool operator==(const SignalRow&, const SignalRow&) = default;
};

using SignalRecord = shell::RecentRows<SignalRow, 3600>;  // one minute at 60 steps a second

}  // namespace galdony
