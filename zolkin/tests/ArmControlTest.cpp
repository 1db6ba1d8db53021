// The joint control hierarchy: reaching the start target, the position
// references and their clamps, joint limits under any reference, the first
// step, the gains and the hand pitch kept when it cannot be sensed.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "ArmControl.h"
#include "ArmSimulation.h"
#include "FirstDifference.h"
#include "FloatArmTrk.h"

using namespace zolkin;

namespace {

constexpr double kPi = std::numbers::pi;

// The arm and its control as the window starts them, stepped tick by tick
// with the controls' values `In`: the pose sensed, then the control step.
struct Rig {
    Inputs In;
    ArmSimulation Sim = Start(0);
    ArmModel& Arm = Sim.Arm;
    ArmControl& Control = Sim.Control;
    void Step(int n = 1) {
        for (int i = 0; i < n; ++i) Tick(Sim, In);
    }
    double Miss() const {
        const Point3 &h = Arm.HandPoint, &t = Arm.TargetPoint;
        return std::hypot(h.X - t.X, h.Y - t.Y, h.Z - t.Z);
    }
};

void ExpectWithinLimits(const Rig& r, const char* what) {
    for (int k = 0; k < kJointCount; ++k) {
        const double a = r.Control.Joints[k].Angle;
        ASSERT_TRUE(std::isfinite(a)) << what << " joint " << k;
        ASSERT_GE(a, JointLimits[k].Lo) << what << " joint " << k;
        ASSERT_LE(a, JointLimits[k].Hi) << what << " joint " << k;
        ASSERT_EQ(r.Arm.JointAngle[k], a) << what << " joint " << k;
    }
}

}  // namespace

TEST(ArmControl, ReachesTheStartTargetWithinASecond) {
    Rig r;
    r.Step(75);
    // Pose once more to measure where the last step left the hand.
    PoseArm(r.Arm);
    EXPECT_LT(r.Miss(), 1.0);
    StepArm(r.Control, r.Arm);
    EXPECT_NEAR(r.Control.HandPitchP, 0, 0.01);
    EXPECT_NEAR(r.Control.HandYawP, 0, 0.01);
    EXPECT_NEAR(r.Control.HandRollP, -kPi / 4, 0.01);
    // It stays there.
    r.Step(300);
    PoseArm(r.Arm);
    EXPECT_LT(r.Miss(), 1.0);
}

TEST(ArmControl, FirstStepMovesNothingAndTheSecondDoes) {
    Rig r;
    r.Step();
    for (const JointSystem& j : r.Control.Joints) {
        EXPECT_EQ(j.Velocity, 0);
        EXPECT_EQ(j.Angle, 0);
        EXPECT_EQ(j.Mass, 3.0);
    }
    EXPECT_NE(r.Control.Joints[3].VelocityRef, 0);
    r.Step();
    int moved = 0;
    for (const JointSystem& j : r.Control.Joints) moved += j.Angle != 0;
    EXPECT_GT(moved, 0);
    // Thumb and fingers never get a reference: they stay at rest.
    r.Step(100);
    for (int k = 7; k < kJointCount; ++k) EXPECT_EQ(r.Arm.JointAngle[k], 0) << k;
}

TEST(ArmControl, PositionReferencesFromTheHandAndTargetWithTheirClamps) {
    const struct {
        double dx, dy, dz;  // hand minus target
        double reach, height, side;
    } cases[] = {
        {0, 0, 0, 250, 0, 0},  // level with the target along X: exactly 250
        {10, -2, 4, 100, 30, -60},
        {-60, 60, -60, 1000, -900, 900},
        {100, -100, 100, -1000, 900, -900},
    };
    for (const auto& c : cases) {
        ArmModel arm;
        ArmControl control;
        arm.TargetPoint = {237.25, -13.5, 8.125};
        arm.HandPoint = {237.25 + c.dx, -13.5 + c.dy, 8.125 + c.dz};
        PositionReferences(control, arm);
        EXPECT_DOUBLE_EQ(control.ReachR, c.reach) << c.dx;
        EXPECT_DOUBLE_EQ(control.HeightR, c.height) << c.dy;
        EXPECT_DOUBLE_EQ(control.SideR, c.side) << c.dz;
    }
}

TEST(ArmControl, HandPitchIsKeptWhenTheWristPointsStraightUpOrDown) {
    ArmModel arm;
    ArmControl control;
    arm.WristA = {240, 0, 0};
    arm.WristB = {241, 1, 0};
    JointReferences(control, arm);
    EXPECT_DOUBLE_EQ(control.HandPitchP, kPi / 4);
    for (double dy : {5.0, -5.0}) {
        arm.WristB = {240, dy, 0};
        JointReferences(control, arm);
        EXPECT_DOUBLE_EQ(control.HandPitchP, kPi / 4);
        EXPECT_TRUE(std::isfinite(control.HandYawP));
    }
    // The outputs are clamped; the roll outputs are not.
    control.HandPitchR = 2;
    control.HandRollR = 3;
    JointReferences(control, arm);
    EXPECT_EQ(control.HandPitchO, 500);
    EXPECT_DOUBLE_EQ(control.HandRollO, 9000);
}

TEST(ArmControl, EveryJointStaysWithinItsLimitsForAnyTargetOrReference) {
    const int targets[][3] = {{0, 0, 250},     {2000, 0, 320},    {-2000, 2000, 200},
                              {0, -2000, 320}, {125, 130, 200},   {-125, -130, 320},
                              {0, 0, -500},    {3000, -3000, 250}};
    const int sliders[][4] = {{0, 0, -500, 0},
                              {1000, 1000, 1000, 1000},
                              {-1000, -1000, -1000, -1000},
                              {1000, -1000, 0, -1000}};
    bool clampedReach = false, clampedHeight = false, clampedSide = false;
    for (const auto& t : targets)
        for (const auto& s : sliders) {
            Rig r;
            r.In.TargetX = t[0];
            r.In.TargetY = t[1];
            r.In.TargetZ = t[2];
            r.In.HandPitch = AngleForPosition(s[0]);
            r.In.HandYaw = AngleForPosition(s[1]);
            r.In.HandRoll = RollForPosition(s[2]);
            r.In.ShoulderRoll = RollForPosition(s[3]);
            for (int i = 0; i < 600; ++i) {
                r.Step();
                ExpectWithinLimits(r, "step");
                if (HasFatalFailure()) return;
                EXPECT_GE(r.Control.Joints[4].Angle, -3);
                clampedReach |= std::fabs(r.Control.ReachR) == 1000;
                clampedHeight |= std::fabs(r.Control.HeightR) == 900;
                clampedSide |= std::fabs(r.Control.SideR) == 900;
            }
        }
    EXPECT_TRUE(clampedReach);
    EXPECT_TRUE(clampedHeight);
    EXPECT_TRUE(clampedSide);
}

TEST(ArmControl, ForearmRollStopsAtMinusThreeBeforeItsLimit) {
    Rig r;
    // Far beyond what the roll can reach, and beyond its slider (Apply would
    // hold it), so set on the control itself and stepped as a tick steps it.
    r.Control.HandRollR = -10;
    for (int i = 0; i < 600; ++i) {
        PoseArm(r.Arm);
        StepArm(r.Control, r.Arm);
    }
    EXPECT_EQ(r.Control.Joints[4].Angle, -3);
    EXPECT_GT(JointLimits[4].Lo, -3.2);
    EXPECT_LT(JointLimits[4].Lo, -3);
    // The shown reference is limited to the joint's range.
    EXPECT_EQ(r.Control.Joints[4].Reference, JointLimits[4].Lo);
}

TEST(ArmControl, GainsKoAndKvChangeTheMotionAndKdDoesNot) {
    auto run = [](double ko, double kv, double kd) {
        Rig r;
        r.In.TargetY = 60;
        r.In.Ko = ko;
        r.In.Kv = kv;
        r.In.Kd = kd;
        r.Step(40);
        return r.Arm.JointAngle;
    };
    const auto base = run(0.3, 130, 0);
    EXPECT_EQ(run(0.3, 130, 10), base);
    EXPECT_NE(run(0.6, 130, 0), base);
    EXPECT_NE(run(0.3, 60, 0), base);
}

TEST(ArmControl, DefaultGainsRestoreTheGainsAndLeaveTheArmWhereItIs) {
    // Odd gains for a while, then the gains' sliders at the positions of the
    // defaults (Reset to Defaults): everything but the three gains is as it was.
    Rig r;
    r.In.TargetY = 60;
    r.Step(20);
    r.In.Ko = KoForPosition(900);
    r.In.Kv = KvForPosition(300);
    r.In.Kd = KdForPosition(150);
    r.Step(25);
    const ArmSimulation before = r.Sim;
    r.In.Ko = KoForPosition(KoPosition(kDefaultKo));
    r.In.Kv = KvForPosition(KvPosition(kDefaultKv));
    r.In.Kd = KdForPosition(KdPosition(kDefaultKd));
    Apply(r.Sim, r.In);
    ArmSimulation expected = before;
    expected.Control.Ko = 0.3;
    expected.Control.Kv = 130;
    expected.Control.Kd = 0;
    EXPECT_EQ(shell::FirstDifference(r.Sim, expected), "");
    // Those positions are the sliders' start positions, and the gains the
    // joints start with.
    EXPECT_EQ(KoPosition(kDefaultKo), kKoPositions.Start);
    EXPECT_EQ(KvPosition(kDefaultKv), kKvPositions.Start);
    EXPECT_EQ(KdPosition(kDefaultKd), kKdPositions.Start);
    ArmControl initial;
    InitArm(initial);
    EXPECT_EQ(initial.Ko, Start(0).Control.Ko);
    EXPECT_EQ(initial.Kv, Start(0).Control.Kv);
    EXPECT_EQ(initial.Kd, Start(0).Control.Kd);
}
