#pragma once
// What the ticks leave for the screen, as values: the dots of each tick under
// the view they were drawn in, then what happened after them (a fresh start,
// new input weights, a cycle's end, a picture to show). The thread that steps
// the model builds the frames and posts them; the window's thread draws them
// in their order without holding anything.

#include <cstddef>
#include <optional>
#include <vector>

#include "FrameMailbox.h"
#include "Learning.h"
#include "Projection.h"
#include "Reorg.h"

namespace kelvane {

// One tick's dots: references, perceptual signals and environmental variables.
struct TickDots {
    Array1to3<double> R, P, EV;
    friend bool operator==(const TickDots&, const TickDots&) = default;
};
TickDots DotsOf(const ReorgModel& m);

struct Frame {
    ViewSettings View;           // what its dots and any cube are drawn in
    std::vector<TickDots> Dots;  // drawn first, in order
    // Then, in this order: a fresh start (the pictures as at start-up, with
    // NewWeights in the table); new input weights (the cube, the table, the
    // graph cleared); a cycle's end (the cube, the picture finished and shown,
    // the table, the graph and the counters); the picture shown as it stands
    // (at Slow every tick, and a single step).
    bool Restart = false;
    std::optional<WeightsRecord> NewWeights;
    std::optional<CycleEndRecord> CycleEnd;
    bool ShowStep = false;
    friend bool operator==(const Frame&, const Frame&) = default;
};

using FrameMailbox = shell::FrameMailbox<Frame>;

// Builds the frames on the stepping side. At Fast a frame holds a whole
// cycle's dots; a change of view, or a full frame, starts the next one.
class FrameRecorder {
  public:
    static constexpr std::size_t kMostDots = 1024;

    explicit FrameRecorder(FrameMailbox& mailbox);
    // After a delivery: a fresh start (the dots before it are dropped with
    // their run), or new input weights.
    void Restarted(const ReorgModel& m, const ViewSettings& view);
    void WeightsDrawn(const ReorgModel& m, const ViewSettings& view);
    // After a tick: its cycle end and, with `showStep`, the picture as the
    // earlier ticks left it; then this tick's dots.
    void Ticked(const ReorgModel& m, const ViewSettings& view, const TickEvents& events,
                bool showStep);
    // Posts the dots gathered so far, if any.
    void Flush();
    // Drops the frame being built: its ticks were taken back (the window went
    // back in time); the next frame starts under `view`.
    void Forget(const ViewSettings& view);

  private:
    void UseView(const ViewSettings& view);
    void Post();

    FrameMailbox& mailbox_;
    Frame building_;
};

}  // namespace kelvane
