#include "ImageBox.h"

#include <QMouseEvent>
#include <QPainter>

namespace dravik {

ImageBox::ImageBox(const QImage& source, QWidget* parent) : QWidget(parent), source_(source) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(false);
}

void ImageBox::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect r = event->rect();
    // White beyond the picture (before the first layout, or a box grown ahead of it).
    if (!source_.rect().contains(r)) painter.fillRect(r, Qt::white);
    if (!source_.isNull()) painter.drawImage(r.topLeft(), source_, r);
}

void ImageBox::mouseMoveEvent(QMouseEvent* event) {
    if (OnMouseMove) OnMouseMove(event);
}

}  // namespace dravik
