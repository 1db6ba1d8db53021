// The cart-and-pendulum model run headless: exact balance, settling values,
// the controller limits and the force and impulse operations.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "Export.h"
#include "Pendulum.h"
#include "StateCheck.h"

namespace dravik {
namespace {

constexpr int kStepsPerSecond = 10000;  // simulated seconds to steps

// The state right after start-up.
PendulumModel Fresh() {
    return Start(0);
}

// Steps the model as the window does: StepModel then ImpulseCountdown.
void RunSteps(PendulumModel& m, int steps) {
    for (int i = 0; i < steps; ++i) {
        StepModel(m);
        ImpulseCountdown(m);
    }
}

TEST(PendulumModel, UprightStartWithReferenceZeroIsAnExactBalance) {
    PendulumModel m = Fresh();
    RunSteps(m, 4 * kStepsPerSecond);
    for (double v : {m.Bob.X, m.Bob.VX, m.Cart.X, m.Cart.VX, m.BobPosSys.Output, m.BobVelSys.Output,
                     m.BobOffsetSys.Output, m.CartPosSys.Output, m.CartVelSys.Output})
        EXPECT_EQ(v, 0.0);
    // Only the rod's spring motion under gravity remains: micrometres.
    EXPECT_NEAR(m.Bob.Y, 1.0, 1e-5);
    EXPECT_NE(m.Bob.Y, 1.0);
}

TEST(PendulumModel, FirstStepTowardsReferenceSendsTheCartLeft) {
    PendulumModel m = Fresh();
    m.MouseRefX = 200;
    StepModel(m);
    EXPECT_DOUBLE_EQ(m.BobPosSys.Reference, 1.0);
    EXPECT_DOUBLE_EQ(m.BobVelSys.Output, 0.001);
    EXPECT_DOUBLE_EQ(m.CartVelSys.Output, -125.0);
    // That force acts from the next physics step on.
    EXPECT_EQ(m.Cart.X, 0.0);
    StepModel(m);
    EXPECT_LT(m.Cart.X, 0.0);
}

TEST(PendulumModel, SettlesUprightAtTheLeakyIntegratorOffset) {
    PendulumModel m = Fresh();
    m.MouseRefX = 200;
    RunSteps(m, 4 * kStepsPerSecond);
    const double target = 50.0 / 49.0;
    EXPECT_NEAR(m.Bob.X, target, 1e-4);
    EXPECT_NEAR(m.Cart.X, target, 1e-4);
    // Equilibrium: the lean asked for equals the position error, and the cart
    // sits at -50 times it.
    EXPECT_NEAR(m.BobVelSys.Output, m.BobPosSys.Error, 1e-5);
    EXPECT_NEAR(m.Cart.X, -50 * m.BobPosSys.Error, 1e-4);
}

TEST(PendulumModel, SteadyForceSettlesWithTheBobLeaningBack) {
    PendulumModel m = Fresh();
    ToggleForce(m);
    EXPECT_EQ(m.ExtForce, 1.0);
    RunSteps(m, 6 * kStepsPerSecond);
    EXPECT_NEAR(m.Bob.X, 0.106, 0.001);
    EXPECT_NEAR(m.Cart.X, 0.207, 0.001);
    EXPECT_NEAR(m.Bob.VX, 0.0, 1e-6);
    ToggleForce(m);
    EXPECT_EQ(m.ExtForce, 0.0);
}

TEST(PendulumModel, LeanAskedForStaysWithinLimit) {
    // Far references on both sides drive the lean into its limit (a jump
    // this large also knocks the pendulum over: the limit must hold then too).
    for (int ref : {2000, -2000, 1000000}) {
        SCOPED_TRACE(ref);
        PendulumModel m = Fresh();
        m.MouseRefX = ref;
        double largest = 0;
        for (int i = 0; i < 5 * kStepsPerSecond; ++i) {
            StepModel(m);
            largest = std::max(largest, std::fabs(m.BobVelSys.Output));
            ASSERT_LE(std::fabs(m.BobVelSys.Output), BobVelLimit);
        }
        EXPECT_EQ(largest, BobVelLimit);
        EXPECT_TRUE(std::isfinite(m.Bob.X) && std::isfinite(m.CartVelSys.Output));
    }
}

TEST(PendulumModel, ControlOffKeepsTheUprightBalanceUntilPushed) {
    PendulumModel m = Fresh();
    ToggleControl(m);
    EXPECT_FALSE(m.ControlOn);
    RunSteps(m, kStepsPerSecond);
    EXPECT_EQ(m.Bob.X, 0.0);
    EXPECT_EQ(m.Cart.X, 0.0);
    StartImpulse(m);
    RunSteps(m, 5 * kStepsPerSecond);
    EXPECT_LT(m.Bob.Y, 0.0);  // fallen below the track
    // The controllers stayed frozen meanwhile.
    EXPECT_EQ(m.CartVelSys.Output, 0.0);
    EXPECT_EQ(m.BobPosSys.Perception, 0.0);
}

TEST(PendulumModel, ImpulsePushesForExactlyItsLength) {
    for (int length : {1, 100, 500, 3000}) {
        SCOPED_TRACE(length);
        PendulumModel m = Fresh();
        m.ImpulseLength = length;
        StartImpulse(m);
        EXPECT_EQ(m.ImpulseTimer, length);
        int pushed = 0;
        for (int i = 0; i < length + 10; ++i) {
            if (m.ExtForce == 2.0) ++pushed;
            StepModel(m);
            ImpulseCountdown(m);
        }
        EXPECT_EQ(pushed, length);
        EXPECT_EQ(m.ExtForce, 0.0);
        EXPECT_EQ(m.ImpulseTimer, 0);
        EXPECT_NE(m.Bob.X, 0.0);
    }
}

TEST(PendulumModel, ImpulseAndSteadyForceInterplay) {
    struct Case {
        const char* name;
        void (*act)(PendulumModel&);  // after an impulse of 500 has run 100 steps
        double forceAfterAct;
        double forceAtImpulseEnd;
    };
    const Case cases[] = {
        {"second impulse is refused", [](PendulumModel& m) { StartImpulse(m); }, 2.0, 0.0},
        {"force toggle ends the push at once", [](PendulumModel& m) { ToggleForce(m); }, 0.0, 0.0},
        {"force switched on is ended with the impulse",
         [](PendulumModel& m) {
             ToggleForce(m);
             ToggleForce(m);
         },
         1.0, 0.0},
        {"reset lets the countdown run on",
         [](PendulumModel& m) {
             ResetModel(m);
             ToggleForce(m);
         },
         1.0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PendulumModel m = Fresh();
        StartImpulse(m);
        RunSteps(m, 100);
        c.act(m);
        EXPECT_EQ(m.ExtForce, c.forceAfterAct);
        EXPECT_EQ(m.ImpulseTimer, 400);
        RunSteps(m, 399);
        EXPECT_EQ(m.ExtForce, c.forceAfterAct);
        RunSteps(m, 1);
        EXPECT_EQ(m.ExtForce, c.forceAtImpulseEnd);
        EXPECT_EQ(m.ImpulseTimer, 0);
    }
}

TEST(PendulumModel, NoImpulseWhileSteadyForceIsOn) {
    PendulumModel m = Fresh();
    ToggleForce(m);
    StartImpulse(m);
    EXPECT_EQ(m.ExtForce, 1.0);
    EXPECT_EQ(m.ImpulseTimer, 0);
}

TEST(PendulumModel, ResetRestoresTheStartState) {
    PendulumModel m = Fresh();
    m.MouseRefX = -300;
    m.ImpulseLength = 2000;
    ToggleForce(m);
    RunSteps(m, 3000);
    ToggleControl(m);
    m.StepCount = 77;
    ResetModel(m);
    const PendulumModel start = Fresh();
    EXPECT_EQ(m.MouseRefX, 0);
    EXPECT_EQ(m.ImpulseLength, DefaultImpulseLength);
    EXPECT_EQ(m.ExtForce, 0.0);
    EXPECT_TRUE(m.ControlOn);
    EXPECT_EQ(m.StepCount, 0);
    for (auto [a, b] : {std::pair{m.Bob.X, start.Bob.X},
                        {m.Bob.Y, start.Bob.Y},
                        {m.Bob.VX, 0.0},
                        {m.Bob.VY, 0.0},
                        {m.Cart.X, 0.0},
                        {m.Cart.VX, 0.0},
                        {m.Bob.Mass, 1.0},
                        {m.Cart.Mass, 0.5}})
        EXPECT_EQ(a, b);
    for (const ControlRec* c :
         {&m.BobPosSys, &m.BobVelSys, &m.BobOffsetSys, &m.CartPosSys, &m.CartVelSys}) {
        EXPECT_EQ(c->Reference, 0.0);
        EXPECT_EQ(c->Error, 0.0);
        EXPECT_EQ(c->Output, 0.0);
    }
    // And it balances again exactly.
    RunSteps(m, 1000);
    EXPECT_EQ(m.Bob.X, 0.0);
}

TEST(PendulumModel, TenMinutesFallenAndSwingingStayFinite) {
    PendulumModel m = Fresh();
    ToggleControl(m);
    StartImpulse(m);
    double lowest = 1;
    for (int i = 0; i < 600 * kStepsPerSecond; ++i) {
        StepModel(m);
        ImpulseCountdown(m);
        lowest = std::min(lowest, m.Bob.Y);
        if (i % 1000 == 0) {
            ASSERT_TRUE(std::isfinite(m.Bob.X) && std::isfinite(m.Bob.Y) &&
                        std::isfinite(m.Cart.X) && std::isfinite(m.Cart.VX))
                << "step " << i;
            ASSERT_NEAR(m.Dist, RodLength, 1e-4) << "step " << i;
        }
    }
    EXPECT_LT(lowest, -0.99);  // swung round below the track
    // No outside horizontal force: the pair's momentum stays zero, so the cart
    // stays near where it started.
    EXPECT_NEAR(m.Bob.Mass * m.Bob.VX + m.Cart.Mass * m.Cart.VX, 0.0, 1e-6);
    EXPECT_LT(std::fabs(m.Cart.X), 1.0);
}

// The window's tick on a graph three columns wide: a frame on every 300th
// step, each with the next column; the column after the last wraps to 0 and
// restarts the count; Reset restarts it too, so a frame comes at once.
TEST(Tick, FramesEvery300thStepWithTheNextGraphColumn) {
    PendulumModel m = Fresh();
    Inputs in;
    in.GraphWidth = 3;
    struct Frame {
        int tick, column;
        bool wrapped;
    };
    std::vector<Frame> frames;
    for (int tick = 0; tick < 2000; ++tick) {
        if (tick == 1000) ResetModel(m);
        const TickEvents e = Tick(m, in);
        if (e.Frame) frames.push_back({tick, e.GraphColumn, e.GraphWrapped});
        if (tick == 600) {
            EXPECT_EQ(m.StepCount, 1) << "counted again from the wrap";
        }
    }
    const std::vector<Frame> expected = {{0, 0, false},    {300, 1, false},  {600, 2, true},
                                         {900, 0, false},  {1000, 1, false}, {1300, 2, true},
                                         {1600, 0, false}, {1900, 1, false}};
    ASSERT_EQ(frames.size(), expected.size());
    for (size_t i = 0; i < frames.size(); ++i) {
        EXPECT_EQ(frames[i].tick, expected[i].tick) << i;
        EXPECT_EQ(frames[i].column, expected[i].column) << i;
        EXPECT_EQ(frames[i].wrapped, expected[i].wrapped) << i;
    }
}

// The impulse marker's two moments: the first step of an impulse and its
// last, which is also the step that ends the push.
TEST(Tick, ReportsTheFirstAndLastStepOfAnImpulse) {
    for (const int length : {ShortestImpulse, ShortestImpulse + 1, 300, LongestImpulse}) {
        SCOPED_TRACE(length);
        PendulumModel m = Fresh();
        Inputs in;
        in.GraphWidth = 100;
        in.ImpulseLength = length;
        Apply(m, in);
        StartImpulse(m);
        std::vector<int> starts, ends;
        for (int tick = 0; tick < length + 5; ++tick) {
            const TickEvents e = Tick(m, in);
            if (e.ImpulseStarts) starts.push_back(tick);
            if (e.ImpulseEnds) {
                ends.push_back(tick);
                EXPECT_EQ(m.ExtForce, 0.0);
            } else if (tick < length) {
                EXPECT_EQ(m.ExtForce, 2.0) << tick;
            }
        }
        EXPECT_EQ(starts, std::vector<int>{0});
        EXPECT_EQ(ends, std::vector<int>{length - 1});
    }
}

// The history keeps the latest columns, one every 300 ticks whatever the
// graph's wraps, and drops the oldest once it holds GraphHistoryColumns.
TEST(Tick, GraphHistoryKeepsTheLatestColumns) {
    PendulumModel m = Fresh();
    Inputs in;
    in.GraphWidth = 500;
    in.MouseRefX = 40;
    constexpr int kColumns = GraphHistoryColumns + 20;
    for (int i = 0; i < kColumns * StepsPerFrame; ++i) Tick(m, in);
    ASSERT_EQ(m.GraphHistory.Size(), std::size_t(GraphHistoryColumns));
    for (std::size_t i = 0; i < m.GraphHistory.Size(); ++i) {
        const GraphRow& row = m.GraphHistory[i];
        const std::int64_t tick = std::int64_t(20 + i) * StepsPerFrame + 1;
        ASSERT_EQ(row.Tick, tick) << i;
        ASSERT_EQ(row.Time, double(tick) * PhysicsDt) << i;
    }
    EXPECT_EQ(m.GraphHistory.Newest().Reference, 0.2);
    EXPECT_EQ(m.TicksElapsed, std::int64_t(kColumns) * StepsPerFrame);
}

// The record of the impulse markers follows what the pendulum picture shows:
// an impulse's end erases the latest marker only, so one that a second start
// followed (the length changed to what the countdown then passed) stays until
// the Reset button clears the picture.
TEST(Tick, MarkerRecordKeepsTheOldestMarkerStillShown) {
    struct Step {
        int Ticks;   // ticks after the presses and the length
        int Length;  // the impulse length input
        std::vector<Press> Presses;
        std::int64_t Drawn;  // then: the latest marker drawn, the oldest shown
        std::int64_t OldestShown;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {"an impulse, drawn and erased", {{1, 300, {Press::Impulse}, 1, 1}, {300, 300, {}, 1, -1}}},
        // The countdown passes 150 at tick 151 and ends at tick 300.
        {"a second start leaves the first",
         {{100, 300, {Press::Impulse}, 1, 1}, {51, 150, {}, 151, 1}, {200, 150, {}, 151, 1}}},
        {"Reset clears the picture",
         {{100, 300, {Press::Impulse}, 1, 1},
          {251, 150, {}, 151, 1},
          {1, 500, {Press::Reset}, 151, -1}}},
        {"a start after Reset",
         {{10, 300, {Press::Impulse}, 1, 1}, {5, 500, {Press::Reset, Press::Impulse}, 11, 11}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PendulumModel m = Fresh();
        Inputs in;
        for (const Step& step : c.steps) {
            in.ImpulseLength = step.Length;
            Apply(m, in);
            Apply(m, Requests{step.Presses});
            for (int i = 0; i < step.Ticks; ++i) Tick(m, in);
            EXPECT_EQ(m.Markers.Drawn, step.Drawn) << m.TicksElapsed;
            EXPECT_EQ(m.Markers.OldestShown, step.OldestShown) << m.TicksElapsed;
        }
    }
}

// The window's presses between two ticks act in the order they were made,
// each on what the one before it left, after the controls' values; each is
// counted.
TEST(Requests, PressesActInTheirOrderAfterTheInputs) {
    using P = Press;
    struct Case {
        const char* name;
        std::vector<Press> presses;
        double force;
        int timer;
        bool controlOn;
    };
    const Case cases[] = {
        {"nothing asked", {}, 0.0, 0, true},
        {"impulse of the new length", {P::Impulse}, 2.0, 1200, true},
        {"impulse, then force: the push ends", {P::Impulse, P::Force}, 0.0, 1200, true},
        {"force, then impulse: refused", {P::Force, P::Impulse}, 1.0, 0, true},
        {"impulse, then reset: the countdown runs on", {P::Impulse, P::Reset}, 0.0, 1200, true},
        {"reset, then impulse of the default length", {P::Reset, P::Impulse}, 2.0, 500, true},
        {"control twice", {P::Control, P::Control}, 0.0, 0, true},
        {"control, then reset", {P::Control, P::Reset}, 0.0, 0, true},
        {"reset, then control", {P::Reset, P::Control}, 0.0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PendulumModel m = Start(0);
        Inputs in;
        in.ImpulseLength = 1200;
        Apply(m, in);
        Apply(m, Requests{c.presses});
        EXPECT_EQ(m.ExtForce, c.force);
        EXPECT_EQ(m.ImpulseTimer, c.timer);
        EXPECT_EQ(m.ControlOn, c.controlOn);
        EXPECT_EQ(m.PressesTaken, int(c.presses.size()));
    }
}

// A recording edited by hand can hold any int in a field. Apply holds each
// to what its control or the layout gives; then an impulse of that length
// ends, the graph wraps within its width, the history keeps its bound, and
// every number shown or exported stays finite. The presses come as a very
// long list, taken whole.
TEST(Apply, ValuesNoControlGivesAreHeldAndTheModelStaysFinite) {
    constexpr int kLeast = std::numeric_limits<int>::min();
    constexpr int kMost = std::numeric_limits<int>::max();
    struct Case {
        const char* name;
        Inputs given;
        Inputs held;
    };
    const Case cases[] = {
        {"the type's least", {kLeast, kLeast, kLeast}, {-FarthestMouseRef, ShortestImpulse, 0}},
        {"the type's greatest",
         {kMost, kMost, kMost},
         {FarthestMouseRef, LongestImpulse, WidestPicture}},
        {"just below the ranges",
         {-FarthestMouseRef - 1, ShortestImpulse - 1, -1},
         {-FarthestMouseRef, ShortestImpulse, 0}},
        {"just above the ranges",
         {FarthestMouseRef + 1, LongestImpulse + 1, WidestPicture + 1},
         {FarthestMouseRef, LongestImpulse, WidestPicture}},
        {"a length of zero", {0, 0, 0}, {0, ShortestImpulse, 0}},
    };
    // An even number of Control presses leaves control on; the impulse last.
    Requests presses;
    presses.Presses.assign(1 << 20, Press::Control);
    presses.Presses.push_back(Press::Impulse);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PendulumModel m = Fresh();
        Apply(m, c.given);
        EXPECT_EQ(m.MouseRefX, c.held.MouseRefX);
        EXPECT_EQ(m.ImpulseLength, c.held.ImpulseLength);
        EXPECT_EQ(m.GraphWidth, c.held.GraphWidth);
        ASSERT_NO_THROW(Apply(m, presses));
        EXPECT_EQ(m.PressesTaken, int(presses.Presses.size()));
        EXPECT_TRUE(m.ControlOn);
        EXPECT_EQ(m.ImpulseTimer, c.held.ImpulseLength);
        for (int tick = 0; tick < LongestImpulse + 1000; ++tick) {
            TickEvents e;
            ASSERT_NO_THROW(e = Tick(m, c.given));
            ASSERT_LT(e.GraphColumn, std::max(c.held.GraphWidth, 1)) << tick;
            for (double v : {m.Bob.X, m.Bob.Y, m.Cart.X, m.Cart.VX, m.BobPosSys.Reference,
                             m.CartVelSys.Output})
                ASSERT_TRUE(std::isfinite(v)) << tick;
        }
        EXPECT_EQ(m.ExtForce, 0.0) << "the push ended";
        EXPECT_EQ(m.ImpulseTimer, 0);
        EXPECT_LE(shell::HeapBytes(m), GraphHistoryColumns * sizeof(GraphRow));
        const std::string csv = ExportCsv(m);
        EXPECT_EQ(csv.find("nan"), std::string::npos);
        EXPECT_EQ(csv.find("inf"), std::string::npos);
    }
}

}  // namespace
}  // namespace dravik
