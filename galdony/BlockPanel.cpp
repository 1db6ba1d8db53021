/*
 * Paints a block from the caption and colour given at construction: the fill goes down first, and
 * border, bevel and text are drawn over it.
 */
#include "BlockPanel.h"

#include <QPainter>

namespace galdony {

BlockPanel::BlockPanel(const QString& caption, shell::TColor colour, QWidget* parent)
    : QWidget(parent), caption_(caption), colour_(colour) {
    // Qt skips erasing the background, so paintEvent must cover every pixel; its fill does.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void BlockPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect outer = rect();
    painter.fillRect(outer, shell::Q(colour_));
    // Single border, then a one-pixel raised bevel just inside it.
    painter.setPen(QColor(64, 64, 64));
    // A one-pixel outline reaches one past the rectangle's size: 100 wide needs 99 to end at x =
    // 99.
    painter.drawRect(outer.adjusted(0, 0, -1, -1));
    const QRect bevel = outer.adjusted(1, 1, -2, -2);
    painter.setPen(Qt::white);
    painter.drawLine(bevel.topLeft(), bevel.topRight());
    painter.drawLine(bevel.topLeft(), bevel.bottomLeft());
    // Drawn after the white lines, so grey wins the two shared corners.
    painter.setPen(QColor(128, 128, 128));
    painter.drawLine(bevel.bottomLeft(), bevel.bottomRight());
    painter.drawLine(bevel.topRight(), bevel.bottomRight());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.setFont(font());
    painter.drawText(outer, Qt::AlignCenter, caption_);
}

}  // namespace galdony
