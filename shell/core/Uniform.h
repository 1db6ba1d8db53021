#pragma once
// The one uniform generator of a program: values in [0, 1). Models receive it
// as a `UniformFn` so tests can drive them with a fixed sequence.

#include <cstdint>
#include <functional>
#include <random>

namespace shell {

// What a model takes: each call gives the next value in [0, 1).
using UniformFn = std::function<double()>;

class Uniform {
  public:
    // Starts from the engine's default seed: the same sequence on every run.
    Uniform() = default;
    explicit Uniform(std::uint32_t seed) : engine_(seed) {}

    // Reseeds from the high-resolution clock (a different sequence each run).
    void SeedFromClock();
    void Seed(std::uint32_t seed) { engine_.seed(seed); }

    // 53 random bits from two draws of the engine, as the double in [0, 1) they make.
    double Next() {
        const std::uint64_t a = engine_() >> 5, b = engine_() >> 6;
        return (double(a) * 67108864.0 + double(b)) / 9007199254740992.0;
    }
    double operator()() { return Next(); }

    // A UniformFn drawing from this generator (which must outlive it).
    UniformFn AsFunction() {
        return [this] { return Next(); };
    }

    // Two generators are equal when they will draw the same sequence.
    friend bool operator==(const Uniform&, const Uniform&) = default;
    // Its parts, for the state check (StateCheck.h).
    template <typename F>
    void ForEachPart(F&& f) const {
        f(engine_);
    }

  private:
    std::mt19937 engine_;
};

}  // namespace shell
