#include "BlockDiagram.h"

#include <QCoreApplication>
#include <QPolygon>
#include <algorithm>

#include "Canvas.h"
#include "Colors.h"
#include "DesignScale.h"
#include "Widgets.h"

namespace morrowfen {

using namespace shell;

void DrawArrowHead(QPainter& painter, int x, int y, int direction, double scale) {
    const int l = Scaled(11, scale), w = Scaled(5, scale), n = Scaled(7, scale);
    QPolygon head;
    switch (direction) {
        case kRight:
            head << QPoint(x, y) << QPoint(x - l, y - w) << QPoint(x - n, y) << QPoint(x - n, y)
                 << QPoint(x - l, y + w);
            break;
        case kLeft:
            head << QPoint(x, y) << QPoint(x + l, y - w) << QPoint(x + n, y) << QPoint(x + n, y)
                 << QPoint(x + l, y + w);
            break;
        case kUp:
            head << QPoint(x, y) << QPoint(x - w, y + l) << QPoint(x, y + n) << QPoint(x, y + n)
                 << QPoint(x + w, y + l);
            break;
        case kDown:
            head << QPoint(x, y) << QPoint(x - w, y - l) << QPoint(x, y - n) << QPoint(x, y - n)
                 << QPoint(x + w, y - l);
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

namespace {
// The boundary's label, asked for at each drawing (in the language then spoken).
QString BoundaryText() {
    //: Painted on the dashed line between the control system (above) and its
    //: environment (below) in the block diagram.
    return QCoreApplication::translate("morrowfen", "System-Environment Boundary");
}
// The boundary's lettering as designed.
QFont BoundaryFont() {
    return PixelFont("Arial", 13);
}

// Where the boundary's line goes on right of its label: 5 designed pixels
// past the label's anchor, or, where the text at `scale` is wider than the
// anchor, the gap the line leaves left of the text (3 pixels) past its end.
// `painter` has the label's font; `text` is the label.
int BoundaryLineResumes(QPainter& painter, const QRect& label, const QString& text, double scale) {
    const int textEnd = label.x() - Scaled(2, scale) + TextWidth(painter, text);
    return std::max(label.x() + label.width() + Scaled(5, scale), textEnd + Scaled(3, scale));
}

}  // namespace

void BlockDiagram::Draw(QImage& picture, const DiagramGeometry& g, double scale) {
    const QColor face = ToQColor(clBtnFace);
    picture.fill(face);
    QPainter p(&picture);
    const int lineWidth = Scaled(1, scale);
    p.setPen(QPen(Qt::black, lineWidth));
    p.setBrush(face);
    auto line = [&p](int x1, int y1, int x2, int y2) { p.drawLine(x1, y1, x2, y2); };
    const auto at = [scale](int designed) { return Scaled(designed, scale); };
    auto sign = [&](int x, int y, const QString& text) {
        p.save();
        p.setFont(ScaledFont(SignFont, scale));
        p.setPen(SignColour);
        TextOut(p, x, y, text, &face);
        p.restore();
    };
    // The signs where signals meet: three add, the perception is subtracted.
    const QString plus =
        QCoreApplication::translate("morrowfen", "+", "block diagram: sign of a signal that adds");
    const auto half = [](int v) { return v / 2; };
    const QRect& cmp = g.Comparator;
    const QRect& out = g.OutputBox;
    const QRect& fb = g.FeedbackBox;
    const QRect& cv = g.CVCircle;
    const QRect& in = g.InputBox;

    // Reference down into the comparator.
    int x = cmp.x() + half(cmp.width());
    line(x, g.ReferenceAdjustPanel.y() + g.ReferenceAdjustPanel.height(), x, cmp.y());
    DrawArrowHead(p, x, cmp.y(), kDown, scale);
    sign(x + at(7), cmp.y() - at(25), plus);

    // Error from the comparator into the output function.
    int y = cmp.y() + half(cmp.height());
    x = out.x() + half(out.width());
    line(cmp.x() + cmp.width(), y, x, y);
    line(x, y, x, out.y());
    DrawArrowHead(p, x, out.y(), kDown, scale);

    // Output down and left into the feedback function.
    y = fb.y() + half(fb.height());
    x = out.x() + half(out.width());
    line(fb.x() + fb.width(), y, x, y);
    line(x, y, x, out.y() + out.height());
    DrawArrowHead(p, fb.x() + fb.width(), y, kLeft, scale);

    // Feedback into the controlled quantity.
    y = cv.y() + half(cv.height());
    line(fb.x(), y, cv.x() + cv.width(), y);
    DrawArrowHead(p, cv.x() + cv.width(), y, kLeft, scale);
    sign(cv.x() + cv.width() + at(15), y + at(2), plus);

    // The controlled quantity (the ellipse fills the circle's bounds).
    p.drawEllipse(QRect(cv.x(), cv.y(), cv.width() - 1, cv.height() - 1));

    // Controlled quantity up into the input function.
    x = cv.x() + half(cv.width());
    line(x, cv.y(), x, in.y() + in.height());
    DrawArrowHead(p, x, in.y() + in.height(), kUp, scale);

    // Perception up and right into the comparator.
    x = in.x() + half(in.width());
    y = cmp.y() + half(cmp.height());
    line(x, in.y(), x, y);
    line(x, y, cmp.x(), y);
    DrawArrowHead(p, cmp.x(), y, kRight, scale);
    //: The minus sign, drawn as an underscore so that it sits low beside the arrow.
    sign(cmp.x() - at(20), y + at(1),
         QCoreApplication::translate("morrowfen", "_",
                                     "block diagram: sign of the perception, subtracted"));

    // Disturbance up into the controlled quantity.
    x = cv.x() + half(cv.width());
    line(x, g.DisturbanceAdjustPanel.y(), x, cv.y() + cv.height());
    DrawArrowHead(p, x, cv.y() + cv.height(), kUp, scale);
    sign(x - at(12), cv.y() + cv.height() + at(10), plus);

    // The dashed boundary between system (above) and environment (below).
    const QRect& b = g.BoundaryLabel;
    y = b.y() + half(b.height());
    p.setPen(QPen(ToQColor(clRed), lineWidth, Qt::DashLine));
    line(0, y, b.x() - at(5), y);
    SignFont = BoundaryFont();
    SignColour = ToQColor(clRed);
    p.setFont(ScaledFont(SignFont, scale));
    const QString boundary = BoundaryText();
    const int resumes = BoundaryLineResumes(p, b, boundary, scale);
    TextOut(p, b.x() - at(2), y - at(7), boundary, &face);
    line(resumes, y, LogicalSize(picture).width(), y);
}

}  // namespace morrowfen
