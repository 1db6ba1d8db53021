// The joint control hierarchy: reaching the start target, the position
// references and their clamps, joint limits under any reference, the first
// step, the gains and the hand pitch kept when it cannot be sensed.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "ArmControl.h"
#include "ArmSimulation.h"
#include "FloatArmTrk.h"

using namespace zolkin;

namespace {

constexpr double kPi = std::numbers::pi;

// The arm and its control as the window starts them, stepped tick by tick:
// the pose sensed, then the control step.
struct Rig {
    ArmSimulation Sim;
    ArmModel& Arm = Sim.Arm;
    ArmControl& Control = Sim.Control;
    Rig() {
        Sim.SetPictureWidth(713);
        Sim.SetHandRoll(RollForPosition(kHandRollPositions.Start));
        Sim.Start();
    }
    void Step(int n = 1) {
        for (int i = 0; i < n; ++i) Tick(Sim);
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
            r.Arm.TargetX = t[0];
            r.Arm.TargetY = t[1];
            r.Arm.TargetZ = t[2];
            r.Sim.SetHandPitch(AngleForPosition(s[0]));
            r.Sim.SetHandYaw(AngleForPosition(s[1]));
            r.Sim.SetHandRoll(RollForPosition(s[2]));
            r.Sim.SetShoulderRoll(RollForPosition(s[3]));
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
    r.Control.HandRollR = -10;  // far beyond what the roll can reach
    r.Step(600);
    EXPECT_EQ(r.Control.Joints[4].Angle, -3);
    EXPECT_GT(JointLimits[4].Lo, -3.2);
    EXPECT_LT(JointLimits[4].Lo, -3);
    // The shown reference is limited to the joint's range.
    EXPECT_EQ(r.Control.Joints[4].Reference, JointLimits[4].Lo);
}

TEST(ArmControl, GainsKoAndKvChangeTheMotionAndKdDoesNot) {
    auto run = [](double ko, double kv, double kd) {
        Rig r;
        r.Arm.TargetY = 60;
        r.Control.Ko = ko;
        r.Control.Kv = kv;
        r.Control.Kd = kd;
        r.Step(40);
        return r.Arm.JointAngle;
    };
    const auto base = run(0.3, 130, 0);
    EXPECT_EQ(run(0.3, 130, 10), base);
    EXPECT_NE(run(0.6, 130, 0), base);
    EXPECT_NE(run(0.3, 60, 0), base);
}

TEST(ArmControl, DefaultGainsRestoreTheGainsAndLeaveTheArmWhereItIs) {
    // Odd gains for a while, then the defaults: everything but the three gains
    // is as it was, and from there the arm moves as with the defaults.
    Rig r;
    r.Arm.TargetY = 60;
    r.Step(20);
    r.Sim.SetKo(KoForPosition(900));
    r.Sim.SetKv(KvForPosition(300));
    r.Sim.SetKd(KdForPosition(150));
    r.Step(25);
    const ArmSimulation before = r.Sim;
    r.Sim.SetDefaultGains();
    EXPECT_EQ(r.Control.Ko, 0.3);
    EXPECT_EQ(r.Control.Kv, 130);
    EXPECT_EQ(r.Control.Kd, 0);
    ArmSimulation expected = before;
    expected.Control.Ko = 0.3;
    expected.Control.Kv = 130;
    expected.Control.Kd = 0;
    EXPECT_TRUE(r.Sim == expected);
    // The slider positions that stand for the defaults give them back exactly.
    EXPECT_EQ(KoForPosition(KoPosition(0.3)), 0.3);
    EXPECT_EQ(KvForPosition(KvPosition(130)), 130);
    EXPECT_EQ(KdForPosition(KdPosition(0)), 0);
    EXPECT_EQ(KoPosition(0.3), kKoPositions.Start);
    EXPECT_EQ(KvPosition(130), kKvPositions.Start);
    EXPECT_EQ(KdPosition(0), kKdPositions.Start);
}
