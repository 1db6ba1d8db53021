// The object's characteristics and the recorded run: the clamps and radii,
// the run states and what each event does in each, and a complete run from
// Start to the last sample.
#include <gtest/gtest.h>

#include <memory>

#include "ObjectRun.h"
#include "Uniform.h"

using namespace ardenwick;

namespace {

struct RunFixture : ::testing::Test {
    shell::Uniform random{11};
    std::unique_ptr<ObjectRun> run = std::make_unique<ObjectRun>(random.AsFunction());
    void SetUp() override { run->Setup(); }
    // Makes the next value of each disturbance the given one.
    void NextDisturbances(double d1, double d2, double d3) {
        TDisturb* all[] = {&run->Disturb1, &run->Disturb2, &run->Disturb3};
        const double values[] = {d1, d2, d3};
        for (int k = 0; k < 3; ++k)
            all[k]->Table[static_cast<std::size_t>(all[k]->Index)] = values[k];
    }
    // One step as the window takes it: the object, then the recording.
    RecordEvent Step() {
        run->ReadCharacteristics();
        return run->RunState == rsRunning ? run->RecordStep() : RecordEvent::None;
    }
};

TEST_F(RunFixture, SetupStartsInPracticeWithTheDelayAhead) {
    EXPECT_EQ(run->RunState, rsPractice);
    EXPECT_EQ(run->RunCounter, -180);
    EXPECT_EQ(run->RecordDelay, 180);
    EXPECT_EQ(run->ChosenCharacteristic, -1);
    EXPECT_FALSE(run->AnalysisDone);
    EXPECT_EQ(run->Disturb1.Amplitude, 1200);
    EXPECT_EQ(run->Disturb3.Slowing, 0.05);
    EXPECT_NE(run->Disturb1.Table, run->Disturb2.Table);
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
        run->MouseValue = c.mouse;
        NextDisturbances(c.d1, c.d2, c.d3);
        run->ReadCharacteristics();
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

TEST_F(RunFixture, EventsIgnoredWhereTheRunStateSaysSo) {
    EXPECT_FALSE(run->Abort());  // outside a run
    EXPECT_EQ(run->RunState, rsPractice);
    EXPECT_FALSE(run->CanFitModel());
    EXPECT_TRUE(run->Start());
    EXPECT_FALSE(run->Start());  // during a run
    EXPECT_FALSE(run->CanFitModel());
    for (int i = 0; i < 200; ++i) Step();
    EXPECT_EQ(run->RunCounter, 20);
    EXPECT_TRUE(run->Abort());
    EXPECT_EQ(run->RunState, rsPractice);
    EXPECT_EQ(run->RunCounter, -180);
    // The next run waits the whole delay again.
    run->Start();
    for (int i = 0; i < 179; ++i) EXPECT_EQ(Step(), RecordEvent::None);
    EXPECT_EQ(Step(), RecordEvent::RecordingBegan);
    for (TRunState s : {rsPlotting, rsAnalysed}) {
        run->RunState = s;
        EXPECT_TRUE(run->CanFitModel());
        EXPECT_FALSE(run->Abort());
        EXPECT_TRUE(run->Start());
    }
}

TEST_F(RunFixture, CompleteRunRecordsFromThe181stStep) {
    ASSERT_TRUE(run->Start());
    std::vector<int> mouse, position, dist3;
    int steps = 0;
    RecordEvent event = RecordEvent::None;
    while (event != RecordEvent::RunComplete && steps < 5000) {
        run->MouseValue = (steps * 7) % 1201 - 600;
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
            EXPECT_EQ(event, RecordEvent::RecordingBegan);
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
    // Nothing more is recorded once the run is complete.
    const auto saved = run->Data.MouseData;
    run->MouseValue = 123;
    Step();
    EXPECT_EQ(run->Data.MouseData, saved);
}

}  // namespace
