/*
 * Paints one frame back to front: a grey background, then the two wrist lines, then the sorted
 * faces, all through one painter and one logical size.
 */
#include "ArmPicture.h"

#include <QPainter>

#include "FaceRaster.h"

namespace zolkin {

void DrawArm(const ArmModel& Arm, QImage& Bitmap, int lineWidth) {
    if (Bitmap.isNull()) return;
    ClearBitmap(shell::clGray, Bitmap);
    // Logical rather than device pixels, so the lines and the faces share one projection centre on
    // a scaled picture.
    const QSize size = LogicalSize(Bitmap);
    const int w = size.width(), h = size.height();
    QPainter painter(&Bitmap);
    painter.setRenderHint(QPainter::Antialiasing, false);
    // The wrist lines go first: the faces cover them where they are nearer.
    QPen red(shell::Q(shell::clRed));
    red.setWidth(lineWidth);
    painter.setPen(red);
    auto at = [w, h](const Point3& s) {
        const Point2D p = FloatGraphics3D::ScreenPoint(s.X, s.Y, w, h);
        return QPoint(p.X, p.Y);
    };
    painter.drawLine(at(Arm.ScreenWristA), at(Arm.ScreenWristB));
    painter.drawLine(at(Arm.ScreenWristC), at(Arm.ScreenWristD));
    DrawFaces(Arm.Graphics, Arm.ArmFaces, painter, w, h);
}

}  // namespace zolkin
