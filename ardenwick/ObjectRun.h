#pragma once
// The object's three characteristics and the recorded run: each step reads
// the three disturbances, forms position, axis orientation and shape from the
// Control Pad and its disturbance, and, during a run, counts the start delay
// and records one sample. Plain state; the window draws it.

#include <array>
#include <cstdint>

#include "DisturbFR.h"

namespace ardenwick {

enum TRunState { rsPractice, rsRunning, rsPlotting, rsAnalysed };

constexpr int kSamples = 3600;  // one minute at 60 steps a second
using Series = std::array<double, kSamples>;

// The seven recorded series, one sample per step.
struct RecordedRun {
    Series PositionData{}, ShapeData{}, AxisData{}, MouseData{};
    Series Dist1Data{}, Dist2Data{}, Dist3Data{};
};

// Semi-axes of the object for a shape value and a third of the box height.
struct ObjectRadii {
    int X = 0, Y = 0, Z = 0;
};

// What a recording step changed, for the window's status box.
enum class RecordEvent { None, RecordingBegan, RunComplete };

class ObjectRun {
  public:
    static constexpr int kPositionLimit = 1000, kAxisLimit = 1000, kShapeLimit = 800;
    static constexpr int kMouseLimit = 600;

    // `uniform` feeds the three disturbances; it must outlive the object.
    explicit ObjectRun(const shell::UniformFn& uniform);

    // Start-up state of a run (practice, counter at -delay, no choice yet) and
    // the three disturbances' first tables, in the order position, axis, shape.
    void Setup();

    // Reads the three disturbances, each right before the characteristic it
    // pushes, and forms the three clamped characteristics.
    void ReadCharacteristics();
    // One recording step (only in rsRunning, after ReadCharacteristics).
    RecordEvent RecordStep();

    // Start: from any state but rsRunning, begins a run (true); else ignored.
    bool Start();
    // Abort: only during a run, back to practice with the counter reset (true).
    bool Abort();
    // Whether Fit Model may open the model window (a run is complete).
    bool CanFitModel() const { return RunState == rsPlotting || RunState == rsAnalysed; }

    // h + shape div 12 across, h - shape div 12 in height and depth.
    static ObjectRadii Radii(int shapeValue, int h);

    TDisturb Disturb1, Disturb2, Disturb3;
    double DisturbAmplitude = 1200;
    int MouseValue = 0;
    int Dist1 = 0, Dist2 = 0, Dist3 = 0;
    int PositionValue = 0, AxisValue = 0, ShapeValue = 0;
    TRunState RunState = rsPractice;
    std::int64_t RunCounter = 0;
    std::int64_t RecordDelay = 180;
    bool AnalysisDone = false;
    // RunCounter div 60 as the latest recording step saw it (the ETcounter's value).
    std::int64_t ElapsedSeconds = 0;
    int ChosenCharacteristic = -1;  // -1 none, 0 position, 1 axis orientation, 2 shape
    RecordedRun Data;
};

}  // namespace ardenwick
