#pragma once
// Floating-point 3-D drawing of solids made of flat four-cornered faces:
// rotation of groups of faces about pivots, shading from one fixed light,
// projection to screen positions and a far-to-near depth order for the
// painter's method. The geometry here knows no raster; FaceRaster.h fills
// the sorted faces into a picture.

#include <array>
#include <cstdint>
#include <vector>

#include "ColorValues.h"

namespace zolkin {

// One vertex: model coordinates (X right, Y up, Z away from the viewer) and
// its projected position relative to the picture centre in pixels (SY grows
// upward). SX and SY always hold whole numbers.
struct VertexRec {
    double X = 0, Y = 0, Z = 0;
    double SX = 0, SY = 0;
    friend bool operator==(const VertexRec&, const VertexRec&) = default;
};

// The vertices of one face, joined in this order. Empty: the slot holds no face.
using FaceType = std::vector<VertexRec>;

struct FaceRec {
    FaceType Vertices;
    shell::TColor BaseColor = 0;    // unlit colour
    shell::TColor ShadedColor = 0;  // colour drawn, written by ShadeFaces
    // Bookkeeping of the last rotation about each axis; nothing reads them.
    double AngleX = 0, BaseAngleX = 0, AngleY = 0, BaseAngleY = 0, AngleZ = 0, BaseAngleZ = 0;
    bool Empty() const { return Vertices.empty(); }
    friend bool operator==(const FaceRec&, const FaceRec&) = default;
};

// The face list, addressed by rows: row r owns slots r*SideCount .. r*SideCount+SideCount-1.
using FaceArrayType = std::vector<FaceRec>;
// Slot numbers in drawing order.
using ListType = std::vector<std::int16_t>;

// A point on the picture, in whole pixels.
struct Point2D {
    int X = 0, Y = 0;
};

// The drawing unit's parameters and work lists.
class FloatGraphics3D {
  public:
    std::uint16_t SideCount = 8;
    std::uint16_t RowCount = 20;
    std::uint16_t FaceCount = 160;
    std::uint16_t VertsPerFace = 4;
    std::int16_t ViewDistance = 2400;
    double DrawScale = 1.5;  // pixels per model unit
    // Direction in which the light travels, unit length.
    std::array<double, 3> LightVector{0.5, 0.70710678118654752, 0.5};

    std::vector<double> DepthList;  // per slot: mean Z of its face
    ListType OrderList;             // slots holding faces, farthest first after SortFaces

    // Rotates every vertex of rows FirstRow .. EndRow-1 by Angle (radians) about
    // the line through the pivot parallel to Axis ('x', 'y' or 'z'; any other
    // letter changes nothing). With `shade` the shaded colours follow at once;
    // a caller that rotates many times per frame may shade once after the last.
    void RotateFaces(FaceArrayType& Faces, char Axis, int FirstRow, double Angle, int EndRow,
                     double PivotX, double PivotY, double PivotZ, bool shade = true) const;

    // Computes SX and SY of every vertex (a scaled parallel view whose constant
    // offsets shrink with depth).
    void ProjectFaces(FaceArrayType& Faces, int OffsetX, int OffsetY, int OffsetZ) const;

    // Recomputes every face's ShadedColor from its geometry and the light.
    void ShadeFaces(FaceArrayType& Faces) const;

    // The shading factor of one face (0.25 .. 1.0).
    double ShadeFactor(const FaceType& Vertices) const;

    // Fills DepthList and puts the slots that hold faces into OrderList,
    // farthest (largest mean Z) first, by a partition sort.
    void SortFaces(const FaceArrayType& Faces);

    // The screen point of a projected position in a picture of width x height.
    static Point2D ScreenPoint(double SX, double SY, int Width, int Height);

    friend bool operator==(const FloatGraphics3D&, const FloatGraphics3D&) = default;

  private:
    void PartitionSort(int L, int R);
};

// Scales each channel of a colour by f, rounding halves to even.
shell::TColor ScaleColour(shell::TColor colour, double f);

}  // namespace zolkin
