// The program's one generator: values in [0, 1), repeatable from a seed.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "Uniform.h"

using shell::Uniform;

namespace {

std::vector<double> Draws(Uniform& source, int n) {
    std::vector<double> values;
    for (int i = 0; i < n; ++i) values.push_back(source.Next());
    return values;
}

}  // namespace

TEST(Uniform, DrawsLieInZeroToOneAndSpreadOverIt) {
    Uniform source;
    source.SeedFromClock();
    const std::vector<double> values = Draws(source, 10000);
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    EXPECT_GE(*low, 0.0);
    EXPECT_LT(*high, 1.0);
    EXPECT_LT(*low, 0.01);
    EXPECT_GT(*high, 0.99);
}

TEST(Uniform, ASeedGivesOneSequenceAndTheFunctionDrawsFromTheSameEngine) {
    Uniform a, b;  // the default seed: the same sequence on every run
    EXPECT_EQ(Draws(a, 5), Draws(b, 5));

    Uniform c(7), d(7), e(8);
    const std::vector<double> seven = Draws(c, 5);
    EXPECT_EQ(Draws(d, 5), seven);
    EXPECT_NE(Draws(e, 5), seven);

    // Drawing through AsFunction advances the generator itself.
    Uniform f(7), g(7);
    const shell::UniformFn draw = f.AsFunction();
    EXPECT_EQ(draw(), g.Next());
    EXPECT_EQ(f.Next(), g.Next());

    // Reseeding starts the sequence again; equal generators draw alike.
    c.Seed(7);
    EXPECT_EQ(c, Uniform(7));
    EXPECT_EQ(Draws(c, 5), seven);
    EXPECT_NE(c, Uniform(7));
}

TEST(Uniform, TwoClockSeedsGiveDifferentSequences) {
    Uniform a, b;
    a.SeedFromClock();
    b.SeedFromClock();
    EXPECT_NE(Draws(a, 4), Draws(b, 4));
}
