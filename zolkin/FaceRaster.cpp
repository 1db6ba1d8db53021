/*
 * Fills projected faces into a picture by painting them over one another, so the order left by
 * SortFaces decides what stays visible. The image version opens a painter and hands over to the
 * painter version, which callers can also use after drawing something of their own.
 */
#include "FaceRaster.h"

#include <QPoint>
#include <algorithm>
#include <cmath>

namespace zolkin {

// On a picture with a device pixel ratio of 2, 1000 real pixels count as 500 here, the units
// QPainter draws in.
QSize LogicalSize(const QImage& Bitmap) {
    const QSizeF size = Bitmap.deviceIndependentSize();
    return QSize(int(std::lround(size.width())), int(std::lround(size.height())));
}

void ClearBitmap(shell::TColor Color, QImage& Bitmap) {
    if (Bitmap.isNull()) return;
    Bitmap.fill(shell::Q(Color));
}

void DrawFaces(const FloatGraphics3D& Graphics, const FaceArrayType& Faces, QPainter& Painter,
               int Width, int Height) {
    // Paired with restore below, so the caller's pen, brush and hints survive the call.
    Painter.save();
    Painter.setRenderHint(QPainter::Antialiasing, false);
    QPen pen;
    // One pixel wide and solid; a cosmetic pen takes the raster's fast path.
    pen.setWidth(1);
    pen.setCosmetic(true);
    pen.setStyle(Qt::SolidLine);
    QPoint points[8];  // the screen polygon of the face being drawn
    // The slots index Faces without a check, so the order must come from sorting this same array.
    for (const std::int16_t slot : Graphics.OrderList) {
        const FaceRec& face = Faces[slot];
        // Keeps the polygon within the points array.
        const int n = std::min<int>(int(face.Vertices.size()), 8);
        for (int k = 0; k < n; ++k) {
            const VertexRec& v = face.Vertices[k];
            const Point2D p = FloatGraphics3D::ScreenPoint(v.SX, v.SY, Width, Height);
            points[k] = QPoint(p.X, p.Y);
        }
        const QColor colour = shell::Q(face.ShadedColor);
        pen.setColor(colour);
        Painter.setPen(pen);
        Painter.setBrush(colour);
        Painter.drawPolygon(points, n);
    }
    Painter.restore();
}

void DrawFaces(const FloatGraphics3D& Graphics, const FaceArrayType& Faces, QImage& Bitmap) {
    if (Bitmap.isNull()) return;
    const QSize size = LogicalSize(Bitmap);
    QPainter painter(&Bitmap);
    DrawFaces(Graphics, Faces, painter, size.width(), size.height());
}

}  // namespace zolkin
