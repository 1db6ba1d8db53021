// Going back in every program, at the window size users see (1280 x 800) and
// the fastest rate each runs at (Kelvane at Fast):
// - GoBack: a minute of simulated time run with a control moved now and then,
//   then the window put back to moments spread over it: the time each takes
//   (the recomputation and the redraw), its worst, and the memory the kept
//   past takes;
// - Tick / TickRecording: one idle call (a tick and its drawing) with the
//   history kept, without and with a recording running.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <algorithm>
#include <chrono>
#include <string>

#include "BenchSupport.h"
#include "LectureTools.h"
#include "ProgramWindows.h"
#include "TimeTools.h"

namespace {

using historybench::ProgramWindow;

const QSize kSize(1280, 800);

// Kelvane's fastest speed is a choice of its own.
void Fastest(shell::DemoWindow& window) {
    if (const shell::ControlRow* speed = window.Controls().Find("simulation-speed"))
        speed->MoveTo(0);
}

// A control moved now and then, as a user does.
void Play(shell::DemoWindow& window, std::int64_t call) {
    const auto& rows = window.Controls().Rows();
    if (call % 997 != 0 || rows.empty()) return;
    const shell::ControlRow& row = rows[std::size_t(call / 997) % rows.size()];
    if (row.Key == "simulation-speed" || row.Max == row.Min) return;
    row.MoveTo(row.Min + int((call * 7919) % (row.Max - row.Min + 1)));
}

void Call(shell::DemoWindow& window) {
    bool done = false;
    window.Loop().IdleHandler(done);
}

void GoBack(benchmark::State& state, const ProgramWindow& program) {
    benchsupport::InstantLoopScope loop;
    auto window = program.Make();
    benchsupport::ShowAndSetUp(*window, kSize);
    if (!window->Timeline()) return state.SkipWithError("no timeline");
    Fastest(*window);
    Call(*window);
    const double rate = window->Loop().StepsPerSecond();
    const std::int64_t minute = std::int64_t(60 * rate);
    shell::TimelineControl& history = *window->Timeline();
    for (std::int64_t call = 0; history.Now() < minute + history.KeepEvery(); ++call) {
        Play(*window, call);
        Call(*window);
    }
    window->Tools()->TogglePause();
    Call(*window);
    const std::int64_t newest = history.Newest();
    std::int64_t moment = 0;
    double worst = 0;
    for (auto _ : state) {
        // Moments spread over the minute, never two alike in a row.
        const std::int64_t t = newest - (moment * 7919 + 1) % minute;
        ++moment;
        const auto start = std::chrono::steady_clock::now();
        window->GoBackTo(t);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
        worst = std::max(worst, took.count());
    }
    state.counters["worst_ms"] = worst * 1e3;
    state.counters["kept_s"] = double(history.Newest() - history.Oldest()) / rate;
    state.counters["memory_MB"] = double(history.MemoryBytes()) / (1 << 20);
    state.counters["keep_every"] = double(history.KeepEvery());
    state.counters["rate"] = rate;
}

void Ticks(benchmark::State& state, const ProgramWindow& program, bool recording) {
    benchsupport::InstantLoopScope loop;
    auto window = program.Make();
    benchsupport::ShowAndSetUp(*window, kSize);
    if (!window->Timeline()) return state.SkipWithError("no timeline");
    Fastest(*window);
    Call(*window);
    // Both from a fresh start with the controls as they are, as a recording begins.
    if (recording) {
        window->Tools()->Time()->ToggleRecording();
    } else {
        const shell::Setup setup = window->CurrentSetup();
        window->ApplySetup(setup, window->Controls().Positions());
    }
    // A few seconds first, so that the history keeps copies as it goes on.
    const double rate = window->Loop().StepsPerSecond();
    std::int64_t call = 0;
    for (; call < std::int64_t(3 * rate); ++call) {
        Play(*window, call);
        Call(*window);
    }
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        Play(*window, call++);
        Call(*window);
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    benchsupport::ReportFractionOfPeriod(state, elapsed.count(), rate);
    state.counters["recording"] = window->Timeline()->RecordingOn() ? 1 : 0;
}

const bool registered = [] {
    for (const ProgramWindow& program : historybench::ProgramWindows) {
        const std::string name = program.Name;
        benchmark::RegisterBenchmark(("GoBack/" + name).c_str(),
                                     [&program](benchmark::State& s) { GoBack(s, program); })
            ->UseManualTime()
            ->Iterations(25)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("Tick/" + name).c_str(), [&program](benchmark::State& s) {
            Ticks(s, program, false);
        })->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("TickRecording/" + name).c_str(), [&program](
                                                                            benchmark::State& s) {
            Ticks(s, program, true);
        })->Unit(benchmark::kMicrosecond);
    }
    return true;
}();

}  // namespace
