#include "Uniform.h"

#include <chrono>

namespace shell {

void Uniform::SeedFromClock() {
    const auto count = std::chrono::steady_clock::now().time_since_epoch().count();
    // Fold the whole count into the 32-bit seed so close start times still differ.
    std::seed_seq seq{static_cast<std::uint32_t>(count), static_cast<std::uint32_t>(count >> 32)};
    engine_.seed(seq);
}

}  // namespace shell
