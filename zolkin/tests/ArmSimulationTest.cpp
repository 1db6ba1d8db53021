// The model as a value: the start-up state, the controls' values applied
// (every one of them, idempotently, and what no control gives held to the
// controls' ranges), what a tick reports, and the standing arm a paused
// picture shows.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <vector>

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

namespace {

// Every input at its control's end (`top`: the maximum), or `past` positions beyond it.
Inputs AtEnds(bool top, int past) {
    const auto at = [top, past](SliderPositions p) { return top ? p.Max + past : p.Min - past; };
    Inputs in;
    in.TargetX = in.TargetY = at(kTargetXYPositions);
    in.TargetZ = TargetZForPosition(at(kTargetZPositions));
    in.ViewYaw = AngleForPosition(at(kViewYawPositions));
    in.ViewPitch = AngleForPosition(at(kViewPitchPositions));
    in.HandPitch = AngleForPosition(at(kHandPitchPositions));
    in.HandYaw = AngleForPosition(at(kHandYawPositions));
    in.HandRoll = RollForPosition(at(kHandRollPositions));
    in.ShoulderRoll = RollForPosition(at(kShoulderRollPositions));
    in.Ko = KoForPosition(at(kKoPositions));
    in.Kv = KvForPosition(at(kKvPositions));
    in.Kd = KdForPosition(at(kKdPositions));
    in.PictureWidth = top ? kWidestPicture + past : -past;
    return in;
}

// Every input the most or the least its type holds.
Inputs AtLimits(bool top) {
    const int whole = top ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
    const double real =
        top ? std::numeric_limits<double>::max() : std::numeric_limits<double>::lowest();
    return {whole, whole, whole, real, real, real, real, real, real, real, real, real, whole};
}

}  // namespace

// A recording edited by hand may hold any number: Apply holds every input to
// its control's range, so the arm that the picture, the wrist lines and the
// export show stays finite and its face lists keep their size.
TEST(ArmSimulation, ValuesNoControlGivesAreHeldToTheirRanges) {
    const struct {
        const char* what;
        Inputs given, held;
    } cases[] = {
        {"lowest", AtLimits(false), AtEnds(false, 0)},
        {"highest", AtLimits(true), AtEnds(true, 0)},
        {"just below", AtEnds(false, 1), AtEnds(false, 0)},
        {"just above", AtEnds(true, 1), AtEnds(true, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ArmSimulation model = Start(0), held = Start(0);
        Apply(model, c.given);
        Apply(held, c.held);
        EXPECT_EQ(shell::FirstDifference(model, held), "");
        for (int i = 0; i < 600; ++i) Tick(model, c.given);

        const ArmModel& arm = model.Arm;
        const std::size_t faces = arm.Graphics.FaceCount;
        EXPECT_LE(arm.ArmFaces.size(), faces);
        EXPECT_LE(arm.Graphics.OrderList.size(), faces);
        std::vector<double> shown(arm.JointAngle.begin(), arm.JointAngle.end());
        for (const Point3& p : {arm.HandPoint, arm.TargetPoint, arm.ScreenWristA, arm.ScreenWristB,
                                arm.ScreenWristC, arm.ScreenWristD})
            shown.insert(shown.end(), {p.X, p.Y, p.Z});
        for (const FaceRec& face : arm.ArmFaces)
            for (const VertexRec& v : face.Vertices) shown.insert(shown.end(), {v.SX, v.SY});
        for (const double v : shown) ASSERT_TRUE(std::isfinite(v)) << v;
    }
}
