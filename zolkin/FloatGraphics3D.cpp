/*
 * Rotates, shades, projects and depth-sorts faces kept in slots grouped by row. RotateFaces
 * changes the model coordinates in place, and shading and sorting read those; ProjectFaces writes
 * only the screen coordinates. Projection and sorting therefore belong after the last rotation.
 * SortFaces leaves its result in OrderList as slot numbers, and the faces themselves stay where
 * they are.
 */
#include "FloatGraphics3D.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Rounding.h"

namespace zolkin {

using shell::RoundHalfEven;

namespace {

// The colour keeps red in its lowest byte, then green, then blue.
int Red(shell::TColor c) {
    return c & 0xFF;
}
int Green(shell::TColor c) {
    return (c >> 8) & 0xFF;
}
int Blue(shell::TColor c) {
    return (c >> 16) & 0xFF;
}

// A colour channel from a real value: rounded, and kept a channel even for a
// factor outside 0 .. 1 (the shading never makes one).
int Channel(double v) {
    // Written as a negation so that NaN also ends up as 0.
    if (!(v > 0)) return 0;
    if (v > 255) return 255;
    return static_cast<int>(RoundHalfEven(v));
}

bool SamePoint(const VertexRec& a, const VertexRec& b) {
    return a.X == b.X && a.Y == b.Y && a.Z == b.Z;
}

}  // namespace

// A factor of 0.4 turns (250, 200, 150) into (100, 80, 60).
shell::TColor ScaleColour(shell::TColor colour, double f) {
    return shell::Rgb(Channel(Red(colour) * f), Channel(Green(colour) * f),
                      Channel(Blue(colour) * f));
}

// Turns the faces of rows FirstRow to EndRow - 1 about an axis through the pivot. A positive
// quarter turn takes +Y to -Z about x, +X to -Z about y, and +X to -Y about z. An empty row range
// or an unknown axis returns at once, without shading even if it was asked for.
void FloatGraphics3D::RotateFaces(FaceArrayType& Faces, char Axis, int FirstRow, double Angle,
                                  int EndRow, double PivotX, double PivotY, double PivotZ,
                                  bool shade) const {
    if (EndRow <= FirstRow) return;
    if (Axis != 'x' && Axis != 'y' && Axis != 'z') return;
    const double c = std::cos(Angle), s = std::sin(Angle);
    // Slots outside the array are cut off, so a row range may reach past the last face.
    const int first = std::max(0, FirstRow * SideCount);
    const int end = std::min<int>(int(Faces.size()), EndRow * SideCount);
    for (int slot = first; slot < end; ++slot) {
        FaceRec& face = Faces[slot];
        if (face.Empty()) continue;
        for (VertexRec& v : face.Vertices) {
            const double dX = v.X - PivotX, dY = v.Y - PivotY, dZ = v.Z - PivotZ;
            double nX = dX, nY = dY, nZ = dZ;
            switch (Axis) {
                case 'x':
                    nY = c * dY + s * dZ;
                    nZ = -s * dY + c * dZ;
                    break;
                case 'y':
                    nX = c * dX + s * dZ;
                    nZ = -s * dX + c * dZ;
                    break;
                default:
                    nX = c * dX + s * dY;
                    nY = -s * dX + c * dY;
                    break;
            }
            v.X = PivotX + nX;
            v.Y = PivotY + nY;
            v.Z = PivotZ + nZ;
        }
        // Holds the base angle plus this turn alone; an earlier turn about the same axis is
        // replaced, not added to.
        if (Axis == 'x') face.AngleX = face.BaseAngleX + Angle;
        if (Axis == 'y') face.AngleY = face.BaseAngleY + Angle;
        if (Axis == 'z') face.AngleZ = face.BaseAngleZ + Angle;
    }
    if (shade) ShadeFaces(Faces);
}

void FloatGraphics3D::ProjectFaces(FaceArrayType& Faces, int OffsetX, int OffsetY,
                                   int OffsetZ) const {
    // The offsets times the distance are whole numbers; only depth divides them.
    const double shiftX = double(ViewDistance) * OffsetX;
    const double shiftY = double(ViewDistance) * OffsetY;
    for (FaceRec& face : Faces)
        for (VertexRec& v : face.Vertices) {
            // Depth affects only the shift, while X and Y keep one scale throughout. With
            // DrawScale 1.5, ViewDistance 2400 and offsets -250 and 800, a point at X 99, Z 0 has
            // depth 3200 and lands at 148.5 - 187.5 = -39.
            double SZ = RoundHalfEven(DrawScale * v.Z + OffsetZ);
            if (SZ == -ViewDistance) SZ += 1;  // no division by zero
            const double depth = ViewDistance + SZ;
            v.SX = RoundHalfEven(DrawScale * v.X + shiftX / depth);
            v.SY = RoundHalfEven(DrawScale * v.Y + shiftY / depth);
        }
}

double FloatGraphics3D::ShadeFactor(const FaceType& V) const {
    const int n = int(V.size());
    int j = -1;
    // Looks for the first edge with some length, because a face may have coinciding corners that
    // give no direction. If there is none, the face gets the darkest factor.
    for (int k = 0; k + 1 < n; ++k)
        if (!SamePoint(V[k + 1], V[k])) {
            j = k;
            break;
        }
    if (j < 0) return 0.25;
    const VertexRec& v0 = V[j];
    const VertexRec& v1 = V[(j + 1) % n];
    const VertexRec& v2 = V[(j + 2) % n];
    const double aX = v1.X - v0.X, aY = v1.Y - v0.Y, aZ = v1.Z - v0.Z;
    const double bX = v2.X - v1.X, bY = v2.Y - v1.Y, bZ = v2.Z - v1.Z;
    // Cross product of two successive edges; reversing the corner order would flip it and swap lit
    // and dark sides.
    const double nX = aY * bZ - bY * aZ;
    const double nY = aZ * bX - bZ * aX;
    const double nZ = aX * bY - bX * aY;
    const double len = std::sqrt(nX * nX + nY * nY + nZ * nZ);
    // Stays 1, the full base colour, when the edges span no area, as on the arm's side without
    // width.
    double f = 1.0;
    if (len != 0)
        f = 0.4 - 0.6 * (LightVector[0] * nX + LightVector[1] * nY + LightVector[2] * nZ) / len;
    // With a unit light vector the formula runs from -0.2 to 1, so this floor sets the darkest
    // shade.
    if (f < 0.25) f = 0.25;
    return f;
}

// Starts from BaseColor each time, so repeated shading does not darken a face further.
void FloatGraphics3D::ShadeFaces(FaceArrayType& Faces) const {
    for (FaceRec& face : Faces)
        if (!face.Empty())
            face.ShadedColor = ScaleColour(face.BaseColor, ShadeFactor(face.Vertices));
}

void FloatGraphics3D::SortFaces(const FaceArrayType& Faces) {
    // Indexed by slot, whereas OrderList is packed and holds only occupied slots.
    DepthList.assign(FaceCount, 0.0);
    OrderList.clear();
    const int used = std::min<int>(FaceCount, int(Faces.size()));
    for (int slot = 0; slot < used; ++slot) {
        const FaceType& v = Faces[slot].Vertices;
        if (v.empty()) continue;  // empty slots take no part in the order
        double sum = 0;
        for (const VertexRec& p : v) sum += p.Z;
        DepthList[slot] = sum / double(v.size());
        OrderList.push_back(static_cast<std::int16_t>(slot));
    }
    if (OrderList.size() > 1) PartitionSort(0, int(OrderList.size()) - 1);
}

// Sorts OrderList from L to R by falling depth, far faces first. Depths 10, 30, 20 have pivot 15:
// the ends swap to 20, 30, 10, then the left pair is sorted with pivot 25 to give 30, 20, 10.
void FloatGraphics3D::PartitionSort(int L, int R) {
    auto depth = [this](int i) { return DepthList[OrderList[i]]; };
    int i = L, j = R;
    // The pivot is the mean of the two ends' depths, not the middle entry.
    const double pivot = (depth(L) + depth(R)) / 2;
    do {
        // The ends bound the pivot, so the scans stop inside [L, R]; the
        // bounds only guard against depths that are not numbers.
        while (i < R && depth(i) > pivot) ++i;
        while (j > L && depth(j) < pivot) --j;
        // Entries equal to the pivot are swapped as well, so both indices move on and the loop
        // ends; faces of equal depth may change places.
        if (i <= j) {
            std::swap(OrderList[i], OrderList[j]);
            ++i;
            --j;
        }
    } while (i <= j);
    if (L < j) PartitionSort(L, j);
    if (i < R) PartitionSort(i, R);
}

// Moves the origin to the picture's centre and flips Y, since pixel rows count downwards: SY 40 in
// a height of 500 gives row 210.
Point2D FloatGraphics3D::ScreenPoint(double SX, double SY, int Width, int Height) {
    return {Width / 2 + shell::ToPixel(SX), Height / 2 - shell::ToPixel(SY)};
}

}  // namespace zolkin
