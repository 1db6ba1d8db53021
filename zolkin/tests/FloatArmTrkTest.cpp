// The arm model: the faces built from the cross-sections, the target prism,
// the rest pose and its measured points, and where the shoulder lands.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "FloatArmTrk.h"

using namespace zolkin;

namespace {

constexpr double kPi = std::numbers::pi;

Point3 Mid(const Point3& a, const Point3& b) {
    return {(a.X + b.X) / 2, (a.Y + b.Y) / 2, (a.Z + b.Z) / 2};
}

// A tolerance of 0 asks for exact equality, which suits corners that are built and not yet turned;
// posed corners carry rounding and need a small tolerance.
void ExpectNear(const Point3& got, const Point3& want, double tol, const char* what) {
    EXPECT_NEAR(got.X, want.X, tol) << what;
    EXPECT_NEAR(got.Y, want.Y, tol) << what;
    EXPECT_NEAR(got.Z, want.Z, tol) << what;
}

// Slots run row by row with eight sides each, so row 18, side 2 is slot 146. The face must be
// filled, since an empty one has no corner to index. Corner 0 lies on the face's own
// cross-section, corner 1 on the one it joins, and corner 2 beside corner 1 at the next side
// angle.
Point3 At(const ArmModel& arm, int r, int s, int n) {
    const VertexRec& v = arm.ArmFaces[r * 8 + s].Vertices[n];
    return {v.X, v.Y, v.Z};
}

// The joint angles keep their defaults and the pitch is zeroed, so `view` is the only turn of the
// view. The faces still have to be built or posed by the caller.
ArmModel RestArm(double view = 0) {
    ArmModel arm;
    InitArmGraphics(arm, 1.5);
    arm.ViewYaw = view;
    arm.ViewPitch = 0;
    return arm;
}

}  // namespace

TEST(FloatArmTrk, SideAnglesAreWholeRadians) {
    // Corners 4 and 5 share the angle 4, which leaves side 4 without width. The last corner, at 7
    // radians, passes the full circle by about 0.72, so the ring overlaps its start instead of
    // closing on it.
    const double theta[] = {0, 1, 2, 3, 4, 4, 5, 6, 7};
    for (int k = 0; k <= 8; ++k) {
        const Point3 p = ArmPoint(2, k);
        EXPECT_EQ(p.X, 100);
        EXPECT_DOUBLE_EQ(p.Y, 19 * std::sin(theta[k])) << k;
        EXPECT_DOUBLE_EQ(p.Z, 17 * std::cos(theta[k])) << k;
    }
    // The thumb stands 16 to the side.
    EXPECT_DOUBLE_EQ(ArmPoint(11, 0).Y, 16);
    EXPECT_DOUBLE_EQ(ArmPoint(13, 2).Y, 5 * std::sin(2.0) + 16);
    EXPECT_DOUBLE_EQ(ArmPoint(14, 0).Y, 0);
}

TEST(FloatArmTrk, FaceSlotsFollowTheRows) {
    ArmModel arm = RestArm();
    PoseArm(arm);
    ASSERT_EQ(arm.ArmFaces.size(), 160u);
    int filled = 0;
    for (int slot = 0; slot < 160; ++slot) {
        const int row = slot / 8;
        // Rows 13, 17 and 19 stay empty, and row 18 holds just the target in its first three
        // slots. That leaves 16 full rows, 128 faces, and 131 with the target.
        const bool arm_row = row <= 12 || (row >= 14 && row <= 16);
        const bool target = slot >= 144 && slot <= 146;
        EXPECT_EQ(!arm.ArmFaces[slot].Empty(), arm_row || target) << slot;
        filled += !arm.ArmFaces[slot].Empty();
        if (!arm.ArmFaces[slot].Empty()) {
            EXPECT_EQ(arm.ArmFaces[slot].Vertices.size(), 4u);
        }
    }
    EXPECT_EQ(filled, 16 * 8 + 3);
    // Row 9 joins the knuckles (row 14): the palm.
    ArmModel rest = RestArm();
    // Built without posing, so the corners must equal the cross-section points exactly.
    BuildArmFaces(rest);
    ExpectNear(At(rest, 9, 3, 1), ArmPoint(14, 3), 0, "palm");
    ExpectNear(At(rest, 9, 3, 2), ArmPoint(14, 4), 0, "palm");
    ExpectNear(At(rest, 16, 7, 2), ArmPoint(17, 8), 0, "fingertips");
    EXPECT_EQ(rest.ArmFaces[5].BaseColor, shell::Rgb(250, 200, 150));
}

TEST(FloatArmTrk, TargetIsAnOpenPrismOfThreeFaces) {
    ArmModel arm = RestArm();
    arm.TargetX = 30;
    arm.TargetY = -40;
    arm.TargetZ = 210;
    BuildArmFaces(arm);
    BuildTarget(arm);
    // The model holds the target with its axes swapped: TargetZ becomes X and TargetX becomes Z.
    ExpectNear(arm.TargetPoint, {210, -40, 30}, 0, "target point");
    for (int i = 0; i < 3; ++i) {
        const FaceRec& f = arm.ArmFaces[144 + i];
        EXPECT_EQ(f.BaseColor, shell::clLime);
        // The corners stand at 30, 150 and 270 degrees on a circle of radius 40. For the first, Y
        // is -40 + 20 = -20 and Z about 30 + 34.6 = 64.6.
        const double a = i * 2 * kPi / 3 + kPi / 6;
        ExpectNear(At(arm, 18, i, 0), {210, -40 + 40 * std::sin(a), 30 + 40 * std::cos(a)}, 1e-12,
                   "first corner");
        ExpectNear(At(arm, 18, i, 1), {230, -40 + 40 * std::sin(a), 30 + 40 * std::cos(a)}, 1e-12,
                   "second corner");
        // Each face ends where the next begins: the three close around the axis.
        ExpectNear(At(arm, 18, i, 2),
                   Point3{230, At(arm, 18, (i + 1) % 3, 0).Y, At(arm, 18, (i + 1) % 3, 0).Z}, 1e-12,
                   "shared edge");
    }
    EXPECT_TRUE(arm.ArmFaces[147].Empty());
}

TEST(FloatArmTrk, RestPoseKeepsTheHandAndTurnsTheUpperArm) {
    ArmModel arm = RestArm();
    PoseArm(arm);
    // The shoulder and forearm rolls cancel on the hand (rows 9-16).
    ExpectNear(At(arm, 16, 0, 0), ArmPoint(16, 0), 1e-9, "hand");
    ExpectNear(At(arm, 14, 2, 1), ArmPoint(15, 2), 1e-9, "fingers");
    // The upper arm is turned a quarter turn about X: (60, 0, 20) -> (60, -20, 0).
    ExpectNear(At(arm, 1, 0, 0), {60, -20, 0}, 1e-9, "upper arm");
    // The measured points.
    ExpectNear(arm.HandPoint, Mid(ArmPoint(16, 0), ArmPoint(17, 5)), 1e-9, "hand point");
    ExpectNear(arm.WristA, Mid(ArmPoint(9, 0), ArmPoint(9, 4)), 1e-9, "wrist A");
    ExpectNear(arm.WristB, Mid(ArmPoint(14, 0), ArmPoint(14, 4)), 1e-9, "wrist B");
    ExpectNear(arm.WristD, Mid(ArmPoint(9, 0), ArmPoint(9, 6)), 1e-9, "wrist D");
    // The shoulder ring is turned with the upper arm.
    const Point3 s = Mid(ArmPoint(0, 0), ArmPoint(0, 4));
    // The quarter turn takes (Y, Z) to (-Z, Y), as it does for the upper arm's corner above.
    ExpectNear(arm.ShoulderPoint, {0, -s.Z, s.Y}, 1e-9, "shoulder point");
    // The thumb is bent by its fixed angles: it no longer lies at its rest place.
    const Point3 thumb = At(arm, 12, 0, 1), restThumb = ArmPoint(13, 0);
    EXPECT_GT(std::hypot(thumb.X - restThumb.X, thumb.Y - restThumb.Y, thumb.Z - restThumb.Z), 5);
}

// Bending the elbow alone must leave Z unchanged. At 0.5 radians an arm of 200 rises by about 96
// and draws back by about 200 * (1 - cos 0.5) = 24, hence the bound of 10 on X. The wide tolerance
// on Y allows for a hand point off the forearm's axis.
TEST(FloatArmTrk, ElbowBendsTheForearmWithinTheVerticalPlane) {
    ArmModel rest = RestArm(), bent = RestArm();
    PoseArm(rest);
    bent.JointAngle[3] = 0.5;
    PoseArm(bent);
    EXPECT_NEAR(bent.HandPoint.Z, rest.HandPoint.Z, 1e-9);
    // The hand rises by about (320 - 120) * sin 0.5.
    EXPECT_NEAR(bent.HandPoint.Y - rest.HandPoint.Y, 200 * std::sin(0.5), 10);
    EXPECT_LT(bent.HandPoint.X, rest.HandPoint.X - 10);
}

// Both ends of side 4 are coincident pairs of corners, so its normal is zero and the shading gives
// the full base colour however the arm is turned. Side 1 has width and serves as the contrast.
TEST(FloatArmTrk, SideFourHasNoWidthAndShowsTheFullColour) {
    for (double view : {0.0, -kPi / 4, 1.0}) {
        ArmModel arm = RestArm(view);
        arm.JointAngle[3] = 0.7;
        PoseArm(arm);
        for (int row : {0, 3, 8, 9, 11, 15}) {
            EXPECT_EQ(arm.ArmFaces[row * 8 + 4].ShadedColor, arm.ArmColor) << row << " " << view;
            EXPECT_NE(arm.ArmFaces[row * 8 + 1].ShadedColor, arm.ArmColor) << row << " " << view;
        }
    }
}

// The scale acts on the point and not on the projection offsets, so a pivot at the origin lands in
// the same place at every scale. For example, an offset of -250 at depth 800 shrinks to -250 *
// 2400 / 3200 = -187.5, which rounds to the even -188.
TEST(FloatArmTrk, ShoulderPivotProjects188PixelsLeftOfTheCentreAtEveryScale) {
    for (double scale : {0.4, 1.5, 2.6934, 5.0})
        for (double yaw : {-kPi / 4, 0.0, kPi})
            for (double pitch : {0.0, -kPi / 2, 0.3}) {
                ArmModel arm = RestArm();
                // Repeats the set-up to replace the scale of 1.5 that RestArm chose.
                InitArmGraphics(arm, scale);
                arm.ViewYaw = yaw;
                arm.ViewPitch = pitch;
                PoseArm(arm);
                // A corner at the pivot, turned by the view as the arm is.
                FaceArrayType pivot(1);
                pivot[0].Vertices.assign(4, VertexRec{});
                // A copy, so that the arm's own unit keeps its eight sides. With one side per row,
                // row 0 is exactly the single face in `pivot`.
                FloatGraphics3D g = arm.Graphics;
                g.SideCount = 1;
                g.RotateFaces(pivot, 'y', 0, yaw, 1, 0, 0, 0);
                g.RotateFaces(pivot, 'x', 0, pitch, 1, 0, 0, 0);
                g.ProjectFaces(pivot, kProjectOffsetX, kProjectOffsetY, kProjectOffsetZ);
                EXPECT_EQ(pivot[0].Vertices[0].SX, -188) << scale;
                EXPECT_EQ(pivot[0].Vertices[0].SY, 0) << scale;
            }
}

TEST(FloatArmTrk, PosedFacesAreSortedFarToNearForDrawing) {
    for (double view : {0.0, -kPi / 4, 2.0}) {
        ArmModel arm = RestArm(view);
        arm.JointAngle[3] = 1.1;
        PoseArm(arm);
        const ListType& order = arm.Graphics.OrderList;
        // Only filled slots are listed: 128 arm faces and the three of the target.
        ASSERT_EQ(order.size(), 16u * 8 + 3) << view;
        // Depth is the mean Z of the four corners, worked out afresh from the posed faces instead
        // of read from the sorter's own list.
        auto depth = [&](int slot) {
            double z = 0;
            for (const VertexRec& v : arm.ArmFaces[slot].Vertices) z += v.Z;
            return z / 4;
        };
        // Comparing neighbours is enough to prove the whole order. Equal depths are allowed,
        // because the sort does not promise which of two such faces comes first.
        for (std::size_t i = 1; i < order.size(); ++i)
            EXPECT_GE(depth(order[i - 1]), depth(order[i])) << view << " at " << i;
    }
}
