// The model: the characteristics' clamps and rounding, the object's values
// for its box, the run states and what each event does in each, a complete
// run from Start to its analysis, the model fit's controls, the requests
// and inputs as the window hands them over, and inputs no window gives.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "FirstDifference.h"
#include "RunInputs.h"

using namespace ardenwick;

namespace {

struct RunFixture : ::testing::Test {
    std::unique_ptr<ObjectRun> run = std::make_unique<ObjectRun>(Start(11));
    // What the window gives every step: the Pad, the picture sizes, the model window.
    Inputs in{0, 1087, 375, 196, false};
    void SetUp() override { Apply(*run, in); }
    // Makes the next value of each disturbance the given one.
    void NextDisturbances(double d1, double d2, double d3) {
        TDisturb* all[] = {&run->Disturb1, &run->Disturb2, &run->Disturb3};
        const double values[] = {d1, d2, d3};
        for (int k = 0; k < 3; ++k)
            all[k]->Table[static_cast<std::size_t>(all[k]->Index)] = values[k];
    }
    StepEvent Step(bool fitWindowOpen = false) {
        in.FitWindowOpen = fitWindowOpen;
        return Tick(*run, in).Step;
    }
    // Start, then steps until the last sample is stored.
    void CompleteRun() {
        ASSERT_TRUE(run->StartRun());
        for (int i = 0; i < 180 + kSamples; ++i) {
            in.Mouse = (i * 7) % 1201 - 600;
            Step();
        }
        ASSERT_EQ(run->RunState, rsPlotting);
    }
};

TEST_F(RunFixture, SetupStartsInPracticeWithTheDelayAheadAndRepeatsWithItsSeed) {
    EXPECT_EQ(run->RunState, rsPractice);
    EXPECT_EQ(run->RunCounter, -180);
    EXPECT_EQ(run->RecordDelay, 180);
    EXPECT_EQ(run->ChosenCharacteristic, -1);
    EXPECT_FALSE(run->AnalysisDone);
    EXPECT_EQ(run->ObjectColor, shell::clRed);
    EXPECT_EQ(run->Disturb1.Amplitude, 1200);
    EXPECT_EQ(run->Disturb3.Slowing, 0.05);
    EXPECT_NE(run->Disturb1.Table, run->Disturb2.Table);
    // The same seed makes the same tables; the three share the one generator.
    auto again = std::make_unique<ObjectRun>(Start(11));
    EXPECT_EQ(again->Disturb3.Table, run->Disturb3.Table);
    *again = Start(12);
    EXPECT_NE(again->Disturb1.Table, run->Disturb1.Table);
}

TEST_F(RunFixture, CharacteristicsAreClampedAndRoundedHalfToEven) {
    struct Case {
        int mouse;
        double d1, d2, d3;
        int position, axis, shape;
    };
    const Case cases[] = {
        {600, 600, 600, 600, 1000, 1000, 800},  // 1800 clamped
        {-600, -600, -600, -600, -1000, -1000, -800},
        {0, 0.5, 1.5, 2.5, 0, 2, 2},   // disturbances round to even
        {1, 0, 0, 0, 2, 1, 1},         // 1.5 -> 2
        {1, 2, -0.5, -1.5, 4, 1, -1},  // 4.5 -> 4
        {-300, -366, 0, 0, -999, -300, -300},
        {-300, -367, 0, 0, -1000, -300, -300},  // -1000.5 -> -1000
        {200, 300, 300, 300, 750, 500, 500},
    };
    for (const Case& c : cases) {
        run->SetMouse(c.mouse);
        NextDisturbances(c.d1, c.d2, c.d3);
        run->ObjectStep();
        EXPECT_EQ(run->PositionValue, c.position) << c.mouse << " " << c.d1;
        EXPECT_EQ(run->AxisValue, c.axis) << c.mouse << " " << c.d2;
        EXPECT_EQ(run->ShapeValue, c.shape) << c.mouse << " " << c.d3;
    }
}

TEST(ObjectRadii, ShapeWidensAndFlattensTheObject) {
    struct Case {
        int shape, h, x, y;
    };
    const Case cases[] = {{800, 100, 166, 34}, {-800, 100, 34, 166}, {0, 90, 90, 90},
                          {11, 90, 90, 90},    {-13, 90, 89, 91},    {12, 0, 1, -1}};
    for (const Case& c : cases) {
        const ObjectRadii r = ObjectRun::Radii(c.shape, c.h);
        EXPECT_EQ(r.X, c.x) << c.shape;
        EXPECT_EQ(r.Y, c.y) << c.shape;
        EXPECT_EQ(r.Z, c.y) << c.shape;
    }
}

TEST_F(RunFixture, ObjectValuesFollowTheBoxItIsDrawnIn) {
    struct Case {
        int width, height, mouse;
        double d;  // all three disturbances
        int radiusX, radiusY, tilt, offset;
    };
    const Case cases[] = {
        // position 1000 (clamped), axis 1000, shape 800: 66 wider, 66 flatter
        {1087, 375, 600, 600, 125 + 66, 125 - 66, 2000, 418},
        // position -1000: the travel truncates toward zero (-418.07 -> -418)
        {1087, 375, -600, -600, 125 - 66, 125 + 66, -2000, -418},
        // position 1.5 x (-7) = -10.5 -> -10 (halves to even): -10 x 2600 div 2600
        {2600, 30, -7, 0, 10, 10, -14, -10},
        // a box one pixel high has no size left: the shape alone sets the radii
        {500, 1, 100, 20, 10, -10, 240, 34},
    };
    for (const Case& c : cases) {
        run->SetObjectBox(c.width, c.height);
        run->SetMouse(c.mouse);
        NextDisturbances(c.d, c.d, c.d);
        run->ObjectStep();
        EXPECT_EQ(run->Object.Radii.X, c.radiusX) << c.width << "x" << c.height;
        EXPECT_EQ(run->Object.Radii.Y, c.radiusY) << c.width << "x" << c.height;
        EXPECT_EQ(run->Object.Radii.Z, c.radiusY) << c.width << "x" << c.height;
        EXPECT_EQ(run->Object.TiltAngle, c.tilt) << c.width << "x" << c.height;
        EXPECT_EQ(run->Object.OffsetX, c.offset) << c.width << "x" << c.height;
    }
}

TEST_F(RunFixture, EventsIgnoredWhereTheRunStateSaysSo) {
    EXPECT_FALSE(run->AbortRun());  // outside a run
    EXPECT_EQ(run->RunState, rsPractice);
    EXPECT_EQ(run->OpenModelFit(), FitOpening::Refused);
    EXPECT_EQ(Step(), StepEvent::None);  // practice: the counter stays
    EXPECT_EQ(run->RunCounter, -180);
    EXPECT_TRUE(run->StartRun());
    EXPECT_FALSE(run->StartRun());  // during a run
    EXPECT_EQ(run->OpenModelFit(), FitOpening::Refused);
    EXPECT_EQ(run->RunState, rsRunning);
    for (int i = 0; i < 260; ++i) Step();
    EXPECT_EQ(run->RunCounter, 80);
    EXPECT_EQ(run->ObjectColor, shell::clLime);
    EXPECT_TRUE(run->AbortRun());
    EXPECT_EQ(run->RunState, rsPractice);
    EXPECT_EQ(run->RunCounter, -180);
    EXPECT_EQ(run->ObjectColor, shell::clRed);
    EXPECT_EQ(run->ElapsedSeconds, 1);  // the counter's text stays as it was
    // The next run waits the whole delay again.
    run->StartRun();
    for (int i = 0; i < 179; ++i) EXPECT_EQ(Step(), StepEvent::Counted);
    EXPECT_EQ(Step(), StepEvent::RecordingBegan);
    for (TRunState s : {rsPlotting, rsAnalysed}) {
        run->RunState = s;
        run->AnalysisDone = true;
        EXPECT_TRUE(run->CanFitModel());
        EXPECT_FALSE(run->AbortRun());
        EXPECT_TRUE(run->StartRun());
    }
}

TEST_F(RunFixture, ObjectTurnsGreenFromTheStepAfterRecordingBegins) {
    run->StartRun();
    for (int i = 0; i < 179; ++i) Step();
    EXPECT_EQ(Step(), StepEvent::RecordingBegan);
    EXPECT_EQ(run->Object.Color, shell::clRed);  // drawn before the step turned it
    Step();
    EXPECT_EQ(run->Object.Color, shell::clLime);
    run->AbortRun();
    Step();
    EXPECT_EQ(run->Object.Color, shell::clRed);
}

TEST_F(RunFixture, CompleteRunRecordsFromThe181stStepAndIsAnalysedInTheNext) {
    ASSERT_TRUE(run->StartRun());
    std::vector<int> mouse, position, dist3;
    int steps = 0;
    StepEvent event = StepEvent::None;
    while (event != StepEvent::RunComplete && steps < 5000) {
        in.Mouse = (steps * 7) % 1201 - 600;
        event = Step();
        ++steps;
        mouse.push_back(run->MouseValue);
        position.push_back(run->PositionValue);
        dist3.push_back(run->Dist3);
        if (steps == 1) {
            EXPECT_EQ(run->ElapsedSeconds, -2);
        } else if (steps == 61) {
            EXPECT_EQ(run->ElapsedSeconds, -1);
        } else if (steps == 121) {
            EXPECT_EQ(run->ElapsedSeconds, 0);
        } else if (steps == 180) {
            EXPECT_EQ(event, StepEvent::RecordingBegan);
        }
    }
    EXPECT_EQ(steps, 180 + 3600);
    EXPECT_EQ(run->ElapsedSeconds, 60);
    EXPECT_EQ(run->RunState, rsPlotting);
    EXPECT_EQ(run->RunCounter, -180);
    // Sample n is the 181 + n-th step.
    for (int n : {0, 1, 1799, 3599}) {
        EXPECT_EQ(run->Data.MouseData[n], mouse[180 + n]) << n;
        EXPECT_EQ(run->Data.PositionData[n], position[180 + n]) << n;
        EXPECT_EQ(run->Data.Dist3Data[n], dist3[180 + n]) << n;
    }
    // The next step analyses the run once and records nothing more.
    const auto saved = run->Data.MouseData;
    in.Mouse = 123;
    EXPECT_EQ(Step(), StepEvent::Analysed);
    EXPECT_EQ(run->RunState, rsAnalysed);
    EXPECT_TRUE(run->AnalysisDone);
    EXPECT_EQ(run->ObjectColor, shell::clRed);
    EXPECT_EQ(run->Corr.CorrDist2Mouse, Correlation(run->Data.Dist2Data, run->Data.MouseData));
    EXPECT_EQ(Step(), StepEvent::None);
    EXPECT_EQ(run->Data.MouseData, saved);
}

TEST_F(RunFixture, AnalysisWithNoNegativeValueKeepsTheChoiceAndResetsTheFit) {
    CompleteRun();
    // The slider never moved: nothing is chosen, the earlier choice stays.
    run->Data.MouseData.fill(250);
    run->ChosenCharacteristic = 2;
    run->Params.ModelGain = 7;
    run->Params.ModelRef = -30;
    Step();
    EXPECT_EQ(run->AnalysisChoice, -1);
    EXPECT_EQ(run->ChosenCharacteristic, 2);
    EXPECT_EQ(run->Params.ModelGain, 1.0);
    EXPECT_EQ(run->Params.ModelRef, 0.0);
    EXPECT_EQ(run->Params.ModelDt, 1.0 / 60);
}

TEST_F(RunFixture, FitModelRightAfterTheLastSampleAnalysesFirst) {
    CompleteRun();
    EXPECT_EQ(run->OpenModelFit(), FitOpening::AnalysedThenOpen);
    EXPECT_EQ(run->RunState, rsAnalysed);
    EXPECT_TRUE(run->AnalysisDone);
    const Correlations first = run->Corr;
    EXPECT_EQ(Step(), StepEvent::None);  // not analysed again; the window is closed
    EXPECT_EQ(run->OpenModelFit(), FitOpening::Open);
    EXPECT_EQ(run->Corr.CorrPosDist, first.CorrPosDist);
}

TEST_F(RunFixture, FitFollowsItsControlsAndTheOpenWindowsSteps) {
    CompleteRun();
    Step();
    run->Data.Dist1Data.fill(300);
    run->ChosenCharacteristic = -1;
    // With no choice the curve stays as it was (zero before any computation).
    run->SetModelGain(2);
    EXPECT_EQ(run->ModelMouse[3599], 0.0);
    EXPECT_TRUE(run->SetChosenCharacteristic(0));
    EXPECT_FALSE(run->SetChosenCharacteristic(0));  // already chosen
    // Gain 2 against a constant 300 settles near -300.
    EXPECT_NEAR(run->ModelMouse[3599], -300, 1e-6);
    EXPECT_EQ(run->RmsError, RmsErrorPercent(run->Data.MouseData, run->ModelMouse));
    // Reference 98 pixels of a display 196 high is 1200 units.
    run->SetModelRef(98);
    EXPECT_NEAR(run->ModelMouse[3599], 1200 - 300, 1e-6);
    EXPECT_EQ(GainFromUpDown(1), 0.1);
    EXPECT_EQ(GainFromUpDown(100), 10.0);

    // The steps refresh the curve only while the model window is open.
    run->Data.Dist1Data.fill(0);
    EXPECT_EQ(Step(false), StepEvent::None);
    EXPECT_NEAR(run->ModelMouse[3599], 900, 1e-6);
    EXPECT_EQ(Step(true), StepEvent::FitRefreshed);
    EXPECT_NEAR(run->ModelMouse[3599], 1200, 1e-6);
}

// The model is a value: a copy steps on its own generator, through the
// steps that remake all three disturbance tables, exactly as the original.
TEST_F(RunFixture, CopyStepsAloneAsTheOriginalDoes) {
    for (int i = 0; i < TDisturb::kTableLength - 5; ++i) Step();
    auto copy = std::make_unique<ObjectRun>(*run);
    const shell::Uniform before = run->Random;
    for (int i = 0; i < 10; ++i) Tick(*copy, in);
    EXPECT_TRUE(run->Random == before);  // the copy drew from its own generator
    for (int i = 0; i < 10; ++i) Step();
    ASSERT_EQ(run->Disturb3.Index, 5);
    EXPECT_EQ(shell::FirstDifference(*copy, *run), "");
}

// What the buttons and the model window ask for in one delivery, in every
// run state: what each did, told until the next step.
TEST_F(RunFixture, RequestsAreAnsweredInTheirOrderUntilTheNextStep) {
    struct Case {
        const char* what;
        int stepsIntoRun;  // -1: practice
        Requests asked;
        RequestAnswers answered;
        TRunState state;
        std::int64_t counter;
    };
    Requests start, abort, both, fit;
    start.Start = true;
    abort.Abort = true;
    both.Start = both.Abort = true;
    fit.FitModel = true;
    const RequestAnswers none, started{true}, aborted{false, true}, afresh{true, true},
        refused{false, false, FitOpening::Refused};
    const Case cases[] = {
        {"start in practice", -1, start, started, rsRunning, -180},
        {"abort in practice", -1, abort, none, rsPractice, -180},
        {"fit before a run", -1, fit, refused, rsPractice, -180},
        {"start in a run", 200, start, none, rsRunning, 20},
        {"abort in a run", 200, abort, aborted, rsPractice, -180},
        {"both in a run: afresh", 200, both, afresh, rsRunning, -180},
        {"fit in a run", 200, fit, refused, rsRunning, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        *run = Start(11);
        Apply(*run, in);
        if (c.stepsIntoRun >= 0) {
            run->StartRun();
            for (int i = 0; i < c.stepsIntoRun; ++i) Step();
        }
        Apply(*run, c.asked);
        EXPECT_EQ(run->Answered, c.answered);
        EXPECT_EQ(run->RunState, c.state);
        EXPECT_EQ(run->RunCounter, c.counter);
        Step();
        EXPECT_EQ(run->Answered, RequestAnswers{});
    }
}

// The model window's requests: the curve is computed again for a gain or a
// reference, and for a choice only when it is another one; Fit Model on a
// complete run analyses it first and opens on the computed curve.
TEST_F(RunFixture, FitRequestsComputeTheCurveTheWindowShows) {
    CompleteRun();
    run->Data.Dist2Data.fill(300);
    Requests fit;
    fit.FitModel = true;
    Apply(*run, fit);
    EXPECT_EQ(run->Answered.Fit, FitOpening::AnalysedThenOpen);
    EXPECT_EQ(run->RunState, rsAnalysed);
    const double rms = RmsErrorPercent(run->Data.MouseData, run->ModelMouse);
    EXPECT_EQ(run->RmsError, rms);
    Apply(*run, fit);
    EXPECT_EQ(run->Answered.Fit, FitOpening::Open);

    Requests again;
    again.Characteristic = run->ChosenCharacteristic;
    Apply(*run, again);
    EXPECT_FALSE(run->Answered.FitRedrawn);
    Requests other;
    other.Characteristic = 1;
    other.ModelGain = 10;
    other.ModelRef = 98;
    Apply(*run, other);
    EXPECT_TRUE(run->Answered.FitRedrawn);
    EXPECT_EQ(run->ChosenCharacteristic, 1);
    EXPECT_EQ(run->Params.ModelGain, 10.0);
    // Gain 10 against a constant 300 with reference 98 pixels (1200 units).
    EXPECT_NEAR(run->ModelMouse[3599], 1200 - 300, 1e-6);

    // What no control of the model window gives (a recording edited by
    // hand) changes nothing: no diverging fit, no fourth characteristic.
    ObjectRun before = *run;
    before.Answered = {};
    Requests outside[5];
    outside[0].ModelGain = GainFromUpDown(kGainUpDownMax + 1);
    outside[1].ModelGain = 0;
    outside[2].ModelRef = kRefMax + 0.5;
    outside[3].Characteristic = 3;
    outside[4].Characteristic = -2;
    for (const Requests& asked : outside) {
        Apply(*run, asked);
        EXPECT_FALSE(run->Answered.FitRedrawn);
        EXPECT_EQ(shell::FirstDifference(*run, before), "");
    }
}

// A recording edited by hand may hold any int: Apply holds the Pad and the
// picture sizes to what the controls and the layout give, so a whole run,
// its analysis and the open model window's curve stay as the windows can
// draw them (the mesh's radii are 16-bit, the travel inside the picture).
TEST(RunInputs, ValuesNoControlGivesAreHeldToTheirRanges) {
    constexpr int lowest = std::numeric_limits<int>::min();
    constexpr int highest = std::numeric_limits<int>::max();
    constexpr int most = kLargestPicture;
    struct Case {
        Inputs given, held;  // Mouse, ObjectBoxWidth, ObjectBoxHeight, FitDisplayHeight
    };
    const Case cases[] = {
        {{lowest, lowest, lowest, lowest, true}, {-600, 0, 0, 0, true}},
        {{highest, highest, highest, highest, true}, {600, most, most, most, true}},
        {{601, most + 1, -1, most + 1, true}, {600, most, 0, most, true}},
        {{-601, -1, most + 1, -1, true}, {-600, 0, most, 0, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given.Mouse);
        auto run = std::make_unique<ObjectRun>(Start(11));
        Apply(*run, c.given);
        EXPECT_EQ(run->MouseValue, c.held.Mouse);
        EXPECT_EQ(run->ObjectBoxWidth, c.held.ObjectBoxWidth);
        EXPECT_EQ(run->ObjectBoxHeight, c.held.ObjectBoxHeight);
        EXPECT_EQ(run->FitDisplayHeight, c.held.FitDisplayHeight);

        // A whole run, then the model window on the position disturbance,
        // asked for what no up-down gives (ignored), open for 300 steps.
        ASSERT_TRUE(run->StartRun());
        for (int i = 0; i < ObjectRun::kRecordDelay + kSamples + 1; ++i) Tick(*run, c.given);
        ASSERT_EQ(run->RunState, rsAnalysed);
        Requests fit;
        fit.FitModel = true;
        fit.Characteristic = 0;
        fit.ModelGain = std::numeric_limits<double>::max();
        fit.ModelRef = std::numeric_limits<double>::lowest();
        Apply(*run, fit);
        EXPECT_EQ(run->Params, ModelParams{});
        for (int i = 0; i < 300; ++i) Tick(*run, c.given);

        const ObjectValues& o = run->Object;
        for (const int radius : {o.Radii.X, o.Radii.Y, o.Radii.Z})
            EXPECT_LE(std::abs(radius), std::numeric_limits<std::int16_t>::max());
        EXPECT_LE(std::abs(o.OffsetX), c.held.ObjectBoxWidth / 2);
        std::vector<double> shown(run->ModelMouse.begin(), run->ModelMouse.end());
        const Correlations& r = run->Corr;
        shown.insert(shown.end(), {run->RmsError, r.CorrPosDist, r.CorrPosMouse, r.CorrDist1Mouse,
                                   r.CorrAxisDist, r.CorrAxisMouse, r.CorrDist2Mouse,
                                   r.CorrShapeDist, r.CorrShapeMouse, r.CorrDist3Mouse});
        for (const double v : shown) ASSERT_TRUE(std::isfinite(v)) << v;
    }
}

}  // namespace
