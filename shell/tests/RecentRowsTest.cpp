// The recent-rows record: the newest rows, oldest first, across the wrap.
#include <gtest/gtest.h>

#include "RecentRows.h"

// Eleven adds to a record of four wrap it more than once: after n = 11 index 0 holds 8 and index 3
// holds 11, while after n = 2 index 0 still holds 1.
TEST(RecentRows, KeepsTheNewestRowsOldestFirstAcrossTheWrap) {
    shell::RecentRows<int, 4> rows;
    EXPECT_EQ(rows.Size(), 0u);
    for (int n = 1; n <= 11; ++n) {
        rows.Add(n);
        const std::size_t kept = std::min<std::size_t>(std::size_t(n), 4);
        ASSERT_EQ(rows.Size(), kept);
        for (std::size_t i = 0; i < kept; ++i) EXPECT_EQ(rows[i], n - int(kept) + 1 + int(i)) << n;
        EXPECT_EQ(rows.Newest(), n);
    }
    rows.Clear();
    EXPECT_EQ(rows.Size(), 0u);
    rows.Add(7);
    EXPECT_EQ(rows[0], 7);
}
