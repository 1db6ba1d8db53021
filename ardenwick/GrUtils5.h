#pragma once
// The object's small integer 3-D pipeline: a latitude-longitude mesh of
// quadrilateral faces, rotated and scaled about one axis, projected in
// perspective, shaded from a fixed light and sorted far to near. Coordinates
// are 16-bit pixels, angles 8192ths of a turn with sines and cosines from
// single-precision tables. Filling the faces is in GrUtils5Raster.h.
//
// Every 16-bit field and intermediate is std::int16_t. Storing a wider value
// into one wraps modulo 2^16 (defined in C++20), which is the 16-bit
// arithmetic the pipeline is built on.

#include <array>
#include <cstdint>
#include <vector>

namespace ardenwick {

using Colour32 = std::uint32_t;  // 0x00BBGGRR

struct VertexRec {
    std::int16_t X = 0, Y = 0, Z = 0;  // model coordinates: x right, y up, z away from the viewer
    std::int16_t SX = 0, SY = 0;       // projected, relative to the bitmap centre, y up
};

using FaceType = std::vector<VertexRec>;

struct FaceRec {
    FaceType Vertices;
    Colour32 BaseColor = 0;    // unlit colour
    Colour32 ShadedColor = 0;  // the colour it is filled with
    std::int32_t AngleX = 0, BaseAngleX = 0;
    std::int32_t AngleY = 0, BaseAngleY = 0;
    std::int32_t AngleZ = 0, BaseAngleZ = 0;
};

using FaceArrayType = std::vector<FaceRec>;

struct PointInt {
    std::int32_t x = 0, y = 0;
};
using TPoint2D = std::vector<PointInt>;
using ListType = std::vector<std::int16_t>;

// The unit's settings, tables and work lists. The window sets the settings
// once and the radii and colour every step.
class GrUtils5 {
  public:
    static constexpr int kTurn = 8192;

    std::array<float, kTurn + 1> SinTable{}, CosTable{};
    std::array<float, 3> LightVector{};
    double RotateScale = 0;
    std::int16_t ViewDistance = 0;
    std::int16_t SegmentCount = 0;
    std::int16_t BandCount = 0;
    std::int16_t FaceCount = 0;
    std::int16_t VertsPerFace = 0;
    std::int16_t RadiusX = 0, RadiusY = 0, RadiusZ = 0;
    Colour32 ObjectColor = 0;
    ListType DepthList, OrderList;
    TPoint2D PolyPoints;

    // Sine and cosine of i * 2 pi / 8192, i = 0..8192, computed in extended
    // precision and stored as singles.
    void InitTrigTables();
    // The trigonometric tables and the settings the object is drawn with:
    // view distance 1860, scale 0.7, an 8 x 8 mesh of four-cornered faces and
    // the light from (sqrt 2 / 2, 0, -sqrt 2 / 2).
    void SetUpForTheObject();
    // Folds an angle into 0..8192 (8192 itself stays; the tables have it).
    static void NormalizeAngle(int& A);
    // Rebuilds the whole mesh from the radii and ObjectColor.
    void MakeSphere(FaceArrayType& Faces);
    // Rotates every vertex about `Axis` ('x', 'y' or 'z'; any other leaves the
    // directions) through the centre (CX, CY, CZ), scales by RotateScale about
    // it, then shades.
    void RotateFaces(FaceArrayType& Faces, char Axis, int Angle, std::int16_t CX, std::int16_t CY,
                     std::int16_t CZ);
    // Perspective projection after adding the offset (OX, OY, OZ).
    void ProjectFaces(FaceArrayType& Faces, int OX, int OY, std::int16_t OZ);
    // ShadedColor of every face from its normal and LightVector.
    void ShadeFaces(FaceArrayType& Faces);
    // OrderList := face indices, farthest (largest mean Z) first.
    void SortFaces(const FaceArrayType& Faces);

  private:
    void QuickSort(int lo, int hi);
    int Depth(int n) const;
};

// A double rounded half to even and stored as a 16-bit integer (wrapping);
// a non-finite value gives 0.
std::int16_t Round16(double v);

}  // namespace ardenwick
