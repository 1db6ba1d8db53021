// A run through time: going back to any kept moment gives the state a run to
// it had, going on from there drops what came after, and a recording read
// back from its text replays the run exactly (and tells a changed one).
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "FirstDifference.h"
#include "RecordingFile.h"
#include "Timeline.h"
#include "Uniform.h"

namespace {

struct Toy {
    shell::Uniform Random;
    double Level = 0;
    double Gain = 0;
    int Kicks = 0;
    std::vector<double> Trace;
    friend bool operator==(const Toy&, const Toy&) = default;
};
struct ToyInputs {
    double Gain = 1;
    int Columns = 100;
    friend bool operator==(const ToyInputs&, const ToyInputs&) = default;
};
struct ToyRequests {
    bool Kick = false;
    friend bool operator==(const ToyRequests&, const ToyRequests&) = default;
};
struct ToyEvents {
    bool Kicked = false;
};
Toy Start(std::uint32_t seed) {
    Toy toy;
    toy.Random = shell::Uniform(seed);
    return toy;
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
ToyEvents Tick(Toy& m, const ToyInputs& in) {
    m.Level = m.Level * 0.99 + m.Gain * (m.Random() - 0.5);
    if (int(m.Trace.size()) >= in.Columns) m.Trace.clear();
    m.Trace.push_back(m.Level);
    return {};
}

using Mailbox = shell::InputMailbox<ToyInputs, ToyRequests>;
using ToyTimeline = shell::Timeline<Toy, ToyInputs, ToyRequests>;

// A window's model, tick inputs, mailbox and timeline.
struct Window {
    explicit Window(shell::HistoryConfig config = {64, 2000})
        : timeline(model, in, mailbox, &Start, config) {}
    Toy model = Start(7);
    ToyInputs in;
    Mailbox mailbox;
    ToyTimeline timeline;

    // One idle call that ticks, as the window's loop makes it.
    void Call() {
        timeline.Deliver();
        timeline.BeforeTick();
        Tick(model, in);
        timeline.Ticked();
    }
};

// What a user does at tick `t`: a control now and then, a button, a reset.
void Script(std::int64_t t, Mailbox& mailbox, int variant = 0) {
    if (t % 37 == 5)
        mailbox.Change([t, variant](ToyInputs& in) { in.Gain = 1 + double((t + variant) % 7); });
    if (t % 101 == 50) mailbox.Ask([](ToyRequests& r) { r.Kick = true; });
    if (t == 700) mailbox.Restart(44);
}

// Runs the window to `to` ticks with the script; states[t] is the model after t ticks.
std::vector<Toy> RunTo(Window& w, std::int64_t to, int variant = 0) {
    std::vector<Toy> states;
    while (w.timeline.Now() < to) {
        Script(w.timeline.Now(), w.mailbox, variant);
        w.Call();
        states.push_back(w.model);
    }
    return states;
}

TEST(Timeline, GoingBackGivesTheStateOfThatMomentAndForwardAgainTheLatest) {
    Window w;
    std::vector<Toy> states{w.model};
    for (const Toy& s : RunTo(w, 2600)) states.push_back(s);
    const std::int64_t oldest = w.timeline.Oldest();
    ASSERT_GE(2600 - oldest, 2000);
    // Kept copies lie every 64 ticks; the restart comes at 700.
    for (std::int64_t t :
         {oldest, oldest + 1, std::int64_t(640), std::int64_t(639), std::int64_t(641),
          std::int64_t(700), std::int64_t(701), std::int64_t(2599), std::int64_t(2600)}) {
        w.timeline.GoTo(t);
        EXPECT_EQ(w.timeline.Now(), t);
        EXPECT_EQ(w.model, states[t])
            << "t = " << t << ": " << shell::FirstDifference(w.model, states[t]);
    }
    // Back N, forward N: the state one left.
    w.timeline.GoTo(2600 - 500);
    w.timeline.GoTo(2600);
    EXPECT_EQ(w.model, states[2600]);
    EXPECT_FALSE(w.timeline.ViewingPast());
    // Outside the kept past it stops at its ends.
    w.timeline.GoTo(0);
    EXPECT_EQ(w.timeline.Now(), oldest);
}

TEST(Timeline, GoingOnFromAnEarlierMomentDropsWhatCameAfter) {
    Window w, fresh;
    RunTo(w, 1500);
    w.timeline.GoTo(1200);
    w.timeline.SettleMailbox();
    // Only a tick or a change drops the later run: a delivery of the same inputs does not.
    w.timeline.Deliver();
    EXPECT_EQ(w.timeline.Newest(), 1500);
    const std::vector<Toy> resumed = RunTo(w, 1400, /*variant=*/3);
    EXPECT_EQ(w.timeline.Newest(), 1400);
    // The same as a run that took the other way at 1200 from the start.
    RunTo(fresh, 1200);
    const std::vector<Toy> other = RunTo(fresh, 1400, 3);
    EXPECT_EQ(resumed.back(), other.back()) << shell::FirstDifference(resumed.back(), other.back());
    w.timeline.GoTo(1300);
    EXPECT_EQ(w.model, other[99]);
}

// Paused at the latest tick, a control moved: the model and the controls
// have taken it, the state after that tick has not. Going back and forth
// again gives the present as it was, the change and the control included.
TEST(Timeline, AChangeMadeWhilePausedComesBackWithThePresent) {
    Window w;
    RunTo(w, 399);
    w.timeline.ControlsShown({1});
    RunTo(w, 400);
    w.mailbox.Change([](ToyInputs& in) { in.Gain = 42; });
    w.timeline.Deliver();  // a paused idle call: no tick
    w.timeline.ControlsShown({2});
    const Toy present = w.model;
    EXPECT_EQ(present.Gain, 42);
    w.timeline.GoTo(399);
    ASSERT_TRUE(w.timeline.ControlsAt(399));
    EXPECT_EQ(*w.timeline.ControlsAt(399), std::vector<int>{1});
    w.timeline.GoTo(400);
    EXPECT_EQ(w.model, present);
    EXPECT_EQ(w.in.Gain, 42);
    ASSERT_TRUE(w.timeline.ControlsAt(400));
    EXPECT_EQ(*w.timeline.ControlsAt(400), std::vector<int>{2});
}

// Records from a fresh start, the way the tools do.
shell::Recording Record(Window& w, std::int64_t ticks) {
    shell::Setup setup;
    setup.Program = "Toy";
    setup.Seed = 9;
    w.timeline.ArmRecording(setup);
    w.mailbox.Restart(9);
    const std::int64_t base = w.timeline.Now();
    while (w.timeline.Now() < base + ticks) {
        Script(w.timeline.Now() - base, w.mailbox);
        w.Call();
    }
    w.timeline.StopRecording();
    const auto recording = w.timeline.Recorded({});
    EXPECT_TRUE(recording.has_value());
    return *recording;
}

TEST(Timeline, ARecordingReadBackReplaysTheRunTickByTick) {
    Window recorder;
    RunTo(recorder, 300);  // what came before the recording is not in it
    const std::int64_t base = recorder.timeline.Now();
    const shell::Recording recording = Record(recorder, 900);
    EXPECT_EQ(recording.Ticks, 900);
    EXPECT_EQ(recording.Check, shell::CheckValue(recorder.model));

    const shell::RecordingRead read = shell::ReadRecording(shell::WriteRecording(recording), "Toy");
    ASSERT_TRUE(read.Read) << int(read.Error.Problem) << " at line " << read.Error.Line;
    // Going back shows each tick of the recorded run again, to compare with.
    Window player;
    RunTo(player, 55, 2);  // whatever the player did before
    shell::SetupError fault;
    ASSERT_TRUE(player.timeline.StartReplay(*read.Read, {}, fault));
    for (std::int64_t t = 1; t <= 900; ++t) {
        player.mailbox.Change([](ToyInputs& in) { in.Gain = 99; });  // ignored while replaying
        player.Call();
        if (t % 97 == 0 || t == 900) {
            recorder.timeline.GoTo(base + t);
            ASSERT_EQ(player.model, recorder.model)
                << "tick " << t << ": " << shell::FirstDifference(player.model, recorder.model);
        }
    }
    EXPECT_EQ(player.timeline.TakeReplayEnd(), shell::ReplayEnd::Matched);
    EXPECT_FALSE(player.timeline.Replaying());
}

TEST(Timeline, AChangedRecordingIsToldOrRefused) {
    Window recorder;
    shell::Recording recording = Record(recorder, 400);
    {
        shell::Recording changed = recording;
        changed.Blocks[1].Inputs.front().Value = "2.5";  // a gain edited by hand
        Window player;
        shell::SetupError fault;
        ASSERT_TRUE(player.timeline.StartReplay(changed, {}, fault));
        RunTo(player, 400 + 1);
        EXPECT_EQ(player.timeline.TakeReplayEnd(), shell::ReplayEnd::Differed);
    }
    const struct {
        const char* path;
        const char* value;
    } refused[] = {{"Speed", "1"}, {"Gain", "fast"}, {"Columns", "1e999"}};
    for (const auto& r : refused) {
        shell::Recording changed = recording;
        changed.Blocks[1].Inputs = {{r.path, r.value, 33}};
        Window player;
        const Toy before = player.model;
        shell::SetupError fault;
        EXPECT_FALSE(player.timeline.StartReplay(changed, {}, fault)) << r.path;
        EXPECT_EQ(fault.Problem, shell::SetupProblem::UnknownInput);
        EXPECT_EQ(fault.Line, 33);
        EXPECT_FALSE(player.timeline.Replaying());
        RunTo(player, 10);
        EXPECT_NE(player.model, before);  // it goes on live
    }
}

TEST(Timeline, GoingBackWhileRecordingKeepsTheRecordingTrue) {
    Window recorder;
    shell::Setup setup;
    setup.Program = "Toy";
    recorder.timeline.ArmRecording(setup);
    recorder.mailbox.Restart(3);
    RunTo(recorder, 600);
    EXPECT_EQ(recorder.timeline.Oldest(), 1);  // not before its fresh start
    recorder.timeline.GoTo(350);
    RunTo(recorder, 800, 5);
    recorder.timeline.StopRecording();
    const auto recording = recorder.timeline.Recorded({});
    ASSERT_TRUE(recording);
    Window player;
    shell::SetupError fault;
    ASSERT_TRUE(player.timeline.StartReplay(*recording, {}, fault));
    RunTo(player, 800 + 1);
    EXPECT_EQ(player.timeline.TakeReplayEnd(), shell::ReplayEnd::Matched);
}

TEST(Timeline, MemoryIsBoundedBySpan) {
    Window w({50, 1000});
    RunTo(w, 500);
    const std::size_t half = w.timeline.MemoryBytes();
    RunTo(w, 20000);
    EXPECT_LE(w.timeline.History().KeptStates(), 1000 / 50 + 2);
    EXPECT_LT(w.timeline.MemoryBytes(), 4 * half);
}

}  // namespace
