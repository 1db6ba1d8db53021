#pragma once
// The raster side of the floating-point 3-D drawing: clearing a picture and
// filling the projected faces into it, far to near, each as one solid
// polygon in its shaded colour (outline included, no antialiasing).

#include <QImage>
#include <QPainter>

#include "FloatGraphics3D.h"

namespace zolkin {

// Fills the whole picture with one colour.
void ClearBitmap(shell::TColor Color, QImage& Bitmap);

// Sorts the faces and fills them into the picture in drawing order. The
// picture's logical size gives the centre of the projection.
void DrawFaces(FloatGraphics3D& Graphics, const FaceArrayType& Faces, QImage& Bitmap);
// The same on a painter already open on a picture of logical width x height.
void DrawFaces(FloatGraphics3D& Graphics, const FaceArrayType& Faces, QPainter& Painter, int Width,
               int Height);

// A picture's size in logical pixels (the size the drawing works in).
QSize LogicalSize(const QImage& Bitmap);

}  // namespace zolkin
