#include "BlockPanel.h"

#include <QPainter>
#include <algorithm>

#include "DesignScale.h"

namespace galdony {

BlockPanel::BlockPanel(const QString& caption, shell::TColor colour, QWidget* parent)
    : QWidget(parent), caption_(caption), colour_(colour) {
    // Qt skips erasing the background, so paintEvent must cover every pixel; its fill does.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

namespace {

// How wide the border and the bevel each are: a pixel at the design's scale 1
// and as many whole pixels as the scale makes of it.
int LineWidth(const QWidget* panel) {
    return std::max(1, shell::Scaled(1, shell::DesignScaleOf(panel)));
}

}  // namespace

QFont BlockPanel::CaptionFont() const {
    QFont shown = font();
    // Inside the border and the bevel, with a line's width to spare each side;
    // never below 6 px at the design's scale 1, where it would be unreadable.
    const int room = width() - 6 * LineWidth(this);
    const int smallest = shell::Scaled(6, shell::DesignScaleOf(this));
    while (shown.pixelSize() > smallest && QFontMetrics(shown).horizontalAdvance(caption_) > room)
        shown.setPixelSize(shown.pixelSize() - 1);
    return shown;
}

void BlockPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect outer = rect();
    painter.fillRect(outer, shell::Q(colour_));
    // Single border, then a raised bevel just inside it.
    const int line = LineWidth(this);
    painter.setPen(QColor(64, 64, 64));
    for (int i = 0; i < line; ++i) painter.drawRect(outer.adjusted(i, i, -1 - i, -1 - i));
    for (int i = line; i < 2 * line; ++i) {
        const QRect bevel = outer.adjusted(i, i, -1 - i, -1 - i);
        painter.setPen(Qt::white);
        painter.drawLine(bevel.topLeft(), bevel.topRight());
        painter.drawLine(bevel.topLeft(), bevel.bottomLeft());
        painter.setPen(QColor(128, 128, 128));
        painter.drawLine(bevel.bottomLeft(), bevel.bottomRight());
        painter.drawLine(bevel.topRight(), bevel.bottomRight());
    }
    painter.setPen(palette().color(QPalette::WindowText));
    painter.setFont(CaptionFont());
    painter.drawText(outer, Qt::AlignCenter, caption_);
}

}  // namespace galdony
