// The record of the error graph's points: bounded, oldest first, and cleared
// with a new draw of input weights.
#include <gtest/gtest.h>

#include <algorithm>

#include "CycleHistory.h"
#include "Learning.h"

namespace kelvane {
namespace {

TEST(CycleHistory, KeepsTheLatestPointsOldestFirst) {
    CycleHistory history;
    const int total = int(CycleHistory::kCapacity) + 5;
    for (int n = 1; n <= total; ++n) {
        history.Add({n, double(n), 0, false});
        // Full or not, the oldest kept point comes first and the latest last.
        const int kept = std::min(n, int(CycleHistory::kCapacity));
        ASSERT_EQ(history.Size(), std::size_t(kept));
        EXPECT_EQ(history[0].CycleEnd, n - kept + 1);
        EXPECT_EQ(history[history.Size() - 1].CycleEnd, n);
    }
    history.Clear();
    EXPECT_EQ(history.Size(), 0u);
}

TEST(CycleHistory, RecordsEachCycleEndAndStartsAgainWithNewWeights) {
    ReorgModel m = Start(7);
    for (int tick = 0; tick < 3 * 599; ++tick) {
        if (!Tick(m, {}).CycleEnd) continue;
        const CycleEndRecord& r = m.LastCycleEnd;
        ASSERT_EQ(m.History.Size(), std::size_t(m.Iterations));
        EXPECT_EQ(m.History[m.History.Size() - 1],
                  (CyclePoint{m.Iterations, r.CycleMSE, r.GraphMSE, r.ReorgTick}));
    }
    EXPECT_EQ(m.History.Size(), 3u);
    NewInputWeights(m);
    EXPECT_EQ(m.History.Size(), 0u);
}

}  // namespace
}  // namespace kelvane
