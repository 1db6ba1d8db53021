#pragma once
// The paced stepping loop every demonstration shares: one unit of work per idle
// call, then a wait on the high-resolution counter until one period has passed
// since the previous wait ended (a fixed rate with no catch-up).

#include <cstdint>
#include <functional>
#include <mutex>

namespace shell {

using Ticks = std::int64_t;

// High-resolution counter. Real code uses steady_clock; tests inject a fake.
class Clock {
  public:
    virtual ~Clock() = default;
    virtual Ticks Frequency() const = 0;  // counts per second
    virtual Ticks Now() = 0;              // monotonic counter value
    // Sleeps until the counter reaches `deadline` (or a little later) without
    // processing events; returns at once when it is already past.
    virtual void SleepUntil(Ticks deadline) = 0;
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
    // Waits by reading the counter alone, never sleeping (for measurements
    // that need every pass of the wait).
    bool SpinOnly = false;
    // In real use the loop runs on a thread of its own (SteppingThread.h):
    // the window's thread draws and handles input meanwhile, so neither
    // costs a step.
    bool OwnThread = false;
    // That thread asks for real-time priority where the system grants it.
    bool RealTime = false;
};

// How early to wake from a sleep so that the wait still ends on time: learned
// from how late recent wakeups came, as the latest of the last `kWindow`
// overshoots plus a small allowance. A late wakeup raises it at once; it falls
// back when `kWindow` wakeups in a row have come on time.
//
// On a busy machine a long spin is itself what gets preempted (for a whole
// slice of another process, milliseconds), so there the rare wakeup that comes
// milliseconds late must not be followed. For `kBusySeconds` after a spin
// was seen preempted, the margin leaves out the latest `kOutliers`
// overshoots (a high percentile instead of the maximum).
class WakeMargin {
  public:
    explicit WakeMargin(Ticks frequency);
    Ticks Margin() const { return margin_; }
    // Records that a sleep meant to end at `target` ended at `woke`.
    void Record(Ticks target, Ticks woke);
    // Records that a wait woke before its deadline but ended well after it,
    // at `ended`.
    void RecordPreemptedSpin(Ticks ended);
    bool Busy() const { return busy_; }

    static constexpr int kWindow = 64;
    static constexpr int kOutliers = 2;                 // left out while busy
    static constexpr double kBusySeconds = 10;          // how long busy lasts
    static constexpr double kStartSeconds = 200e-6;     // before anything is learned
    static constexpr double kAllowanceSeconds = 20e-6;  // on top of the overshoot
    static constexpr double kMaxSeconds = 1e-3;

  private:
    void Update();

    Ticks overshoots_[kWindow] = {};
    int next_ = 0;
    int count_ = 0;
    bool busy_ = false;
    Ticks busyUntil_ = 0;
    Ticks allowance_, max_, margin_, busyLength_;
};

// The loop state of one demo window and its idle handler.
class PacedLoop {
  public:
    // Reads CounterFrequency and then LastTick, as window creation does.
    PacedLoop(LoopConfig config, Clock& clock, EventPump& pump);

    std::function<void()> FirstCallSetup;  // first idle call; no step in that call
    std::function<void()> SimulationTick;  // every later idle call unless paused
    // Runs first in every idle call after the first, paused or not (a
    // window hands its posted input to the model here).
    std::function<void()> BeforeEachCall;
    std::function<bool()> IsPaused;  // optional; a paused demo still waits
    // One tick taken while paused (a single step); SimulationTick when unset.
    std::function<void()> SingleStep;
    // Runs in every idle call before its wait, tick or not (the window's
    // state mark follows a pause however it came about).
    std::function<void()> AfterEachCall;

    // One idle call: setup, tick (or, while paused, a requested single step),
    // then WaitForPeriod. Sets done to false.
    void IdleHandler(bool& done);
    void WaitForPeriod();
    // The wait alone, for a period (in counts) read under the model lock.
    void WaitFor(double period);
    // One period of the pacing rate, in counts.
    double PeriodCounts() const { return static_cast<double>(CounterFrequency) / PacedRate(); }

    // Held through each idle call's setup, tick and AfterEachCall, never
    // through its wait: the window's model lock. A loop on a thread of its
    // own hands the model to the window's thread between two ticks this way.
    void SetModelLock(std::recursive_mutex* lock) { modelLock_ = lock; }
    // Every wait sleeps at least once, however short the period or late the
    // tick: a thread with real-time priority must never spin without blocking.
    void SetSleepEveryPeriod(bool sleep) { sleepEveryPeriod_ = sleep; }

    // Changes the pacing rate (a speed choice); the schedule continues from LastTick.
    void SetStepsPerSecond(double stepsPerSecond) { config_.StepsPerSecond = stepsPerSecond; }
    double StepsPerSecond() const { return config_.StepsPerSecond; }
    const LoopConfig& Config() const { return config_; }

    // Slow motion: the idle calls come `divisor` times less often than the
    // rate asks (1 is real time). Only the pacing changes, never a step.
    void SetSlowMotion(int divisor) { slowMotion_ = divisor < 1 ? 1 : divisor; }
    int SlowMotion() const { return slowMotion_; }
    // The rate the idle calls are paced at: StepsPerSecond / SlowMotion.
    double PacedRate() const { return config_.StepsPerSecond / slowMotion_; }

    // Asks for one tick in a later idle call while paused (each request one tick).
    void RequestSingleStep() { ++stepsRequested_; }
    int StepsRequested() const { return stepsRequested_; }
    void DropStepRequests() { stepsRequested_ = 0; }

    int LoopState = 0;
    Ticks CounterFrequency = 0;
    Ticks LastTick = 0;

    const WakeMargin& Wake() const { return wake_; }

    // A wait that handles events inside it blocks in the event loop until
    // this long before the deadline and sleeps the counter's way from there:
    // the event loop's time-outs are whole milliseconds and were seen to end
    // up to 2 ms late. Input that comes in this last stretch waits for the
    // next pass, at most this long.
    static constexpr double kEventBlockSeconds = 0.004;
    // A sleep shorter than this costs more than it saves (the periods of
    // 60,000 steps a second are only spun).
    static constexpr double kMinSleepSeconds = 30e-6;
    // A wait that woke before its deadline but ended this much after it was
    // preempted while it spun.
    static constexpr double kPreemptedSpinSeconds = 100e-6;

  private:
    bool EndReached(Ticks elapsed, double period) const;

    LoopConfig config_;
    std::recursive_mutex* modelLock_ = nullptr;
    bool sleepEveryPeriod_ = false;
    int slowMotion_ = 1;
    int stepsRequested_ = 0;
    // The current wait is a paused or slowed one: it handles events inside
    // (so the window answers however long the wait) and, paused, sleeps to
    // the deadline without spinning (its timing shows nowhere).
    bool relaxed_ = false, paused_ = false;
    WakeMargin wake_;
    Clock& clock_;
    EventPump& pump_;
};

}  // namespace shell
