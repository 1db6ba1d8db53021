/*
 * Paints the mesh back to front, so nearer polygons cover farther ones without any depth test per
 * pixel. The faces must already be shaded and projected, because DrawFaces does only the sorting
 * itself.
 */
#include "GrUtils5Raster.h"

#include <QPainter>
#include <QPoint>
#include <array>

#include "Colors.h"

namespace ardenwick {

void ClearBitmap(Colour32 Color, QImage& Bitmap) {
    Bitmap.fill(shell::ToQColor(Color));
}

void DrawFaces(GrUtils5& unit, const FaceArrayType& Faces, QImage& Bitmap) {
    unit.SortFaces(Faces);
    const auto corners = static_cast<std::size_t>(unit.VertsPerFace);
    if (unit.PolyPoints.size() != corners) unit.PolyPoints.resize(corners);
    const QSize size = Bitmap.deviceIndependentSize().toSize();
    const int midX = size.width() / 2, midY = size.height() / 2;

    QPainter painter(&Bitmap);
    painter.setRenderHint(QPainter::Antialiasing, false);
    std::array<QPoint, 16> points;
    for (std::size_t n = 0; n < unit.OrderList.size(); ++n) {
        const FaceRec& face = Faces[static_cast<std::size_t>(unit.OrderList[n])];
        // The smallest of the three sizes, so neither PolyPoints, the face's corners nor the
        // 16-point buffer is overrun.
        const std::size_t count = std::min({corners, face.Vertices.size(), points.size()});
        for (std::size_t k = 0; k < count; ++k) {
            const VertexRec& v = face.Vertices[k];
            // SY grows upwards and picture rows downwards: in a picture 400 high, SY = 50 lands on
            // row 150.
            unit.PolyPoints[k] = {midX + v.SX, midY - v.SY};
            points[k] = QPoint(unit.PolyPoints[k].x, unit.PolyPoints[k].y);
        }
        const QColor colour = shell::ToQColor(face.ShadedColor);
        painter.setPen(QPen(colour, 0));
        painter.setBrush(colour);
        painter.drawPolygon(points.data(), static_cast<int>(count));
    }
}

}  // namespace ardenwick
