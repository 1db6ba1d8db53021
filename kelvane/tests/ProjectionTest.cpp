// The view's rotation and perspective: the cube's corners in the reset view,
// the size offset, points at or behind the eye, and values too large for a
// pixel.
#include <gtest/gtest.h>

#include <limits>

#include "Projection.h"

using namespace kelvane;

namespace {

View3D ResetView(int side) {
    View3D v;
    v.SetRotateX(20);
    v.SetRotateY(20);
    v.SetRotateZ(0);
    v.CX = side / 2;
    v.CY = side / 2;
    return v;
}

}  // namespace

TEST(Project3D, CubeCornersInTheResetView) {
    const View3D v = ResetView(400);
    const struct {
        double x, y, z;
        int X, Y;
    } cases[] = {{225, 225, 225, 322, 63}, {-225, -225, -225, 65, 351}, {0, 0, 0, 200, 200}};
    for (const auto& c : cases) {
        const ProjectedPoint p = Project3D(v, c.x, c.y, c.z);
        EXPECT_TRUE(p.Drawable);
        EXPECT_EQ(p.X, c.X) << c.x;
        EXPECT_EQ(p.Y, c.Y) << c.x;
    }
}

TEST(Project3D, SizeOffsetShrinksTheCubeToAboutAnEleventh) {
    View3D v = ResetView(400);
    const ProjectedPoint near = Project3D(v, 225, 225, 225);
    v.SizeOffset = 10000;
    const ProjectedPoint far = Project3D(v, 225, 225, 225);
    EXPECT_NEAR(double(far.X - 200) / (near.X - 200), 1.0 / 11, 0.01);
    EXPECT_NEAR(double(200 - far.Y) / (200 - near.Y), 1.0 / 11, 0.01);
}

TEST(Project3D, PointsAtOrBehindTheEyeAndHugeValues) {
    View3D v;  // no rotation, so z3 = z
    v.CX = v.CY = 200;
    ProjectedPoint p = Project3D(v, 50, 50, -1000);  // z3 = -EyeDistance exactly
    EXPECT_TRUE(p.Drawable);
    EXPECT_EQ(p.X, 0);
    EXPECT_EQ(p.Y, 0);
    v.SizeOffset = -500;
    EXPECT_FALSE(Project3D(v, 10, 10, -500).Drawable);  // q = 0
    EXPECT_FALSE(Project3D(v, 10, 10, -800).Drawable);  // q < 0
    v.SizeOffset = 0;
    p = Project3D(v, 1e300, -1e300, 0);  // clamped, then halved
    EXPECT_EQ(p.X, 200 + 500000);
    EXPECT_EQ(p.Y, 200 + 500000);
    p = Project3D(v, 250, 0, -999.9999);  // divisor near zero
    EXPECT_EQ(p.X, 200 + 500000);
    EXPECT_FALSE(Project3D(v, std::numeric_limits<double>::quiet_NaN(), 0, 0).Drawable);
}
