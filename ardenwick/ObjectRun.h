#pragma once
// Ardenwick's model: the object whose position, axis orientation and shape
// follow the Control Pad and three disturbances, the run with its start delay
// and recording, the analysis of a complete run and the model fitted to it.
// It owns the program's one generator and every value a step changes, and is
// a plain value: copied, compared and started afresh from a seed (RunInputs.h).

#include <cstdint>
#include <type_traits>

#include "ColorValues.h"
#include "DisturbFR.h"
#include "ModelFit.h"
#include "RecordedRun.h"
#include "RunAnalysis.h"
#include "Uniform.h"

namespace ardenwick {

enum TRunState { rsPractice, rsRunning, rsPlotting, rsAnalysed };

// Semi-axes of the object for a shape value and a third of the box height.
struct ObjectRadii {
    int X = 0, Y = 0, Z = 0;

    friend bool operator==(const ObjectRadii&, const ObjectRadii&) = default;
};

// The object as the latest step left it, in the drawing's units: what the
// window turns into pixels.
struct ObjectValues {
    ObjectRadii Radii;  // semi-axes in pixels, before the mesh shrinks to 0.7
    int TiltAngle = 0;  // turn of the polar axis about x, 8192ths of a turn
    int OffsetX = 0;    // horizontal offset of the centre in pixels
    shell::TColor Color = 0;

    friend bool operator==(const ObjectValues&, const ObjectValues&) = default;
};

// What a step did besides moving the object, for the window's boxes and pictures.
enum class StepEvent {
    None,            // practice, or a complete run waiting for Start
    Counted,         // a step of a run: the counter moved
    RecordingBegan,  // the delay is over: a run step that turned the object green
    RunComplete,     // a run step that stored the last sample
    Analysed,        // the complete run was analysed
    FitRefreshed,    // the open model window's curve was computed again
};

// What the Fit Model button did.
enum class FitOpening {
    NotAsked,          // the button was not pressed
    Refused,           // no complete run yet
    Open,              // the model window may open on the analysed run
    AnalysedThenOpen,  // the run completed in the last step was analysed first
};

// What the buttons and the model window's controls handed over in one
// delivery did (Apply of the Requests, RunInputs.h), for the window to show;
// the next step clears it.
struct RequestAnswers {
    bool Started = false;  // Start began a run
    bool Aborted = false;  // Abort ended one
    FitOpening Fit = FitOpening::NotAsked;
    bool FitRedrawn = false;  // a control of the model window computed the curve again

    friend bool operator==(const RequestAnswers&, const RequestAnswers&) = default;
};

class ObjectRun {
  public:
    static constexpr int kPositionLimit = 1000, kAxisLimit = 1000, kShapeLimit = 800;
    static constexpr int kMouseLimit = 600;
    static constexpr int kRecordDelay = 180;  // steps from Start to the first sample
    static constexpr double kSlowing = 0.05;  // of the three disturbances

    // The start state is the members' own (practice, counter at -delay, no
    // choice yet, the object red, the fit at gain 1 and reference 0) with the
    // generator seeded and the first tables made: Start(seed) in RunInputs.h.

    // The picture the object is drawn in: a third of its height is the
    // object's size, its width sets the travel.
    void SetObjectBox(int width, int height);
    // The model display's height in pixels, which scales the fit's reference.
    void SetFitDisplayHeight(int height);

    // One step: the object's values, then the work of the run state
    // (recording, the analysis of a complete run, or the open model window's
    // curve); Tick(run, inputs) in RunInputs.h.
    StepEvent Step(bool fitWindowOpen);

    // The parts of a step, in the order Step runs them.
    // Reads the three disturbances, each right before the characteristic it
    // pushes, forms the three clamped characteristics and the object's values.
    void ObjectStep();
    // One recording step (only in rsRunning, after ObjectStep).
    StepEvent RecordStep();
    // The correlations of the complete run, the choice of the characteristic
    // and a fresh model fit; the object turns red; the run is analysed.
    void AnalyseRun();
    // The fitted model's curve for the chosen characteristic (none chosen: the
    // last curve stays) and its RMS error.
    void RefreshModel();

    // Control events, each between two steps.
    // The Control Pad's position (-600..600) is the slider value as it is.
    void SetMouse(int position);
    // Start: from any state but rsRunning, begins a run (true); else ignored.
    bool StartRun();
    // Abort: only during a run, back to practice with the counter reset and
    // the object red (true); else ignored.
    bool AbortRun();
    // Whether Fit Model may open the model window (a run is complete).
    bool CanFitModel() const { return RunState == rsPlotting || RunState == rsAnalysed; }
    // Fit Model: once a run is complete the run counts as analysed (a run
    // completed in the last step is analysed here first) and the curve the
    // model window opens on is computed.
    FitOpening OpenModelFit();
    // The model window's gain (per second) and reference (in display
    // pixels); each refreshes the curve.
    void SetModelGain(double gain);
    void SetModelRef(double ref);
    // The model window's Characteristic choice, shared with the analysis:
    // false when it is already the chosen one; else it is taken and the
    // curve refreshed.
    bool SetChosenCharacteristic(int characteristic);
    // Gain 1, reference 0 (after every analysis).
    void InitModelFit();

    // h + shape div 12 across, h - shape div 12 in height and depth.
    static ObjectRadii Radii(int shapeValue, int h);
    // The object as the latest step posed it, sized and placed for a box of
    // `width` x `height` pixels as a step there would: the window draws it
    // into its picture at once when the picture is sized anew between steps.
    // For the model's own box it is `Object`.
    ObjectValues ObjectIn(int width, int height) const;

    // The program's one generator; it feeds the three disturbances.
    shell::Uniform Random;
    TDisturb Disturb1, Disturb2, Disturb3;
    double DisturbAmplitude = 1200;

    int MouseValue = 0;
    int Dist1 = 0, Dist2 = 0, Dist3 = 0;
    int PositionValue = 0, AxisValue = 0, ShapeValue = 0;
    int ObjectBoxWidth = 0, ObjectBoxHeight = 0;
    // The colour the object takes from the next step on; Object.Color is the
    // one it was drawn in by the latest step.
    shell::TColor ObjectColor = shell::clRed;
    ObjectValues Object;

    TRunState RunState = rsPractice;
    std::int64_t RunCounter = -kRecordDelay;
    std::int64_t RecordDelay = kRecordDelay;
    // RunCounter div 60 as the latest recording step saw it (the ETcounter's value).
    std::int64_t ElapsedSeconds = 0;
    bool AnalysisDone = false;
    int ChosenCharacteristic = -1;  // -1 none, 0 position, 1 axis orientation, 2 shape
    RecordedRun Data;

    // The latest analysis: the nine correlations and what they chose (-1:
    // none of the disturbance-slider values was negative).
    Correlations Corr;
    int AnalysisChoice = -1;

    // The fitted model: its parameters, its curve and RMS error, and the
    // display height its reference is measured in.
    ModelParams Params;
    Series ModelMouse{};
    double RmsError = 0;
    int FitDisplayHeight = 1;

    // What the requests of the latest delivery did, until the next step.
    RequestAnswers Answered;

    // Since the fresh start: a step was taken, a run step counted, a run
    // analysed, the fit computed. With the values above they tell what the
    // windows show (the object drawn, the counter's seconds, the
    // correlations, the model window's curve), so any moment can be shown
    // again exactly as it was.
    bool Stepped = false, Counted = false, HasAnalysis = false, FitComputed = false;

    friend bool operator==(const ObjectRun&, const ObjectRun&) = default;
};

// The comparisons (FirstDifference) and the state check that ends a
// recording (CheckValue) walk the model member by member as a plain
// aggregate: a member added later is covered without a list to keep up.
static_assert(std::is_aggregate_v<ObjectRun> && std::is_aggregate_v<TDisturb>);

}  // namespace ardenwick
