/*
 * Builds the arm and target at rest in one array of face slots, eight to a row, and poses them by
 * turning ranges of rows. PoseArm runs the whole path: build, joint turns, sensing, view turns,
 * projection, sorting. The control reads the points sensed on the way and writes the joint angles
 * that the next pose uses. InitArmGraphics supplies the row and side counts that size the array.
 */
#include "FloatArmTrk.h"

#include <cmath>
#include <numbers>

#include "Rounding.h"

namespace zolkin {

namespace {
constexpr double kPi = std::numbers::pi;
// Two rows more than the arm's 18: row 18 holds the target, and the joint turns, which end before
// row 17, leave it alone.
constexpr int kRows = 20, kSides = 8;
}  // namespace

// The row index fixes the face slots (row * 8 + side), and JointChain, ThumbOffset's rows and
// PoseArm refer to rows by number, so inserting a row means renumbering them all.
const std::array<ArmRow, kArmRowCount> ArmRows{{
    {0, 25, 22, 1},    // shoulder
    {60, 23, 20, 1},   // upper arm
    {100, 19, 17, 1},  // upper arm
    {120, 22, 15, 1},  // elbow
    {140, 23, 16, 1},  // forearm
    {150, 21, 15, 1},  // forearm
    {170, 19, 15, 1},  // forearm
    {200, 15, 12, 1},  // forearm
    {220, 14, 10, 1},  // forearm
    {240, 16, 10, 5},  // wrist, joined to the knuckles (row 14): the palm
    {240, 8, 10, 1},   // thumb base
    {255, 8, 10, 1},   // thumb
    {270, 9, 8, 1},    // thumb
    {285, 5, 6, 0},    // thumb tip
    {275, 25, 6, 1},   // knuckles
    {300, 22, 7, 1},   // fingers
    {315, 20, 5, 1},   // fingers
    {325, 15, 5, 0},   // fingertips
}};

// Ordered from the shoulder outwards, which PoseArm relies on when it walks the table backwards.
// EndRow 17 is enough for the hand because row 17 owns no faces; its points belong to the faces of
// row 16.
const std::array<JointRec, kJointCount> JointChain{{
    {"shoulder yaw", 0, 17, 'y', 0, 0, 0, 0, 1},
    {"shoulder pitch", 0, 17, 'z', 0, 0, 0, 0, 1},
    {"shoulder roll", 0, 17, 'x', 0, 0, 0, -kPi / 2, 1},
    {"elbow pitch", 3, 17, 'y', 120, 0, 0, 0, 1},
    {"forearm roll", 9, 17, 'x', 240, 0, 0, kPi / 2, 1},
    {"wrist pitch", 9, 17, 'y', 240, 0, 0, 0, 1},
    {"wrist yaw", 9, 17, 'z', 240, 0, 0, 0, 1},
    {"thumb roll", 10, 13, 'x', 240, 15, 0, 0.2, -1},
    {"thumb base", 10, 13, 'y', 240, 0, 0, -0.5, -1},
    {"thumb middle", 11, 13, 'y', 255, 0, 0, 0.2, -1},
    {"thumb tip", 12, 13, 'y', 270, 0, 0, 0.1, -1},
    {"finger base", 14, 17, 'y', 275, 0, 0, 0, -1},
    {"finger middle", 15, 17, 'y', 300, 0, 0, 0, -1},
    {"finger tip", 16, 17, 'y', 315, 0, 0, 0, -1},
}};

void InitArmGraphics(ArmModel& Arm, double Scale) {
    FloatGraphics3D& g = Arm.Graphics;
    g.DrawScale = Scale;
    g.ViewDistance = kArmViewDistance;
    g.SideCount = kSides;
    g.RowCount = kRows;
    // Works out to (0.5, 0.71, 0.5), a vector of length 1, as ShadeFactor needs to keep its factor
    // at or below 1.
    g.LightVector = {std::cos(kPi / 4) * std::cos(-kPi / 4), std::sin(kPi / 4),
                     -std::cos(kPi / 4) * std::sin(-kPi / 4)};
    Arm.ArmColor = shell::Rgb(250, 200, 150);
}

Point3 ArmPoint(int r, int k) {
    // The side angles are 2*pi*k/7 rounded to whole radians (0 1 2 3 4 4 5 6 7):
    // side 4 has no width and side 7 overlaps side 0. That is the arm's shape.
    const double theta = shell::RoundHalfEven(2 * kPi * k / (kSides - 1));
    const ArmRow& row = ArmRows[r];
    Point3 p;
    p.X = row.Axial;
    // Row 13 is included although it owns no faces, because the faces of row 12 end on it.
    p.Y = row.HalfY * std::sin(theta) + ((r >= 10 && r <= 13) ? ThumbOffset : 0);
    p.Z = row.HalfZ * std::cos(theta);
    return p;
}

namespace {

VertexRec Vertex(const Point3& p) {
    return {p.X, p.Y, p.Z, 0, 0};
}

Point3 Mid(const VertexRec& a, const VertexRec& b) {
    return {(a.X + b.X) / 2, (a.Y + b.Y) / 2, (a.Z + b.Z) / 2};
}
// Averages the projected corners, so it is valid only after ProjectFaces has filled SX and SY.
Point3 ScreenMid(const VertexRec& a, const VertexRec& b) {
    return {(a.SX + b.SX) / 2, (a.SY + b.SY) / 2, 0};
}

}  // namespace

void BuildArmFaces(ArmModel& Arm) {
    FloatGraphics3D& g = Arm.Graphics;
    g.FaceCount = g.RowCount * g.SideCount;
    g.VertsPerFace = 4;
    Arm.ArmFaces.resize(g.FaceCount);
    // Starting again from the rest shape each frame keeps the rotations from adding up.
    for (FaceRec& face : Arm.ArmFaces) face.Vertices.clear();
    for (int i = 0; i < kArmRowCount; ++i) {
        const int link = ArmRows[i].Link;
        if (link == 0) continue;
        for (int s = 0; s < kSides; ++s) {
            FaceRec& face = Arm.ArmFaces[i * kSides + s];
            face.BaseColor = Arm.ArmColor;
            face.ShadedColor = Arm.ArmColor;
            // Corner order is near end, far end, far end of the next side, near end of the next
            // side. PoseArm picks its points by these numbers, and the order also sets the
            // direction of the normal used for shading.
            face.Vertices = {Vertex(ArmPoint(i, s)), Vertex(ArmPoint(i + link, s)),
                             Vertex(ArmPoint(i + link, s + 1)), Vertex(ArmPoint(i, s + 1))};
        }
    }
}

// Has to follow BuildArmFaces, which sizes the slots and empties them. The prism has three side
// faces, with corners at 30, 150 and 270 degrees, 40 units from the centre, and runs 20 units
// along X from TargetPoint.
void BuildTarget(ArmModel& Arm) {
    const double tx = Arm.TargetX, ty = Arm.TargetY, tz = Arm.TargetZ;
    Arm.TargetPoint = {tz, ty, tx};
    for (int i = 0; i < 3; ++i) {
        const double a = i * 2 * kPi / 3 + kPi / 6;
        const double b = a + 2 * kPi / 3;
        FaceRec& face = Arm.ArmFaces[kTargetFirstSlot + i];
        face.BaseColor = Arm.TargetColor;
        face.ShadedColor = Arm.TargetColor;
        const double ya = ty + 40 * std::sin(a), za = tx + 40 * std::cos(a);
        const double yb = ty + 40 * std::sin(b), zb = tx + 40 * std::cos(b);
        face.Vertices = {{tz, ya, za, 0, 0},
                         {tz + 20, ya, za, 0, 0},
                         {tz + 20, yb, zb, 0, 0},
                         {tz, yb, zb, 0, 0}};
    }
}

namespace {

// For the thumb base an angle of 0.3 gives a turn of -0.5 - 0.3 = -0.8 rad.
void TurnJoint(ArmModel& Arm, int k) {
    const JointRec& j = JointChain[k];
    Arm.Graphics.RotateFaces(Arm.ArmFaces, j.Axis, j.FirstRow,
                             j.Offset + j.Sign * Arm.JointAngle[k], j.EndRow, j.PivotX, j.PivotY,
                             j.PivotZ, false);
}

const VertexRec& V(const ArmModel& Arm, int r, int s, int n) {
    return Arm.ArmFaces[r * kSides + s].Vertices[n];
}

}  // namespace

void PoseArm(ArmModel& Arm) {
    BuildArmFaces(Arm);
    BuildTarget(Arm);
    // From the hand towards the shoulder: each rotation turns the rows beyond
    // its joint about pivots still in their rest places. The faces are shaded
    // once, after the last rotation (shades depend only on the final geometry).
    for (int k = 13; k >= 7; --k) TurnJoint(Arm, k);
    Arm.Graphics.RotateFaces(Arm.ArmFaces, 'z', 10, 0.2, 13, 240, 0, 0, false);  // fixed thumb turn
    for (int k = 6; k >= 0; --k) TurnJoint(Arm, k);

    // The points are taken after the joint turns and before the view turns; otherwise moving the
    // view would change what the control senses. WristA lies at the palm's near end and WristB at
    // its far end, so their difference gives JointReferences the hand's direction.
    Arm.WristA = Mid(V(Arm, 9, 0, 0), V(Arm, 9, 4, 0));
    Arm.WristB = Mid(V(Arm, 9, 0, 1), V(Arm, 9, 4, 1));
    Arm.WristC = Mid(V(Arm, 9, 0, 0), V(Arm, 9, 2, 0));
    Arm.WristD = Mid(V(Arm, 9, 0, 0), V(Arm, 9, 6, 0));
    // Pairs a near corner with a far one of the last finger row: at rest X is (315 + 325) / 2 =
    // 320.
    Arm.HandPoint = Mid(V(Arm, 16, 0, 0), V(Arm, 16, 4, 2));
    Arm.ShoulderPoint = Mid(V(Arm, 0, 0, 0), V(Arm, 0, 4, 0));

    // The view turns take in all rows, target included. Only the second one shades, which leaves
    // the light fixed relative to the viewer.
    Arm.Graphics.RotateFaces(Arm.ArmFaces, 'y', 0, Arm.ViewYaw, kRows, 0, 0, 0, false);
    Arm.Graphics.RotateFaces(Arm.ArmFaces, 'x', 0, Arm.ViewPitch, kRows, 0, 0, 0, true);

    Arm.Graphics.ProjectFaces(Arm.ArmFaces, kProjectOffsetX, kProjectOffsetY, kProjectOffsetZ);
    Arm.ScreenWristA = ScreenMid(V(Arm, 9, 0, 0), V(Arm, 9, 4, 0));
    Arm.ScreenWristB = ScreenMid(V(Arm, 9, 0, 1), V(Arm, 9, 4, 1));
    Arm.ScreenWristC = ScreenMid(V(Arm, 9, 0, 0), V(Arm, 9, 2, 0));
    Arm.ScreenWristD = ScreenMid(V(Arm, 9, 0, 0), V(Arm, 9, 6, 0));
    Arm.Graphics.SortFaces(Arm.ArmFaces);
}

}  // namespace zolkin
