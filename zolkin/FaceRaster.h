#pragma once
// The raster side of the floating-point 3-D drawing: clearing a picture and
// filling the projected faces into it in their sorted order, far to near,
// each as one solid polygon in its shaded colour (outline included, no
// antialiasing). Drawing reads the faces and changes nothing.

#include <QImage>
#include <QPainter>

#include "Colors.h"
#include "FloatGraphics3D.h"

namespace zolkin {

// Fills the whole picture with one colour.
void ClearBitmap(shell::TColor Color, QImage& Bitmap);

// Fills the faces into the picture in the order of the last SortFaces. The
// picture's logical size gives the centre of the projection.
void DrawFaces(const FloatGraphics3D& Graphics, const FaceArrayType& Faces, QImage& Bitmap);
// The same on a painter already open on a picture of logical width x height.
void DrawFaces(const FloatGraphics3D& Graphics, const FaceArrayType& Faces, QPainter& Painter,
               int Width, int Height);

// A picture's size in logical pixels (the size the drawing works in).
QSize LogicalSize(const QImage& Bitmap);

}  // namespace zolkin
