#pragma once
// The error graph's points kept for export: one record per cycle end since
// the input weights were last drawn, the latest kCapacity of them (at the
// fast speed about a hundred cycles end each second, so well over a minute).

#include "RecentRows.h"

namespace kelvane {

// One cycle end as the error graph plots it.
struct CyclePoint {
    int CycleEnd = 0;        // cycle ends since the input weights were drawn, this one included
    double CycleMSE = 0;     // the error the last decision left (the RMS box shows its root)
    double GraphMSE = 0;     // the same raised to the floor: the graph plots its root
    bool ReorgTick = false;  // the point carries a red tick
    friend bool operator==(const CyclePoint&, const CyclePoint&) = default;
};

using CycleHistory = shell::RecentRows<CyclePoint, 16384>;

}  // namespace kelvane
