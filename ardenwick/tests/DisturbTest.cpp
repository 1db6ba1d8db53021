// The disturbance tables: the hand-over from one table to the next, the range,
// centring and zero-crossing start of every table, the window with matching
// ends, and raw series that are thrown away.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "DisturbFR.h"
#include "Uniform.h"

using ardenwick::TDisturb;

namespace {

constexpr int N = TDisturb::kTableLength;

struct Seeded {
    explicit Seeded(std::uint32_t seed) : random(seed) {}
    shell::Uniform random;
    const shell::UniformFn uniform = random.AsFunction();
    std::unique_ptr<TDisturb> Make() {
        auto d = std::make_unique<TDisturb>();
        d->Init(0.05, 1200, uniform);
        return d;
    }
};

TEST(Disturb, TheCallThatHandsOutTheLastValueMakesTheNextTable) {
    Seeded s(7);
    auto d = s.Make();
    const auto first = d->Table;
    for (int n = 0; n < N - 1; ++n) ASSERT_EQ(d->NextValue(s.uniform), first[n]) << n;
    EXPECT_EQ(d->Index, N - 1);
    // The 3600th call: the old table's last value.
    EXPECT_EQ(d->NextValue(s.uniform), first[N - 1]);
    EXPECT_EQ(d->Index, 0);
    EXPECT_NE(d->Table, first);
    const double newFirst = d->Table[0];
    EXPECT_EQ(d->NextValue(s.uniform), newFirst);  // the 3601st: the new table's first
    EXPECT_EQ(d->Index, 1);
}

TEST(Disturb, EveryTableSpansItsRangeCentredAndStartsAtACrossing) {
    Seeded s(2024);
    auto d = s.Make();
    for (int table = 0; table < 60; ++table) {
        const auto [mn, mx] = std::minmax_element(d->Table.begin(), d->Table.end());
        EXPECT_NEAR(*mx - *mn, 1200.0, 1e-9) << table;
        EXPECT_NEAR(*mx + *mn, 0.0, 1e-9) << table;
        EXPECT_LE(d->Table[0] * d->Table[1], 0.0) << table;
        // The table is the rotated window: its last value joins onto its first
        // no worse than the largest step inside it.
        double largest = 0;
        for (int n = 1; n < N; ++n)
            largest = std::max(largest, std::abs(d->Table[n] - d->Table[n - 1]));
        EXPECT_LE(std::abs(d->Table[0] - d->Table[N - 1]), largest + 1e-9) << table;
        d->MakeTable(s.uniform);
    }
}

// Builds a raw series from two straight pieces: up from a to b over the first
// 3600 samples, then on from b to c.
std::array<double, TDisturb::kRawLength> TwoPieces(double a, double b, double c) {
    std::array<double, TDisturb::kRawLength> raw{};
    for (int k = 0; k < N; ++k) raw[k] = a + (b - a) * k / (N - 1);
    for (int k = N; k < 2 * N; ++k) raw[k] = b + (c - b) * (k - N + 1) / N;
    return raw;
}

TEST(Disturb, WindowWithMatchingEnds) {
    struct Case {
        const char* name;
        std::array<double, TDisturb::kRawLength> raw;
        int start;
    };
    auto equalEnds = TwoPieces(0, 5, 0);
    equalEnds[N - 1] = equalEnds[0];
    const Case cases[] = {
        {"rising then falling back", TwoPieces(0, 3599, 0), 1800},
        {"falling then rising back", TwoPieces(0, -3599, 0), 1800},
        {"ends equal", equalEnds, 0},
        {"rising throughout", TwoPieces(0, 3599, 7199), -1},
        {"falling throughout", TwoPieces(0, -3599, -7199), -1},
    };
    for (const Case& c : cases) EXPECT_EQ(TDisturb::MatchingWindowStart(c.raw), c.start) << c.name;
}

// A generator that gives `lead` copies of `first`, then the seeded sequence.
shell::UniformFn AfterLead(shell::Uniform& random, int lead, double first) {
    auto count = std::make_shared<int>(0);
    return [&random, count, lead, first] { return (*count)++ < lead ? first : random.Next(); };
}

TEST(Disturb, RawSeriesWithNoUsableWindowAreThrownAway) {
    struct Case {
        const char* name;
        double lead;
        int series;  // raw series of it before the usable one
    };
    const Case cases[] = {
        {"every step up, so the end is never reached again", 0.99, 1},
        {"every step down", 0.0, 2},
        {"no steps at all: a flat window", 0.5, 1},
    };
    for (const Case& c : cases) {
        shell::Uniform plain(99), led(99);
        TDisturb reference, d;
        reference.Init(0.05, 1200, plain.AsFunction());
        d.Init(0.05, 1200, AfterLead(led, c.series * TDisturb::kRawLength, c.lead));
        EXPECT_EQ(d.RawSeriesMade, reference.RawSeriesMade + c.series) << c.name;
        EXPECT_EQ(d.Table, reference.Table) << c.name;
    }
}

}  // namespace
