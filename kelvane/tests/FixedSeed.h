#pragma once
// A Kelvane window started afresh from a fixed seed instead of the clock's, so
// that its input weights and the reorganizations after them are the same on
// every run.

#include <cstdint>

#include "DemoWindow.h"

namespace kelvanetest {

// A fresh start from `seed` with every control where it stands, delivered at
// once: the window's Seed() is `seed` from now on, and a reset comes back here.
inline void StartFrom(shell::DemoWindow& window, std::uint32_t seed) {
    shell::Setup setup = window.CurrentSetup();
    setup.Seed = seed;
    shell::ControlFault fault;
    window.ApplySetup(setup, window.Controls().PositionsFor(setup, fault));
    window.TakeInputsNow();
}

}  // namespace kelvanetest
