/*
 * Places text by its cell's top-left corner, converting to the baseline that Qt draws from, and
 * measures it with the same painter font.
 */
#include "Canvas.h"

#include <QFontMetrics>

namespace shell {

void TextOut(QPainter& painter, int x, int y, const QString& text, const QColor* background) {
    const QFontMetrics metrics(painter.font());
    if (background)
        painter.fillRect(QRect(x, y, metrics.horizontalAdvance(text), metrics.height()),
                         *background);
    // drawText takes the baseline, which lies one ascent below the cell's top.
    painter.drawText(QPoint(x, y + metrics.ascent()), text);
}

void AngleTextOut(QPainter& painter, int x, int y, int angleTenths, const QString& text) {
    const QFontMetrics metrics(painter.font());
    painter.save();
    painter.translate(x, y);
    // 900 becomes -90.0 degrees; dividing by 10.0 keeps the tenths. Translating first makes (x, y)
    // the pivot.
    painter.rotate(-angleTenths / 10.0);  // Qt turns clockwise; the angle is counter-clockwise
    painter.drawText(QPoint(0, metrics.ascent()), text);
    painter.restore();
}

int TextWidth(const QPainter& painter, const QString& text) {
    return QFontMetrics(painter.font()).horizontalAdvance(text);
}

int TextHeight(const QPainter& painter) {
    return QFontMetrics(painter.font()).height();
}

}  // namespace shell
