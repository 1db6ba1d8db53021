/*
 * Builds an ellipsoid as a mesh of quadrilaterals, turns, shrinks, shades and projects it in
 * 16-bit coordinates, and orders its faces for painting. SetUpForTheObject must run first, because
 * the other steps use its tables and settings. A picture then takes MakeSphere, RotateFaces,
 * ProjectFaces and SortFaces in that order, with the faces carrying the results from step to step.
 * Rotation overwrites the model coordinates, so the mesh has to be rebuilt before each new angle,
 * or the turns and the scale would accumulate.
 */
#include "GrUtils5.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Rounding.h"

namespace ardenwick {

using shell::RoundHalfEven;

std::int16_t Round16(double v) {
    if (!std::isfinite(v)) return 0;
    // Beyond any value the pipeline can form; keeps the cast defined.
    v = std::clamp(v, -1.0e15, 1.0e15);
    // Goes through 64 bits because converting an out-of-range double straight to 16 bits is
    // undefined, while narrowing an integer wraps: 40000.0 becomes -25536. Ties go to even, so 2.5
    // gives 2.
    return static_cast<std::int16_t>(static_cast<std::int64_t>(RoundHalfEven(v)));
}

namespace {

// The colour byte at `shift` scaled by k, rounded and masked to 8 bits.
Colour32 ScaledByte(Colour32 colour, int shift, double k) {
    // For colour 0x00804020, shift 8 and k = 0.5, the byte 0x40 (64) becomes 32 and returns as
    // 0x2000.
    const double byte = static_cast<double>((colour >> shift) & 0xFF);
    return (static_cast<Colour32>(static_cast<std::int64_t>(RoundHalfEven(k * byte))) & 0xFF)
           << shift;
}

}  // namespace

void GrUtils5::InitTrigTables() {
    // Includes kTurn itself, so an angle of 8192 can index the tables without being folded to 0.
    for (int i = 0; i <= kTurn; ++i) {
        const long double angle = 2.0L * std::numbers::pi_v<long double> * i / kTurn;
        SinTable[static_cast<std::size_t>(i)] = static_cast<float>(std::sin(angle));
        CosTable[static_cast<std::size_t>(i)] = static_cast<float>(std::cos(angle));
    }
}

void GrUtils5::SetUpForTheObject() {
    InitTrigTables();
    ViewDistance = 1860;
    RotateScale = 0.7;
    VertsPerFace = 4;
    BandCount = 8;
    SegmentCount = 8;
    // Gives LightVector unit length, which ShadeFaces relies on when it divides only by the length
    // of the normal.
    const float half = static_cast<float>(std::sqrt(2.0) / 2);
    LightVector = {half, 0, -half};
}

void GrUtils5::NormalizeAngle(int& A) {
    while (A < 0) A += kTurn;
    while (A > kTurn) A -= kTurn;
}

void GrUtils5::MakeSphere(FaceArrayType& Faces) {
    FaceCount = static_cast<std::int16_t>(BandCount * SegmentCount);
    Faces.resize(static_cast<std::size_t>(std::max<int>(0, FaceCount)));
    for (FaceRec& face : Faces) face.Vertices.resize(static_cast<std::size_t>(VertsPerFace));

    // Both counts must be non-zero. With 8 segments and 8 bands the steps are 1024 and 512, so
    // longitude covers a full turn and latitude half a turn, 0 to 4096.
    const int dLong = static_cast<int>(RoundHalfEven(double(kTurn) / SegmentCount));
    const int dLat = static_cast<int>(RoundHalfEven(double(kTurn / 2) / BandCount));
    // Latitude is measured from the +Z pole. sinLat shrinks each ring, down to a single point at
    // either pole.
    auto corner = [this](int lon, int lat) {
        const double sinLat = SinTable[static_cast<std::size_t>(lat)];
        VertexRec v;
        v.X = Round16(RadiusX * sinLat * CosTable[static_cast<std::size_t>(lon)]);
        v.Y = Round16(RadiusY * sinLat * SinTable[static_cast<std::size_t>(lon)]);
        v.Z = Round16(RadiusZ * double(CosTable[static_cast<std::size_t>(lat)]));
        return v;
    };
    for (int i = 0; i < SegmentCount; ++i) {
        for (int j = 0; j < BandCount; ++j) {
            // Faces lie segment by segment: with 8 bands, segment 2, band 3 is face 19.
            FaceRec& face = Faces[static_cast<std::size_t>(i * BandCount + j)];
            int L = i * dLong;
            int B = j * dLat;
            NormalizeAngle(L);
            NormalizeAngle(B);
            face.BaseAngleX = L;
            face.BaseAngleY = B;
            face.BaseAngleZ = 0;
            // For the last of 8 segments this is 7168 + 1024 = 8192, which stays as it is and
            // gives the same corners as longitude 0, so the mesh closes.
            int L1 = L + dLong;
            NormalizeAngle(L1);
            // The corners run along one ring and back along the next. ShadeFaces depends on this
            // order for the direction of its normals. Corners 0 and 1 coincide at the first pole,
            // 2 and 3 at the last.
            const int lons[4] = {L, L1, L1, L};
            const int lats[4] = {B, B, B + dLat, B + dLat};
            for (std::size_t k = 0; k < face.Vertices.size() && k < 4; ++k)
                face.Vertices[k] = corner(lons[k], lats[k]);
            face.BaseColor = ObjectColor;
        }
    }
}

void GrUtils5::RotateFaces(FaceArrayType& Faces, char Axis, int Angle, std::int16_t CX,
                           std::int16_t CY, std::int16_t CZ) {
    // Needed before the table lookups, which accept only 0 to 8192. The angles stored in the faces
    // are sums and may exceed a turn.
    NormalizeAngle(Angle);
    const double c = CosTable[static_cast<std::size_t>(Angle)];
    const double s = SinTable[static_cast<std::size_t>(Angle)];
    for (FaceRec& face : Faces) {
        switch (Axis) {
            case 'x':
                face.AngleX = face.BaseAngleX + Angle;
                break;
            case 'y':
                face.AngleY = face.BaseAngleY + Angle;
                break;
            case 'z':
                face.AngleZ = face.BaseAngleZ + Angle;
                break;
            default:
                break;
        }
        for (VertexRec& v : face.Vertices) {
            const std::int16_t dx = static_cast<std::int16_t>(v.X - CX);
            const std::int16_t dy = static_cast<std::int16_t>(v.Y - CY);
            const std::int16_t dz = static_cast<std::int16_t>(v.Z - CZ);
            // The coordinate along the axis keeps its difference. The other two are both computed
            // from dx, dy and dz, never from a coordinate already turned.
            std::int16_t x = dx, y = dy, z = dz;
            switch (Axis) {
                case 'x':
                    y = Round16(dy * c + dz * s);
                    z = Round16(-dy * s + dz * c);
                    break;
                case 'y':
                    x = Round16(dx * c + dz * s);
                    z = Round16(-dx * s + dz * c);
                    break;
                case 'z':
                    x = Round16(dx * c + dy * s);
                    y = Round16(-dx * s + dy * c);
                    break;
                default:
                    break;
            }
            // Rounded a second time after scaling. A quarter turn about 'x' takes dy = 100, dz = 0
            // to y = 0, z = -100, and a scale of 0.7 then gives -70.
            v.X = static_cast<std::int16_t>(Round16(x * RotateScale) + CX);
            v.Y = static_cast<std::int16_t>(Round16(y * RotateScale) + CY);
            v.Z = static_cast<std::int16_t>(Round16(z * RotateScale) + CZ);
        }
    }
    // Must follow the loop, since the light stays fixed while the normals turn with the vertices.
    ShadeFaces(Faces);
}

void GrUtils5::ProjectFaces(FaceArrayType& Faces, int OX, int OY, std::int16_t OZ) {
    for (FaceRec& face : Faces) {
        for (VertexRec& v : face.Vertices) {
            std::int16_t zz = static_cast<std::int16_t>(v.Z + OZ);
            // Avoids a zero divisor: at view distance 1860, a depth of -1860 is taken as -1859 and
            // divides by 1.
            if (zz == -ViewDistance) zz = static_cast<std::int16_t>(zz + 1);
            const double divisor = static_cast<double>(ViewDistance + zz);
            // The products are 32-bit integers (wrapping, as 32-bit arithmetic does).
            const auto px = static_cast<std::int32_t>(
                static_cast<std::uint32_t>(std::int64_t{v.X + OX} * ViewDistance));
            const auto py = static_cast<std::int32_t>(
                static_cast<std::uint32_t>(std::int64_t{v.Y + OY} * ViewDistance));
            // A point at depth 0 keeps its size. At depth 1860, X = 100 gives 186000 / 3720 = 50.
            v.SX = Round16(px / divisor);
            v.SY = Round16(py / divisor);
        }
    }
}

void GrUtils5::ShadeFaces(FaceArrayType& Faces) {
    for (FaceRec& face : Faces) {
        if (face.Vertices.size() < 4) continue;
        const VertexRec* C = face.Vertices.data();
        auto diff = [](const VertexRec& p, const VertexRec& q) {
            return std::array<std::int64_t, 3>{std::int64_t{p.X} - q.X, std::int64_t{p.Y} - q.Y,
                                               std::int64_t{p.Z} - q.Z};
        };
        // In 64 bits because differences of 16-bit values reach 65535, whose products overflow 32
        // bits.
        auto a = diff(C[1], C[0]);
        std::array<std::int64_t, 3> b;
        if (a[0] == 0 && a[1] == 0 && a[2] == 0) {  // a pole face: use its other edges
            a = diff(C[2], C[1]);
            b = diff(C[3], C[2]);
        } else {
            b = diff(C[2], C[1]);
        }
        const double nx = double(a[1] * b[2] - a[2] * b[1]);
        const double ny = double(a[2] * b[0] - a[0] * b[2]);
        const double nz = double(a[0] * b[1] - a[1] * b[0]);
        const double len = std::sqrt(nx * nx + ny * ny + nz * nz);
        double k = 1.0;
        // A face without area has no normal and keeps its full base colour.
        if (len != 0) {
            const double dot = LightVector[0] * nx + LightVector[1] * ny + LightVector[2] * nz;
            // With MakeSphere's corner order and positive radii the normal points inwards, hence
            // the minus sign. A face turned fully towards LightVector gets 0.4 + 0.6 = 1, one
            // edge-on 0.4, and one turned away -0.2, clamped to 0.
            k = 0.4 - 0.6 * dot / len;
        }
        k = std::clamp(k, 0.0, 1.0);
        face.ShadedColor = ScaledByte(face.BaseColor, 0, k) | ScaledByte(face.BaseColor, 8, k) |
                           ScaledByte(face.BaseColor, 16, k);
    }
}

// Looks up depth through OrderList, so sorting moves only the indices and DepthList stays in face
// order.
int GrUtils5::Depth(int n) const {
    return DepthList[static_cast<std::size_t>(OrderList[static_cast<std::size_t>(n)])];
}

void GrUtils5::QuickSort(int lo, int hi) {
    // Hoare partition around the mean of the two end depths. The mean lies
    // between them, so each first scan stops at an end at the latest, and
    // after a swap the swapped items bound the next scans.
    const int pivot = (Depth(lo) + Depth(hi)) / 2;
    int i = lo, j = hi;
    do {
        while (Depth(i) > pivot) ++i;
        while (Depth(j) < pivot) --j;
        // Equal depths are swapped too, and both indices then move on, so the loop ends even when
        // all depths are the same. Faces of equal depth may therefore change places.
        if (i <= j) {
            std::swap(OrderList[static_cast<std::size_t>(i)],
                      OrderList[static_cast<std::size_t>(j)]);
            ++i;
            --j;
        }
    } while (i <= j);
    if (lo < j) QuickSort(lo, j);
    if (i < hi) QuickSort(i, hi);
}

void GrUtils5::SortFaces(const FaceArrayType& Faces) {
    const auto count = static_cast<std::size_t>(std::max<int>(0, FaceCount));
    if (DepthList.size() != count) DepthList.resize(count);
    if (OrderList.size() != count) OrderList.resize(count);
    for (std::size_t f = 0; f < count && f < Faces.size(); ++f) {
        // The order follows true depth only while the sum of a face's Z values fits 16 bits: four
        // corners at 8000 give 32000, which does.
        std::int16_t sum = 0;  // summed in 16 bits
        for (const VertexRec& v : Faces[f].Vertices) sum = static_cast<std::int16_t>(sum + v.Z);
        DepthList[f] = static_cast<std::int16_t>(VertsPerFace != 0 ? sum / VertsPerFace : 0);
        OrderList[f] = static_cast<std::int16_t>(f);
    }
    // QuickSort reads both end items at once, so it needs a range that is not empty.
    if (count > 1 && Faces.size() >= count) QuickSort(0, static_cast<int>(count) - 1);
}

}  // namespace ardenwick
