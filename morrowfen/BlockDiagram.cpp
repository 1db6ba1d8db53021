/*
 * Paints the fixed part of the diagram into an image, following the signal round the loop:
 * reference, comparator, output, feedback, controlled quantity, input and back, then the
 * disturbance and the boundary. Each wire's ends are computed from the rectangles passed in, so a
 * new layout needs a new call to Draw. Draw calls DrawArrowHead wherever a wire arrives, and both
 * work on one painter whose pen and brush carry over from step to step.
 */
#include "BlockDiagram.h"

#include <QPolygon>

#include "Canvas.h"
#include "Colors.h"
#include "Widgets.h"

namespace morrowfen {

using namespace shell;

// The first point is the tip and the doubled middle point is the notch in the back. For kRight at
// (100, 50) the barbs are at (89, 45) and (89, 55) and the notch at (93, 50). The outline takes
// the caller's pen.
void DrawArrowHead(QPainter& painter, int x, int y, int direction) {
    QPolygon head;
    switch (direction) {
        case kRight:
            head << QPoint(x, y) << QPoint(x - 11, y - 5) << QPoint(x - 7, y) << QPoint(x - 7, y)
                 << QPoint(x - 11, y + 5);
            break;
        case kLeft:
            head << QPoint(x, y) << QPoint(x + 11, y - 5) << QPoint(x + 7, y) << QPoint(x + 7, y)
                 << QPoint(x + 11, y + 5);
            break;
        case kUp:
            head << QPoint(x, y) << QPoint(x - 5, y + 11) << QPoint(x, y + 7) << QPoint(x, y + 7)
                 << QPoint(x + 5, y + 11);
            break;
        case kDown:
            head << QPoint(x, y) << QPoint(x - 5, y - 11) << QPoint(x, y - 7) << QPoint(x, y - 7)
                 << QPoint(x + 5, y - 11);
            break;
        default:
            return;
    }
    painter.save();
    painter.setBrush(Qt::black);
    painter.drawPolygon(head);
    painter.restore();  // the brush goes back to the button face
}

BlockDiagram::BlockDiagram()
    : SignFont(PixelFont("MS Sans Serif", 11)), SignColour(ToQColor(clBlack)) {}

void BlockDiagram::Draw(QImage& picture, const DiagramGeometry& g) {
    const QColor face = ToQColor(clBtnFace);
    picture.fill(face);
    // A painter cannot start on a null image, so DrawBlockDiagram checks the picture before
    // calling.
    QPainter p(&picture);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(face);
    auto line = [&p](int x1, int y1, int x2, int y2) { p.drawLine(x1, y1, x2, y2); };
    // Reads SignFont and SignColour at the moment of each call; the save and restore keep the
    // black pen for the wires that follow.
    auto sign = [&](int x, int y, const char* text) {
        p.save();
        p.setFont(SignFont);
        p.setPen(SignColour);
        TextOut(p, x, y, text, &face);
        p.restore();
    };
    const auto half = [](int v) { return v / 2; };
    const QRect& cmp = g.Comparator;
    const QRect& out = g.OutputBox;
    const QRect& fb = g.FeedbackBox;
    const QRect& cv = g.CVCircle;
    const QRect& in = g.InputBox;

    // Reference down into the comparator.
    int x = cmp.x() + half(cmp.width());
    line(x, g.ReferenceAdjustPanel.y() + g.ReferenceAdjustPanel.height(), x, cmp.y());
    DrawArrowHead(p, x, cmp.y(), kDown);
    sign(x + 7, cmp.y() - 25, "+");

    // Error from the comparator into the output function.
    int y = cmp.y() + half(cmp.height());
    x = out.x() + half(out.width());
    // The wire turns above the output box's centre. With a comparator at (100, 20) sized 60 by 40
    // and an output box at (200, 100) 80 wide, it runs from (160, 40) to (240, 40), then down to
    // (240, 100).
    line(cmp.x() + cmp.width(), y, x, y);
    line(x, y, x, out.y());
    DrawArrowHead(p, x, out.y(), kDown);

    // Output down and left into the feedback function.
    y = fb.y() + half(fb.height());
    x = out.x() + half(out.width());
    line(fb.x() + fb.width(), y, x, y);
    line(x, y, x, out.y() + out.height());
    DrawArrowHead(p, fb.x() + fb.width(), y, kLeft);

    // Feedback into the controlled quantity.
    y = cv.y() + half(cv.height());
    // Level with the circle's middle, not the feedback box's, so the wire stays horizontal if the
    // two differ in height.
    line(fb.x(), y, cv.x() + cv.width(), y);
    DrawArrowHead(p, cv.x() + cv.width(), y, kLeft);
    sign(cv.x() + cv.width() + 15, y + 2, "+");

    // The controlled quantity (the ellipse fills the circle's bounds).
    p.drawEllipse(QRect(cv.x(), cv.y(), cv.width() - 1, cv.height() - 1));

    // Controlled quantity up into the input function.
    x = cv.x() + half(cv.width());
    line(x, cv.y(), x, in.y() + in.height());
    DrawArrowHead(p, x, in.y() + in.height(), kUp);

    // Perception up and right into the comparator.
    x = in.x() + half(in.width());
    y = cmp.y() + half(cmp.height());
    line(x, in.y(), x, y);
    line(x, y, cmp.x(), y);
    DrawArrowHead(p, cmp.x(), y, kRight);
    sign(cmp.x() - 20, y + 1, "_");

    // Disturbance up into the controlled quantity.
    x = cv.x() + half(cv.width());
    line(x, g.DisturbanceAdjustPanel.y(), x, cv.y() + cv.height());
    DrawArrowHead(p, x, cv.y() + cv.height(), kUp);
    sign(x - 12, cv.y() + cv.height() + 10, "+");

    // The dashed boundary between system (above) and environment (below).
    const QRect& b = g.BoundaryLabel;
    y = b.y() + half(b.height());
    p.setPen(QPen(ToQColor(clRed), 1, Qt::DashLine));
    // The line is broken around the label: with the label at x 100 and 150 wide, the dashes stop
    // at 95 and resume at 255.
    line(0, y, b.x() - 5, y);
    // Written to the members, not to locals: this call's signs are already painted, but the next
    // call's will use these values. Assigning a fresh BlockDiagram, as ResetToStart does, brings
    // back the constructor's font and colour.
    SignFont = PixelFont("Arial", 13);
    SignColour = ToQColor(clRed);
    p.setFont(SignFont);
    TextOut(p, b.x() - 2, y - 7, "System-Environment Boundary", &face);
    line(b.x() + b.width() + 5, y, LogicalSize(picture).width(), y);
}

}  // namespace morrowfen
