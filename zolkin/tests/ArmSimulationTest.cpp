// The model as a value: the start-up state, the controls' values applied
// (every one of them, idempotently), what a tick reports, and the standing
// arm a paused picture shows.
#include <gtest/gtest.h>

#include <functional>
#include <numbers>

#include "ArmSimulation.h"
#include "FirstDifference.h"

using namespace zolkin;

TEST(ArmSimulation, StartIsTheStateRightAfterStartUpWhateverTheSeed) {
    const ArmSimulation start = Start(0);
    EXPECT_EQ(shell::FirstDifference(Start(12345), start), "") << "no randomness";
    ArmSimulation applied = start;
    Apply(applied, Inputs{});
    EXPECT_EQ(shell::FirstDifference(applied, start), "") << "the controls' start values";
    EXPECT_EQ(start.Control.Ko, 0.3);
    EXPECT_EQ(start.Control.Kv, 130);
    EXPECT_EQ(start.Control.Dt, 1.0 / 60);
    EXPECT_EQ(start.Control.Joints[3].Mass, 3.0);
    EXPECT_DOUBLE_EQ(start.Control.HandRollR, -std::numbers::pi / 4);
    EXPECT_DOUBLE_EQ(start.Arm.ViewYaw, -std::numbers::pi / 4);
    EXPECT_EQ(start.Arm.TargetZ, 250);
    EXPECT_EQ(start.Arm.Graphics.DrawScale, 1.5);
    EXPECT_EQ(start.Steps, 0);
    EXPECT_TRUE(start.Arm.ArmFaces.empty()) << "nothing posed before the first tick";
}

// Each control's value reaches the model, and applying it again changes nothing.
TEST(ArmSimulation, ApplyTakesEveryInputAndIsIdempotent) {
    const std::pair<const char*, std::function<void(Inputs&)>> changes[] = {
        {"target X", [](Inputs& in) { in.TargetX = 40; }},
        {"target Y", [](Inputs& in) { in.TargetY = -30; }},
        {"target Z", [](Inputs& in) { in.TargetZ = 300; }},
        {"view yaw", [](Inputs& in) { in.ViewYaw = 0.5; }},
        {"view pitch", [](Inputs& in) { in.ViewPitch = -0.5; }},
        {"hand pitch", [](Inputs& in) { in.HandPitch = 1; }},
        {"hand yaw", [](Inputs& in) { in.HandYaw = -1; }},
        {"hand roll", [](Inputs& in) { in.HandRoll = 0.25; }},
        {"shoulder roll", [](Inputs& in) { in.ShoulderRoll = 0.75; }},
        {"Ko", [](Inputs& in) { in.Ko = 2; }},
        {"Kv", [](Inputs& in) { in.Kv = 20; }},
        {"Kd", [](Inputs& in) { in.Kd = 5; }},
        {"picture width", [](Inputs& in) { in.PictureWidth = 1062; }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        Inputs in;
        change(in);
        ArmSimulation once = Start(0);
        Apply(once, in);
        EXPECT_NE(shell::FirstDifference(once, Start(0)), "");
        ArmSimulation twice = once;
        Apply(twice, in);
        EXPECT_EQ(shell::FirstDifference(twice, once), "");
        // A tick applies its inputs first.
        ArmSimulation ticked = Start(0), appliedThenTicked = once;
        Tick(ticked, in);
        Tick(appliedThenTicked, in);
        EXPECT_EQ(shell::FirstDifference(ticked, appliedThenTicked), "");
    }
}

TEST(ArmSimulation, EachTickReportsThePoseItRecorded) {
    ArmSimulation model = Start(0);
    const Inputs in;
    for (long long step = 0; step < 5; ++step) {
        EXPECT_EQ(Tick(model, in), TickEvents{step});
        EXPECT_EQ(model.Record.Newest().Step, step);
        EXPECT_EQ(model.Steps, step + 1);
    }
}

// Paused, the picture shows the last pose again: posed once more it gives
// exactly the faces the last tick left; under a turned view other faces, and
// the model itself is untouched.
TEST(ArmSimulation, PoseShownIsTheLastTicksPictureUnderTheModelsView) {
    ArmSimulation model = Start(0);
    Inputs in;
    in.TargetY = 60;
    for (int i = 0; i < 30; ++i) Tick(model, in);
    ASSERT_NE(model.Record.Newest().JointAngle, model.Arm.JointAngle) << "the arm still moves";
    const ArmModel shown = PoseShown(model);
    EXPECT_EQ(shown.ArmFaces, model.Arm.ArmFaces);
    EXPECT_EQ(shown.Graphics.OrderList, model.Arm.Graphics.OrderList);

    in.ViewYaw = AngleForPosition(100);
    Apply(model, in);
    const ArmSimulation before = model;
    EXPECT_NE(PoseShown(model).ArmFaces, model.Arm.ArmFaces);
    EXPECT_EQ(shell::FirstDifference(model, before), "");
}
