// The floating-point 3-D arithmetic: rotation about pivots, projection with
// its depth guard, shading figures, the partition sort and empty slots.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "FloatGraphics3D.h"

using namespace zolkin;

namespace {

constexpr double kPi = std::numbers::pi;
constexpr shell::TColor kBase = shell::Rgb(250, 200, 150);

struct Vec {
    double X, Y, Z;
};
Vec Cross(Vec a, Vec b) {
    return {a.Y * b.Z - b.Y * a.Z, a.Z * b.X - b.Z * a.X, a.X * b.Y - b.X * a.Y};
}

FaceRec Face(std::initializer_list<Vec> points, shell::TColor colour = kBase) {
    FaceRec f;
    f.BaseColor = colour;
    for (const Vec& p : points) f.Vertices.push_back({p.X, p.Y, p.Z, 0, 0});
    return f;
}

// A unit-ish parallelogram at `origin` whose normal (a x b of its first two
// edges) points along n.
FaceRec FaceWithNormal(Vec n, Vec origin = {0, 0, 0}) {
    Vec u = std::fabs(n.X) < 0.9 ? Cross(n, {1, 0, 0}) : Cross(n, {0, 1, 0});
    const Vec b = Cross(n, u);
    auto at = [&](double s, double t) {
        return Vec{origin.X + s * u.X + t * b.X, origin.Y + s * u.Y + t * b.Y,
                   origin.Z + s * u.Z + t * b.Z};
    };
    return Face({at(0, 0), at(1, 0), at(1, 1), at(0, 1)});
}

// A graphics unit with one row per face (one side per row) for small lists.
FloatGraphics3D SmallUnit(int faces) {
    FloatGraphics3D g;
    g.SideCount = 1;
    g.RowCount = static_cast<std::uint16_t>(faces);
    g.FaceCount = static_cast<std::uint16_t>(faces);
    g.DrawScale = 1.0;
    return g;
}

}  // namespace

TEST(FloatGraphics3D, ShadingFiguresFromTheLightDirection) {
    FloatGraphics3D g;
    const Vec L{g.LightVector[0], g.LightVector[1], g.LightVector[2]};
    EXPECT_NEAR(L.X * L.X + L.Y * L.Y + L.Z * L.Z, 1.0, 1e-15);
    const struct {
        const char* what;
        FaceRec face;
        shell::TColor shaded;
    } cases[] = {
        {"normal square to the light: f = 0.4", FaceWithNormal(Cross(L, {0, 0, 1})),
         shell::Rgb(100, 80, 60)},
        {"normal along the light: floor 0.25, halves to even", FaceWithNormal(L),
         shell::Rgb(62, 50, 38)},
        {"normal against the light: full colour", FaceWithNormal({-L.X, -L.Y, -L.Z}), kBase},
        {"two coincident pairs: zero normal, full colour",
         Face({{1, 1, 1}, {1, 1, 1}, {5, 2, 3}, {5, 2, 3}}), kBase},
        {"all four coincident: floor", Face({{1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}}),
         shell::Rgb(62, 50, 38)},
    };
    for (const auto& c : cases) {
        FaceArrayType faces{c.face};
        g.ShadeFaces(faces);
        EXPECT_EQ(faces[0].ShadedColor, c.shaded) << c.what;
    }
}

TEST(FloatGraphics3D, RotationAboutEachAxisThroughAPivot) {
    FloatGraphics3D g = SmallUnit(1);
    const struct {
        char axis;
        Vec expected;
    } cases[] = {
        // Vertex (3, 2, 1) about pivot (1, 1, 1) by a quarter turn: d = (2, 1, 0).
        {'x', {3, 1, 0}},   // nY = s*dZ = 0, nZ = -s*dY = -1
        {'y', {1, 2, -1}},  // nX = s*dZ = 0, nZ = -s*dX = -2
        {'z', {2, -1, 1}},  // nX = s*dY = 1, nY = -s*dX = -2
        {'w', {3, 2, 1}},   // not an axis: unchanged
    };
    for (const auto& c : cases) {
        FaceArrayType faces{Face({{3, 2, 1}, {3, 2, 1}, {3, 2, 1}, {3, 2, 1}})};
        g.RotateFaces(faces, c.axis, 0, kPi / 2, 1, 1, 1, 1);
        const VertexRec& v = faces[0].Vertices[0];
        EXPECT_NEAR(v.X, c.expected.X, 1e-12) << c.axis;
        EXPECT_NEAR(v.Y, c.expected.Y, 1e-12) << c.axis;
        EXPECT_NEAR(v.Z, c.expected.Z, 1e-12) << c.axis;
    }
}

TEST(FloatGraphics3D, RotationThatChangesNothing) {
    FloatGraphics3D g = SmallUnit(2);
    const FaceArrayType start{Face({{3.3, -2, 7}, {4, 5, 6}, {-1, 0.5, 2}, {9, 9, 9}}),
                              Face({{1, 2, 3}, {2, 3, 4}, {3, 4, 6}, {0, 0, 1}})};
    // An empty row range changes nothing at all, exactly.
    for (int end : {0, -1}) {
        FaceArrayType faces = start;
        g.RotateFaces(faces, 'z', 0, 1.0, end, 5, 5, 5);
        for (int f = 0; f < 2; ++f)
            for (int k = 0; k < 4; ++k) {
                EXPECT_EQ(faces[f].Vertices[k].X, start[f].Vertices[k].X);
                EXPECT_EQ(faces[f].Vertices[k].Z, start[f].Vertices[k].Z);
            }
    }
    // Angle 0 about a pivot off the origin: pivot + (vertex - pivot) is the
    // vertex again only to rounding.
    for (char axis : {'x', 'y', 'z'}) {
        FaceArrayType faces = start;
        g.RotateFaces(faces, axis, 0, 0.0, 2, 123.4, -56.7, 8.9);
        for (int f = 0; f < 2; ++f)
            for (int k = 0; k < 4; ++k) {
                EXPECT_NEAR(faces[f].Vertices[k].X, start[f].Vertices[k].X, 1e-12);
                EXPECT_NEAR(faces[f].Vertices[k].Y, start[f].Vertices[k].Y, 1e-12);
                EXPECT_NEAR(faces[f].Vertices[k].Z, start[f].Vertices[k].Z, 1e-12);
            }
    }
    // Only the rows asked for turn.
    FaceArrayType faces = start;
    g.RotateFaces(faces, 'y', 1, kPi, 2, 0, 0, 0);
    EXPECT_EQ(faces[0].Vertices[0].X, 3.3);
    EXPECT_NEAR(faces[1].Vertices[0].X, -1, 1e-12);
}

TEST(FloatGraphics3D, ProjectionScalesAndShrinksOnlyTheOffsetsWithDepth) {
    FloatGraphics3D g = SmallUnit(1);
    const struct {
        double scale;
        Vec v;
        int ox, oy, oz;
        double sx, sy;
    } cases[] = {
        {1.5, {0, 0, 0}, -250, 0, 800, -188, 0},       // round(-187.5) = -188 (even)
        {3.0, {0, 0, 0}, -250, 0, 800, -188, 0},       // the origin ignores the scale
        {2.0, {10, -20, 0}, -250, 0, 800, -168, -40},  // 20 - 187.5 = -167.5 -> -168
        {1.0, {0, 0, -2400}, 1, 1, 0, 2400, 2400},     // SZ -2400 moved to -2399
        {1.0, {7, 0, -2399.6}, 1, 0, 0, 2407, 0},      // SZ rounds to -2400 as well
        {1.0, {0, 0, 2400}, 100, -100, 0, 50, -50},    // twice as deep, half the shift
    };
    for (const auto& c : cases) {
        g.DrawScale = c.scale;
        FaceArrayType faces{Face({c.v, c.v, c.v, c.v})};
        g.ProjectFaces(faces, c.ox, c.oy, c.oz);
        EXPECT_EQ(faces[0].Vertices[0].SX, c.sx) << c.v.X << " " << c.v.Z;
        EXPECT_EQ(faces[0].Vertices[0].SY, c.sy) << c.v.X << " " << c.v.Z;
        EXPECT_TRUE(std::isfinite(faces[0].Vertices[3].SX));
    }
}

TEST(FloatGraphics3D, SortPutsFarFacesFirstAndLeavesEqualDepthsAsThePartitionDoes) {
    FloatGraphics3D g = SmallUnit(6);
    auto flat = [](double z) { return Face({{0, 0, z}, {1, 0, z}, {1, 1, z}, {0, 1, z}}); };
    FaceArrayType faces{flat(5), flat(-3), flat(40), flat(12), flat(-3.5), flat(7)};
    g.SortFaces(faces);
    ASSERT_EQ(g.OrderList.size(), 6u);
    ASSERT_EQ(g.DepthList.size(), 6u);
    const std::vector<std::int16_t> expected{2, 3, 5, 0, 1, 4};
    EXPECT_EQ(g.OrderList, expected);

    // Two faces of equal depth: the first pass swaps the ends, so they come
    // out in the opposite order to their slots.
    FloatGraphics3D two = SmallUnit(2);
    FaceArrayType pair{flat(9), flat(9)};
    two.SortFaces(pair);
    const std::vector<std::int16_t> swapped{1, 0};
    EXPECT_EQ(two.OrderList, swapped);
}

TEST(FloatGraphics3D, EmptySlotsAreSkippedEverywhere) {
    FloatGraphics3D g = SmallUnit(3);
    const FaceRec lit = FaceWithNormal({0.3, -0.2, -1}, {0, 0, 5});
    FaceArrayType alone{lit};
    g.ShadeFaces(alone);

    FaceArrayType faces(3);
    faces[1] = lit;
    g.RotateFaces(faces, 'x', 0, 0.0, 3, 0, 0, 0);
    EXPECT_TRUE(faces[0].Empty());
    EXPECT_TRUE(faces[2].Empty());
    EXPECT_EQ(faces[1].ShadedColor, alone[0].ShadedColor);
    g.ProjectFaces(faces, 0, 0, 0);
    g.SortFaces(faces);
    EXPECT_EQ(g.OrderList, std::vector<std::int16_t>{1});
}
