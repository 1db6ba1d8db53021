/*
 * Moves the arm by one control step each time StepArm is called. Hand and target points give the
 * reach, height and side references; their errors and those of the hand and shoulder orientation
 * give joint references; a velocity loop then moves each joint. Velocities and velocity references
 * carry over between steps, so the stages must keep their order and InitArm has to come first.
 */
#include "ArmControl.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zolkin {

namespace {
constexpr double kPi = std::numbers::pi;

double Clamp(double v, double lo, double hi) {
    if (v < lo) return lo;
    if (v > hi) return hi;
    return v;
}
}  // namespace

// Matched by index to JointChain and ArmControl::Joints, so reordering one means reordering all
// three. Every range contains 0, the reference InitArm sets.
const std::array<JointRange, kJointCount> JointLimits{{
    {-kPi / 2, kPi / 2},    // shoulder yaw
    {-kPi / 2, 0.7 * kPi},  // shoulder pitch
    {-kPi / 2, kPi / 2},    // shoulder roll
    {0, 0.9 * kPi},         // elbow pitch
    {-kPi, kPi / 2},        // forearm roll
    {-kPi / 2, kPi / 2},    // wrist pitch
    {-kPi / 8, kPi / 4},    // wrist yaw
    {-kPi / 2, kPi / 2},    // thumb roll
    {-kPi / 8, 0.4 * kPi},  // thumb base
    {-kPi / 8, kPi / 8},    // thumb middle
    {0, kPi / 4},           // thumb tip
    {0, kPi / 2},           // finger base
    {0, kPi / 2},           // finger middle
    {0, kPi / 4},           // finger tip
}};

void SetDefaultGains(ArmControl& C) {
    C.Ko = kDefaultKo;
    C.Kv = kDefaultKv;
    C.Kd = kDefaultKd;
}

void InitArm(ArmControl& C) {
    for (JointSystem& j : C.Joints) {
        j.Reference = 0;
        // StepJoints divides by Mass; left at its default of 0, the first step would compute 0 / 0
        // and spread NaN.
        j.Mass = 3.0;
    }
    SetDefaultGains(C);
    C.Dt = 1.0 / 60;
}

void PositionReferences(ArmControl& C, const ArmModel& Arm) {
    const Point3& T = Arm.TargetPoint;
    const Point3& H = Arm.HandPoint;
    // With the hand 10 units short of the target in X this gives 250 + 150 = 400; level with it,
    // 250.
    C.ReachR = Clamp(250 - 15 * (H.X - T.X), -1000, 1000);
    C.HeightR = Clamp(-15 * (H.Y - T.Y), -900, 900);
    C.SideR = Clamp(-15 * (H.Z - T.Z), -900, 900);
}

void JointReferences(ArmControl& C, const ArmModel& Arm) {
    const Point3& H = Arm.HandPoint;
    const Point3& S = Arm.ShoulderPoint;
    const Point3 d{Arm.WristB.X - Arm.WristA.X, Arm.WristB.Y - Arm.WristA.Y,
                   Arm.WristB.Z - Arm.WristA.Z};
    const double hx = H.X - S.X, hy = H.Y - S.Y, hz = H.Z - S.Z;
    C.ReachP = std::sqrt(hx * hx + hy * hy + hz * hz);
    C.ReachE = 0.5 * (C.ReachR - C.ReachP);
    C.HeightP = H.Y - S.Y;
    C.HeightE = C.HeightR - C.HeightP;
    C.SideP = H.Z - S.Z;
    C.SideE = C.SideR - C.SideP;
    // Straight up or down the pitch is not defined: keep the last one.
    const double level = std::sqrt(d.X * d.X + d.Z * d.Z);
    if (level != 0) C.HandPitchP = std::atan2(d.Y, level);
    // Saturates once the pitch error passes 500 / 3000, about 0.17 rad.
    C.HandPitchO = Clamp(3000 * (C.HandPitchR - C.HandPitchP), -500, 500);
    C.HandYawP = std::atan2(d.Z, std::sqrt(d.X * d.X + d.Y * d.Y));
    C.HandYawO = Clamp(3000 * (C.HandYawR - C.HandYawP), -500, 500);
    C.ShoulderRollP = Arm.JointAngle[2];
    C.ShoulderRollO = 1000 * (C.ShoulderRollR - C.ShoulderRollP);
    C.HandRollP = Arm.JointAngle[2] + Arm.JointAngle[4];
    C.HandRollO = 3000 * (C.HandRollR - C.HandRollP);

    // Pitch and yaw outputs turned by the sensed hand roll into the wrist's frame.
    const double sn = std::sin(C.HandRollP), cs = std::cos(C.HandRollP);
    C.Joints[0].Reference = -C.SideE;
    C.Joints[1].Reference = -C.ReachE - C.HeightE;
    C.Joints[2].Reference = C.ShoulderRollO;
    // A hand too far out bends the elbow: ReachR 250 and ReachP 300 give ReachE -25, so +50 here
    // and +25 towards the shoulder pitch.
    C.Joints[3].Reference = -2 * C.ReachE;
    C.Joints[4].Reference = C.HandRollO;
    C.Joints[5].Reference = -C.HandPitchO * sn - C.HandYawO * cs;
    C.Joints[6].Reference = C.HandYawO * sn - C.HandPitchO * cs;
}

void StepJoints(ArmControl& C, ArmModel& Arm) {
    for (JointSystem& j : C.Joints) {
        j.VelocityError = j.VelocityRef - j.Velocity;
        j.Force = C.Kv * j.VelocityError;
        // With Kv 130, mass 3 and Dt 1/60 a step closes 130 / 3 / 60, about 0.72, of the velocity
        // error. The VelocityRef behind that error dates from the previous step.
        j.Velocity = Clamp(j.Velocity + j.Force / j.Mass * C.Dt, -1000, 1000);
        j.Angle = Clamp(j.Angle + j.Velocity * C.Dt, -3, 3);
        j.Perception = j.Angle;
        j.Error = j.Reference - j.Perception;
        j.VelocityRef = j.Error * C.Ko * C.Dt;
    }
    for (int k = 0; k < kJointCount; ++k) {
        JointSystem& j = C.Joints[k];
        // The limits act after the loop above, so Error was formed from the reference as
        // JointReferences left it. The limited angle is what the next PoseArm turns the joint by.
        j.Angle = Clamp(j.Angle, JointLimits[k].Lo, JointLimits[k].Hi);
        j.Reference = Clamp(j.Reference, JointLimits[k].Lo, JointLimits[k].Hi);
        Arm.JointAngle[k] = j.Angle;
    }
}

void StepArm(ArmControl& C, ArmModel& Arm) {
    PositionReferences(C, Arm);
    JointReferences(C, Arm);
    StepJoints(C, Arm);
}

}  // namespace zolkin
