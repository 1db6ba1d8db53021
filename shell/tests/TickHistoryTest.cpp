// Going back in a run: any moment of the kept span, recomputed from the
// nearest kept copy and the deliveries after it, equals a run to that moment,
// across the moments where copies are kept, restarts and requests included.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "FirstDifference.h"
#include "TickHistory.h"
#include "Uniform.h"

namespace {

// A small deterministic model with everything a program's has: inputs that
// persist, one-shot requests, a generator of its own, a restart.
struct Toy {
    shell::Uniform Random;
    double Level = 0;
    double Gain = 0;
    int Kicks = 0;
    std::int64_t Steps = 0;
    friend bool operator==(const Toy&, const Toy&) = default;
};
struct ToyInputs {
    double Gain = 1;
    friend bool operator==(const ToyInputs&, const ToyInputs&) = default;
};
struct ToyRequests {
    bool Kick = false;
    friend bool operator==(const ToyRequests&, const ToyRequests&) = default;
};
Toy Start(std::uint32_t seed) {
    return {shell::Uniform(seed)};
}
void Apply(Toy& m, const ToyInputs& in) {
    m.Gain = in.Gain;
}
void Apply(Toy& m, const ToyRequests& r) {
    if (r.Kick) {
        m.Level += 10;
        ++m.Kicks;
    }
}
int Tick(Toy& m, const ToyInputs& in) {
    Apply(m, in);
    m.Level = m.Level * 0.99 + m.Gain * (m.Random() - 0.5);
    ++m.Steps;
    return 0;
}

using Mailbox = shell::InputMailbox<ToyInputs, ToyRequests>;
using History = shell::TickHistory<Toy, ToyInputs, ToyRequests>;

// What the user does after `t` ticks: a control now and then, a button, a reset.
void Script(std::int64_t t, Mailbox& mailbox) {
    if (t % 37 == 5) mailbox.Change([t](ToyInputs& in) { in.Gain = 1 + double(t % 7); });
    if (t % 101 == 50) mailbox.Ask([](ToyRequests& r) { r.Kick = true; });
    if (t == 700) mailbox.Restart(44);
}

// Ticks `model` from `from` to `to` ticks as a window does: the script's
// input delivered, then the tick; states[t] is the model after t ticks.
std::vector<Toy> Step(Toy& model, Mailbox& mailbox, std::int64_t from, std::int64_t to,
                      History& history) {
    std::vector<Toy> states;
    for (std::int64_t t = from; t < to; ++t) {
        Script(t, mailbox);
        const Mailbox::Delivery delivery = mailbox.Take();
        history.Delivered(t, delivery);
        if (delivery.RestartSeed) model = Start(*delivery.RestartSeed);
        Apply(model, delivery.In);
        Apply(model, delivery.Asked);
        Tick(model, delivery.In);
        history.Ticked(t + 1, model);
        states.push_back(model);
    }
    return states;
}

std::vector<Toy> ScriptedRun(std::int64_t ticks, History& history) {
    Mailbox mailbox;
    Toy model = Start(9);
    history.Begin(0, model, mailbox.Pending());
    std::vector<Toy> states{model};
    for (const Toy& state : Step(model, mailbox, 0, ticks, history)) states.push_back(state);
    return states;
}

TEST(TickHistory, AnyKeptMomentIsTheRunsStateThen) {
    History history(100, 600);
    const std::vector<Toy> states = ScriptedRun(1000, history);
    EXPECT_EQ(history.Newest(), 1000);
    EXPECT_LE(history.Oldest(), 1000 - 600);
    EXPECT_GT(history.Oldest(), 1000 - 700);  // bounded: older copies are dropped
    EXPECT_LE(history.KeptStates(), 8u);
    // Kept moments, the ones just before and after them, a restart, the newest.
    for (std::int64_t t :
         {history.Oldest(), std::int64_t(499), std::int64_t(500), std::int64_t(501),
          std::int64_t(700), std::int64_t(701), std::int64_t(955), std::int64_t(1000)}) {
        SCOPED_TRACE(t);
        EXPECT_EQ(shell::FirstDifference(history.StateAt(t, &Start).first, states[std::size_t(t)]),
                  "");
    }
}

TEST(TickHistory, BackAndForthAgainGivesTheSameState) {
    History history(64, 640);
    const std::vector<Toy> states = ScriptedRun(900, history);
    // Back 250 ticks and on again from there, as a resumed run does.
    auto [model, in] = history.StateAt(650, &Start);
    history.DropAfter(650, in);
    EXPECT_EQ(history.Newest(), 650);
    Mailbox mailbox(in);
    Step(model, mailbox, 650, 900, history);
    EXPECT_EQ(shell::FirstDifference(model, states[900]), "");
    EXPECT_EQ(shell::FirstDifference(history.StateAt(777, &Start).first, states[777]), "");
}

TEST(TickHistory, DeliveriesThatChangeNothingAreNotKept) {
    History history(10, 100);
    Mailbox mailbox;
    Toy model = Start(1);
    history.Begin(0, model, mailbox.Pending());
    for (int t = 0; t < 50; ++t) {
        history.Delivered(t, mailbox.Take());
        Tick(model, mailbox.Pending());
        history.Ticked(t + 1, model);
    }
    EXPECT_EQ(history.KeptDeliveries(), 0u);
    mailbox.Change([](ToyInputs& in) { in.Gain = 3; });
    history.Delivered(50, mailbox.Take());
    EXPECT_EQ(history.KeptDeliveries(), 1u);
}

}  // namespace
