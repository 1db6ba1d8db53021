// Filling the sorted faces into a picture: one solid polygon per face with
// its outline in the same colour, far faces first, empty slots never drawn.
#include <gtest/gtest.h>

#include <QImage>

#include "FaceRaster.h"
#include "FloatGraphics3D.h"
#include "TestSupport.h"

using namespace zolkin;

namespace {

struct Vec {
    double X, Y, Z;
};

FaceRec Face(std::initializer_list<Vec> points, shell::TColor colour) {
    FaceRec f;
    f.BaseColor = colour;
    for (const Vec& p : points) f.Vertices.push_back({p.X, p.Y, p.Z, 0, 0});
    return f;
}

// A square seen face on at depth z, from screen (x, y) to (x + size, y + size)
// in a 40 x 40 picture.
FaceRec Square(int x, int y, int size, double z, shell::TColor colour) {
    const double l = x - 20, r = l + size, t = 20 - y, b = t - size;
    return Face({{l, t, z}, {r, t, z}, {r, b, z}, {l, b, z}}, colour);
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

// Shades, projects, sorts and draws the faces into a grey 40 x 40 picture.
QImage Drawn(FloatGraphics3D& g, FaceArrayType& faces) {
    g.ShadeFaces(faces);
    g.ProjectFaces(faces, 0, 0, 0);
    g.SortFaces(faces);
    QImage picture(40, 40, QImage::Format_RGB32);
    ClearBitmap(shell::clGray, picture);
    DrawFaces(g, faces, picture);
    return picture;
}

int Count(const QImage& picture, const QRect& rect, shell::TColor colour) {
    return testsupport::CountPixels(picture, rect, shell::Q(colour).rgb());
}

}  // namespace

TEST(FaceRaster, FacesFillWithTheirOutlineInOneColour) {
    FloatGraphics3D g = SmallUnit(2);
    // A square from screen (10, 10) to (20, 20), and a face with two
    // coincident pairs of corners from (25, 30) to (35, 30).
    FaceArrayType faces{
        Face({{-10, 10, 0}, {0, 10, 0}, {0, 0, 0}, {-10, 0, 0}}, shell::Rgb(250, 200, 150)),
        Face({{5, -10, 1}, {5, -10, 1}, {15, -10, 1}, {15, -10, 1}}, shell::Rgb(10, 20, 30))};
    const QImage picture = Drawn(g, faces);
    const shell::TColor square = faces[0].ShadedColor;
    EXPECT_EQ(Count(picture, QRect(10, 10, 11, 11), square), 121);
    EXPECT_EQ(Count(picture, picture.rect(), square), 121);
    // The zero-area face is a one-pixel line in its full base colour.
    EXPECT_EQ(Count(picture, QRect(25, 30, 11, 1), shell::Rgb(10, 20, 30)), 11);
    EXPECT_EQ(Count(picture, picture.rect(), shell::Rgb(10, 20, 30)), 11);
    EXPECT_EQ(Count(picture, picture.rect(), shell::clGray), 1600 - 121 - 11);
}

TEST(FaceRaster, NearerFacesCoverFartherOnesWhateverTheirSlots) {
    // The near square comes first in the list; drawn in sorted order, it
    // still covers the far one where they overlap.
    const shell::TColor nearColour = shell::Rgb(200, 0, 0), farColour = shell::Rgb(0, 0, 200);
    FloatGraphics3D g = SmallUnit(2);
    FaceArrayType faces{Square(10, 10, 12, -5, nearColour), Square(16, 16, 12, 30, farColour)};
    const QImage picture = Drawn(g, faces);
    const shell::TColor nearShade = faces[0].ShadedColor, farShade = faces[1].ShadedColor;
    ASSERT_NE(nearShade, farShade);
    EXPECT_EQ(Count(picture, QRect(16, 16, 7, 7), nearShade), 49);
    EXPECT_EQ(Count(picture, picture.rect(), nearShade), 13 * 13);
    EXPECT_EQ(Count(picture, picture.rect(), farShade), 13 * 13 - 49);
}

TEST(FaceRaster, EmptySlotsAreNeverDrawn) {
    FloatGraphics3D g = SmallUnit(3);
    FaceArrayType faces(3);
    faces[1] = Square(5, 5, 20, 0, shell::Rgb(250, 200, 150));
    const QImage picture = Drawn(g, faces);
    EXPECT_EQ(Count(picture, picture.rect(), shell::clGray) +
                  Count(picture, picture.rect(), faces[1].ShadedColor),
              40 * 40);
    EXPECT_EQ(Count(picture, picture.rect(), faces[1].ShadedColor), 21 * 21);
}
