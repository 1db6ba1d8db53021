#pragma once
// A smoothly wandering random disturbance, handed out one value per step from
// a table of one minute (3600 values). Each table spans exactly its
// peak-to-peak range, is centred on zero, starts at a zero crossing and joins
// smoothly from its last value onto its first. Pure computation: the random
// numbers come from the generator each call is given (the model's one, shared
// by its three disturbances), so a disturbance is a plain value.

#include <array>

#include "Uniform.h"

namespace ardenwick {

class TDisturb {
  public:
    static constexpr int kTableLength = 3600;
    static constexpr int kRawLength = 2 * kTableLength;

    // Each `uniform` gives the random numbers in [0, 1) of the tables made.
    // Stores the smoothing factor and the peak-to-peak range, then makes a table.
    void Init(double slowing, double amplitude, const shell::UniformFn& uniform);
    // Builds a new table from fresh random numbers; Index := 0.
    void MakeTable(const shell::UniformFn& uniform);
    // The next value of the table. The call that hands out the last value of a
    // table also makes the next table.
    double NextValue(const shell::UniformFn& uniform);

    // Where the window of Raw with matching ends starts, or -1 when no start
    // up to 3599 qualifies.
    static int MatchingWindowStart(const std::array<double, kRawLength>& raw);

    int Index = 0;
    double Stage1 = 0;
    double Stage2 = 0;
    double Stage3 = 0;
    double Slowing = 0;
    double Amplitude = 0;
    std::array<double, kTableLength> Table{};
    std::array<double, kTableLength> Work{};
    std::array<double, kRawLength> Raw{};

    // How many raw series the latest MakeTable generated (1 unless some were thrown away).
    int RawSeriesMade = 0;

    friend bool operator==(const TDisturb&, const TDisturb&) = default;

  private:
    void MakeRawSeries(const shell::UniformFn& uniform);
};

}  // namespace ardenwick
