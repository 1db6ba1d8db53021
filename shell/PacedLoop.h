#pragma once
// The paced stepping loop every demonstration shares: one unit of work per idle
// call, then a wait on the high-resolution counter until one period has passed
// since the previous wait ended (a fixed rate with no catch-up).

#include <cstdint>
#include <functional>

namespace shell {

using Ticks = std::int64_t;

// High-resolution counter. Real code uses steady_clock; tests inject a fake.
class Clock {
public:
    virtual ~Clock() = default;
    virtual Ticks Frequency() const = 0;  // counts per second
    virtual Ticks Now() = 0;              // monotonic counter value
    // Sleeps about `counts` without processing events (the fake just advances).
    virtual void Sleep(Ticks counts) = 0;
};

// Window-event processing as the loop needs it.
class EventPump {
public:
    virtual ~EventPump() = default;
    // Dispatches every pending event and returns; never calls the idle handler.
    virtual void ProcessPendingEvents() = 0;
    // Blocks for events for at most `counts` of `clock`, dispatching what arrives.
    virtual void WaitForEvents(Ticks counts) = 0;
};

// Where pending window events are processed relative to the wait.
enum class WaitEvents { Inside, After, None };
// When the wait ends: elapsed >= period (most programs) or elapsed > period.
enum class WaitEnd { AtLeast, Greater };

struct LoopConfig {
    double StepsPerSecond = 60;
    WaitEvents Events = WaitEvents::None;
    WaitEnd End = WaitEnd::AtLeast;
};

// The loop state of one demo window and its idle handler.
class PacedLoop {
public:
    // Reads CounterFrequency and then LastTick, as window creation does.
    PacedLoop(LoopConfig config, Clock& clock, EventPump& pump);

    std::function<void()> FirstCallSetup;  // first idle call; no step in that call
    std::function<void()> SimulationTick;  // every later idle call unless paused
    std::function<bool()> IsPaused;        // optional; a paused demo still waits

    // One idle call: setup or tick, then WaitForPeriod. Sets done to false.
    void IdleHandler(bool& done);
    void WaitForPeriod();

    // Changes the pacing rate (a speed choice); the schedule continues from LastTick.
    void SetStepsPerSecond(double stepsPerSecond) { config_.StepsPerSecond = stepsPerSecond; }
    double StepsPerSecond() const { return config_.StepsPerSecond; }

    int LoopState = 0;
    Ticks CounterFrequency = 0;
    Ticks LastTick = 0;

    // Below this rate the wait rests until shortly before the deadline instead
    // of spinning the whole period; above it, resting costs more than it saves.
    static constexpr double kRestBelowRate = 500;
    static constexpr double kSpinMarginSeconds = 0.0015;

private:
    bool EndReached(Ticks elapsed, double period) const;

    LoopConfig config_;
    Clock& clock_;
    EventPump& pump_;
};

}  // namespace shell
