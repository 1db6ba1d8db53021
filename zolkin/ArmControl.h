#pragma once
// The control hierarchy that moves the arm: position loops (reach, height,
// side) and orientation loops (hand pitch, yaw, roll, shoulder roll) set the
// references of fourteen joint systems, each driving its angle through a
// velocity loop with a mass. Angles in radians, positions in arm units.

#include <array>

#include "FloatArmTrk.h"

namespace zolkin {

struct JointSystem {
    double Velocity = 0;  // joint angular velocity
    double Mass = 0;
    double Perception = 0;  // sensed angle
    double Error = 0;
    double VelocityError = 0;
    double Reference = 0;    // wanted angle
    double VelocityRef = 0;  // wanted velocity
    double Angle = 0;        // joint angle
    double Force = 0;
    friend bool operator==(const JointSystem&, const JointSystem&) = default;
};

struct JointRange {
    double Lo, Hi;
};
extern const std::array<JointRange, kJointCount> JointLimits;

// Default gains.
inline constexpr double kDefaultKo = 0.3, kDefaultKv = 130, kDefaultKd = 0;

// The state of the whole hierarchy.
struct ArmControl {
    std::array<JointSystem, kJointCount> Joints{};
    double Ko = 0, Kv = 0, Kd = 0;  // Kd is kept and shown but drives nothing
    double Dt = 0;

    // References from the window's sliders.
    double HandPitchR = 0, HandYawR = 0, HandRollR = 0, ShoulderRollR = 0;

    // Intermediate values of the last step (HandPitchP also carries over).
    double ReachR = 0, ReachP = 0, ReachE = 0;
    double HeightR = 0, HeightP = 0, HeightE = 0;
    double SideR = 0, SideP = 0, SideE = 0;
    double HandPitchP = 0, HandPitchO = 0;
    double HandYawP = 0, HandYawO = 0;
    double HandRollP = 0, HandRollO = 0;
    double ShoulderRollP = 0, ShoulderRollO = 0;

    friend bool operator==(const ArmControl&, const ArmControl&) = default;
};

// Gets the joints ready for the first step: references 0, mass 3, default
// gains, Dt = 1/60. The slider references are set apart from this.
void InitArm(ArmControl& C);
// Ko 0.3, Kv 130, Kd 0; nothing else.
void SetDefaultGains(ArmControl& C);

// The three steps of one control step, and the step itself in their order.
// They read the points Arm measured in its last PoseArm.
void PositionReferences(ArmControl& C, const ArmModel& Arm);
void JointReferences(ArmControl& C, const ArmModel& Arm);
void StepJoints(ArmControl& C, ArmModel& Arm);
void StepArm(ArmControl& C, ArmModel& Arm);

}  // namespace zolkin
