#pragma once
// The arm's shape and joint chain: every frame the arm's faces are rebuilt
// from a table of cross-sections, the target is added as a small green
// prism, the parts are turned about the fourteen joints, the points the
// control senses are measured, and the scene is turned by the two view
// angles, projected and sorted for drawing. Model frame: shoulder at the origin, the arm along +X
// at rest, Y up, Z away from the viewer; lengths in arm units (shoulder to
// fingertip 325).

#include <array>

#include "FloatGraphics3D.h"

namespace zolkin {

// One cross-section of the arm: an ellipse at distance Axial from the
// shoulder; its faces join it to row (index + Link); Link 0 owns no faces.
struct ArmRow {
    int Axial, HalfY, HalfZ, Link;
};

inline constexpr int kArmRowCount = 18;
extern const std::array<ArmRow, kArmRowCount> ArmRows;

// Rows 10 to 13 (the thumb) stand this far along +Y, at the side of the hand.
inline constexpr int ThumbOffset = 16;
inline constexpr int kJointCount = 14;
// The projection offsets of the arm's view: the picture is shifted left by
// 250 * 2400 / (2400 + SZ) pixels, 2400 being the viewer's distance.
inline constexpr int kProjectOffsetX = -250, kProjectOffsetY = 0, kProjectOffsetZ = 800;
inline constexpr int kArmViewDistance = 2400;
// The target's faces: slots 144 .. 146 (row 18).
inline constexpr int kTargetFirstSlot = 144;

struct Point3 {
    double X = 0, Y = 0, Z = 0;
    friend bool operator==(const Point3&, const Point3&) = default;
};

// One joint of the chain: the rows it turns (FirstRow .. EndRow-1), its axis
// and pivot, and how the joint angle becomes the rotation angle
// (Offset + Sign * angle).
struct JointRec {
    const char* Name;
    int FirstRow, EndRow;
    char Axis;
    double PivotX, PivotY, PivotZ;
    double Offset, Sign;
};
extern const std::array<JointRec, kJointCount> JointChain;

// The arm, its target and its view, with the drawing unit they use.
struct ArmModel {
    FloatGraphics3D Graphics;
    FaceArrayType ArmFaces;
    shell::TColor ArmColor = shell::Rgb(250, 200, 150);
    shell::TColor TargetColor = shell::clLime;

    std::array<double, kJointCount> JointAngle{};          // radians, from the control
    int TargetX = 0, TargetY = 0, TargetZ = 250;           // set by the window
    Point3 TargetPoint{250, 0, 0};                         // (TargetZ, TargetY, TargetX)
    double ViewYaw = -0.78539816339744831, ViewPitch = 0;  // radians

    // Sensed points (model frame, before the view turns), rewritten every frame.
    Point3 WristA, WristB, WristC, WristD, HandPoint, ShoulderPoint;
    // Their projected positions (SX, SY), for the red wrist lines.
    Point3 ScreenWristA, ScreenWristB, ScreenWristC, ScreenWristD;

    friend bool operator==(const ArmModel&, const ArmModel&) = default;
};

// Pixels per arm unit for a picture `width` pixels wide: the arm keeps its
// proportion to the picture (1.5 at 713 pixels).
constexpr double DrawScaleForWidth(int width) {
    return width * 1.5 / 713;
}

// Sets the drawing unit's parameters for the arm; Scale in pixels per arm unit.
void InitArmGraphics(ArmModel& Arm, double Scale);
// The point of row r at side-angle index k (k = 0 .. 8).
Point3 ArmPoint(int r, int k);
// Rebuilds the arm's faces at rest (rows 0-12 and 14-16; other slots empty).
void BuildArmFaces(ArmModel& Arm);
// Puts the target prism into slots 144-146 and sets TargetPoint.
void BuildTarget(ArmModel& Arm);
// Builds and poses the arm with the current joint angles, measures the points
// the control senses, then turns the scene by the view, projects it and sorts
// the faces far to near: after this the frame only needs filling in.
void PoseArm(ArmModel& Arm);

}  // namespace zolkin
