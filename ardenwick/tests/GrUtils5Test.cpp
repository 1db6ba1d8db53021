// The integer 3-D pipeline: angle folding, the trig tables, the sphere and its
// rotation, shading of ordinary, pole and degenerate faces, the projection at
// the viewer's depth and the depth sort.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numeric>

#include "GrUtils5.h"

using namespace ardenwick;

namespace {

std::unique_ptr<GrUtils5> MakeUnit(int radius = 100) {
    auto g = std::make_unique<GrUtils5>();
    g->SetUpForTheObject();
    g->RadiusX = g->RadiusY = g->RadiusZ = static_cast<std::int16_t>(radius);
    g->ObjectColor = 0x0000FF;  // red
    return g;
}

double Length(const VertexRec& v) {
    return std::sqrt(double(v.X) * v.X + double(v.Y) * v.Y + double(v.Z) * v.Z);
}

FaceRec Face(std::array<std::array<int, 3>, 4> corners, Colour32 colour = 0x0000FF) {
    FaceRec f;
    f.BaseColor = colour;
    for (const auto& c : corners)
        f.Vertices.push_back({static_cast<std::int16_t>(c[0]), static_cast<std::int16_t>(c[1]),
                              static_cast<std::int16_t>(c[2]), 0, 0});
    return f;
}

TEST(GrUtils5, NormalizeAngleFoldsIntoOneTurnKeepingTheTop) {
    const std::pair<int, int> cases[] = {{-1, 8191}, {8192, 8192},  {8193, 1},  {0, 0},
                                         {-8192, 0}, {-8193, 8191}, {16385, 1}, {4000, 4000}};
    for (auto [in, out] : cases) {
        int a = in;
        GrUtils5::NormalizeAngle(a);
        EXPECT_EQ(a, out) << in;
    }
}

TEST(GrUtils5, TrigTablesHoldSinglesOfTheExactAngles) {
    auto g = MakeUnit();
    EXPECT_EQ(g->SinTable[0], 0.0f);
    EXPECT_EQ(g->SinTable[2048], 1.0f);
    EXPECT_EQ(g->CosTable[4096], -1.0f);
    EXPECT_EQ(g->CosTable[8192], 1.0f);
    EXPECT_EQ(g->SinTable[1024], static_cast<float>(std::sqrt(0.5L)));
    EXPECT_LT(std::abs(g->SinTable[4096]), 1e-6f);
}

TEST(GrUtils5, SphereLiesOnItsRadiusAndShrinksByTheRotateScale) {
    auto g = MakeUnit(200);
    FaceArrayType faces;
    g->MakeSphere(faces);
    ASSERT_EQ(g->FaceCount, 64);
    ASSERT_EQ(faces.size(), 64u);
    for (const FaceRec& f : faces) {
        ASSERT_EQ(f.Vertices.size(), 4u);
        for (const VertexRec& v : f.Vertices) EXPECT_NEAR(Length(v), 200, 0.9);
    }
    // Pole corners: the first band starts at (0, 0, R), the last ends at (0, 0, -R).
    const FaceRec& top = faces[0];
    const FaceRec& bottom = faces[7];
    for (int k : {0, 1}) {
        EXPECT_EQ(top.Vertices[k].X, 0);
        EXPECT_EQ(top.Vertices[k].Y, 0);
        EXPECT_EQ(top.Vertices[k].Z, 200);
    }
    for (int k : {2, 3}) {
        EXPECT_EQ(bottom.Vertices[k].X, 0);
        EXPECT_EQ(bottom.Vertices[k].Y, 0);
        EXPECT_EQ(bottom.Vertices[k].Z, -200);
    }
    EXPECT_EQ(faces[3 * 8 + 5].BaseAngleX, 3 * 1024);
    EXPECT_EQ(faces[3 * 8 + 5].BaseAngleY, 5 * 512);

    for (int angle : {0, 1000, -2000}) {
        FaceArrayType turned;
        g->MakeSphere(turned);
        g->RotateFaces(turned, 'x', angle, 0, 0, 0);
        for (const FaceRec& f : turned) {
            for (const VertexRec& v : f.Vertices) EXPECT_NEAR(Length(v), 140, 2.2) << angle;
        }
    }
    // A rotation by 0 keeps the directions: the pole stays on the z axis.
    FaceArrayType still;
    g->MakeSphere(still);
    g->RotateFaces(still, 'x', 0, 0, 0, 0);
    EXPECT_EQ(still[0].Vertices[0].Z, 140);
    EXPECT_EQ(still[0].Vertices[0].X, 0);
    EXPECT_EQ(still[0].AngleX, 0);
}

TEST(GrUtils5, RotationAboutXTurnsThePoleUpwards) {
    auto g = MakeUnit(100);
    FaceArrayType faces;
    g->MakeSphere(faces);
    g->RotateFaces(faces, 'x', 2048, 0, 0, 0);  // a quarter turn
    // y' = dy c + dz s with c = 0, s = 1: the pole at z = 100 goes to y = 100, x 0.7.
    EXPECT_EQ(faces[0].Vertices[0].Y, 70);
    EXPECT_EQ(faces[0].Vertices[0].Z, 0);
    EXPECT_EQ(faces[9].AngleX, faces[9].BaseAngleX + 2048);
}

TEST(GrUtils5, ShadingFromTheNormal) {
    auto g = MakeUnit();
    struct Case {
        const char* name;
        std::array<std::array<int, 3>, 4> corners;
        int red;
    };
    const double towards = 0.4 + 0.6 * std::sqrt(0.5);
    const Case cases[] = {
        // Normal (0, 0, 100) after the pole rule: a := C2 - C1, b := C3 - C2.
        {"pole face",
         {{{0, 0, 0}, {0, 0, 0}, {10, 0, 0}, {10, 10, 0}}},
         int(std::lround(towards * 255))},
        {"all corners equal", {{{5, 5, 5}, {5, 5, 5}, {5, 5, 5}, {5, 5, 5}}}, 255},
        {"normal along the light", {{{0, 0, 0}, {0, 1, 0}, {1, 1, 1}, {0, 0, 0}}}, 0},
        {"normal square to the light", {{{0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {0, 0, 0}}}, 102},
        {"normal against the light", {{{0, 0, 0}, {0, 1, 0}, {-1, 1, -1}, {0, 0, 0}}}, 255},
    };
    for (const Case& c : cases) {
        FaceArrayType faces{Face(c.corners, 0x00204080 | 0xFF)};
        g->ShadeFaces(faces);
        EXPECT_EQ(int(faces[0].ShadedColor & 0xFF), c.red) << c.name;
        EXPECT_EQ(faces[0].ShadedColor >> 24, 0u) << c.name;
    }
}

TEST(GrUtils5, ProjectionNeverDividesByZero) {
    auto g = MakeUnit();
    FaceArrayType faces{Face({{{1, -2, -1860}, {3, 4, 0}, {100, 50, 1860}, {-7, 0, -1859}}})};
    g->ProjectFaces(faces, 0, 0, 0);
    const auto& v = faces[0].Vertices;
    EXPECT_EQ(v[0].SX, 1860);  // depth -1860 moved to -1859: divisor 1
    EXPECT_EQ(v[0].SY, -3720);
    EXPECT_EQ(v[1].SX, 3);   // at depth 0 the point stays
    EXPECT_EQ(v[2].SX, 50);  // twice as far: half the size
    EXPECT_EQ(v[2].SY, 25);
    EXPECT_EQ(v[3].SX, -13020);
    // The offset is added before the division, so it shrinks with depth too.
    g->ProjectFaces(faces, 100, 0, 0);
    EXPECT_EQ(faces[0].Vertices[2].SX, 100);
}

TEST(GrUtils5, SortPutsTheFarthestFacesFirst) {
    auto g = MakeUnit();
    const int depths[] = {3, -5, 10, 0, 10, 7, -5, 2, -30, 1, 1, 400};
    FaceArrayType faces;
    for (int d : depths) faces.push_back(Face({{{0, 0, d}, {0, 0, d}, {0, 0, d}, {0, 0, d}}}));
    g->FaceCount = static_cast<std::int16_t>(faces.size());
    g->SortFaces(faces);
    ASSERT_EQ(g->OrderList.size(), faces.size());
    std::vector<int> order(g->OrderList.begin(), g->OrderList.end());
    std::vector<int> sortedIdx = order;
    std::sort(sortedIdx.begin(), sortedIdx.end());
    std::vector<int> all(faces.size());
    std::iota(all.begin(), all.end(), 0);
    EXPECT_EQ(sortedIdx, all);  // a permutation
    std::vector<int> got;
    for (int f : order) got.push_back(g->DepthList[f]);
    EXPECT_EQ(got, (std::vector<int>{400, 10, 10, 7, 3, 2, 1, 1, 0, -5, -5, -30}));
    // The depth is the 16-bit sum of the corners' Z divided with truncation.
    FaceArrayType odd{Face({{{0, 0, -3}, {0, 0, -3}, {0, 0, -3}, {0, 0, 2}}})};
    g->FaceCount = 1;
    g->SortFaces(odd);
    EXPECT_EQ(g->DepthList[0], -1);  // -7 div 4
}

}  // namespace
