#pragma once
// Filling GrUtils5's faces into a picture: solid polygons in each face's
// shaded colour with a one-pixel outline of the same colour, no antialiasing.

#include <QImage>

#include "GrUtils5.h"

namespace ardenwick {

// Fills the whole picture with `Color` (0x00BBGGRR).
void ClearBitmap(Colour32 Color, QImage& Bitmap);
// Sorts the faces far to near and fills them in that order, each corner at
// (width div 2 + SX, height div 2 - SY) in the picture's logical pixels.
void DrawFaces(GrUtils5& unit, const FaceArrayType& Faces, QImage& Bitmap);

}  // namespace ardenwick
